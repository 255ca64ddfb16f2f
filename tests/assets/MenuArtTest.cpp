// The main menu's art: registered with the sizes and origins the menu places it by, painted the same every
// time, with the looks the menu switches between told apart, and a backdrop whose tiles join into one picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

rt::Image paint(const rt::Sprite& s, int frame) {
  rt::Image image(s.width, s.height);
  s.paint(image, frame);
  return image;
}

int difference(rt::Argb a, rt::Argb b) {
  return std::abs(rt::alphaOf(a) - rt::alphaOf(b)) + std::abs(rt::redOf(a) - rt::redOf(b)) +
         std::abs(rt::greenOf(a) - rt::greenOf(b)) + std::abs(rt::blueOf(a) - rt::blueOf(b));
}

// The share of pixels that differ visibly between two looks of a sprite.
double changed(const rt::Image& a, const rt::Image& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += difference(a.pixels[i], b.pixels[i]) > 48;
  return static_cast<double>(n) / static_cast<double>(a.pixels.size());
}

// WCAG relative luminance, from 0 (black) to 1 (white).
double luminance(rt::Argb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rt::redOf(c)) + 0.7152 * linear(rt::greenOf(c)) + 0.0722 * linear(rt::blueOf(c));
}

struct Expected {
  const char* name;
  int width, height;
  double xOrigin, yOrigin;
  int frames;
  friend void PrintTo(const Expected& c, std::ostream* os) { *os << c.name; }
};

constexpr Expected kMenuArt[] = {
    {"spr_SaveG_Button", 72, 72, 36, 36, 4},   {"spr_Erase_SG", 48, 48, 24, 24, 1},
    {"spr_LanguageSwitch", 80, 56, 40, 28, 2}, {"spr_SoundSwitch", 80, 56, 40, 28, 2},
    {"spr_Title", 420, 96, 0, 0, 1},           {"spr_MenuBackdrop", 32, 32, 0, 0, 375},
    {"spr_DangerZone", 32, 32, 16, 16, 1},
};

class MenuArt : public ::testing::TestWithParam<Expected> {
 protected:
  const rt::Sprite& sprite = rt::Sprites::get(GetParam().name);
};

TEST_P(MenuArt, HasItsSizeOriginAndFrames) {
  const Expected& e = GetParam();
  EXPECT_EQ(sprite.width, e.width);
  EXPECT_EQ(sprite.height, e.height);
  EXPECT_EQ(sprite.xOrigin, e.xOrigin);
  EXPECT_EQ(sprite.yOrigin, e.yOrigin);
  EXPECT_EQ(sprite.frames, e.frames);
  EXPECT_EQ(sprite.boxLeft, 0);
  EXPECT_EQ(sprite.boxTop, 0);
  EXPECT_EQ(sprite.boxRight, e.width);
  EXPECT_EQ(sprite.boxBottom, e.height);
}

TEST_P(MenuArt, PaintsTheSamePixelsEveryTime) {
  for (int f = 0; f < sprite.frames; ++f) ASSERT_EQ(paint(sprite, f).pixels, paint(sprite, f).pixels) << "frame " << f;
}

