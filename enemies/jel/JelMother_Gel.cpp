#include "enemies/jel/JelMother_Gel.h"

#include "player/Zudoz.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(JelMother_Gel)

namespace {

constexpr double kLife = 500;
constexpr double kBehindZudoz = 200;   // depth steps behind him, behind all that sorts itself near him
constexpr double kFullyShown = 200;    // life from which it is drawn fully opaque
constexpr double kGone = 5;            // below this life it is removed
constexpr int kCrowd = 50;             // more puddles than this all age faster
constexpr double kCrowdAging = 6;      // a frame, on top of the screen cell's
constexpr double kMostTempoHits = 10;  // the load stops adding at this many ticks
constexpr double kTempoCounter = 20;   // an idle channel's counter starts here
constexpr int kLooks = 4;

}  // namespace

void JelMother_Gel::describe(rt::TypeBuilder<JelMother_Gel>& t) {
  RT_FIELDS(t, counter, tempoPower, tempoHits).collision(&JelMother_Gel::tempoLoad);
}

JelMother_Gel::JelMother_Gel() { sprite = rt::sprite("spr_JelMother_Gel"); }

void JelMother_Gel::onCreate() {
  counter = kLife;
  tempoPower = -1;
  tempoHits = 1;
  frameIndex = static_cast<double>(rt::world().random().whole(0, kLooks - 1));
  frameSpeed = 0;
  tint = rt::kWhite;
}

void JelMother_Gel::onEndFrame() {
  if (const Zudoz* z = rt::first<Zudoz>()) depth = z->depth + kBehindZudoz;
  if (const Camera* cell = rt::first<Camera>(); cell && rt::containsPoint(rt::maskOf(*cell), x, y)) counter -= 1;
  tint = rt::kWhite;
  opacity = counter / kFullyShown;
  if (counter < kGone) {
    destroy();
    return;  // gone: nothing more is counted against it
  }
  if (rt::count<JelMother_Gel>() > kCrowd) counter -= kCrowdAging;
}

void JelMother_Gel::tempoLoad(Zudoz& z) {
  if (z.tempoPower < 1 && z.tempoHits < kMostTempoHits) {
    z.tempoPower += tempoPower;
    z.tempoHits += tempoHits;
  }
  if (rt::realEq(z.tempoCounter, 0)) z.tempoCounter = kTempoCounter;
}
