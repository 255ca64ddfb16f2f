// Floor and wall tiles: registered as the room editor expects, painted the same every time, opaque, and free of
// seams whichever variants are laid side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr const char* kTiles[] = {"spr_FloorSand",  "spr_FloorSandstone", "spr_FloorDungeon",
                                  "spr_FloorGrass", "spr_WallSandstone",  "spr_WallDungeon"};

// Each call paints on a new image of the sprite's own size, so nothing from an earlier painting
// can show through.
rt::Image paint(const rt::Sprite& s, int frame) {
  rt::Image image(s.width, s.height);
  s.paint(image, frame);
  return image;
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 765 for black
// against white; alpha is left out.
int difference(rt::Argb a, rt::Argb b) {
  return std::abs(rt::redOf(a) - rt::redOf(b)) + std::abs(rt::greenOf(a) - rt::greenOf(b)) +
         std::abs(rt::blueOf(a) - rt::blueOf(b));
}

class Tile : public ::testing::TestWithParam<const char*> {
 protected:
  // Looked up anew for each test and held by reference, so the registered sprite has to outlive
  // the fixture.
  const rt::Sprite& sprite = rt::Sprites::get(GetParam());
};

TEST_P(Tile, IsAWholeTileWithFourVariants) {
  EXPECT_EQ(sprite.width, 32);
  EXPECT_EQ(sprite.height, 32);
  EXPECT_EQ(sprite.xOrigin, 0);
  EXPECT_EQ(sprite.yOrigin, 0);
  EXPECT_EQ(sprite.frames, 4);
  EXPECT_EQ(sprite.boxLeft, 0);
  EXPECT_EQ(sprite.boxTop, 0);
  // Right and bottom are the tile's full size, so the box covers pixels 0 to 31 with its far edges
  // exclusive.
  EXPECT_EQ(sprite.boxRight, 32);
  EXPECT_EQ(sprite.boxBottom, 32);
}

TEST_P(Tile, PaintsTheSamePixelsEveryTime) {
  for (int f = 0; f < sprite.frames; ++f) EXPECT_EQ(paint(sprite, f).pixels, paint(sprite, f).pixels) << f;
}

TEST_P(Tile, IsOpaqueEverywhere) {
  for (int f = 0; f < sprite.frames; ++f)
    for (rt::Argb p : paint(sprite, f).pixels) ASSERT_EQ(rt::alphaOf(p), 255) << "variant " << f;
}

TEST_P(Tile, VariantsDifferInside) {
  // Each later variant is compared with variant 0, not with the others.
  for (int f = 1; f < sprite.frames; ++f) EXPECT_NE(paint(sprite, f).pixels, paint(sprite, 0).pixels) << f;
}

// What lets any variant sit beside any other: they all share the outermost ring of pixels.
TEST_P(Tile, VariantsShareTheirBorder) {
  const rt::Image first = paint(sprite, 0);
  for (int f = 1; f < sprite.frames; ++f) {
    const rt::Image other = paint(sprite, f);
    // One index walks all four edges together, so the corners are checked twice.
    for (int i = 0; i < 32; ++i) {
      ASSERT_EQ(other.at(i, 0), first.at(i, 0)) << "variant " << f << " top, x " << i;
      ASSERT_EQ(other.at(i, 31), first.at(i, 31)) << "variant " << f << " bottom, x " << i;
      ASSERT_EQ(other.at(0, i), first.at(0, i)) << "variant " << f << " left, y " << i;
      ASSERT_EQ(other.at(31, i), first.at(31, i)) << "variant " << f << " right, y " << i;
    }
  }
}

// Across the join of two tiles the colour changes no more than it does between neighbouring pixels inside one.
TEST_P(Tile, JoinsAsSmoothlyAsItsInside) {
  std::vector<rt::Image> variants;
  for (int f = 0; f < sprite.frames; ++f) variants.push_back(paint(sprite, f));
  for (int a = 0; a < sprite.frames; ++a)
    for (int b = 0; b < sprite.frames; ++b) {
      const rt::Image &left = variants[static_cast<size_t>(a)], &right = variants[static_cast<size_t>(b)];
      double inside = 0, across = 0, down = 0;
      for (int y = 0; y < 32; ++y) {
        // A row has 31 steps between its 32 pixels. Dividing by 31 makes the sum over the rows the
        // size of one average column of steps, comparable with the 32 steps across a join.
        for (int x = 0; x + 1 < 32; ++x) inside += difference(left.at(x, y), left.at(x + 1, y)) / 31.0;
        across += difference(left.at(31, y), right.at(0, y));
        // Here y runs along the columns: the bottom row of the first tile meets the top row of the
        // second.
        down += difference(left.at(y, 31), right.at(y, 0));
      }
      // The constant allows 6 for each of the 32 pixel pairs, so that nearly flat tiles are not
      // held to almost nothing. With an average inside step of 10, inside is 320 and the limit 800
      // + 192 = 992, or 31 a pair.
      EXPECT_LT(across, 2.5 * inside + 32 * 6) << "variant " << a << " beside " << b;
      EXPECT_LT(down, 2.5 * inside + 32 * 6) << "variant " << a << " above " << b;
    }
}

// GoogleTest takes only letters, digits and underscores in these names, which the sprite names
// keep to.
INSTANTIATE_TEST_SUITE_P(FloorsAndWalls, Tile, ::testing::ValuesIn(kTiles),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
