// The painter: coverage, compositing, gradients, shading, outlines and noise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "runtime/assets/Painter.h"

namespace {

using rt::Argb;

// Packed as 0xAARRGGBB. Ink's red is 0x1E and its green 0x16, so a mix of red and ink keeps red at
// 0x1E or more and green at 0x16 or less, which the soft outline test relies on.
constexpr Argb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGrey = 0xFF808080, kInk = 0xFF1E1622;

class CanvasTest : public ::testing::Test {
 protected:
  // The image must be declared before the canvas, since members are built in order and the canvas
  // is built on this image. GoogleTest makes a new fixture for each test, so each starts with
  // clear pixels.
  rt::Image image{40, 40};
  rt::Canvas canvas{image};

  Argb px(int x, int y) const { return image.at(x, y); }
  // The painted area in pixels: every pixel's alpha summed.
  double area() const {
    // A full pixel counts as 1 and one of alpha 128 as about 0.502, so the sum is the geometric
    // area for opaque paint; a translucent fill has to be divided by its own alpha.
    double sum = 0;
    for (Argb p : image.pixels) sum += rt::alphaOf(p) / 255.0;
    return sum;
  }
  int partlyCovered() const {
    int n = 0;
    for (Argb p : image.pixels) n += rt::alphaOf(p) > 0 && rt::alphaOf(p) < 255;
    return n;
  }
};

double luminance(Argb c) { return 0.3 * rt::redOf(c) + 0.59 * rt::greenOf(c) + 0.11 * rt::blueOf(c); }

void expectNear(Argb actual, Argb expected, int tolerance = 1) {
  EXPECT_NEAR(rt::alphaOf(actual), rt::alphaOf(expected), tolerance) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(rt::redOf(actual), rt::redOf(expected), tolerance) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(rt::greenOf(actual), rt::greenOf(expected), tolerance) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(rt::blueOf(actual), rt::blueOf(expected), tolerance) << std::hex << actual << " vs " << expected;
}

TEST_F(CanvasTest, AFilledCircleIsSolidInsideClearOutsideAndSoftAtItsEdge) {
  canvas.fill(rt::Path::circle(20, 20, 10), kRed);
  EXPECT_EQ(px(20, 20), kRed);
  EXPECT_EQ(px(20, 13), kRed);
  EXPECT_EQ(px(20, 33), 0u);
  EXPECT_EQ(px(3, 3), 0u);
  EXPECT_EQ(px(28, 28), 0u);  // just beyond the rim on the diagonal
  EXPECT_GT(partlyCovered(), 20);
  // Edge pixels carry their share of coverage, so the total is the true area.
  EXPECT_NEAR(area(), std::numbers::pi * 100, std::numbers::pi * 100 * 0.01);
  // A partly covered pixel keeps the fill's colour; only its alpha is partial.
  for (Argb p : image.pixels) {
    if (rt::alphaOf(p) > 0) {
      ASSERT_EQ(p & 0xFFFFFF, kRed & 0xFFFFFF);
    }
  }
}

struct PolygonCase {
  const char* name;
  std::vector<rt::Point> points;
  rt::Point inside, outside;
};

double shoelace(const std::vector<rt::Point>& p) {
  double a = 0;
  // j trails i by one and starts at the last point, which closes the polygon. The sum's sign
  // follows the winding order and is dropped below. The rectangle off the grid gives 25.5 * 14 =
  // 357. With no points the loop does not run and the area is 0.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return std::abs(a) / 2;
}

TEST_F(CanvasTest, PolygonsCoverTheirAreaInEitherWindingOrder) {
  const std::vector<PolygonCase> cases = {
      {"rectangle off the pixel grid",
       {{5.25f, 6.5f}, {30.75f, 6.5f}, {30.75f, 20.5f}, {5.25f, 20.5f}},
       {18, 13},
       {18, 22}},
      {"triangle", {{4, 4}, {36, 10}, {10, 34}}, {15, 15}, {30, 30}},
      {"concave L, clockwise", {{4, 4}, {14, 4}, {14, 26}, {34, 26}, {34, 36}, {4, 36}}, {8, 30}, {24, 12}},
      {"concave L, counter-clockwise", {{4, 36}, {34, 36}, {34, 26}, {14, 26}, {14, 4}, {4, 4}}, {8, 30}, {24, 12}},
  };
  for (const PolygonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one image and area() sums all of it.
    std::fill(image.pixels.begin(), image.pixels.end(), 0u);
    canvas.fill(rt::Path::polygon(c.points), kBlue);
    EXPECT_NEAR(area(), shoelace(c.points), shoelace(c.points) * 0.005);
    EXPECT_EQ(px(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), kBlue);
    EXPECT_EQ(px(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), 0u);
  }
}

TEST_F(CanvasTest, OverlappingContoursOfOneShapeFillTheirUnionOnce) {
  rt::Path shape = rt::Path::rect(4, 4, 20, 20);
  // The second square runs the other way round; it must still add to the shape, not cut a hole.
  shape.add(rt::Path::polygon({{14, 14}, {14, 34}, {34, 34}, {34, 14}}));
  canvas.fill(shape, 0x80FF0000);
  // The translucent fill scales the area by 128 / 255, and the division undoes that. The squares
  // are 400 each and share the 10 x 10 block from 14 to 24, which counts once: 700.
  EXPECT_NEAR(area() / (128 / 255.0), 400 + 400 - 100, 1);
  // Blending the half alpha twice would give about 0xC0 instead of 0x80.
  EXPECT_EQ(px(18, 18), px(6, 6));  // the overlap is not painted twice
  EXPECT_EQ(px(30, 30), px(6, 6));
}

TEST_F(CanvasTest, AContourWithAPointThatIsNotANumberCoversNothing) {
  rt::Path shape = rt::Path::rect(4, 4, 10, 10);
  // One bad coordinate drops its whole contour and leaves the others of the same path alone;
  // infinity is treated like NaN.
  shape.add(rt::Path::polygon({{14, 14}, {std::nanf(""), 34}, {34, 34}}));
  shape.add(rt::Path::polygon({{14, 14}, {34, INFINITY}, {34, 34}}));
  canvas.fill(shape, 0xFFFF0000);
  EXPECT_NEAR(area(), 100, 1) << "only the sound square is painted";
}

TEST_F(CanvasTest, StrokesAndThickLinesCoverABand) {
  // The width is centred on the path, so this ring runs from radius 10.5 to 13.5. Its area is pi *
  // (182.25 - 110.25) = 72 pi, the same as length times width below.
  canvas.stroke(rt::Path::circle(20, 20, 12), 3, kRed);
  EXPECT_EQ(px(20, 20), 0u);    // the ring is hollow
  EXPECT_EQ(px(32, 20), kRed);  // on the circle
  EXPECT_EQ(px(20, 8), kRed);
  EXPECT_EQ(px(36, 20), 0u);  // beyond its width
  EXPECT_NEAR(area(), 2 * std::numbers::pi * 12 * 3, 2 * std::numbers::pi * 12 * 3 * 0.02);

  std::fill(image.pixels.begin(), image.pixels.end(), 0u);
  canvas.fill(rt::Path::line({8, 20}, {32, 20}, 4), kBlue);
  EXPECT_NEAR(area(), 24 * 4 + std::numbers::pi * 4, 1.0);  // the band and its two round caps
  EXPECT_EQ(px(20, 19), kBlue);
  EXPECT_EQ(px(20, 23), 0u);

  std::fill(image.pixels.begin(), image.pixels.end(), 0u);
  canvas.fill(rt::Path::polyline({{6, 6}, {34, 6}, {34, 34}}, 2), kBlue);
  EXPECT_EQ(px(20, 6), kBlue);
  EXPECT_EQ(px(34, 20), kBlue);
  // (20, 20) lies on the straight line from the last point to the first, where a closing segment
  // would run.
  EXPECT_EQ(px(20, 20), 0u);  // an open polyline does not close back to its start
}

TEST_F(CanvasTest, RoundRectanglesAndEllipsesLeaveTheirCornersOpen) {
  canvas.fill(rt::Path::roundRect(5, 5, 30, 20, 6), kRed);
  EXPECT_EQ(px(20, 15), kRed);
  EXPECT_EQ(px(5, 5), 0u);
  EXPECT_EQ(px(20, 5), kRed);
  // Each corner loses a 6 x 6 square less a quarter disc of radius 6; the four together lose (4 -
  // pi) * 36, about 31 of 600.
  EXPECT_NEAR(area(), 30 * 20 - (4 - std::numbers::pi) * 36, 2);

  std::fill(image.pixels.begin(), image.pixels.end(), 0u);
  canvas.fill(rt::Path::ellipse(20, 20, 15, 5), kRed);
  EXPECT_EQ(px(33, 20), kRed);
  EXPECT_EQ(px(20, 27), 0u);
  EXPECT_NEAR(area(), std::numbers::pi * 75, std::numbers::pi * 75 * 0.01);
}

TEST_F(CanvasTest, RotatingAShapeTurnsItCounterClockwiseOnScreen) {
  // The bar reaches from the pivot (20, 20) to x = 35 and is 2 thick. y grows downwards, so a
  // counter-clockwise quarter turn puts it at x 19 to 21, y 5 to 20.
  canvas.fill(rt::Path::rect(20, 19, 15, 2).rotated(90, {20, 20}), kRed);
  EXPECT_EQ(px(20, 10), kRed);  // what pointed right now points up
  EXPECT_EQ(px(30, 20), 0u);
  EXPECT_EQ(px(20, 30), 0u);
}

TEST_F(CanvasTest, WrappingBringsWhatLeavesOneEdgeInAtTheOther) {
  // The disc spans x 34 to 44 in an image 40 wide. About 29 of its 78.5 pixels hang over the right
  // edge; with wrapping, column 41 comes back as column 1.
  canvas.fill(rt::Path::circle(39, 20, 5), kRed);
  EXPECT_EQ(px(1, 20), 0u);
  const double clipped = area();
  std::fill(image.pixels.begin(), image.pixels.end(), 0u);
  canvas.setWrap(true);
  canvas.fill(rt::Path::circle(39, 20, 5), kRed);
  EXPECT_EQ(px(1, 20), kRed);
  EXPECT_EQ(px(38, 20), kRed);
  EXPECT_GT(area(), clipped + 20);
  EXPECT_NEAR(area(), std::numbers::pi * 25, std::numbers::pi * 25 * 0.02);
}

TEST_F(CanvasTest, TheOutlineRingsTheDrawingBehindIt) {
  canvas.fill(rt::Path::rect(10, 10, 20, 20), kRed);
  canvas.outline(2, kInk);
  EXPECT_EQ(px(20, 20), kRed);  // what was drawn stays on top
  EXPECT_EQ(px(10, 10), kRed);
  for (rt::Point p : {rt::Point{9, 20}, {8, 20}, {31, 20}, {20, 8}, {20, 31}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(px(static_cast<int>(p.x), static_cast<int>(p.y)), kInk);
  }
  EXPECT_EQ(px(6, 20), 0u);
  EXPECT_EQ(px(33, 20), 0u);
  // The centre of pixel (8, 8) is 2.12 from the square's corner, a little more than the outline's
  // width of 2, so it is not fully covered.
  EXPECT_LT(rt::alphaOf(px(8, 8)), 255);  // rounded at the corners
}

TEST_F(CanvasTest, AnOutlineAroundASoftEdgeBlendsUnderIt) {
  // Radius 8.5 puts the top of the circle at y = 11.5, in the middle of pixel row 11; the ring
  // ends at 10.5, so row 9 stays clear.
  canvas.fill(rt::Path::circle(20, 20, 8.5f), kRed);
  canvas.outline(1, kInk);
  for (Argb p : image.pixels) {
    // Clear pixels have red 0 and would fail the lower bound.
    if (rt::alphaOf(p) == 0) continue;
    // Every visible pixel is red, ink, or the two mixed: nothing grey or black from premultiplication errors.
    EXPECT_LE(rt::greenOf(p), 0x16 + 1);
    EXPECT_GE(rt::redOf(p), 0x1E - 1);
  }
  // The circle's rim pixel, half covered, sits on the ring: opaque, half red and half ink.
  EXPECT_EQ(rt::alphaOf(px(20, 11)), 255);
  EXPECT_NEAR(rt::redOf(px(20, 11)), (0xFF + 0x1E) / 2, 20);
  EXPECT_EQ(px(20, 9), 0u);
}

struct OverCase {
  Argb src, dst, expected;
};

// Straight alpha means the colour is not scaled by its alpha. Half white on half black: alpha is
// 0.502 + 0.498 * 0.502 = 0.752, or 0xC0, and white's share is 0.502 / 0.752 = 0.667, or 0xAA.
// Leaving out the division would darken the result to 0x80.
TEST(Compositing, SourceOverWithStraightAlpha) {
  const OverCase cases[] = {
      {0xFFFF0000, 0xFF0000FF, 0xFFFF0000},  // opaque covers
      {0x00FF0000, 0xFF0000FF, 0xFF0000FF},  // transparent leaves alone
      {0x80FF0000, 0xFF0000FF, 0xFF80007F},  // half red on blue
      {0x80FF0000, 0x00000000, 0x80FF0000},  // half red on nothing keeps its colour
      {0x80FFFFFF, 0x80000000, 0xC0AAAAAA},  // half white on half black
      {0x40FFFFFF, 0xC0204060, 0xD0657B91},
  };
  for (const OverCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.src << " over " << c.dst);
    expectNear(rt::over(c.src, c.dst), c.expected);
  }
}

TEST(Compositing, ColourHelpers) {
  expectNear(rt::mix(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF808080);
  EXPECT_EQ(rt::mix(kRed, kBlue, 0), kRed);
  EXPECT_EQ(rt::mix(kRed, kBlue, 1), kBlue);
  // The factor scales the alpha already there, 0x80 * 0.5 = 0x40, rather than replacing it.
  EXPECT_EQ(rt::withAlpha(0x80123456, 0.5f), 0x40123456u);
  EXPECT_EQ(rt::ramp({kRed, kGrey, kBlue}, 0), kRed);
  // Three colours sit at 0, 0.5 and 1; a position past the end, such as 7 below, keeps the last
  // colour.
  EXPECT_EQ(rt::ramp({kRed, kGrey, kBlue}, 0.5f), kGrey);
  EXPECT_EQ(rt::ramp({kRed, kGrey, kBlue}, 1), kBlue);
  EXPECT_EQ(rt::ramp({kRed, kGrey, kBlue}, 7), kBlue);
  EXPECT_EQ(rt::smoothstep(2, 4, 1), 0);
  EXPECT_EQ(rt::smoothstep(2, 4, 3), 0.5f);
  EXPECT_EQ(rt::smoothstep(2, 4, 5), 1);
  // 2.5 is a quarter of the way from 2 to 4, where a straight line would give 0.25.
  EXPECT_LT(rt::smoothstep(2, 4, 2.5f), 0.25f);  // eases in
}

TEST_F(CanvasTest, ALinearGradientRunsFromOneColourToTheOther) {
  canvas.fill(rt::Path::rect(0, 0, 40, 40), rt::Paint::linear({0, 0}, kRed, {40, 0}, kBlue));
  // Colours are taken at pixel centres, so column 0 is 0.5 / 40 along and already about 3 levels
  // off pure red; column 20 is at 51%, giving red 124 and blue 131.
  expectNear(px(0, 5), kRed, 8);
  expectNear(px(39, 5), kBlue, 8);
  expectNear(px(20, 5), 0xFF7F0080, 4);
  for (int x = 1; x < 40; ++x) {
    EXPECT_LE(rt::redOf(px(x, 20)), rt::redOf(px(x - 1, 20)));
    EXPECT_GE(rt::blueOf(px(x, 20)), rt::blueOf(px(x - 1, 20)));
  }
  EXPECT_EQ(px(20, 0), px(20, 39));  // nothing changes across the gradient
}

TEST_F(CanvasTest, ARadialGradientRunsFromTheCentreOut) {
  canvas.fill(rt::Path::rect(0, 0, 40, 40), rt::Paint::radial({20, 20}, 15, kRed, kBlue));
  // The centre of pixel (20, 20) is 0.71 from the gradient's own, 4.7% of the radius 15. That
  // moves red by 12 levels, the whole tolerance.
  expectNear(px(20, 20), kRed, 12);
  EXPECT_EQ(px(0, 0), kBlue);
  EXPECT_EQ(px(20, 37), kBlue);
  EXPECT_GT(rt::redOf(px(25, 20)), rt::redOf(px(30, 20)));
}

TEST_F(CanvasTest, AFadeToTransparentKeepsItsColour) {
  canvas.fill(rt::Path::rect(0, 0, 40, 40), rt::Paint::linear({0, 0}, kRed, {40, 0}, 0x000000FF));
  const Argb mid = px(20, 10);
  EXPECT_NEAR(rt::alphaOf(mid), 128, 8);
  // The clear end is blue, but with alpha 0 it carries no weight. Mixing the channels without
  // regard to alpha would turn the middle purple.
  EXPECT_EQ(mid & 0xFFFFFF, 0xFF0000u);
}

TEST_F(CanvasTest, PatternsArePaintedPerPixelCentre) {
  canvas.fill(rt::Path::rect(0, 0, 40, 40), rt::Paint::pattern([](float x, float y) {
                return static_cast<int>(x) % 2 == static_cast<int>(y) % 2 ? kRed : kBlue;
              }));
  EXPECT_EQ(px(0, 0), kRed);
  EXPECT_EQ(px(1, 0), kBlue);
  EXPECT_EQ(px(7, 3), kRed);
}

TEST_F(CanvasTest, ShadingLightsTheTopLeftAndDarkensTheBottomRight) {
  const rt::Coverage square = canvas.mask(rt::Path::rect(5, 5, 30, 30));
  canvas.fill(square, kGrey);
  canvas.fill(rt::Path::rect(0, 0, 3, 3), kBlue);  // outside the mask
  canvas.shade(square, {0xFFFFFFFF, 0xFF000000, 0.5f});
  EXPECT_GT(luminance(px(7, 7)), luminance(kGrey) + 20);
  EXPECT_LT(luminance(px(32, 32)), luminance(kGrey) - 20);
  EXPECT_GT(luminance(px(10, 20)), luminance(px(30, 20)));
  EXPECT_GT(luminance(px(20, 10)), luminance(px(20, 30)));
  EXPECT_EQ(px(1, 1), kBlue);
  EXPECT_EQ(px(38, 38), 0u);
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 35; ++x) ASSERT_EQ(rt::alphaOf(px(x, y)), 255);
}

TEST_F(CanvasTest, HighlightsAndShadows) {
  const rt::Path ball = rt::Path::circle(20, 20, 8);
  canvas.softShadow(rt::Path::ellipse(20, 32, 8, 3), 1, 0x80000000);
  EXPECT_GT(rt::alphaOf(px(20, 32)), 60);
  EXPECT_LT(rt::alphaOf(px(20, 32)), 200);
  EXPECT_GT(rt::alphaOf(px(20, 35)), 0);  // blurred past the ellipse
  const rt::Coverage mask = canvas.mask(ball);
  canvas.fill(mask, kGrey);
  canvas.highlight(mask, {16, 16}, 4, 0.8f);
  EXPECT_GT(luminance(px(16, 16)), luminance(kGrey) + 40);
  EXPECT_EQ(px(24, 24), kGrey);
  EXPECT_EQ(px(5, 5), 0u);

  canvas.dropShadow(3, 3, 0, 0xFF000000);
  EXPECT_EQ(px(20, 20), kGrey);       // the drawing is in front
  EXPECT_EQ(px(32, 20), 0u);          // too far right even with the offset
  // The shadow disc is centred at (23, 23). This pixel's centre is 9.3 from the ball's centre,
  // outside its radius of 8, but 5.1 from the shadow's.
  EXPECT_EQ(px(27, 25), 0xFF000000);  // the shadow peeks out at the bottom right
  EXPECT_EQ(px(12, 12), 0u);          // and not at the top left
}

TEST_F(CanvasTest, AShadowPutBehindLeavesTheDrawingAlone) {
  canvas.fill(rt::Path::rect(10, 10, 20, 10), kRed);
  canvas.softShadow(rt::Path::rect(5, 15, 30, 10), 0, 0x80000000, rt::Canvas::Layer::Behind);
  EXPECT_EQ(px(20, 17), kRed);
  EXPECT_EQ(px(20, 22), 0x80000000u);
  canvas.softShadow(rt::Path::rect(5, 15, 30, 10), 0, 0x80000000);
  EXPECT_NE(px(20, 17), kRed);  // over, it darkens what is there
}

TEST(Masks, IntersectionKeepsOnlyTheOverlap) {
  rt::Image image(20, 20);
  rt::Canvas canvas(image);
  const rt::Coverage a = canvas.mask(rt::Path::rect(0, 0, 12, 20)), b = canvas.mask(rt::Path::rect(8, 0, 12, 20));
  const rt::Coverage both = a.times(b);
  EXPECT_EQ(both.at(10, 10), 1.0f);
  EXPECT_EQ(both.at(4, 10), 0.0f);
  EXPECT_EQ(both.at(16, 10), 0.0f);
}

TEST(Noise, TheSameSeedGivesTheSameNoiseAndAnotherSeedOther) {
  float differs = 0, lo = 1, hi = 0;
  for (int i = 0; i < 400; ++i) {
    const float x = static_cast<float>(i % 20) * 1.7f, y = static_cast<float>(i / 20) * 1.3f;
    const float v = rt::noise(x, y, 8, 11);
    ASSERT_EQ(v, rt::noise(x, y, 8, 11));
    ASSERT_EQ(rt::fractalNoise(x, y, 8, 3, 11), rt::fractalNoise(x, y, 8, 3, 11));
    differs += std::abs(v - rt::noise(x, y, 8, 12));
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 1);
  }
  EXPECT_GT(differs / 400, 0.05f);
  EXPECT_GT(hi - lo, 0.4f);  // it varies, not a flat field
}

