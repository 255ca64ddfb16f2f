/*
 * Draws itself first and moves its opacity afterwards, so each step shows from the next draw on.
 */
#include "player/pickups/Lightray.h"

#include <iterator>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Lightray)

namespace {
// The six steps sum to -0.0049, so evenly picked they lower the opacity by about 0.0008 a draw.
constexpr double kFlickerSteps[] = {0.001, 0.002, -0.01, 0.005, 0.0001, -0.003};
}  // namespace

Lightray::Lightray() {
  sprite = rt::sprite("spr_Lightray");
  blend = rt::Blend::Additive;
}

void Lightray::onDraw() {
  drawSelf();
  const auto step = rt::world().random().whole(0, static_cast<std::int64_t>(std::size(kFlickerSteps)) - 1);
  opacity += kFlickerSteps[step];
}
