// The bag's art where the bag draws it: white writing reads on the backdrop and the play stays in sight under
// it, every icon sits in its slot as the slot table places it, and the map pages, pieces and buttons fit
// their places.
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

TEST(Bag, TheBackdropIsDarkUnderTheWritingAndClearOverThePlay) {
  const rt::Sprite& menu = sprite("spr_Menu");
  ASSERT_EQ(menu.width, art_test::kScreenWidth);
  ASSERT_EQ(menu.height, art_test::kScreenHeight);
  ASSERT_EQ(menu.xOrigin, 0);
  ASSERT_EQ(menu.yOrigin, 0);
  const rt::Image image = paint(menu, 0);
  // Everything the bag writes lies between y 20 and 270; the text is white.
  int dark = 0, all = 0;
  for (int y = 20; y < 270; ++y)
    for (int x = 10; x < 790; ++x) {
      const rt::Argb p = image.at(x, y);
      ++all;
      dark += rt::alphaOf(p) == 255 && 1.05 / (art_test::luminance(p) + 0.05) >= 4.5;
    }
  EXPECT_GT(static_cast<double>(dark) / all, 0.98);
  // While the bag is open the view stands 80 px higher and Zudoz, at its middle, 85 px lower: from y 310 down
  // nothing covers him or what comes at him.
  for (int y = 310; y < menu.height; ++y)
    for (int x = 0; x < menu.width; ++x) ASSERT_EQ(rt::alphaOf(image.at(x, y)), 0) << x << ", " << y;
}

// An icon as the slot table draws it: scaled, turned and moved off the slot's point.
struct Placed {
  const char* icon;
  double scale, degrees, dx, dy;
};
constexpr Placed kSlotIcons[] = {
    {"spr_LeftPaw", 0.8, 0, 0, 0},      {"spr_Lighter", 1, 0, 0, 0},       {"spr_Bomerang", 1, 0, 0, 0},
    {"spr_FuelTank", 1, 0, 0, 0},       {"spr_CryzstalBomb", 1, 0, -4, 9}, {"spr_Pistol", 1, 0, 0, 0},
    {"spr_RubberHammer", 0.8, 0, 0, 0}, {"spr_WoodSword_I", 1, 0, 0, 0},   {"spr_SpearW", 0.7, 45, -6, 6},
    {"spr_Bow_PU", 1, 0, 0, 6},         {"spr_Arrow_PU", 1, 0, 0, 6},      {"spr_MadStaff", 1, 0, 0, 2},
};

TEST(Bag, EveryIconSitsInTheMiddleOfItsSlot) {
  const rt::Sprite& tiles = sprite("spr_StatsSymbol");
  const Extent slot = extent(tiles, paint(tiles, 2));
  for (const Placed& p : kSlotIcons) {
    const rt::Sprite& icon = sprite(p.icon);
    const Extent e = extent(icon, paint(icon, 0), 128);
    const double a = p.degrees * std::numbers::pi / 180;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const double x : {e.left, e.right})
      for (const double y : {e.top, e.bottom}) {
        // Scaled and turned counter-clockwise on the screen about the origin, then moved.
        const double sx = x * p.scale, sy = y * p.scale;
        const double rx = sx * std::cos(a) + sy * std::sin(a) + p.dx, ry = -sx * std::sin(a) + sy * std::cos(a) + p.dy;
        left = std::min(left, rx), right = std::max(right, rx), top = std::min(top, ry), bottom = std::max(bottom, ry);
      }
    EXPECT_NEAR((left + right) / 2, 0, 4) << p.icon;
    EXPECT_NEAR((top + bottom) / 2, 0, 4) << p.icon;
    EXPECT_GE(left, slot.left) << p.icon;
    EXPECT_LE(right, slot.right) << p.icon;
    EXPECT_GE(top, slot.top) << p.icon;
    EXPECT_LE(bottom, slot.bottom) << p.icon;
    EXPECT_GE(std::max(right - left, bottom - top), 24) << p.icon << " reads at a glance";
  }
}

TEST(Bag, TheGardenKeyStillReadsAtHalfItsSize) {
  const rt::Sprite& key = sprite("spr_GardenDoor_Key");
  const Extent e = extent(key, paint(key, 0));
  EXPECT_GE((e.right - e.left) * 0.5, 20);
  EXPECT_NEAR((e.left + e.right) / 2, 0, 4) << "it turns about its middle";
}

TEST(MapPages, ElevenDifferentMapsBelowTheirTitle) {
  const rt::Sprite& pages = sprite("spr_MapBig_Site");
  ASSERT_EQ(pages.frames, 11);
  std::vector<rt::Image> images;
  for (int f = 0; f < pages.frames; ++f) images.push_back(paint(pages, f));
  for (int a = 0; a < pages.frames; ++a)
    for (int b = a + 1; b < pages.frames; ++b)
      EXPECT_GT(art_test::changed(images[a], images[b]), 0.05) << a << " and " << b;
  // Drawn at (200, 240) of the screen, under a title written from y 80 in font3 (16 px).
  const Extent e = extent(pages, images[0]);
  EXPECT_GE(240 + e.top, 96);
  EXPECT_GE(200 + e.left, 0);
  EXPECT_LE(240 + e.bottom, art_test::kScreenHeight);
}

// A piece's mark is drawn over its rolled map, tinted in its area's colour.
TEST(MapPages, APiecesMarkLiesOnItsRollAndIsLightGreyForItsTint) {
  const rt::Sprite& roll = sprite("spr_Map_Pickup");
  const rt::Sprite& mark = sprite("spr_Map_PU");
  EXPECT_EQ(mark.xOrigin, roll.xOrigin);
  EXPECT_EQ(mark.yOrigin, roll.yOrigin);
  const Extent r = extent(roll, paint(roll, 0)), m = extent(mark, paint(mark, 0));
  EXPECT_GE(m.left, r.left);
  EXPECT_LE(m.right, r.right);
  EXPECT_GE(m.top, r.top);
  EXPECT_LE(m.bottom, r.bottom);
  const art_test::Tone tone = art_test::toneOf(paint(mark, 0));
  EXPECT_GT(tone.lightness, 0.4);
  EXPECT_GT(tone.greyShare, 0.9);
}

// The buttons stand 50 px apart, in a zigzag.
TEST(MapPages, AButtonIsAFingersSizeAndClearOfTheNext) {
  const Extent box = art_test::box(sprite("spr_MapButton"));
  EXPECT_GE(box.right - box.left, art_test::kFinger);
  EXPECT_LE(box.right - box.left, 50);
  EXPECT_GE(box.bottom - box.top, art_test::kFinger);
}

}  // namespace
