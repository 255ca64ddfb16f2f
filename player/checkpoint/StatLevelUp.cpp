/*
 * Turns one tap into a paid level. A choice computes its whole offer in onCreate from its row and
 * Zudoz's values; onFrame drops it when the bank falls short, or hands a tapped one to commit(),
 * which writes the slot file, copies the offer into Zudoz and restarts the room. The rows hold
 * what differs between the four, and kRaised ties each raised value to its snapshot and its delta,
 * so computing and copying run over one table. The offer is not refreshed once made, but the bank
 * is read afresh.
 */
#include "player/checkpoint/StatLevelUp.h"

#include <cmath>

#include "assets/texts/Checkpoint.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"

RT_REGISTER_FAMILY(StatLevelUp)
RT_REGISTER(PowerLevelUp)
RT_REGISTER(BlockLevelUp)
RT_REGISTER(CleverLevelUp)
RT_REGISTER(StaminaLevelUp)

namespace {

namespace key = shell::key;

// Every finite value lies below infinity, so a band with this bound takes whatever the bands
// before it let through and has to come last.
constexpr double kAny = HUGE_VAL;
constexpr double kDepth = -20;  // in front of the fire and its labels, as the bank's buttons

// One flat change for any finite value. The three bands left out are filled with zeros and are not
// reached, since the first band already matches.
constexpr StatDelta by(double add) { return {{{{kAny, add}}}}; }

// Each choice raises its own element by 0.25 and the others by 0.0125 (Defense: 0.025, life included).
// Nothing is clamped.
constexpr StatChoiceRow kPower{.type = &PowerLevelUp::typeInfo,
                               .subImage = 0,
                               .dx = -120,
                               .dy = 20,
                               .labelDy = 60,
                               .label = texts::kPower,
                               .attack = {{{{10, 0.5}, {20, 0.75}, {30, 0.85}, {kAny, 0.95}}}},
                               .protection = by(0.1),
                               .stamina = by(0.5),
                               .cleverness = by(-0.125),
                               .life = by(0.0125),
                               .fire = by(0.25),
                               .water = by(0.0125),
                               .air = by(0.0125),
                               .earth = by(0.0125)};
// The one choice that lowers stamina: 100 becomes 98.
constexpr StatChoiceRow kBlock{.type = &BlockLevelUp::typeInfo,
                               .subImage = 1,
                               .dx = -60,
                               .dy = 20,
                               .labelDy = 80,
                               .label = texts::kDefense,
                               .attack = by(0.05),
                               .protection = by(0.5),
                               .stamina = by(-2),
                               .cleverness = by(0.1),
                               .life = by(0.025),
                               .fire = by(0.025),
                               .water = by(0.025),
                               .air = by(0.025),
                               .earth = by(0.25)};
// The one choice that lowers attack: 10 becomes 9.9, while cleverness gains a whole 1.
constexpr StatChoiceRow kClever{.type = &CleverLevelUp::typeInfo,
                                .subImage = 2,
                                .dx = 60,
                                .dy = 20,
                                .labelDy = 80,
                                .label = texts::kSkill,
                                .attack = by(-0.1),
                                .protection = by(0.1),
                                .stamina = by(1),
                                .cleverness = by(1),
                                .life = by(0.0125),
                                .fire = by(0.0125),
                                .water = by(0.25),
                                .air = by(0.0125),
                                .earth = by(0.0125)};
// Stamina has two bands: 199 becomes 209, but 200 becomes 205, because a bound belongs to the next
// band. This is the one choice that lowers protection.
constexpr StatChoiceRow kStamina{.type = &StaminaLevelUp::typeInfo,
                                 .subImage = 3,
                                 .dx = 120,
                                 .dy = 20,
                                 .labelDy = 60,
                                 .label = texts::kSpeed,
                                 .attack = by(0.01),
                                 .protection = by(-0.1),
                                 .stamina = {{{{200, 10}, {kAny, 5}}}},
                                 .cleverness = by(0.1),
                                 .life = by(0.0125),
                                 .fire = by(0.0125),
                                 .water = by(0.0125),
                                 .air = by(0.25),
                                 .earth = by(0.0125)};

// The order of making, not of place: `dx` puts kClever at 60 and kStamina at 120, the other way
// round from this list.
const StatChoiceRow* const kChoices[] = {&kPower, &kBlock, &kStamina, &kClever};

// The nine values a level raises: Zudoz's value, the choice's snapshot of it, the row's delta for it.
struct Raised {
  double Zudoz::*value;
  double StatLevelUp::*next;
  StatDelta StatChoiceRow::*delta;
};
// A further value needs its row here and also its own file.write in commit(), which does not go
// through this table.
const Raised kRaised[] = {
    {&Zudoz::maxAttackPower, &StatLevelUp::newAttack, &StatChoiceRow::attack},
    {&Zudoz::myProtection, &StatLevelUp::newProtection, &StatChoiceRow::protection},
    {&Zudoz::maxStamina, &StatLevelUp::newStamina, &StatChoiceRow::stamina},
    {&Zudoz::myCleverness, &StatLevelUp::newCleverness, &StatChoiceRow::cleverness},
    {&Zudoz::myLifeAddiction, &StatLevelUp::newLifeAdd, &StatChoiceRow::life},
    {&Zudoz::myFireAddiction, &StatLevelUp::newFireAdd, &StatChoiceRow::fire},
    {&Zudoz::myWaterAddiction, &StatLevelUp::newWaterAdd, &StatChoiceRow::water},
    {&Zudoz::myAirAddiction, &StatLevelUp::newAirAdd, &StatChoiceRow::air},
    {&Zudoz::myEarthAddiction, &StatLevelUp::newEarthAdd, &StatChoiceRow::earth},
};

// The level cost rule: the next cost adds a part of the current one, a smaller part the higher it is.
struct CostBand {
  double below;
  double divisor;
};
// Bounds must rise, as the first match wins. A cost of 50 adds floor(50 / 2.45) = 20 and gives 70;
// 100 belongs to the second band, adds 10 and gives 110; 600 adds 11 and gives 611.
constexpr CostBand kCostBands[] = {{100, 2.45}, {200, 10}, {300, 20.75}, {400, 30.5}, {500, 40.25}, {kAny, 50.125}};

}  // namespace

