/*
 * Shows a black cover whose opacity drops with each touch of Zudoz until none is left.
 */
#include "world/light/FadeBlacker.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/scenery/Props.h"

RT_REGISTER(FadeBlacker)

namespace {
constexpr double kMeltPerFrame = 0.125;  // gone after 8 frames in it
}  // namespace

void FadeBlacker::describe(rt::TypeBuilder<FadeBlacker>& t) { t.collision(&FadeBlacker::touched); }

FadeBlacker::FadeBlacker() {
  sprite = rt::sprite("spr_BlackSquare");
  depth = BlackSquare::kCoverDepth;
}

void FadeBlacker::touched(Zudoz&) {
  // An eighth is exact in binary, so eight touches take 1 to exactly 0.
  if (opacity > 0) opacity -= kMeltPerFrame;
}
