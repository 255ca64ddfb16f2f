/*
 * Builds the player from the active slot file and draws him. onCreate loads the record first and
 * then derives stamina, attack power and the opening view from the loaded values, so that order
 * matters. Loading walks a table that ties file keys to number fields; where there is no slot to
 * read, the header defaults stand. On each draw the direction becomes a facing, and the facing and
 * walk position together pick the picture.
 */
#include "player/Zudoz.h"

#include "enemies/base/EnemyParent.h"
#include "player/hud/otherCam.h"
#include "player/touch/BagButton.h"
#include "player/touch/Steering.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"
#include "world/scenery/Props.h"
#include "world/walls/Wall_Parent.h"

RT_REGISTER(Zudoz)

namespace {

namespace key = shell::key;

// What onCreate takes from the slot file. The record reads a missing playthrough as 0, where the slot buttons
// read 1.
struct RecordEntry {
  const shell::NumberKey& key;
  double Zudoz::*field;
};
constexpr double kRecordPlaythroughFallback = 0;

// Only double fields fit this table, so the two hands, which are strings, and the playthrough,
// which needs its own fallback, are read separately in loadRecord. Some keys and fields differ in
// name: oathEarth fills oathSalt and oathAir fills oathBolt. The fields axe, chain and boots have
// no row and are not loaded.
const RecordEntry kRecord[] = {
    {key::curHearts, &Zudoz::curHearts},
    {key::myStoredHearts, &Zudoz::storedHearts},
    {key::mySoullevel, &Zudoz::mySoullevel},
    {key::myHeartsToLevel, &Zudoz::myHeartsToLevel},
    {key::myDeaths, &Zudoz::myDeaths},
    {key::playTimer, &Zudoz::playTimer},
    {key::mySoulfireHearts, &Zudoz::mySoulfireHearts},
    {key::used, &Zudoz::used},
    {key::maxAttackPower, &Zudoz::maxAttackPower},
    {key::myProtection, &Zudoz::myProtection},
    {key::armorProtection, &Zudoz::armorAddProtection},
    {key::maxStamina, &Zudoz::maxStamina},
    {key::myCleverness, &Zudoz::myCleverness},
    {key::myFireAdd, &Zudoz::myFireAddiction},
    {key::myWaterAdd, &Zudoz::myWaterAddiction},
    {key::myEarthAdd, &Zudoz::myEarthAddiction},
    {key::myAirAdd, &Zudoz::myAirAddiction},
    {key::myLifeAdd, &Zudoz::myLifeAddiction},
    {key::oathFire, &Zudoz::oathFire},
    {key::oathWater, &Zudoz::oathWater},
    {key::oathEarth, &Zudoz::oathSalt},
    {key::oathAir, &Zudoz::oathBolt},
    {key::oathLife, &Zudoz::oathLife},
    {key::mySoulfireRoom, &Zudoz::mySoulfireRoom},
    {key::mySoulfirex, &Zudoz::mySoulfirex},
    {key::mySoulfirey, &Zudoz::mySoulfirey},
    {key::mySoulx, &Zudoz::mySoulx},
    {key::mySouly, &Zudoz::mySouly},
    {key::myRoom, &Zudoz::myRoom},
    {key::myActivatedGates, &Zudoz::myActivatedGates},
    {key::pieceDS, &Zudoz::dS},
    {key::piecePSH, &Zudoz::psH},
    {key::pieceCC, &Zudoz::cC},
    {key::pieceOR, &Zudoz::oR},
    {key::pieceRO, &Zudoz::roO},
    {key::pieceUSP, &Zudoz::uSP},
    {key::pieceOVG, &Zudoz::oVG},
    {key::pieceMW, &Zudoz::mW},
    {key::pieceSC, &Zudoz::sC},
    {key::pieceIH, &Zudoz::iH},
    {key::pieceMV, &Zudoz::mV},
    {key::pieceCO, &Zudoz::cO},
    {key::gardenKey, &Zudoz::gardenKey},
    {key::sword, &Zudoz::sword},
    {key::zippo, &Zudoz::zippo},
    {key::bell, &Zudoz::bell},
    {key::bow, &Zudoz::bow},
    {key::bomerang, &Zudoz::bomerang},
    {key::fuel, &Zudoz::fuel},
    {key::hammer, &Zudoz::hammer},
    {key::spear, &Zudoz::spear},
    {key::cbomb, &Zudoz::cbomb},
    {key::pistol, &Zudoz::pistol},
    {key::staff, &Zudoz::staff},
    {key::dogtoy, &Zudoz::dogtoy},
    {key::egg, &Zudoz::egg},
    {key::choco, &Zudoz::choco},
    {key::cigs, &Zudoz::cigs},
};

// The walk frames of a facing start here in every sprite he wears.
double firstFrameOf(int facing) { return 4.0 * (facing - 1); }

}  // namespace

