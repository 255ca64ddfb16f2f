/*
 * Runs a heart's whole look off one countdown: onFrame lowers myTime and sets opacity and scale to
 * its share of myTimeMax, while touch only takes more time off and leaves the rest to onFrame.
 */
#include "player/checkpoint/BossHeartsFX.h"

#include "player/Zudoz.h"
#include "player/checkpoint/EnergyDrop.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(BossHeartsFX)

namespace {
constexpr double kFade = 3, kFadeOnZudoz = 4;  // the second on top of the first
constexpr double kFlat = 90, kPointDown = 270;
constexpr int kDriftChance = 5;
constexpr double kDriftSpeed = 2;
}  // namespace

void BossHeartsFX::describe(rt::TypeBuilder<BossHeartsFX>& t) {
  RT_FIELDS(t, myTime, myTimeMax).collision(&BossHeartsFX::touch);
}

BossHeartsFX::BossHeartsFX() {
  sprite = rt::sprite("spr_BossHeartsFX");
  blend = rt::Blend::Additive;
}

void BossHeartsFX::onCreate() {
  angle = kFlat;
  tint = player::kSoulCrimson;
  opacity = 1;
  myTime = myTimeMax = static_cast<double>(rt::world().random().whole(player::kSparkLifeMin, player::kSparkLifeMax));
}

void BossHeartsFX::onFrame() {
  myTime -= kFade;
  opacity = myTime / myTimeMax;
  xScale = yScale = myTime / myTimeMax;
  angle = kPointDown;
  // Between hits of this chance the heart flies straight on toward where Zudoz stood at the last
  // one.
  if (rt::world().random().chance(kDriftChance))
    if (const Zudoz* zudoz = rt::first<Zudoz>()) {
      direction = rt::pointDirection(x, y, zudoz->x, zudoz->y);
      speed = kDriftSpeed;
    }
  // Exactly 0 does not end it: a life of 600 reaches 0 in frame 200 and goes in frame 201, if
  // untouched.
  if (myTime < 0) destroy();
}

void BossHeartsFX::touch(Zudoz&) { myTime -= kFadeOnZudoz; }
