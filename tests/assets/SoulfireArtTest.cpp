// The checkpoint's art where the Soulfire, its menu and its sparks are drawn: the fire under its toggle, the
// numbers readable on their badges, the sparks light enough for their tint, the toggle's loop closing on
// itself, and the bag's tiles and the bell on its button.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/assets/Sprite.h"
#include "tests/assets/ArtChecks.h"

namespace {

using art_test::Extent;
using art_test::extent;
using art_test::paint;
using art_test::sprite;

// ---- The fire ----

TEST(Soulfire, StandsOnItsFootAndIsTouchedThere) {
  const rt::Sprite& fire = sprite("spr_Soulfire");
  ASSERT_EQ(fire.frames, 2);  // unlit, lit
  const Extent stone = extent(fire, paint(fire, 0), 200);
  EXPECT_NEAR(stone.bottom, 0, 1.5) << "the origin is at its foot";
  const Extent box = art_test::box(fire);
  EXPECT_GE(box.top, -16) << "the box is the foot, not the bowl and flame";
  EXPECT_GE(box.bottom, 0);
  EXPECT_GE(box.right - box.left, 32);
}

TEST(Soulfire, BurnsOnlyWhenLitAndUnderItsToggle) {
  const rt::Sprite& fire = sprite("spr_Soulfire");
  const rt::Image cold = paint(fire, 0), lit = paint(fire, 1);
  EXPECT_GT(art_test::changed(cold, lit), 0.08);
  // Warm, bright pixels above the bowl: the flame, only when lit.
  auto flame = [&](const rt::Image& image) {
    int n = 0;
    for (int y = 0; y < fire.yOrigin - 30; ++y)
      for (int x = 0; x < fire.width; ++x) {
        const rt::Argb p = image.at(x, y);
        n += rt::alphaOf(p) > 200 && rt::redOf(p) > 200 && rt::redOf(p) > rt::blueOf(p) + 80;
      }
    return n;
  };
  EXPECT_EQ(flame(cold), 0);
  EXPECT_GT(flame(lit), 60);
  // The level-up toggle is drawn 68 px above the foot: the flame's tip stays well below that.
  EXPECT_GE(extent(fire, lit, 128).top, -58);
}

// The particles are tinted crimson and added onto the room: white paint takes the tint's colour whole.
TEST(SoulfireSparks, ArePaintedLightForTheirTint) {
  for (const char* name : {"spr_EnergyDrop", "spr_BossHeartsFX"}) {
    const rt::Sprite& s = sprite(name);
    for (rt::Argb p : paint(s, 0).pixels)
      if (rt::alphaOf(p) > 0) {
        ASSERT_GT(art_test::luminance(p), 0.75) << name;
      }
  }
}

// A drop is turned to where it goes: at angle 0 it heads right, its head at its origin and its tail behind.
TEST(SoulfireSparks, ADropsHeadLeadsToTheRight) {
  const rt::Sprite& drop = sprite("spr_EnergyDrop");
  const rt::Image image = paint(drop, 0);
  const Extent head = extent(drop, image, 250), trail = extent(drop, image, 24);
  EXPECT_NEAR((head.left + head.right) / 2, 0, 1.5);
  EXPECT_LE(trail.left, head.left - 6);
  EXPECT_LE(trail.right, head.right + 3);
}

// A boss heart is drawn at 270 degrees, which turns its right side down: its point is on the right.
TEST(SoulfireSparks, ABossHeartsPointIsOnTheRight) {
  const rt::Sprite& heart = sprite("spr_BossHeartsFX");
  const rt::Image image = paint(heart, 0);
  auto column = [&](int dx) {
    int n = 0;
    for (int y = 0; y < heart.height; ++y) n += rt::alphaOf(image.at(static_cast<int>(heart.xOrigin) + dx, y)) > 128;
    return n;
  };
  EXPECT_GT(column(-3), column(3) + 2) << "the lobes are on the left, the point on the right";
}

// ---- The fire's menu ----

// Values in the bag are written 10 px below their sign's point; the fire writes its two numbers from 10 px above
// its badges' point, over them.
TEST(StatusSymbols, LeaveTheBagsDigitsClearAndCarryTheFiresDigits) {
  const rt::Sprite& signs = sprite("spr_StatusSymbols");
  ASSERT_EQ(signs.frames, 11);
  for (int f : {0, 1, 2, 3, 6, 7, 8, 9, 10}) {
    const Extent e = extent(signs, paint(signs, f));
    EXPECT_LE(e.bottom, 10) << "sign " << f;
    EXPECT_LE(e.right - e.left, 40) << "sign " << f << " fits beside its neighbours 60 px away";
  }
  for (int f : {4, 5}) {
    const rt::Image badge = paint(signs, f);
    // White digits of font_Status (14 px tall, up to four wide) from 10 px above the point.
    const double under = art_test::meanLuminance(signs, badge, {-10, -8, 10, 2});
    EXPECT_GE(1.05 / (under + 0.05), 4.5) << "badge " << f << " is dark behind white digits";
    const Extent e = extent(signs, badge);
    EXPECT_LE(e.top, -10) << "badge " << f << " reaches above the digits";
    EXPECT_GE(e.bottom, 4) << "and below them";
  }
}

struct Buttons {
  const char* name;
  int frames;
  double spacing;  // to the nearest neighbour
};
constexpr Buttons kButtons[] = {{"spr_PayHeart", 2, 120}, {"spr_LevelUp", 24, 68}, {"spr_PowerLevelUp", 4, 60}};

TEST(SoulfireMenu, EveryButtonIsAFingersSizeAndClearOfItsNeighbours) {
  for (const Buttons& b : kButtons) {
    const rt::Sprite& s = sprite(b.name);
    ASSERT_EQ(s.frames, b.frames) << b.name;
    const Extent pressed = art_test::box(s);
    EXPECT_GE(pressed.right - pressed.left, art_test::kFinger) << b.name;
    EXPECT_GE(pressed.bottom - pressed.top, art_test::kFinger * 0.9) << b.name;
    EXPECT_LE(pressed.right - pressed.left, b.spacing) << b.name;
    for (int f = 1; f < s.frames; ++f)
      EXPECT_GT(art_test::changed(paint(s, f - 1), paint(s, f)), 0.002) << b.name << " " << f;
  }
}

// The toggle loops at one picture a frame: the step from its last picture back to its first is no bigger than
// the steps between neighbours, so the loop has no seam.
TEST(SoulfireMenu, TheTogglesLoopHasNoSeam) {
  const rt::Sprite& toggle = sprite("spr_LevelUp");
  double largest = 0;
  for (int f = 1; f < toggle.frames; ++f)
    largest = std::max(largest, art_test::changed(paint(toggle, f - 1), paint(toggle, f)));
  EXPECT_LE(art_test::changed(paint(toggle, toggle.frames - 1), paint(toggle, 0)), largest * 1.25);
}

// ---- The bag's tiles and the bell ----

TEST(StatsSymbol, TheInUseMarkFramesTheSlotAndLeavesItsIconClear) {
  const rt::Sprite& tiles = sprite("spr_StatsSymbol");
  ASSERT_EQ(tiles.frames, 5);  // Character, Items, slot, in-use mark, Weapons
  const Extent slot = extent(tiles, paint(tiles, 2));
  const rt::Image mark = paint(tiles, 3);
  const Extent m = extent(tiles, mark);
  EXPECT_GE(m.left, slot.left - 2);
  EXPECT_LE(m.right, slot.right + 2);
  for (int dy = -10; dy <= 10; ++dy)
    for (int dx = -10; dx <= 10; ++dx)
      ASSERT_LT(rt::alphaOf(mark.at(static_cast<int>(tiles.xOrigin) + dx, static_cast<int>(tiles.yOrigin) + dy)), 16);
  // Tabs stand 70 px apart, slots 68 px and more.
  EXPECT_LE(slot.bottom - slot.top, 66);
  EXPECT_GE(art_test::box(tiles).right - art_test::box(tiles).left, art_test::kFinger);
}

// The button draws the bell turned 320 degrees on the slot: it stays on the slot, and the button's tap area
// takes in the whole slot.
TEST(ReturnBell, SitsOnItsButtonsSlotWhenTurned) {
  const rt::Sprite& bell = sprite("spr_ReturnBell");
  const rt::Sprite& tiles = sprite("spr_StatsSymbol");
  const Extent b = extent(bell, paint(bell, 0)), slot = extent(tiles, paint(tiles, 2));
  const double a = 320 * std::numbers::pi / 180;
  for (const double x : {b.left, b.right})
    for (const double y : {b.top, b.bottom}) {
      // Counter-clockwise on the screen, y down.
      const double rx = x * std::cos(a) + y * std::sin(a), ry = -x * std::sin(a) + y * std::cos(a);
      EXPECT_GT(rx, slot.left + 4);
      EXPECT_LT(rx, slot.right - 4);
      EXPECT_GT(ry, slot.top + 4);
      EXPECT_LT(ry, slot.bottom - 4);
    }
  const Extent area = art_test::box(sprite("spr_ReturnBell_Button"));
  EXPECT_LE(area.left, slot.left);
  EXPECT_GE(area.right, slot.right);
  EXPECT_LE(area.top, slot.top);
  EXPECT_GE(area.bottom, slot.bottom);
}

// The ray is made 120 px above the item: it is brightest at the pool round the item and fades in from nothing
// at its top.
TEST(Lightray, FallsOntoThePoolRoundTheItem) {
  const rt::Sprite& ray = sprite("spr_Lightray");
  const rt::Image image = paint(ray, 0);
  int brightestRow = 0;
  double brightest = -1;
  for (int y = 0; y < ray.height; ++y) {
    double sum = 0;
    for (int x = 0; x < ray.width; ++x) sum += rt::alphaOf(image.at(x, y));
    if (sum > brightest) brightest = sum, brightestRow = y;
  }
  EXPECT_NEAR(brightestRow - ray.yOrigin, 120, 12);
  for (int x = 0; x < ray.width; ++x) ASSERT_EQ(rt::alphaOf(image.at(x, 0)), 0);
}

}  // namespace
