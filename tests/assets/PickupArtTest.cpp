// The pickups and the shop: every heart shows the sub-images its type needs and looks its worth, the loose
// things can be touched where they are drawn, and the stands are light and grey enough for their tints.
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

double width(const Extent& e) { return e.right - e.left; }

// HeartV shows its value as its sub-image: values 1 to 7 come from the rooms, up to 5 from the playthrough.
TEST(Hearts, AHeartOfValueShowsEachValueItsOwnWay) {
  const rt::Sprite& heart = sprite("spr_HeartV");
  ASSERT_GE(heart.frames, 8);
  for (int a = 1; a < heart.frames; ++a)
    for (int b = a + 1; b < heart.frames; ++b)
      EXPECT_GT(art_test::changed(paint(heart, a), paint(heart, b)), 0.02) << a << " and " << b;
}

// Heart_10 stands still on sub-image 16; Heart_5 and HeartLevel run their loops.
TEST(Hearts, TheAnimatedHeartsLoopAndTheTenShowsItsSixteenth) {
  EXPECT_GT(sprite("spr_Heart_10").frames, 16);
  for (const char* name : {"spr_Heart_5", "spr_HeartLevel"}) {
    const rt::Sprite& s = sprite(name);
    ASSERT_GT(s.frames, 8) << name;
    double largest = 0;
    int still = 0;
    for (int f = 1; f < s.frames; ++f) {
      const double step = art_test::changed(paint(s, f - 1), paint(s, f));
      largest = std::max(largest, step);
      still += step == 0;
    }
    EXPECT_LT(still, s.frames / 2) << name << " moves";
    EXPECT_LE(art_test::changed(paint(s, s.frames - 1), paint(s, 0)), largest * 1.25) << name << " loops";
  }
}

TEST(Hearts, AHeartWorthMoreIsBigger) {
  auto drawnWidth = [](const char* name, int frame) {
    const rt::Sprite& s = sprite(name);
    return width(extent(s, paint(s, frame)));
  };
  const double one = drawnWidth("spr_Heart_1", 0), five = drawnWidth("spr_Heart_5", 0);
  const double ten = drawnWidth("spr_Heart_10", 16), x = drawnWidth("spr_Heart_X", 0);
  EXPECT_LT(one, five);
  EXPECT_LT(five, ten);
  EXPECT_NEAR(x, ten, 2) << "Heart_X gives what Heart_10 gives";
}

// Every loose thing is taken by a touch on its box: the box covers what is drawn of it, not empty floor.
TEST(Pickups, AreTouchedWhereTheyAreDrawn) {
  for (const char* name : {"spr_Heart_1", "spr_Heart_5", "spr_Heart_10", "spr_Heart_X", "spr_HeartV", "spr_HeartLevel",
                           "spr_StaminaKnull", "spr_StaminaKnull_Big", "spr_StaminaDrink", "spr_Keys", "spr_Pills",
                           "spr_PU_Zippo", "spr_Sword1", "spr_Medicine", "spr_ReturnBell"}) {
    const rt::Sprite& s = sprite(name);
    const Extent body = extent(s, paint(s, 0), 200), box = art_test::box(s);
    EXPECT_GE(box.right - box.left, 10) << name;
    EXPECT_GE(box.bottom - box.top, 10) << name;
    const double overlap = std::max(0.0, std::min(box.right, body.right) - std::max(box.left, body.left)) *
                           std::max(0.0, std::min(box.bottom, body.bottom) - std::max(box.top, body.top));
    EXPECT_GE(overlap, 0.7 * width(body) * (body.bottom - body.top)) << name << "'s box misses what is drawn";
  }
}

TEST(Pickups, TheFourKeysDiffer) {
  const rt::Sprite& keys = sprite("spr_Keys");
  ASSERT_EQ(keys.frames, 4);
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_GT(art_test::changed(paint(keys, a), paint(keys, b)), 0.05) << a << " and " << b;
}

// The displays draw the medicine turned 10 degrees on the slot turned 45: it stays on the diamond.
TEST(Shop, TheMedicineTurnsAboutItsMiddleOnTheDiamond) {
  const rt::Sprite& medicine = sprite("spr_Medicine");
  const rt::Sprite& tiles = sprite("spr_StatsSymbol");
  const Extent m = extent(medicine, paint(medicine, 0), 128), slot = extent(tiles, paint(tiles, 2));
  EXPECT_NEAR((m.left + m.right) / 2, 0, 3);
  EXPECT_NEAR((m.top + m.bottom) / 2, 0, 3);
  const double halfDiagonal = (slot.right - slot.left) / 2 * std::numbers::sqrt2;
  const double a = 10 * std::numbers::pi / 180;
  for (const double x : {m.left, m.right})
    for (const double y : {m.top, m.bottom}) {
      const double rx = x * std::cos(a) + y * std::sin(a), ry = -x * std::sin(a) + y * std::cos(a);
      EXPECT_LE(std::abs(rx) + std::abs(ry), halfDiagonal);
    }
}

// A tint multiplies the colours: light grey takes it whole and keeps its light and shade.
TEST(Shop, TheStandsArePaintedLightAndGreyForTheirTints) {
  for (const char* name : {"spr_BuyMenu_Blue", "spr_BuyMenu_Dead"}) {
    const art_test::Tone tone = art_test::toneOf(paint(sprite(name), 0));
    ASSERT_GT(tone.pixels, 800) << name;
    EXPECT_GT(tone.lightness, 0.4) << name << " is light";
    EXPECT_GT(tone.greyShare, 0.9) << name << " has no colour of its own";
  }
}

}  // namespace