TEST(Noise, WithAPeriodItRepeats) {
  for (float y = 0.5f; y < 32; y += 3.1f)
    for (float x = 0.5f; x < 32; x += 2.3f) {
      // Float addition rounds, so a shifted coordinate need not land on quite the same fraction;
      // hence the tolerance. The shifts below also go back by whole periods of 32, into negative
      // coordinates.
      ASSERT_NEAR(rt::noise(x, y, 8, 5, 32), rt::noise(x + 32, y, 8, 5, 32), 1e-5f);
      ASSERT_NEAR(rt::noise(x, y, 8, 5, 32), rt::noise(x, y - 64, 8, 5, 32), 1e-5f);
      ASSERT_NEAR(rt::fractalNoise(x, y, 16, 4, 5, 32), rt::fractalNoise(x - 32, y + 32, 16, 4, 5, 32), 1e-5f);
    }
}

TEST(Noise, NearbyPointsHaveNearbyValues) {
  for (float x = 0; x < 40; x += 0.37f)
    EXPECT_LT(std::abs(rt::noise(x, 3, 8, 9) - rt::noise(x + 0.1f, 3, 8, 9)), 0.05f);
}

TEST(Dice, IsDeterministicAndStaysInRange) {
  rt::Dice a(3), b(3), c(4);
  int same = 0;
  bool lowSeen = false, highSeen = false;
  // a and b share a seed and must make the same draws in the same order: b's whole() and range()
  // results are dropped, but without those calls its next() would fall behind a's in the following
  // round.
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t v = a.next();
    EXPECT_EQ(v, b.next());
    // Two unrelated 32-bit values match about once in 4 billion draws, so 1000 rounds should give
    // none; the check allows 2.
    same += v == c.next();
    const int w = a.whole(-2, 2);
    b.whole(-2, 2);
    ASSERT_GE(w, -2);
    ASSERT_LE(w, 2);
    lowSeen = lowSeen || w == -2;
    highSeen = highSeen || w == 2;
    const float r = a.range(5, 6);
    b.range(5, 6);
    ASSERT_GE(r, 5);
    ASSERT_LT(r, 6);
  }
  EXPECT_LT(same, 3);
  EXPECT_TRUE(lowSeen && highSeen);
  EXPECT_NE(rt::hash(1, 2, 3), rt::hash(1, 3, 2));
}

}  // namespace
