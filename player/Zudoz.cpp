#include "player/Zudoz.h"

RT_REGISTER(Zudoz)

// Every field by its own name.
#define ZUDOZ_FIELD(f) t.field(#f, &Zudoz::f);

void Zudoz::describe(rt::TypeBuilder<Zudoz>& t) {
  // Hearts, level and counters.
  ZUDOZ_FIELD(curHearts) ZUDOZ_FIELD(storedHearts) ZUDOZ_FIELD(mySoullevel) ZUDOZ_FIELD(myHeartsToLevel)
  ZUDOZ_FIELD(myDeaths) ZUDOZ_FIELD(myPlaythrough) ZUDOZ_FIELD(playTimer) ZUDOZ_FIELD(mySoulfireHearts)
  ZUDOZ_FIELD(used)
  // Stats.
  ZUDOZ_FIELD(maxAttackPower) ZUDOZ_FIELD(myProtection) ZUDOZ_FIELD(armorAddProtection) ZUDOZ_FIELD(maxStamina)
  ZUDOZ_FIELD(myCleverness)
  // Element addictions and oath flags.
  ZUDOZ_FIELD(myFireAddiction) ZUDOZ_FIELD(myWaterAddiction) ZUDOZ_FIELD(myEarthAddiction)
  ZUDOZ_FIELD(myAirAddiction) ZUDOZ_FIELD(myLifeAddiction) ZUDOZ_FIELD(oathFire) ZUDOZ_FIELD(oathWater)
  ZUDOZ_FIELD(oathSalt) ZUDOZ_FIELD(oathBolt) ZUDOZ_FIELD(oathLife)
  // Places.
  ZUDOZ_FIELD(mySoulfireRoom) ZUDOZ_FIELD(mySoulfirex) ZUDOZ_FIELD(mySoulfirey) ZUDOZ_FIELD(mySoulx)
  ZUDOZ_FIELD(mySouly) ZUDOZ_FIELD(myRoom) ZUDOZ_FIELD(myActivatedGates)
  // Found things: the map pieces, the unused piece flag and the garden key.
  ZUDOZ_FIELD(dS) ZUDOZ_FIELD(psH) ZUDOZ_FIELD(cC) ZUDOZ_FIELD(oR) ZUDOZ_FIELD(roO) ZUDOZ_FIELD(uSP)
  ZUDOZ_FIELD(oVG) ZUDOZ_FIELD(mW) ZUDOZ_FIELD(sC) ZUDOZ_FIELD(iH) ZUDOZ_FIELD(mV) ZUDOZ_FIELD(cO)
  ZUDOZ_FIELD(gardenKey)
  // Hands and owned items.
  ZUDOZ_FIELD(equipOne) ZUDOZ_FIELD(equipTwo) ZUDOZ_FIELD(sword) ZUDOZ_FIELD(zippo) ZUDOZ_FIELD(bell)
  ZUDOZ_FIELD(bow) ZUDOZ_FIELD(bomerang) ZUDOZ_FIELD(fuel) ZUDOZ_FIELD(hammer) ZUDOZ_FIELD(spear)
  ZUDOZ_FIELD(cbomb) ZUDOZ_FIELD(pistol) ZUDOZ_FIELD(staff) ZUDOZ_FIELD(dogtoy) ZUDOZ_FIELD(egg)
  ZUDOZ_FIELD(choco) ZUDOZ_FIELD(cigs) ZUDOZ_FIELD(axe) ZUDOZ_FIELD(chain) ZUDOZ_FIELD(boots)
  // Derived and fixed values.
  ZUDOZ_FIELD(curStamina) ZUDOZ_FIELD(staminaRegen) ZUDOZ_FIELD(weaponAdd) ZUDOZ_FIELD(curAttackPower)
  ZUDOZ_FIELD(hitTimerMax) ZUDOZ_FIELD(hitTimer) ZUDOZ_FIELD(damageP) ZUDOZ_FIELD(doBlock) ZUDOZ_FIELD(dead)
  ZUDOZ_FIELD(deadCounterMax) ZUDOZ_FIELD(deadCounter) ZUDOZ_FIELD(bullets) ZUDOZ_FIELD(reloader)
  ZUDOZ_FIELD(reload) ZUDOZ_FIELD(keys)
  // Movement, facing and position.
  ZUDOZ_FIELD(saveX) ZUDOZ_FIELD(saveY) ZUDOZ_FIELD(faceDirection) ZUDOZ_FIELD(keyboardmove) ZUDOZ_FIELD(step)
  ZUDOZ_FIELD(ispeed) ZUDOZ_FIELD(i) ZUDOZ_FIELD(rebound) ZUDOZ_FIELD(reboundy) ZUDOZ_FIELD(reboundDir)
  ZUDOZ_FIELD(fall) ZUDOZ_FIELD(countStuck) ZUDOZ_FIELD(waterEffectTimer)
  // Status channels and protectors.
  ZUDOZ_FIELD(fireHits) ZUDOZ_FIELD(firePower) ZUDOZ_FIELD(fireCounter) ZUDOZ_FIELD(iceHits)
  ZUDOZ_FIELD(icePower) ZUDOZ_FIELD(iceCounter) ZUDOZ_FIELD(saltHits) ZUDOZ_FIELD(saltPower)
  ZUDOZ_FIELD(saltCounter) ZUDOZ_FIELD(saltStop) ZUDOZ_FIELD(boltHits) ZUDOZ_FIELD(boltPower)
  ZUDOZ_FIELD(boltCounter) ZUDOZ_FIELD(poisonHits) ZUDOZ_FIELD(poisonPower) ZUDOZ_FIELD(poisonCounter)
  ZUDOZ_FIELD(tempoHits) ZUDOZ_FIELD(tempoPower) ZUDOZ_FIELD(tempoCounter) ZUDOZ_FIELD(deathHits)
  ZUDOZ_FIELD(flameProtector) ZUDOZ_FIELD(fireResistence) ZUDOZ_FIELD(iceResistence) ZUDOZ_FIELD(saltProtector)
  ZUDOZ_FIELD(waterProtector) ZUDOZ_FIELD(boltProtector) ZUDOZ_FIELD(poisonProtector)
  // Values nothing else in the game acts on.
  ZUDOZ_FIELD(bellSound) ZUDOZ_FIELD(mode) ZUDOZ_FIELD(maxDrawHearts) ZUDOZ_FIELD(curPower)
  ZUDOZ_FIELD(mySpeedMax) ZUDOZ_FIELD(speedReducer) ZUDOZ_FIELD(canMove) ZUDOZ_FIELD(jump)
  ZUDOZ_FIELD(bowloader) ZUDOZ_FIELD(bowloaderMax) ZUDOZ_FIELD(bowloaderAdd) ZUDOZ_FIELD(canJump)
  ZUDOZ_FIELD(canClimb) ZUDOZ_FIELD(canSwim) ZUDOZ_FIELD(attackTimerMax) ZUDOZ_FIELD(attackTimer)
  ZUDOZ_FIELD(itemActivated) ZUDOZ_FIELD(o) ZUDOZ_FIELD(deathPower) ZUDOZ_FIELD(deathCounter)
  ZUDOZ_FIELD(deathProtector) ZUDOZ_FIELD(poisonImage) ZUDOZ_FIELD(madnessValue) ZUDOZ_FIELD(madnessMax)
  ZUDOZ_FIELD(mad) ZUDOZ_FIELD(madnessCureRate) ZUDOZ_FIELD(madnessTimer) ZUDOZ_FIELD(madnessTimerMax)
}

#undef ZUDOZ_FIELD
