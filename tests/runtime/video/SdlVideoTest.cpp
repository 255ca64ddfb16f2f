/*
 * Draws small synthetic sprites and rectangles through rt::SdlVideo and checks the captured
 * pixels, then does the same for window sizing, PNG files and the real window path. The pixel
 * tests share one pattern: a lambda passed to frame() issues the draw calls, and the returned
 * image is probed with litBox, for the inclusive bounds of what is lit, and rgbAt, for single
 * pixels. Parameterised suites pair a table of cases with one test body, so a new situation
 * usually needs just a new row. The window tests start SDL's video subsystem themselves and call
 * beginFrame, draw, endFrame and capture in that order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "runtime/assets/Png.h"
#include "runtime/video/SdlVideo.h"
#include "tests/runtime/video/OffscreenFixture.h"
#include "tests/support/Environment.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
using video_test::Box;
using video_test::litBox;
using video_test::near;
using video_test::Rgb;
using video_test::rgbAt;

// Packed as 0xAARRGGBB, the layout in which sprites are painted and Image::at gives pixels back;
// the top byte FF makes these opaque.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// 20 x 10 with its origin at (5, 2): red, with a green band over the last five columns to show which way
// the image ends up facing.
const rt::Sprite& markedSprite() {
  // The painting callback receives x, y and the sub-image's index, in that order, and returns the
  // packed colour of that pixel.
  return video_test::paintedSprite("test_video_marked", 20, 10, 5, 2,
                                   [](int x, int, int) { return x >= 15 ? kGreen : kRed; });
}

// One way of placing markedSprite() with its origin at (100, 100). The box holds the first and
// last lit pixel on each axis, both included.
struct PlacementCase {
  const char* name;
  double xScale, yScale, angle;
  Box box;
  int markX, markY;  // a pixel inside the green band
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name on
  // failure, instead of dumping the struct's bytes.
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds just GetParam(); TestWithParam would bring in a second ::testing::Test
// base beside the one the fixture already has.
class SpritePlacement : public video_test::OffscreenTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacement, CoversTheExpectedPixels) {
  const PlacementCase& c = GetParam();
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.sprite({.sprite = &markedSprite(), .x = 100, .y = 100, .xScale = c.xScale, .yScale = c.yScale, .angle = c.angle});
  });
  // The box alone can't tell a mirrored sprite from a plain one of the same extent, so the green
  // mark is checked as well to prove which way the image faces.
  EXPECT_EQ(litBox(image), c.box);
  EXPECT_EQ(rgbAt(image, c.markX, c.markY), (Rgb{0, 255, 0}));
  // The origin's own pixel is red in every case.
  EXPECT_EQ(rgbAt(image, 100, 100), (Rgb{255, 0, 0}));
}

// Boxes follow from the origin (5, 2). Scaled by 2 and 3, the left edge is 100 - 5 * 2 = 90 and
// the right 90 + 20 * 2 - 1 = 129; the top is 100 - 2 * 3 = 94 and the bottom 94 + 10 * 3 - 1 =
// 123. A quarter turn sends an offset (dx, dy) to (dy, -dx), so the green columns, 10 to 15 right
// of the origin, land in rows 85 to 89, where the mark at y 87 lies.
INSTANTIATE_TEST_SUITE_P(SdlVideo, SpritePlacement,
                         ::testing::Values(PlacementCase{"Plain", 1, 1, 0, {95, 98, 114, 107}, 112, 102},
                                           PlacementCase{"Scaled", 2, 3, 0, {90, 94, 129, 123}, 125, 110},
                                           // Counterclockwise on screen: what pointed right now points up.
                                           PlacementCase{"RotatedQuarterTurn", 1, 1, 90, {98, 85, 107, 104}, 102, 87},
                                           PlacementCase{"RotatedHalfTurn", 1, 1, 180, {85, 92, 104, 101}, 87, 96},
                                           PlacementCase{"MirroredAcross", -1, 1, 0, {85, 98, 104, 107}, 87, 102},
                                           PlacementCase{"MirroredUpsideDown", 1, -1, 0, {95, 92, 114, 101}, 112, 96}),
                         [](const auto& p) { return std::string(p.param.name); });

using SdlVideoTest = video_test::OffscreenTest;

TEST_F(SdlVideoTest, DrawsTheRequestedSubImage) {
  // Wide enough that three frames cannot share one row of a texture.
  const std::uint32_t colours[] = {kRed, kGreen, kBlue};
  // Each sub-image is filled with its own colour, so a wrong index or a wrong place in the texture
  // shows up as a wrong colour.
  const rt::Sprite& wide = video_test::paintedSprite(
      "test_video_wide_frames", 2000, 4, 0, 0, [&](int, int, int f) { return colours[f]; }, 3);
  for (int f = 0; f < 3; ++f) {
    // At x -10 the 2000 pixels run from -10 to 1989, past both sides of the screen, so the lit box
    // must be the full width, 0 to 799, and the sprite's four rows.
    const rt::Image image = frame([&](rt::SdlVideo& v) { v.sprite({.sprite = &wide, .frame = f, .x = -10, .y = 0}); });
    EXPECT_EQ(image.at(400, 2), colours[f]) << "frame " << f;
    EXPECT_EQ(litBox(image), (Box{0, 0, 799, 3})) << "frame " << f;
  }
}

TEST_F(SdlVideoTest, TintAndAlphaShadeTheSprite) {
  // White makes the shading easy to read: the pixel that comes out is the tint times the strength,
  // over black.
  const rt::Sprite& white = video_test::solidSprite("test_video_white", 8, 8, kWhite);
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.sprite({.sprite = &white, .x = 10, .y = 10, .tint = rt::Color{255, 128, 0}});
    v.sprite({.sprite = &white, .x = 30, .y = 10, .alpha = 0.5});
    v.sprite({.sprite = &white, .x = 50, .y = 10, .alpha = 4});  // out of range: as opaque, never wrapped
    v.sprite({.sprite = &white, .x = 70, .y = 10, .alpha = -1});
  });
  EXPECT_TRUE(near(rgbAt(image, 14, 14), {255, 128, 0}, 1));
  // Half of 255 is 127.5, which may round either way, hence the tolerance of 1.
  EXPECT_TRUE(near(rgbAt(image, 34, 14), {128, 128, 128}, 1));
  EXPECT_EQ(rgbAt(image, 54, 14), (Rgb{255, 255, 255}));
  // A negative strength must draw nothing, leaving the black that the frame began with.
  EXPECT_EQ(rgbAt(image, 74, 14), (Rgb{0, 0, 0}));
}

// 20 x 10: red in the left half, blue in the right.
const rt::Sprite& halvesSprite() {
  return video_test::paintedSprite("test_video_halves", 20, 10, 0, 0,
                                   [](int x, int, int) { return x < 10 ? kRed : kBlue; });
}

// A piece of halvesSprite(), given by its left edge and width in source pixels, with two probe
// columns on the screen and the colour expected at each.
struct PartCase {
  const char* name;
  double left, width, xScale;
  Box box;
  int firstX;
  Rgb first;
  int secondX;
  Rgb second;
  friend void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }
};

class SpritePart : public video_test::OffscreenTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(SpritePart, ShowsTheRectangleFromItsTopLeft) {
  const PartCase& c = GetParam();
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    // The piece's own top left corner goes to (50, 50), not the sprite's origin. Rows 2 to 7 of
    // the source therefore fill rows 50 to 55 of the screen in every case, and the probes at y 52
    // lie inside them.
    v.spritePart({.sprite = &halvesSprite(),
                  .left = c.left,
                  .top = 2,
                  .width = c.width,
                  .height = 6,
                  .x = 50,
                  .y = 50,
                  .xScale = c.xScale});
  });
  EXPECT_EQ(litBox(image), c.box);
  EXPECT_EQ(rgbAt(image, c.firstX, 52), c.first);
  EXPECT_EQ(rgbAt(image, c.secondX, 52), c.second);
}

constexpr Rgb kShownRed{255, 0, 0}, kShownBlue{0, 0, 255};
// From left 8 and width 4 come two red columns and two blue ones, at x 50 to 53. Mirrored, they
// run leftwards from x 49, so source column 9 is at 48 and column 10 at 47. From left -2, the two
// columns outside the image leave a gap: column 0 lands at 52, and the 11 columns that exist end
// at 62. The huge width is cut to the 12 columns from 8 to 19, giving 50 to 61.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, SpritePart,
    ::testing::Values(PartCase{"AcrossTheHalves", 8, 4, 1, {50, 50, 53, 55}, 51, kShownRed, 52, kShownBlue},
                      PartCase{"Stretched", 8, 4, 2, {50, 50, 57, 55}, 51, kShownRed, 56, kShownBlue},
                      PartCase{"Mirrored", 8, 4, -1, {46, 50, 49, 55}, 48, kShownRed, 47, kShownBlue},
                      // Only the part inside the image shows, where it would have been.
                      PartCase{"CutOffAtTheRight", 18, 6, 1, {50, 50, 51, 55}, 50, kShownBlue, 51, kShownBlue},
                      PartCase{"CutOffAtTheLeft", -2, 13, 1, {52, 50, 62, 55}, 61, kShownRed, 62, kShownBlue},
                      // A width no whole number holds reaches the image's right edge all the same.
                      PartCase{
                          "ReachingFarPastTheRight", 8, 1e300, 1, {50, 50, 61, 55}, 51, kShownRed, 52, kShownBlue}),
    [](const auto& p) { return std::string(p.param.name); });

// The corners as handed to rect(), in whatever order, and the box they must fill.
struct RectCase {
  double x1, y1, x2, y2;
  Box box;
  friend void PrintTo(const RectCase& c, std::ostream* os) {
    *os << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
  }
};

class FilledRect : public video_test::OffscreenTest, public ::testing::WithParamInterface<RectCase> {};

// Both corners are part of the rectangle, so x 10 to 12 is three columns wide, not two.
TEST_P(FilledRect, IncludesBothCorners) {
  const RectCase& c = GetParam();
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.rect({.x1 = c.x1, .y1 = c.y1, .x2 = c.x2, .y2 = c.y2, .color = rt::Color{0, 0, 255}});
  });
  EXPECT_EQ(litBox(image), c.box);
}

// The first four rows name the same rectangle by each ordering of its corners. Equal corners must
// still give one pixel, and a corner off the screen is clipped at 0. With no naming function here,
// GoogleTest numbers the cases, and PrintTo supplies the coordinates.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, FilledRect,
    ::testing::Values(RectCase{10, 22, 12, 29, {10, 22, 12, 29}}, RectCase{12, 29, 10, 22, {10, 22, 12, 29}},
                      RectCase{12, 22, 10, 29, {10, 22, 12, 29}}, RectCase{10, 29, 12, 22, {10, 22, 12, 29}},
                      RectCase{5, 5, 5, 5, {5, 5, 5, 5}}, RectCase{-10, -10, 799, 479, {0, 0, 799, 479}}));

TEST_F(SdlVideoTest, RectAlphaBlendsOverTheScreen) {
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.rect({.x1 = 0, .y1 = 0, .x2 = 9, .y2 = 9, .color = rt::Color{200, 0, 0}});
    // Over the red 200 below, a strength of 0.25 keeps 200 * 0.75 = 150 of red and adds 200 * 0.25
    // = 50 of blue.
    v.rect({.x1 = 0, .y1 = 0, .x2 = 9, .y2 = 9, .color = rt::Color{0, 0, 200}, .alpha = 0.25});
    v.rect({.x1 = 20, .y1 = 0, .x2 = 29, .y2 = 9, .color = rt::Color{0, 0, 200}, .alpha = 0});
  });
  EXPECT_TRUE(near(rgbAt(image, 5, 5), {150, 0, 50}, 1));
  EXPECT_EQ(rgbAt(image, 25, 5), (Rgb{0, 0, 0}));
}

TEST_F(SdlVideoTest, BeginFrameClearsToBlack) {
  // Fills the whole screen with white, so that anything the next, empty frame failed to clear
  // would be lit. An empty Box is what litBox gives when no pixel is.
  frame([&](rt::SdlVideo& v) { v.rect({.x1 = 0, .y1 = 0, .x2 = 799, .y2 = 479, .color = rt::kWhite}); });
  EXPECT_EQ(litBox(frame([](rt::SdlVideo&) {})), Box{});
}

// A sprite of one colour drawn over a plain screen colour, and what the overlap must become. The
// sprite's colour is multiplied by the tint and the strength before the blend adds or subtracts
// it.
struct BlendCase {
  const char* name;
  Rgb screen;
  std::uint32_t sprite;
  rt::Color tint;
  double alpha;
  rt::Blend blend;
  Rgb expected;
  friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
};

class BlendModes : public video_test::OffscreenTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModes, ChangeTheScreenUnderTheSprite) {
  const BlendCase& c = GetParam();
  // The colour is part of the name, so that cases with different colours do not ask for different
  // sprites under one name.
  const rt::Sprite& sprite = video_test::solidSprite("test_video_blend_" + std::to_string(c.sprite), 10, 10, c.sprite);
  const rt::Color screen{static_cast<std::uint8_t>(c.screen.r), static_cast<std::uint8_t>(c.screen.g),
                         static_cast<std::uint8_t>(c.screen.b)};
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.rect({.x1 = 0, .y1 = 0, .x2 = 99, .y2 = 99, .color = screen});
    v.sprite({.sprite = &sprite, .x = 40, .y = 40, .tint = c.tint, .alpha = c.alpha, .blend = c.blend});
  });
  // Half strengths fall between whole channel values and may be rounded more than once on the way,
  // so a difference of up to 2 is accepted.
  EXPECT_TRUE(near(rgbAt(image, 45, 45), c.expected, 2));
  // (60, 60) is inside the painted rectangle but past the 10 x 10 sprite, and must match exactly:
  // a blend that works on more than the sprite's area would be caught here.
  EXPECT_EQ(rgbAt(image, 60, 60), c.screen) << "outside the sprite";
}

// Adding green at half strength to 50 gives 50 + 127.5, about 178, and leaves the other channels
// alone. Subtracting works by channel too: white tinted (0, 0, 255) takes away just the blue, and
// green takes 255 from a green of 200, which stops at 0 instead of wrapping round. Sums likewise
// stop at 255.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, BlendModes,
    ::testing::Values(
        BlendCase{"AddsColourTimesAlpha", {50, 50, 50}, kGreen, rt::kWhite, 0.5, rt::Blend::Additive, {50, 178, 50}},
        BlendCase{"AddsUpToWhite", {200, 50, 50}, kRed, rt::kWhite, 1, rt::Blend::Additive, {255, 50, 50}},
        BlendCase{"SubtractsFromWhite", {255, 255, 255}, kRed, rt::kWhite, 1, rt::Blend::Subtractive, {0, 255, 255}},
        BlendCase{"SubtractsColourTimesAlpha",
                  {255, 255, 255},
                  kRed,
                  rt::kWhite,
                  0.5,
                  rt::Blend::Subtractive,
                  {127, 255, 255}},
        BlendCase{"SubtractsTheTint",
                  {255, 255, 255},
                  kWhite,
                  rt::Color{0, 0, 255},
                  1,
                  rt::Blend::Subtractive,
                  {255, 255, 0}},
        BlendCase{"SubtractsATintedHalf",
                  {255, 255, 255},
                  kWhite,
                  rt::Color{255, 0, 0},
                  0.5,
                  rt::Blend::Subtractive,
                  {127, 255, 255}},
        BlendCase{"StopsAtBlack", {100, 200, 40}, kWhite, rt::kWhite, 1, rt::Blend::Subtractive, {0, 0, 0}},
        BlendCase{
            "TakesFullChannelsAway", {100, 200, 40}, kGreen, rt::kWhite, 1, rt::Blend::Subtractive, {100, 0, 40}}),
    [](const auto& p) { return std::string(p.param.name); });

// The emulated subtraction works through a scratch area around the sprite; nothing around the rotated
// sprite may change.
TEST_F(SdlVideoTest, RotatedSubtractionLeavesItsSurroundings) {
  const rt::Sprite& red =
      video_test::paintedSprite("test_video_centred_red", 20, 20, 10, 10, [](int, int, int) { return kRed; });
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    v.rect({.x1 = 0, .y1 = 0, .x2 = 99, .y2 = 99, .color = rt::kWhite});
    // Turned by 45 degrees about its centre, the square becomes a diamond whose points reach 10 *
    // 1.414, about 14 pixels, from (50, 50). The pixel (50, 40) is 10 away along an axis, so
    // inside; (42, 42) is off by 8 on both axes, which add up to more than 14, so outside though
    // still within the diamond's bounding box.
    v.sprite({.sprite = &red, .x = 50, .y = 50, .angle = 45, .blend = rt::Blend::Subtractive});
  });
  EXPECT_EQ(rgbAt(image, 50, 50), (Rgb{0, 255, 255}));
  EXPECT_EQ(rgbAt(image, 42, 42), (Rgb{255, 255, 255})) << "corner of the square's bounds, off the diamond";
  EXPECT_EQ(rgbAt(image, 50, 40), (Rgb{0, 255, 255})) << "towards the top point of the diamond";
}

// 256 x 256 in four quarters, red and green above, blue and white below, its origin in the middle: the start-up
// darkness's size, drawn at its scale and far beyond.
const rt::Sprite& quartersSprite() {
  return video_test::paintedSprite("test_video_quarters", 256, 256, 128, 128, [](int x, int y, int) {
    return y < 128 ? (x < 128 ? kRed : kGreen) : (x < 128 ? kBlue : kWhite);
  });
}

// How the four-coloured sprite is scaled and turned, and the colour each part of the screen must
// then show.
struct CoverCase {
  const char* name;
  double xScale, yScale, angle;
  Rgb upperLeft, upperRight, lowerLeft, lowerRight;  // of the screen, around the origin at (300, 200)
  friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class Cover : public video_test::OffscreenTest, public ::testing::WithParamInterface<CoverCase> {};

// A sprite scaled far beyond the target shows on it the source pixels it covers there, as drawn whole.
TEST_P(Cover, ShowsWhatItCoversOnTheTarget) {
  const CoverCase& c = GetParam();
  const rt::Image image = frame([&](rt::SdlVideo& v) {
    // At a scale of 100 the sprite is 25600 pixels across and reaches 12800 from its origin each
    // way, so the screen sees just a few source pixels around the middle.
    v.sprite(
        {.sprite = &quartersSprite(), .x = 300, .y = 200, .xScale = c.xScale, .yScale = c.yScale, .angle = c.angle});
  });
  // One probe on each side of the origin at (300, 200). They sit at uneven distances from it, so
  // that a boundary drawn far from its place is noticed.
  EXPECT_EQ(rgbAt(image, 150, 100), c.upperLeft);
  EXPECT_EQ(rgbAt(image, 700, 60), c.upperRight);
  EXPECT_EQ(rgbAt(image, 20, 460), c.lowerLeft);
  EXPECT_EQ(rgbAt(image, 450, 300), c.lowerRight);
  // None of the four colours is black, so a gap along an edge of the screen would shrink this box.
  EXPECT_EQ(litBox(image), (Box{0, 0, 799, 479}));
}

constexpr Rgb kShownGreen{0, 255, 0}, kShownWhite{255, 255, 255};
// Mirroring swaps the columns of the expected colours and turning upside down swaps the rows. In
// the quarter turn the right half points up, so green, the upper right, arrives at the upper left,
// and white, the lower right, at the upper right.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, Cover,
    ::testing::Values(CoverCase{"AtTheDarknessScale", 100, 100, 0, kShownRed, kShownGreen, kShownBlue, kShownWhite},
                      CoverCase{"Mirrored", -100, 100, 0, kShownGreen, kShownRed, kShownWhite, kShownBlue},
                      CoverCase{"UpsideDown", 100, -100, 0, kShownBlue, kShownWhite, kShownRed, kShownGreen},
                      // Counterclockwise: the right half now points up.
                      CoverCase{"QuarterTurn", 100, 100, 90, kShownGreen, kShownWhite, kShownRed, kShownBlue}),
    [](const auto& p) { return std::string(p.param.name); });

// No expected colour is stored: the same sprite drawn at scale 1 in the same place serves as the
// reference.
struct SolidCoverCase {
  const char* name;
  std::uint32_t colour;
  rt::Color tint;
  double alpha, angle;
  rt::Blend blend;
  friend void PrintTo(const SolidCoverCase& c, std::ostream* os) { *os << c.name; }
};

class SolidCover : public video_test::OffscreenTest, public ::testing::WithParamInterface<SolidCoverCase> {};

// A cover of one colour is filled over the screen, not copied: it must look as the same sprite drawn small.
TEST_P(SolidCover, LooksAsItsSpriteDrawnSmall) {
  const SolidCoverCase& c = GetParam();
  const rt::Sprite& sprite = video_test::paintedSprite("test_video_solid_" + std::to_string(c.colour), 16, 16, 8, 8,
                                                       [&](int, int, int) { return c.colour; });
  // Draws the same picture at either scale, over a background with three different channels so
  // that mistakes in blending can't hide in equal values. At scale 100 the 16 x 16 sprite reaches
  // 800 pixels from its centre; the screen's farthest corner is about 466 away, so the cover holds
  // at any angle.
  auto drawn = [&](double scale) {
    return frame([&](rt::SdlVideo& v) {
      v.rect({.x1 = 0, .y1 = 0, .x2 = 799, .y2 = 479, .color = rt::Color{60, 120, 200}});
      v.sprite({.sprite = &sprite,
                .x = 400,
                .y = 240,
                .xScale = scale,
                .yScale = scale,
                .angle = c.angle,
                .tint = c.tint,
                .alpha = c.alpha,
                .blend = c.blend});
    });
  };
  const rt::Image small = drawn(1), cover = drawn(100);
  // Exact equality is asked for, with no tolerance: filling and copying must round alike.
  EXPECT_EQ(rgbAt(cover, 400, 240), rgbAt(small, 400, 240));
  EXPECT_EQ(rgbAt(cover, 0, 0), rgbAt(small, 400, 240)) << "the corner too";
  EXPECT_EQ(rgbAt(cover, 799, 479), rgbAt(small, 400, 240));
}

// These mix the sprite's own alpha (C0 in the third row), the tint, the strength, an angle and the
// additive blend, since a filled cover has to account for each of them.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, SolidCover,
    ::testing::Values(SolidCoverCase{"OpaqueBlack", 0xFF000000, rt::kWhite, 1, 0, rt::Blend::Normal},
                      SolidCoverCase{"HalfBlack", 0xFF000000, rt::kWhite, 0.5, 0, rt::Blend::Normal},
                      SolidCoverCase{"TintedAndFaint", 0xC0F0A050, rt::Color{200, 100, 255}, 0.7, 0, rt::Blend::Normal},
                      SolidCoverCase{"Turned", 0xFF102030, rt::kWhite, 0.6, 30, rt::Blend::Normal},
                      SolidCoverCase{"Added", 0xFF402010, rt::Color{255, 128, 255}, 0.8, 0, rt::Blend::Additive}),
    [](const auto& p) { return std::string(p.param.name); });

// The desktop area available and the window size that must come out of it.
struct SizeCase {
  int usableWidth, usableHeight;
  int width, height;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.usableWidth << " x " << c.usableHeight; }
};

class InitialWindowSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(InitialWindowSize, FitsTheDesktopAtTheScreensAspect) {
  const SizeCase& c = GetParam();
  const rt::WindowSize size = rt::initialWindowSize(c.usableWidth, c.usableHeight);
  EXPECT_EQ(size.width, c.width);
  EXPECT_EQ(size.height, c.height);
}

// The window takes 90% of the desktop at 800 : 480, rounded down. For 1920 x 1040 the height gives
// 936 and so a width of 936 * 5 / 3 = 1560, within the 1728 allowed. For 1024 x 768 the width
// gives 921 and so a height of 552. If 90% falls below 800 x 480 but the desktop can hold that
// size, it is used as it is; an unknown desktop of 0 x 0 gives it too.
INSTANTIATE_TEST_SUITE_P(SdlVideo, InitialWindowSize,
                         ::testing::Values(SizeCase{1920, 1040, 1560, 936},  // height limits
                                           SizeCase{1024, 768, 921, 552},    // width limits
                                           SizeCase{3840, 2100, 3150, 1890},
                                           SizeCase{860, 500, 800, 480},  // 90% would be smaller than the screen
                                           SizeCase{640, 400, 576, 345},  // a desktop smaller than the screen
                                           SizeCase{0, 0, 800, 480}));

TEST_F(SdlVideoTest, CaptureSurvivesAPngRoundTrip) {
  const rt::Image drawn = frame([&](rt::SdlVideo& v) {
    v.rect({.x1 = 0, .y1 = 0, .x2 = 799, .y2 = 479, .color = rt::Color{10, 20, 30}});
    v.sprite({.sprite = &markedSprite(), .x = 300, .y = 200, .xScale = 3, .angle = 30, .alpha = 0.7});
    v.rect({.x1 = 600, .y1 = 100, .x2 = 700, .y2 = 300, .color = rt::Color{250, 128, 3}, .alpha = 0.4});
  });
  // The process id keeps test processes running side by side from writing to the same file.
  const std::string path = ::testing::TempDir() + "test_video_roundtrip_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(rt::writePng(drawn, path));
  const std::optional<rt::Image> read = rt::readPng(path);
  // Removed before the result is asserted, so a failed read leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, rt::kScreenWidth);
  EXPECT_EQ(read->height, rt::kScreenHeight);
  // The packed pixels are compared whole, alpha included, over a picture with turned edges and
  // blended colours.
  EXPECT_EQ(read->pixels, drawn.pixels);
}

TEST(Png, KeepsStraightAlphaAndReportsFailures) {
  rt::Image image(3, 2);
  // Six pixels for 3 x 2, from opaque to wholly transparent. The colours under partial alpha must
  // come back exactly, which rounding through premultiplied values would put at risk.
  image.pixels = {0xFFFF0000, 0x80FF8000, 0x00000000, 0x01FFFFFF, 0xC0123456, 0xFF000000};
  const std::string path = ::testing::TempDir() + "test_video_alpha_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(rt::writePng(image, path));
  const std::optional<rt::Image> read = rt::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->pixels, image.pixels);

  EXPECT_FALSE(rt::writePng(image, ::testing::TempDir() + "no_such_folder/x.png"));
  // An image without pixels is refused. The file at this path was removed above, so the read that
  // follows also shows that the refused write left nothing readable there.
  EXPECT_FALSE(rt::writePng(rt::Image(), path));
  EXPECT_FALSE(rt::readPng(path).has_value());
}

// The window on SDL's dummy driver: no accelerated renderer there, so this also runs the software fallback.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its driver when the video subsystem starts, so the variable has to be set before
    // SDL_InitSubSystem.
    testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // Each test holds its SdlVideo in a local pointer, so the window is destroyed at the end of the
  // test body, before the subsystem is shut down here.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(SdlWindowTest, OpensAScaledWindowAndCapturesTheLogicalScreen) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::window();
  ASSERT_NE(video, nullptr);
  // The expected size is worked out from the bounds the driver reports, so the test doesn't depend
  // on a particular desktop size.
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const rt::WindowSize expected = rt::initialWindowSize(usable.w, usable.h);
  int w = 0, h = 0;
  SDL_GetWindowSize(video->sdlWindow(), &w, &h);
  EXPECT_EQ(w, expected.width);
  EXPECT_EQ(h, expected.height);
  EXPECT_STREQ(SDL_GetWindowTitle(video->sdlWindow()), "Zudoz");
  EXPECT_TRUE(SDL_GetWindowFlags(video->sdlWindow()) & SDL_WINDOW_RESIZABLE);

  video->beginFrame();
  video->rect({.x1 = 10, .y1 = 20, .x2 = 19, .y2 = 29, .color = rt::Color{0, 255, 0}});
  video->endFrame();
  // Between frames the renderer is back on the window, where the input layer maps touches.
  SDL_RenderGetLogicalSize(video->renderer(), &w, &h);
  EXPECT_EQ(w, rt::kScreenWidth);
  EXPECT_EQ(h, rt::kScreenHeight);
  const rt::Image shot = video->capture();
  ASSERT_EQ(shot.width, rt::kScreenWidth);
  // The window's own size may differ from the logical screen, yet the capture is in logical
  // pixels: the rectangle is found at the coordinates it was drawn with.
  EXPECT_EQ(litBox(shot), (Box{10, 20, 19, 29}));
  EXPECT_EQ(shot.at(15, 25), 0xFF00FF00u);
}

// Mesa's GL driver leaves allocations behind when SDL unloads it, which the leak checker would count against
// the test that opened it: what is allocated while such a window is up goes unchecked.
void checkLeaks(bool on) {
#if defined(__SANITIZE_ADDRESS__)
  // The calls have to be balanced: the leak checker counts disables per thread and stops the
  // program on an enable that has no disable before it. Without the address sanitizer this
  // function does nothing.
  on ? __lsan_enable() : __lsan_disable();
#endif
}

// The window's path on SDL's offscreen driver, which gives an accelerated renderer where Mesa is installed,
// and on the dummy driver, which has only the software one.
class WindowDriver : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    checkLeaks(false);
    // Override priority beats an SDL_VIDEODRIVER variable in the environment, which SdlWindowTest
    // may have set in this same process; at a lower priority the parameter could be ignored.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, GetParam(), SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // Undoes SetUp in reverse. GoogleTest calls it even when an assertion in SetUp fails, so leak
  // checking is switched on again in that case too.
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    checkLeaks(true);
  }
};

// Floor tiles abutting each other, drawn where a view off whole pixels puts them: no darker line may show
// between them, in any of the view's fractions.
TEST_P(WindowDriver, AbuttingTilesShowNoSeamAtAnyViewFraction) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::window();
  ASSERT_NE(video, nullptr);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(video->renderer(), &info);
  // Puts the renderer's name into the test report, since which one a driver yields depends on the
  // machine.
  RecordProperty("renderer", info.name);
  constexpr std::uint32_t kSand = 0xFFC8A064;
  const rt::Sprite& tile = video_test::solidSprite("test_video_sand_tile", 32, 32, kSand);
  constexpr int kLeft = 100, kTop = 60, kColumns = 3, kRows = 2;
  // Offsets on either side of zero and of one half, and different on the two axes, so that both
  // directions of rounding are met.
  for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.37, 0.81}, {-0.25, 0.6}, {0.9, -0.1}, {0.0, 0.49}}) {
    video->beginFrame();
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        video->sprite({.sprite = &tile, .x = kLeft + c * 32 + fx, .y = kTop + r * 32 + fy});
    video->endFrame();
    const rt::Image shot = video->capture();
    int off = 0;
    // Two pixels are left out along the outer border, where the offset itself decides what is
    // covered. What remains, x 102 to 193 and y 62 to 121, still holds the joints near x 132 and
    // 164 and near y 92.
    for (int y = kTop + 2; y < kTop + kRows * 32 - 2; ++y)
      for (int x = kLeft + 2; x < kLeft + kColumns * 32 - 2; ++x)
        if (shot.at(x, y) != kSand) ++off;
    EXPECT_EQ(off, 0) << "pixels off the tiles' colour at the view fraction (" << fx << ", " << fy << ") on "
                      << info.name;
  }
}

INSTANTIATE_TEST_SUITE_P(SdlVideo, WindowDriver, ::testing::Values("offscreen", "dummy"),
                         [](const auto& p) { return std::string(p.param); });

TEST_F(SdlWindowTest, TogglesDesktopFullscreen) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::window();
  ASSERT_NE(video, nullptr);
  auto fullscreen = [&] {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of several bits, one of them shared with
    // SDL_WINDOW_FULLSCREEN, so the masked value is compared with the whole constant instead of
    // being tested for non-zero.
    return (SDL_GetWindowFlags(video->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  EXPECT_FALSE(fullscreen());
  video->toggleFullscreen();
  EXPECT_TRUE(fullscreen());
  video->toggleFullscreen();
  EXPECT_FALSE(fullscreen());
}

}  // namespace
