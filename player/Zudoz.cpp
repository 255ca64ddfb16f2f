#include "player/Zudoz.h"

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"
#include "world/Wall_Parent.h"

RT_REGISTER(Zudoz)

namespace {

struct NumberKey {
  const char* section;
  const char* key;
  double Zudoz::*field;
  double fallback;
};

// What onCreate takes from the slot file, with its own defaults (they differ in places from the new-game
// record and from other readers of the same keys).
const NumberKey kRecordKeys[] = {
    {"STATS", "curHearts", &Zudoz::curHearts, 3},
    {"STATS", "myStoredHearts", &Zudoz::storedHearts, 0},
    {"STATS", "mySoullevel", &Zudoz::mySoullevel, 1},
    {"STATS", "myHeartsToLevel", &Zudoz::myHeartsToLevel, 3},
    {"STATS", "myDeaths", &Zudoz::myDeaths, 0},
    {"STATS", "playThrough", &Zudoz::myPlaythrough, 0},
    {"STATS", "playTimer", &Zudoz::playTimer, 0},
    {"STATS", "mySoulfireHearts", &Zudoz::mySoulfireHearts, 0},
    {"STATS", "used", &Zudoz::used, 0},
    {"STATS", "maxAttackPower", &Zudoz::maxAttackPower, 1},
    {"STATS", "myProtection", &Zudoz::myProtection, 1},
    {"STATS", "armorProtection", &Zudoz::armorAddProtection, 0},
    {"STATS", "maxStamina", &Zudoz::maxStamina, 100},
    {"STATS", "myCleverness", &Zudoz::myCleverness, 1},
    {"STATS", "myFireAdd", &Zudoz::myFireAddiction, 1},
    {"STATS", "myWaterAdd", &Zudoz::myWaterAddiction, 1},
    {"STATS", "myEarthAdd", &Zudoz::myEarthAddiction, 1},
    {"STATS", "myAirAdd", &Zudoz::myAirAddiction, 1},
    {"STATS", "myLifeAdd", &Zudoz::myLifeAddiction, 1},
    {"OATH", "Fire", &Zudoz::oathFire, 0},
    {"OATH", "Water", &Zudoz::oathWater, 0},
    {"OATH", "Earth", &Zudoz::oathSalt, 0},
    {"OATH", "Air", &Zudoz::oathBolt, 0},
    {"OATH", "Life", &Zudoz::oathLife, 0},
    {"LOC", "mySoulfireRoom", &Zudoz::mySoulfireRoom, 0},
    {"LOC", "mySoulfirex", &Zudoz::mySoulfirex, 0},
    {"LOC", "mySoulfirey", &Zudoz::mySoulfirey, 0},
    {"LOC", "mySoulx", &Zudoz::mySoulx, 0},
    {"LOC", "mySouly", &Zudoz::mySouly, 0},
    {"LOC", "myRoom", &Zudoz::myRoom, 0},
    {"LOC", "myActivatedGates", &Zudoz::myActivatedGates, 0},
    {"LOC", "DS", &Zudoz::dS, 0},
    {"LOC", "PSH", &Zudoz::psH, 0},
    {"LOC", "CC", &Zudoz::cC, 0},
    {"LOC", "OR", &Zudoz::oR, 0},
    {"LOC", "RO", &Zudoz::roO, 0},
    {"LOC", "USP", &Zudoz::uSP, 0},
    {"LOC", "OVG", &Zudoz::oVG, 0},
    {"LOC", "MW", &Zudoz::mW, 0},
    {"LOC", "SC", &Zudoz::sC, 0},
    {"LOC", "IH", &Zudoz::iH, 0},
    {"LOC", "MV", &Zudoz::mV, 0},
    {"LOC", "CO", &Zudoz::cO, 0},
    {"LOC", "Gardenkey", &Zudoz::gardenKey, 0},
    {"STATS", "sword", &Zudoz::sword, 0},
    {"STATS", "zippo", &Zudoz::zippo, 0},
    {"STATS", "bell", &Zudoz::bell, 0},
    {"STATS", "bow", &Zudoz::bow, 0},
    {"STATS", "bomerang", &Zudoz::bomerang, 0},
    {"STATS", "fuel", &Zudoz::fuel, 0},
    {"STATS", "hammer", &Zudoz::hammer, 0},
    {"STATS", "spear", &Zudoz::spear, 0},
    {"STATS", "cbomb", &Zudoz::cbomb, 0},
    {"STATS", "pistol", &Zudoz::pistol, 0},
    {"STATS", "staff", &Zudoz::staff, 0},
    {"STATS", "dogtoy", &Zudoz::dogtoy, 0},
    {"STATS", "egg", &Zudoz::egg, 0},
    {"STATS", "choco", &Zudoz::choco, 0},
    {"STATS", "cigs", &Zudoz::cigs, 0},
};

// The walk frames of a facing start here in every sprite he wears.
double firstFrameOf(int facing) { return 4.0 * (facing - 1); }

}  // namespace

