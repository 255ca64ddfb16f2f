#include "shell/Darkness.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/Teleporter.h"

RT_REGISTER_FAMILY(Darkness)
RT_REGISTER(LevelSwitchDarkness)
RT_REGISTER(StartUpDarkness)

namespace {

constexpr double kScale = 100;
constexpr double kBlack = 1.5;  // above this opacity the screen is black and the room may change
// In front of everything in the room, so the room copy covers it all as well.
constexpr double kDepth = -1e9;

constexpr DarknessRow kLevelSwitch{0, 0.095};
constexpr DarknessRow kStartUp{1.1, 0.08};
constexpr double kGone = 0.01;

}  // namespace

void Darkness::onCreate() {
  sprite = rt::sprite("spr_Darkness");
  opacity = row_.opacity;
  reducer = row_.reducer;
  xScale = yScale = kScale;
  depth = kDepth;
}

void Darkness::centreOnView() {
  const rt::View& view = rt::world().view();
  x = view.x + rt::View::width / 2;
  y = view.y + rt::View::height / 2;
}

// Its room position taken as screen coordinates: the image is large enough to cover the screen from any of them.
void Darkness::onDrawOverlayEnd() {
  rt::drawSprite(sprite, frameIndex, x, y, {.xScale = xScale, .yScale = yScale, .opacity = opacity});
}

LevelSwitchDarkness::LevelSwitchDarkness() : Darkness(kLevelSwitch) {}

void LevelSwitchDarkness::onFrame() {
  wasBlack_ = opacity > kBlack;
  centreOnView();
  opacity += reducer;
  if (opacity <= kBlack) return;
  const Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz) return;
  const Teleporter* exit = rt::nearest<Teleporter>(zudoz->x, zudoz->y);
  if (exit && rt::realEq(exit->active, 1)) exit->leave();
}

StartUpDarkness::StartUpDarkness() : Darkness(kStartUp) {}

void StartUpDarkness::onFrame() {
  centreOnView();
  opacity -= reducer;
  if (opacity < kGone) destroy();
}