// The rows are constants with static storage, so the reference the base class keeps stays valid
// for as long as the instance lives.
PowerLevelUp::PowerLevelUp() : StatLevelUp(kPower) {}
BlockLevelUp::BlockLevelUp() : StatLevelUp(kBlock) {}
CleverLevelUp::CleverLevelUp() : StatLevelUp(kClever) {}
StaminaLevelUp::StaminaLevelUp() : StatLevelUp(kStamina) {}

double StatDelta::after(double before) const {
  for (const StatBand& band : bands)
    if (before < band.below) return before + band.add;
  return before;
}

void StatLevelUp::describe(rt::TypeBuilder<StatLevelUp>& t) {
  RT_FIELDS(t, needed, newLevel, newNeeded, newAttack, newProtection, newStamina, newCleverness, newLifeAdd, newFireAdd,
            newWaterAdd, newAirAdd, newEarthAdd, active);
}

StatLevelUp::StatLevelUp(const StatChoiceRow& row) : row_(row) {
  sprite = rt::sprite("spr_PowerLevelUp");
  depth = kDepth;
}

void StatLevelUp::onCreate() {
  frameIndex = row_.subImage;
  frameSpeed = 0;
  active = 0;
  const Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz) return;
  // The cost is frozen here and the next one is derived from it: a cost of 70 adds floor(28.57)
  // and offers 98.
  needed = zudoz->myHeartsToLevel;
  newLevel = zudoz->mySoullevel + 1;
  newNeeded = player::nextLevelCost(needed);
  // Three member pointers do the work: read Zudoz's value, pass it through this row's delta, store
  // it in the snapshot. For Defense, a myProtection of 4 gives a newProtection of 4.5.
  for (const Raised& r : kRaised) this->*r.next = (row_.*r.delta).after(zudoz->*r.value);
}

// Only marks the tap, so that onFrame can test the bank and his death before anything is paid.
void StatLevelUp::onTapReleased() { active = 1; }

void StatLevelUp::onFrame() {
  const Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz) return;
  // Standing before the commit, this keeps the bank from going below zero there. Equal amounts
  // pass: a bank of 100 pays a cost of 100 and ends at 0.
  if (zudoz->storedHearts < needed) {
    destroy();
    return;
  }
  if (rt::realEq(active, 1) && rt::realEq(zudoz->dead, 0)) commit();
}

// Everything the level changes is in the file before the room starts again, whichever handlers of the frame
// still run.
void StatLevelUp::commit() {
  // Dereferenced without a test, because onFrame, the only caller, has already found him.
  Zudoz& zudoz = *rt::first<Zudoz>();
  const GameMaster* master = rt::first<GameMaster>();
  const double slot = master ? master->activeSavegame : 0;
  // Without a slot file name nothing is paid or raised, yet the choices still go and the room
  // still restarts.
  if (!shell::slotFileName(slot).empty()) {
    const double bank = zudoz.storedHearts - needed;
    {
      // The braces end this file object before the next block opens the same slot, so the two
      // never overlap.
      shell::SlotFile file(slot);
      file.write(key::mySoulx, zudoz.x);
      file.write(key::mySouly, zudoz.y);
      zudoz.reEnterIn(rt::world().roomIndex());
    }
    {
      shell::SlotFile file(slot);
      file.write(key::maxAttackPower, newAttack);
      file.write(key::myHeartsToLevel, newNeeded);
      file.write(key::myStoredHearts, bank);
      file.write(key::myProtection, newProtection);
      file.write(key::maxStamina, newStamina);
      file.write(key::myCleverness, newCleverness);
      file.write(key::myLifeAdd, newLifeAdd);
      file.write(key::myFireAdd, newFireAdd);
      file.write(key::myWaterAdd, newWaterAdd);
      file.write(key::myAirAdd, newAirAdd);
      file.write(key::myEarthAdd, newEarthAdd);
      file.write(key::mySoullevel, newLevel);
    }
    // The live Zudoz gets what the file got, so code that still reads or saves him in this frame
    // works with the new level and not the old values.
    for (const Raised& r : kRaised) zudoz.*r.value = this->*r.next;
    zudoz.storedHearts = bank;
    zudoz.myHeartsToLevel = newNeeded;
    zudoz.mySoullevel = newLevel;
  }
  destroy();
  player::removeStatChoices();
  rt::world().restartRoom();
}

namespace player {

std::span<const StatChoiceRow* const> statChoices() { return kChoices; }

// Going through the base type reaches the whole family in one pass. LevelUp uses it when it closes
// or is destroyed, commit() after a tap.
void removeStatChoices() {
  rt::each<StatLevelUp>([](StatLevelUp& choice) { choice.destroy(); });
}

// The division is rounded down, so a cost below 2.45 adds 0 and stays as it is.
double nextLevelCost(double needed) {
  for (const CostBand& band : kCostBands)
    if (needed < band.below) return needed + std::floor(needed / band.divisor);
  return needed;
}

}  // namespace player