// Every field by its own name.
#define ZUDOZ_FIELD(f) t.field(#f, &Zudoz::f);

// clang-format off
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
  ZUDOZ_FIELD(ispeed) ZUDOZ_FIELD(i) ZUDOZ_FIELD(steeringDistance) ZUDOZ_FIELD(rebound) ZUDOZ_FIELD(reboundy)
  ZUDOZ_FIELD(reboundDir) ZUDOZ_FIELD(fall) ZUDOZ_FIELD(countStuck) ZUDOZ_FIELD(waterEffectTimer)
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
  // His touch with enemies waits for the enemy base.
  t.collision(&Zudoz::hitWall);
}
// clang-format on

#undef ZUDOZ_FIELD

Zudoz::Zudoz() {
  sprite = rt::sprite("spr_ZudozMoved");
  frameSpeed = 0;  // the drawing picks the walk frame
}

void Zudoz::onCreate() {
  saveX = x;
  saveY = y;
  loadRecord();
  curStamina = maxStamina;
  staminaRegen = maxStamina / 100 * 0.625;
  curAttackPower = maxAttackPower + weaponAdd;
  bowloaderAdd = 0.15 + myCleverness / 50 + maxAttackPower / 100;
  // Until the follow camera exists, Zudoz opens the view on the re-entry point himself and the view follows
  // him; the camera, the bag button and the joystick come with their own types.
  rt::World& world = rt::world();
  world.view().x = mySoulx - rt::View::width / 2;
  world.view().y = mySouly - rt::View::height / 2;
  world.view().follow = handle();
}

void Zudoz::loadRecord() {
  const GameMaster* master = rt::first<GameMaster>();
  if (!master || shell::slotFileName(master->activeSavegame).empty()) return;
  shell::SlotFile file(master->activeSavegame);
  for (const NumberKey& k : kRecordKeys) this->*k.field = file.read(k.section, k.key, k.fallback);
  equipOne = file.readText("STATS", "equipOne", "nothing");
  equipTwo = file.readText("STATS", "equipTwo", "nothing");
}

void Zudoz::onDraw() {
  if (const int facing = player::facingOf(direction)) faceDirection = facing;
  if (faceDirection >= 1 && faceDirection <= 4) frameIndex = firstFrameOf(static_cast<int>(faceDirection)) + step;
  if (speed > 1 || ispeed > 1) step += 0.125;
  if (step > 3.8) step = 0;
  drawSelf();
  drawStatusBars();
}

namespace player {

int facingOf(double direction) {
  if (direction >= 45 && direction < 135) return 2;
  if (direction >= 135 && direction < 225) return 3;
  if (direction >= 225 && direction < 315) return 4;
  if ((direction >= 315 && direction < 360) || (direction >= 0 && direction < 45)) return 1;
  return 0;
}

}  // namespace player
