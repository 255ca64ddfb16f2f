#include "player/touch/BagButton.h"

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(BagButton)

namespace {
constexpr double kFromViewLeft = 765, kFromViewTop = 270;
constexpr double kDepth = -100;
}  // namespace

BagButton::BagButton() {
  sprite = rt::sprite("spr_BagButton");
  depth = kDepth;
}

void BagButton::onTapReleased() { player::toggleBag(); }

void BagButton::onKeyReleased(rt::Key key) {
  if (key == rt::Key::I) player::toggleBag();
}

// It takes its place at the view as it draws, so taps find it where it was last seen.
void BagButton::onDraw() {
  const rt::View& view = rt::world().view();
  x = view.x + kFromViewLeft;
  y = view.y + kFromViewTop;
  drawSelf();
}

namespace player {

void toggleBag() {
  // WAITS FOR Stats: the bag's panels Stats, Inventory and Items. Open (exactly one Stats), every one of them
  // is destroyed; closed (none), a Stats is made at view + (760, 60), an Inventory at view + (760, 130) and an
  // Items at view + (760, 200).
}

}  // namespace player
