#include "player/touch/BagButton.h"

#include "player/bag/Bag.h"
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
