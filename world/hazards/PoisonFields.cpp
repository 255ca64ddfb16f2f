#include "world/hazards/PoisonFields.h"

#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/effects/Flame_small.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "world/scenery/Props.h"

RT_REGISTER_FAMILY(PoisonField)
RT_REGISTER(PoisonCloud_small)
RT_REGISTER(Radiation)

namespace {

constexpr double kOpaqueAt = 60;  // the counter at which it is drawn whole
constexpr double kAgeArmed = 0.1, kAgeSpent = 0.3;
constexpr double kCutArmed = 15, kCutSpent = 5;  // a sword's or a flame's cut of its life
constexpr double kTrodden = 5;                   // what a spent field loses to every frame he stands in it
constexpr double kTurn = 0.125;                  // degrees a frame
constexpr double kDrift = 0.1;                   // px a frame
constexpr int kShapes = 5;
constexpr double kRearmAfter = 9;  // a re-arm once the step has passed this
// Where an ageing field grows stronger, and by how much: its strength divided by 0.3 at each.
constexpr double kGrowsAt[] = {40, 20};
constexpr double kGrowth = 0.3;
// What a touch gives his strength: in full onto less than 1, a 2.5th onto more.
constexpr double kStrengthShare = 1 / 2.5;
constexpr double kMostHitsTopped = 20;  // his ticks are topped up only while below this
constexpr double kFreshCounter = 25;    // an idle poison counter starts here
constexpr double kInFront = 6;          // depths nearer than Zudoz

// The table.
constexpr PoisonFieldRow kCloud{
    .sprite = "spr_PoisonCloud_small", .poisonPower = {0.5}, .poisonHits = {1, 1}, .counter = 60, .drifts = true};
constexpr PoisonFieldRow kRadiation{
    .sprite = "spr_Radiation", .poisonPower = {0, 0.5}, .poisonHits = {0, 1}, .counter = 60000, .rearms = true};

}  // namespace

PoisonField::PoisonField(const PoisonFieldRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }
PoisonCloud_small::PoisonCloud_small() : PoisonField(kCloud) {}
Radiation::Radiation() : PoisonField(kRadiation) {}

void PoisonField::describe(rt::TypeBuilder<PoisonField>& t) {
  RT_FIELDS(t, poisonPower, poisonHits, counter, isActive, step)
      .collision(&PoisonField::ended)
      .collision(&PoisonField::struck)
      .collision(&PoisonField::touch);
}

void PoisonCloud_small::describe(rt::TypeBuilder<PoisonCloud_small>& t) { t.collision(&PoisonCloud_small::burnt); }

void PoisonField::onCreate() {
  const double p = shell::playthrough();
  poisonPower = row_.poisonPower.at(p);
  poisonHits = row_.poisonHits.at(p);
  counter = row_.counter;
  isActive = 1;
  step = 0;
  frameSpeed = 0;
  opacity = 0;  // until its first frame
  speed = 0;
  angle = 0;
  frameIndex = 0;
  if (!row_.drifts) return;
  rt::Random& random = rt::world().random();
  speed = kDrift;
  direction = random.realRange(45, 135);
  angle = random.realRange(10, 350);
  frameIndex = static_cast<double>(random.whole(0, kShapes - 1));
}

void PoisonField::onFrame() {
  const bool armed = rt::realEq(isActive, 1);
  counter -= armed ? kAgeArmed : kAgeSpent;
  if (row_.drifts) angle += kTurn;
  tint = rt::kWhite;
  opacity = counter / kOpaqueAt;
  if (row_.rearms && counter > kOpaqueAt) {
    step += 1;
    if (step > kRearmAfter) {
      isActive = 1;
      step = 0;
    }
  }
}

void PoisonField::wornDown() { counter -= rt::realEq(isActive, 1) ? kCutArmed : kCutSpent; }

void PoisonField::struck(Sword&) { wornDown(); }

void PoisonField::burnt(Flame_small&) { wornDown(); }

void PoisonField::ended(D_Block&) { destroy(); }

void PoisonField::touch(Zudoz& z) {
  if (!rt::realEq(isActive, 1)) {
    counter -= kTrodden;
    return;
  }
  z.poisonPower += z.poisonPower < 1 ? poisonPower : poisonPower * kStrengthShare;
  if (z.poisonHits < kMostHitsTopped) z.poisonHits += poisonHits;
  if (rt::realEq(z.poisonCounter, 0)) z.poisonCounter = kFreshCounter;
  rt::create<PoisonHit>(z.x, z.y);
  isActive = 0;
}

void PoisonField::onEndFrame() {
  if (const Zudoz* z = rt::first<Zudoz>()) depth = z->depth - kInFront;
  for (const double at : kGrowsAt)
    if (rt::realEq(counter, at)) poisonPower /= kGrowth;
  if (counter < 1) destroy();
}