// The private reEntryRoom_ and placed_ are not listed here.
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
  // No type is named in these calls: the parameter of each handler, a wall, an enemy or a prop,
  // tells what it reacts to.
  t.collision(&Zudoz::hitWall).collision(&Zudoz::touchEnemy).collision(&Zudoz::bump);
}

Zudoz::Zudoz() {
  sprite = rt::sprite("spr_ZudozMoved");
  frameSpeed = 0;  // the drawing picks the walk frame
}

void Zudoz::onCreate() {
  // Taken before anything else, so the saved position starts at the point where he was made.
  saveX = x;
  saveY = y;
  loadRecord();
  // The room he is standing in, not the myRoom just loaded, which may name another.
  reEntryRoom_ = rt::world().roomIndex();
  // He starts every room with full stamina; curStamina is not part of the record.
  curStamina = maxStamina;
  // Regeneration grows with the maximum: 100 gives 0.625 and 160 gives 1, so refilling from empty
  // takes 160 steps at any maximum.
  staminaRegen = maxStamina / 100 * 0.625;
  curAttackPower = maxAttackPower + weaponAdd;
  // Repeats the header's default formula with the loaded stats: cleverness 1 and attack 1 give
  // 0.15 + 0.02 + 0.01 = 0.18.
  bowloaderAdd = 0.15 + myCleverness / 50 + maxAttackPower / 100;
  // The first Zudoz of a room opens the view on the re-entry point and makes the follow camera there.
  if (rt::count<otherCam>() == 0) {
    // Half the view size is subtracted because x and y are the view's top left corner; this puts
    // the re-entry point in the middle. It must follow loadRecord, which supplies mySoulx and
    // mySouly.
    rt::View& view = rt::world().view();
    view.x = mySoulx - rt::View::width / 2;
    view.y = mySouly - rt::View::height / 2;
    rt::create<otherCam>(mySoulx, mySouly);
  }
  rt::create<BagButton>(x, y);
  rt::create<Steering>(x, y);
}

// Overwrites the defaults with the slot's values, and must run before anything is derived from
// them.
void Zudoz::loadRecord() {
  const GameMaster* master = rt::first<GameMaster>();
  // Without a GameMaster or a slot file name he keeps the header defaults, such as 3 hearts and
  // 100 stamina.
  if (!master || shell::slotFileName(master->activeSavegame).empty()) return;
  shell::SlotFile file(master->activeSavegame);
  for (const RecordEntry& e : kRecord) this->*e.field = file.read(e.key);
  myPlaythrough = file.read(key::playThrough, kRecordPlaythroughFallback);
  equipOne = file.read(key::equipOne);
  equipTwo = file.read(key::equipTwo);
}

void Zudoz::onDraw() {
  // A direction outside 0 to 360 gives 0, which counts as false here, so he keeps the facing he
  // had.
  if (const int facing = player::facingOf(direction)) faceDirection = facing;
  // Each facing owns four pictures in a row: facing 3 starts at 8, so step 2.5 gives 10.5. Any
  // other faceDirection leaves the picture as it was.
  if (faceDirection >= 1 && faceDirection <= 4) frameIndex = firstFrameOf(static_cast<int>(faceDirection)) + step;
  // The walk advances per draw, after the picture was picked, so a new step shows on the next
  // draw. Standing still freezes it where it is.
  if (speed > 1 || ispeed > 1) step += 0.125;
  // Keeps the picture inside the four of its facing: counting from 0, 3.75 is the last step shown,
  // and 3.875 goes back to 0 before it is drawn.
  if (step > 3.8) step = 0;
  drawSelf();
  drawStatusBars();
}

namespace player {

// Quarter turns centred on the axes, each including its lower bound and excluding its upper: 45 is
// up, 135 is left.
int facingOf(double direction) {
  if (direction >= 45 && direction < 135) return 2;
  if (direction >= 135 && direction < 225) return 3;
  if (direction >= 225 && direction < 315) return 4;
  // Right lies across the wrap from 359 to 0 and so needs two ranges; exactly 360 belongs to
  // neither and gives 0.
  if ((direction >= 315 && direction < 360) || (direction >= 0 && direction < 45)) return 1;
  return 0;
}

}  // namespace player
