// The shortened copies: each sub-image judged once as it uploads (wholly opaque, the box of the pixels that
// show), and every draw giving exactly the pixels of the whole, blended copy, whatever its scale, turn, strength,
// tint or blend.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/video/SdlVideo.h"
#include "runtime/video/SpriteTextures.h"
#include "tests/runtime/video/OffscreenFixture.h"
#include "tests/support/Environment.h"

namespace {

// 24 x 16, opaque: a colour for every pixel, so a copy that lands one pixel off shows.
const rt::Sprite& opaqueSprite() {
  return video_test::paintedSprite("test_shortened_opaque", 24, 16, 12, 8, [](int x, int y, int) {
    // With x up to 23 and y up to 15 the channels reach 230 and 225, so neither spills into the
    // next byte and no two pixels are alike.
    return 0xFF000000u | static_cast<std::uint32_t>(x * 10) << 16 | static_cast<std::uint32_t>(y * 15) << 8 | 0x40u;
  });
}

// 40 x 30 with a soft round patch well inside its edges (from (11, 6) to (29, 23)); sub-image 1 is empty.
const rt::Sprite& patchSprite() {
  return video_test::paintedSprite(
      "test_shortened_patch", 40, 30, 20, 15,
      [](int x, int y, int f) {
        // The column x 10 passes the range test but lies at distance 10, where d2 is already 100,
        // so the patch begins at x 11. The cut at y 23 takes off the row the circle would still
        // have at 24, leaving a box 19 wide and 18 high.
        const int dx = x - 20, dy = y - 15, d2 = dx * dx + dy * dy;
        if (f == 1 || d2 >= 100 || x < 10 || x > 29 || y < 6 || y > 23) return 0x00FF00FFu;  // coloured, unseen
        // Solid in the middle, then a jump to a faint rim whose alpha falls from 79 at d2 61 to 42
        // at 98. It never reaches 0 inside the patch, so the rim belongs to the box of shown
        // pixels.
        const std::uint32_t a = d2 < 60 ? 255 : 40 + static_cast<std::uint32_t>(100 - d2);
        return a << 24 | 0xE0A030u;
      },
      2);
}

// 70 x 50 and judged by squares: opaque on the left (its colour by pixel), wholly transparent in a band from
// x 40 to 55, see-through elsewhere, with an opaque spot inside the see-through part.
const rt::Sprite& squaresSprite() {
  return video_test::paintedSprite("test_shortened_squares", 70, 50, 30, 20, [](int x, int y, int) {
    const std::uint32_t colour =
        static_cast<std::uint32_t>(x * 3) << 16 | static_cast<std::uint32_t>(y * 5) << 8 | 0x60u;
    // Columns 0 to 36 are solid, and so is a spot 8 wide and 16 high at (58, 33). Columns 37 to 39
    // fall through to the see-through case, so solid and empty areas don't meet directly.
    if (x < 37 || (x >= 58 && x < 66 && y >= 33 && y < 49)) return 0xFF000000u | colour;
    if (x < 55 && x >= 40) return colour;  // coloured, unseen
    // Alpha runs from 97 at (37, 0) to 178 at (69, 49), so these pixels are neither opaque nor
    // invisible and always need blending.
    return static_cast<std::uint32_t>(60 + x + y) << 24 | colour;
  });
}

// Coloured stripes under everything, so a copy that replaces where it should blend shows.
const rt::Sprite& stripes() {
  return video_test::paintedSprite("test_shortened_stripes", 800, 480, 0, 0, [](int x, int y, int) {
    // Red changes every 7 columns, green every 5 rows, and blue with the product of x and y, so
    // neighbouring places on the screen seldom share a background.
    return 0xFF000000u | static_cast<std::uint32_t>((x / 7) % 2 ? 200 : 30) << 16 |
           static_cast<std::uint32_t>((y / 5) % 3 * 90) << 8 | static_cast<std::uint32_t>(x * y % 256);
  });
}

// One sprite, placement and shading to be drawn both ways. The sprite is held as a function and
// not as a reference, so it is painted when a test runs and not while the table is being
// registered.
struct CopyCase {
  const char* name;
  const rt::Sprite& (*sprite)();
  int frame;
  double x, y, xScale, yScale, angle;
  rt::Color tint;
  double alpha;
  rt::Blend blend;
  friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

class ShortenedCopies : public ::testing::TestWithParam<CopyCase> {
 protected:
  void SetUp() override { testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false); }
};

TEST_P(ShortenedCopies, ShowTheWholeCopysPixels) {
  const CopyCase& c = GetParam();
  // Makes the same calls on a fresh offscreen video for either kind of copy, so the copies
  // argument is the only thing that can make the two pictures differ.
  auto draw = [&](rt::SdlVideo::Copies copies) {
    std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen(copies);
    EXPECT_NE(video, nullptr);
    // ASSERT_NE can't be used in a lambda that returns a value, so the failure is recorded above
    // and a tiny image is handed back.
    if (!video) return rt::Image(1, 1);
    video->beginFrame();
    video->sprite({.sprite = &stripes()});
    // The offsets put the copies at dx 0, 0.4 and 37.6, with y moved by half as much. The first
    // two overlap almost wholly, so a copy is also blended over an earlier one and not just over
    // the stripes.
    for (const double dx : {0.0, 0.4, 37.6})  // on whole pixels and between them
      video->sprite({.sprite = &c.sprite(),
                     .frame = c.frame,
                     .x = c.x + dx,
                     .y = c.y + dx / 2,
                     .xScale = c.xScale,
                     .yScale = c.yScale,
                     .angle = c.angle,
                     .tint = c.tint,
                     .alpha = c.alpha,
                     .blend = c.blend});
    // The rectangle spans columns 3 to 32 and rows 2 to 12. It runs past the right edge of the
    // 24-wide opaque sprite and cuts through the patch, so the shortening has to be right for a
    // part as well as for a whole sub-image.
    video->spritePart({.sprite = &c.sprite(),
                       .frame = c.frame,
                       .left = 3,
                       .top = 2,
                       .width = 30,
                       .height = 11,
                       .x = c.x + 80,
                       .y = c.y,
                       .xScale = c.xScale,
                       .yScale = c.yScale,
                       .tint = c.tint,
                       .alpha = c.alpha,
                       .blend = c.blend});
    video->endFrame();
    return video->capture();
  };
  const rt::Image shortened = draw(rt::SdlVideo::Copies::Shortened), whole = draw(rt::SdlVideo::Copies::Whole);
  // Has to stop the test on a mismatch, since the loops below use the whole picture's size to
  // index both images.
  ASSERT_EQ(shortened.pixels.size(), whole.pixels.size());
  int differing = 0, firstX = -1, firstY = -1;
  // Counts the differing pixels and keeps the first one in reading order, which is enough to
  // locate a fault without printing a line for each pixel.
  for (int y = 0; y < whole.height; ++y)
    for (int x = 0; x < whole.width; ++x)
      if (shortened.at(x, y) != whole.at(x, y) && differing++ == 0) firstX = x, firstY = y;
  EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
}

constexpr rt::Color kWarm{255, 180, 90};
// Each sprite goes through the conditions that may rule a shortcut out: tint, reduced strength,
// mirroring, stretching and the other blends, with turns for two of them. The edge cases clip the
// copy: SquaresAtTheEdges starts at (745, -32), so its right and top are cut off. The empty
// sub-image must leave the stripes untouched, even when it is subtracted.
INSTANTIATE_TEST_SUITE_P(
    SdlVideo, ShortenedCopies,
    ::testing::Values(
        CopyCase{"Opaque", opaqueSprite, 0, 100, 100, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"OpaqueTinted", opaqueSprite, 0, 100, 100, 1, 1, 0, kWarm, 1, rt::Blend::Normal},
        CopyCase{"OpaqueHalfStrength", opaqueSprite, 0, 100, 100, 1, 1, 0, rt::kWhite, 0.5, rt::Blend::Normal},
        CopyCase{"OpaqueMirrored", opaqueSprite, 0, 100, 100, -1, -1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"OpaqueStretched", opaqueSprite, 0, 100, 100, 2.5, 1.5, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"OpaqueTurned", opaqueSprite, 0, 100, 100, 1, 1, 30, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"OpaqueAdded", opaqueSprite, 0, 100, 100, 1, 1, 0, rt::kWhite, 1, rt::Blend::Additive},
        CopyCase{"OpaqueAtTheEdge", opaqueSprite, 0, 3, 470, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"Patch", patchSprite, 0, 200, 200, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"PatchTinted", patchSprite, 0, 200, 200, 1, 1, 0, kWarm, 0.7, rt::Blend::Normal},
        CopyCase{"PatchMirrored", patchSprite, 0, 200, 200, -1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"PatchUpsideDown", patchSprite, 0, 200, 200, 1, -1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"PatchStretched", patchSprite, 0, 200, 200, 1.7, 3, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"PatchTurned", patchSprite, 0, 200, 200, 1, 1, 200, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"PatchAdded", patchSprite, 0, 200, 200, 1, 1, 0, kWarm, 1, rt::Blend::Additive},
        CopyCase{"PatchSubtracted", patchSprite, 0, 200, 200, 1, 1, 0, kWarm, 0.8, rt::Blend::Subtractive},
        CopyCase{"PatchPartlyOffTheScreen", patchSprite, 0, -12, 475, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"Squares", squaresSprite, 0, 300, 200, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"SquaresTinted", squaresSprite, 0, 300, 200, 1, 1, 0, kWarm, 1, rt::Blend::Normal},
        CopyCase{"SquaresHalfStrength", squaresSprite, 0, 300, 200, 1, 1, 0, rt::kWhite, 0.5, rt::Blend::Normal},
        CopyCase{"SquaresMirrored", squaresSprite, 0, 300, 200, -1, -1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"SquaresAdded", squaresSprite, 0, 300, 200, 1, 1, 0, kWarm, 0.8, rt::Blend::Additive},
        CopyCase{"SquaresSubtracted", squaresSprite, 0, 300, 200, 1, 1, 0, rt::kWhite, 1, rt::Blend::Subtractive},
        CopyCase{"SquaresAtTheEdges", squaresSprite, 0, 775, -12, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"SquaresStretched", squaresSprite, 0, 300, 200, 2, 1.5, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"Empty", patchSprite, 1, 200, 200, 1, 1, 0, rt::kWhite, 1, rt::Blend::Normal},
        CopyCase{"EmptySubtracted", patchSprite, 1, 200, 200, 1, 1, 0, rt::kWhite, 1, rt::Blend::Subtractive}),
    [](const auto& p) { return std::string(p.param.name); });

// What the judgement of one sub-image must be: whether it is wholly opaque, and the box of its
// visible pixels as x, y, width and height.
struct JudgedCase {
  const char* name;
  const rt::Sprite& (*sprite)();
  int frame;
  bool opaque;
  SDL_Rect shown;
  friend void PrintTo(const JudgedCase& c, std::ostream* os) { *os << c.name; }
};

class SubImageJudgement : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(SubImageJudgement, FindsOpacityAndTheShownBox) {
  const JudgedCase& c = GetParam();
  testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false);
  // The surface is there to give the software renderer a target. Nothing is drawn on it, so it can
  // be smaller than the sprites.
  rt::SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_NE(surface, nullptr);
  rt::SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(renderer, nullptr);
  // Declared after the renderer and so destroyed before it, as the renderer is before its surface.
  // The false turns judging off for the second one, which serves as the comparison.
  rt::SpriteTextures judging(renderer.get()), notJudging(renderer.get(), false);