TEST_P(MenuArt, PaintsEveryFrame) {
  for (int f = 0; f < sprite.frames; ++f) {
    const rt::Image image = paint(sprite, f);
    bool painted = false;
    for (rt::Argb p : image.pixels) painted = painted || rt::alphaOf(p) > 0;
    EXPECT_TRUE(painted) << "frame " << f << " is empty";
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuArt, ::testing::ValuesIn(kMenuArt),
                         [](const ::testing::TestParamInfo<Expected>& p) { return std::string(p.param.name); });

// Each look differs from every other by at least a mark's worth of pixels (0.8 % of the button is about 40).
TEST(MenuSlots, EveryLookDiffersFromEveryOther) {
  const rt::Sprite& slot = rt::Sprites::get("spr_SaveG_Button");
  std::vector<rt::Image> looks;
  for (int f = 0; f < slot.frames; ++f) looks.push_back(paint(slot, f));
  for (int a = 0; a < slot.frames; ++a)
    for (int b = a + 1; b < slot.frames; ++b)
      EXPECT_GT(changed(looks[static_cast<size_t>(a)], looks[static_cast<size_t>(b)]), 0.008)
          << "frames " << a << " and " << b << " look alike";
}

// The flame: a slot in use is warm, the empty one cold.
TEST(MenuSlots, UsedSlotsAreWarmerThanTheEmptyOne) {
  const rt::Sprite& slot = rt::Sprites::get("spr_SaveG_Button");
  auto warmth = [&slot](int frame) {
    double sum = 0, weight = 0;
    for (rt::Argb p : paint(slot, frame).pixels) {
      const double a = rt::alphaOf(p) / 255.0;
      sum += a * (rt::redOf(p) - rt::blueOf(p));
      weight += a;
    }
    return sum / weight;
  };
  const double empty = warmth(0);
  for (int f = 1; f < slot.frames; ++f) EXPECT_GT(warmth(f), empty + 20) << "frame " << f;
}

class MenuSwitch : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuSwitch, ItsTwoStatesDifferAtAGlance) {
  const rt::Sprite& s = rt::Sprites::get(GetParam());
  EXPECT_GT(changed(paint(s, 0), paint(s, 1)), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuSwitch, ::testing::Values("spr_LanguageSwitch", "spr_SoundSwitch"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(MenuTitle, HasLetteringAndClearSpaceAroundIt) {
  const rt::Image title = paint(rt::Sprites::get("spr_Title"), 0);
  int opaque = 0, clear = 0;
  for (rt::Argb p : title.pixels) {
    opaque += rt::alphaOf(p) == 255;
    clear += rt::alphaOf(p) == 0;
  }
  const double n = static_cast<double>(title.pixels.size());
  EXPECT_GT(opaque / n, 0.2);
  EXPECT_GT(clear / n, 0.1);
  EXPECT_EQ(rt::alphaOf(title.at(0, 0)), 0);
  EXPECT_EQ(rt::alphaOf(title.at(419, 0)), 0);
}

// Legible lettering: a row through the middle of Z U D O Z crosses each letter's strokes with clear gaps between
// them, one stroke of each Z and two of U, D and O, whose counters stay open.
TEST(MenuTitle, ItsLettersStandApartWithOpenCounters) {
  const rt::Image title = paint(rt::Sprites::get("spr_Title"), 0);
  const int y = title.height * 45 / 100;
  int strokes = 0;
  bool inStroke = false;
  for (int x = 0; x < title.width; ++x) {
    const bool solid = rt::alphaOf(title.at(x, y)) == 255;
    strokes += solid && !inStroke;
    inStroke = solid;
  }
  EXPECT_EQ(strokes, 1 + 2 + 2 + 2 + 1);
}

TEST(MenuMarkers, TheDangerZoneIsAFaintRedRing) {
  const rt::Image zone = paint(rt::Sprites::get("spr_DangerZone"), 0);
  for (rt::Argb p : zone.pixels) ASSERT_LT(rt::alphaOf(p), 200) << "a marker stays faint";
  const rt::Argb ring = zone.at(16, 3), centre = zone.at(16, 16);
  EXPECT_GT(rt::alphaOf(ring), rt::alphaOf(centre));
  EXPECT_GT(rt::redOf(ring), rt::greenOf(ring) + 40);
  EXPECT_GT(rt::redOf(ring), rt::blueOf(ring) + 40);
}

// The backdrop's 375 tiles laid out row-major, 25 to a row, make the 800 x 480 screen.
class MenuBackdrop : public ::testing::Test {
 protected:
  static constexpr int kTile = 32, kColumns = 25, kRows = 15;

  static void SetUpTestSuite() {
    const rt::Sprite& s = rt::Sprites::get("spr_MenuBackdrop");
    tiles_ = new std::vector<rt::Image>;
    for (int i = 0; i < s.frames; ++i) tiles_->push_back(paint(s, i));
  }
  static void TearDownTestSuite() {
    delete tiles_;
    tiles_ = nullptr;
  }
  static const rt::Image& tile(int column, int row) { return (*tiles_)[static_cast<size_t>(row * kColumns + column)]; }
  static rt::Argb screen(int x, int y) { return tile(x / kTile, y / kTile).at(x % kTile, y % kTile); }

  // The mean colour step from one line of pixels to the next, down the whole screen (a column, between x and
  // x + 1) or across it (a row, between y and y + 1).
  static double step(int at, bool column) {
    const int length = column ? kRows * kTile : kColumns * kTile;
    double sum = 0;
    for (int i = 0; i < length; ++i)
      sum += column ? difference(screen(at, i), screen(at + 1, i)) : difference(screen(i, at), screen(i, at + 1));
    return sum / length;
  }

  static std::vector<rt::Image>* tiles_;
};
std::vector<rt::Image>* MenuBackdrop::tiles_ = nullptr;

TEST_F(MenuBackdrop, IsOpaqueEverywhere) {
  for (size_t i = 0; i < tiles_->size(); ++i)
    for (rt::Argb p : (*tiles_)[i].pixels) ASSERT_EQ(rt::alphaOf(p), 255) << "tile " << i;
}

// Where tiles meet, the picture changes no more than it does between the lines of pixels just beside the seam:
// tiles out of place would show a jump all along it.
TEST_F(MenuBackdrop, NeighbouringTilesContinueEachOther) {
  for (bool column : {true, false})
    for (int seam = kTile - 1; seam + 1 < (column ? kColumns : kRows) * kTile; seam += kTile) {
      const double across = step(seam, column), beside = std::max(step(seam - 1, column), step(seam + 1, column));
      EXPECT_LE(across, 2 * beside + 4) << (column ? "the seam after x " : "the seam after y ") << seam;
    }
}

// Sky above, ground below, and the setting sun off to the right, away from the slots.
TEST_F(MenuBackdrop, IsTheDuskSkyOverTheDesert) {
  EXPECT_GT(rt::blueOf(screen(0, 0)), rt::greenOf(screen(0, 0))) << "the sky overhead is violet";
  int brightX = 0, brightY = 0;
  double brightest = -1;
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 800; x += 2)
      if (const double l = luminance(screen(x, y)); l > brightest) {
        brightest = l;
        brightX = x;
        brightY = y;
      }
  EXPECT_GT(brightX, 400);
  EXPECT_LT(brightY, 300);
  EXPECT_LT(luminance(screen(400, 470)), luminance(screen(400, 200))) << "the ground darkens toward us";
}

// The names beside the slots are white: behind them the picture keeps a contrast of at least 4.5 : 1 with white
// nearly everywhere.
TEST_F(MenuBackdrop, WhiteTextReadsWhereTheNamesStand) {
  int dark = 0, all = 0;
  for (int slotY : {200, 300, 400})
    for (int y = slotY - 16; y < slotY + 16; ++y)
      for (int x = 150; x < 450; ++x) {
        dark += 1.05 / (luminance(screen(x, y)) + 0.05) >= 4.5;
        ++all;
      }
  EXPECT_GT(static_cast<double>(dark) / all, 0.98);
}

}  // namespace
