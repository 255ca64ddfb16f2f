#include "world/light/Darker.h"

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Darker)

namespace {
constexpr double kScale = 50;  // spr_Darken, 32 px, over more than the whole view
constexpr double kStrength = 0.21;
constexpr double kDepth = -30;  // over the room and its fog, under the light round Zudoz
}  // namespace

Darker::Darker() { depth = kDepth; }

void Darker::onDraw() {
  static const rt::Sprite* const darken = rt::sprite("spr_Darken");
  const rt::View& view = rt::world().view();
  rt::drawSprite(darken, 0, view.x + rt::View::width / 2, view.y + rt::View::height / 2,
                 {.xScale = kScale, .yScale = kScale, .opacity = kStrength, .blend = rt::Blend::Subtractive});
}
