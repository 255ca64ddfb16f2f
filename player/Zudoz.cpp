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

void Zudoz::describe(rt::TypeBuilder<Zudoz>& t) {
  // Hearts, level and counters.
  RT_FIELDS(t, curHearts, storedHearts, mySoullevel, myHeartsToLevel, myDeaths, myPlaythrough, playTimer,
            mySoulfireHearts, used);
  // Stats.
  RT_FIELDS(t, maxAttackPower, myProtection, armorAddProtection, maxStamina, myCleverness);
  // Element addictions and oath flags.
  RT_FIELDS(t, myFireAddiction, myWaterAddiction, myEarthAddiction, myAirAddiction, myLifeAddiction, oathFire,
            oathWater, oathSalt, oathBolt, oathLife);
  // Places.
  RT_FIELDS(t, mySoulfireRoom, mySoulfirex, mySoulfirey, mySoulx, mySouly, myRoom, myActivatedGates);
  // Found things: the map pieces, the unused piece flag and the garden key.
  RT_FIELDS(t, dS, psH, cC, oR, roO, uSP, oVG, mW, sC, iH, mV, cO, gardenKey);
  // Hands and owned items.
  RT_FIELDS(t, equipOne, equipTwo, sword, zippo, bell, bow, bomerang, fuel, hammer, spear, cbomb, pistol, staff, dogtoy,
            egg, choco, cigs, axe, chain, boots);
  // Derived and fixed values.
  RT_FIELDS(t, curStamina, staminaRegen, weaponAdd, curAttackPower, hitTimerMax, hitTimer, damageP, doBlock, dead,
            deadCounterMax, deadCounter, bullets, reloader, reload, keys);
  // Movement, facing and position.
  RT_FIELDS(t, saveX, saveY, faceDirection, keyboardmove, step, ispeed, i, steeringDistance, rebound, reboundy,
            reboundDir, fall, countStuck, waterEffectTimer);
  // Status channels and protectors.
  RT_FIELDS(t, fireHits, firePower, fireCounter, iceHits, icePower, iceCounter, saltHits, saltPower, saltCounter,
            saltStop, boltHits, boltPower, boltCounter, poisonHits, poisonPower, poisonCounter, tempoHits, tempoPower,
            tempoCounter, deathHits, flameProtector, fireResistence, iceResistence, saltProtector, waterProtector,
            boltProtector, poisonProtector);
  // Values nothing else in the game acts on.
  RT_FIELDS(t, bellSound, mode, maxDrawHearts, curPower, mySpeedMax, speedReducer, canMove, jump, bowloader,
            bowloaderMax, bowloaderAdd, canJump, canClimb, canSwim, attackTimerMax, attackTimer, itemActivated, o,
            deathPower, deathCounter, deathProtector, poisonImage, madnessValue, madnessMax, mad, madnessCureRate,
            madnessTimer, madnessTimerMax);
  // His touch with enemies waits for the enemy base.
  t.collision(&Zudoz::hitWall);
}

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