  const rt::SpriteTextures::Cell cell = judging.cell(c.sprite(), c.frame, rt::SpriteTextures::Look::Plain);
  EXPECT_EQ(cell.opaque, c.opaque);
  // An empty box has no meaningful position, so two empty ones count as equal wherever they lie.
  EXPECT_TRUE(SDL_RectEquals(&cell.shown, &c.shown) || (SDL_RectEmpty(&cell.shown) && SDL_RectEmpty(&c.shown)))
      << cell.shown.x << ", " << cell.shown.y << ", " << cell.shown.w << " x " << cell.shown.h;
  // Unjudged, nothing is opaque and the whole sub-image shows.
  const rt::SpriteTextures::Cell plain = notJudging.cell(c.sprite(), c.frame, rt::SpriteTextures::Look::Plain);
  const SDL_Rect whole{0, 0, c.sprite().width, c.sprite().height};
  EXPECT_FALSE(plain.opaque);
  EXPECT_TRUE(SDL_RectEquals(&plain.shown, &whole));
}

// The patch shows from x 11 to 29 and y 6 to 23, hence 19 x 18. Sub-image 1 has colour in its
// pixels but an alpha of 0 throughout, so its empty box proves that alpha is judged and not
// colour.
INSTANTIATE_TEST_SUITE_P(SdlVideo, SubImageJudgement,
                         ::testing::Values(JudgedCase{"Opaque", opaqueSprite, 0, true, {0, 0, 24, 16}},
                                           JudgedCase{"Patch", patchSprite, 0, false, {11, 6, 19, 18}},
                                           JudgedCase{"Empty", patchSprite, 1, false, {0, 0, 0, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
