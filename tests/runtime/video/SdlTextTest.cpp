/*
 * Draws text into the offscreen target and judges it by the pixels: their colours, the box around
 * the ink, and the rows where lines start. Most expectations are ranges or comparisons between two
 * drawings, since exact glyph shapes depend on the font rendering. Where two drawings must be the
 * same, as with the fallback font and the repeated frame, whole images are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/video/SdlVideo.h"
#include "tests/runtime/video/OffscreenFixture.h"

namespace {
using video_test::Box;
using video_test::litBox;
using video_test::Rgb;
using video_test::rgbAt;

class SdlTextTest : public video_test::OffscreenTest {
 protected:
  rt::Image drawText(rt::TextDraw d) {
    // Capturing by reference is fine because frame runs the function before it returns.
    return frame([&](rt::SdlVideo& v) { v.text(d); });
  }

  // The tops of the bands of lit rows, top to bottom.
  static std::vector<int> bandTops(const rt::Image& image) {
    std::vector<int> tops;
    bool inBand = false;
    for (int y = 0; y < image.height; ++y) {
      bool lit = false;
      for (int x = 0; x < image.width && !lit; ++x) lit = (image.at(x, y) & 0xFFFFFF) != 0;
      // A band starts where a lit row follows an unlit one. A gap inside a letter, as under the
      // dots of an umlaut, would start another band, so the callers draw only the letter H.
      if (lit && !inBand) tops.push_back(y);
      inBand = lit;
    }
    return tops;
  }
};

TEST_F(SdlTextTest, GradientRunsFromTopColourToBottomColour) {
  const rt::Image image = drawText({.font = "f_StageName",
                                    .text = "HHHH",
                                    .x = 100,
                                    .y = 100,
                                    .colorTop = rt::Color{255, 0, 0},
                                    .colorBottom = rt::Color{0, 0, 255}});
  const Box box = litBox(image);
  // With at least 15 rows between the edges, the two samples, each 2 rows inside, lie at least 11
  // rows apart on the gradient.
  ASSERT_GT(box.bottom - box.top, 14);
  // A bar of the H, well inside the glyph, at the top and at the bottom.
  int x = box.left;
  while (rgbAt(image, x, box.top + 2) == (Rgb{0, 0, 0})) ++x;
  // The loop stops at the first pixel that is not black, which may be a blended edge; one step
  // right is further into the bar. The bar is upright, so the same column serves for both samples.
  const Rgb top = rgbAt(image, x + 1, box.top + 2), bottom = rgbAt(image, x + 1, box.bottom - 2);
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(bottom.b, bottom.r);
  EXPECT_GT(top.r, bottom.r);
  EXPECT_EQ(top.g, 0);
}

// A place no whole number holds is far off the screen: nothing shows.
TEST_F(SdlTextTest, TextFarOffTheScreenShowsNothing) {
  // Converting a double this large to int is undefined in C++, so both signs are tried on each
  // axis while the other stays at 100.
  for (const double far : {1e300, -1e300}) {
    for (const auto& [x, y] : {std::pair{far, 100.0}, std::pair{100.0, far}}) {
      const rt::Image image = drawText(
          {.font = "f_StageName", .text = "HHHH", .x = x, .y = y, .colorTop = rt::kWhite, .colorBottom = rt::kWhite});
      EXPECT_EQ(litBox(image), Box{}) << x << ", " << y;
    }
  }
}

TEST_F(SdlTextTest, PlainTextHasOneColour) {
  const rt::Image image = drawText({.font = "font3",
                                    .text = "Hello, world",
                                    .x = 10,
                                    .y = 10,
                                    .colorTop = rt::Color{0, 200, 0},
                                    .colorBottom = rt::Color{0, 200, 0}});
  int lit = 0;
  for (std::uint32_t p : image.pixels) {
    if ((p & 0xFFFFFF) == 0) continue;
    ++lit;
    // The mask keeps red and blue. Blending green over black gives darker greens at the edges,
    // such as 0xFF006400, but never adds either of those.
    EXPECT_EQ(p & 0xFF00FF, 0u) << std::hex << p;
  }
  EXPECT_GT(lit, 50);
}

TEST_F(SdlTextTest, UmlautsAndSharpSRender) {
  const Box plain = litBox(drawText({.font = "f_StageName", .text = "A", .x = 100, .y = 100}));
  const Box umlaut = litBox(drawText({.font = "f_StageName", .text = "\xC3\x84", .x = 100, .y = 100}));  // Ä
  ASSERT_NE(plain, Box{});
  ASSERT_NE(umlaut, Box{});
  // Rows count downwards, so higher means smaller: if the plain A starts at row 105, the dots must
  // start at row 101 or above.
  EXPECT_LT(umlaut.top, plain.top - 3) << "the dots sit above the letter";
  EXPECT_EQ(umlaut.bottom, plain.bottom);

  // The literal is split because a hex escape takes in every hex digit that follows: the "e" after
  // 9F and the "b" after BC would otherwise become part of the escapes.
  const Box sharp = litBox(drawText({.font = "font3",
                                     .text = "Stra\xC3\x9F"
                                             "e \xC3\xBC"
                                             "ber",
                                     .x = 10,
                                     .y = 10}));
  const Box ascii = litBox(drawText({.font = "font3", .text = "Strae ber", .x = 10, .y = 10}));
  // Dropping the two special letters would make both lines equally long, so the extra width shows
  // that something was drawn for them.
  EXPECT_GT(sharp.right, ascii.right + 10);
}

TEST_F(SdlTextTest, UnknownFontDrawsAsTheUiFont) {
  const rt::TextDraw d{.font = "test_video_no_such_font", .text = "Fallback", .x = 50, .y = 50};
  rt::TextDraw ui = d, stage = d;
  ui.font = "font3";
  stage.font = "f_StageName";
  const rt::Image unknown = drawText(d);
  EXPECT_NE(litBox(unknown), Box{});
  EXPECT_EQ(unknown.pixels, drawText(ui).pixels);
  // Shows that the choice of font changes the pixels at all; without that, the equality above
  // would prove little.
  EXPECT_NE(unknown.pixels, drawText(stage).pixels);
}

TEST_F(SdlTextTest, FontsKeepTheirSizes) {
  auto capHeight = [&](const char* font) {
    const Box b = litBox(drawText({.font = font, .text = "H", .x = 100, .y = 100}));
    // Both edge rows belong to the box, so rows 100 to 118 make a height of 19.
    return b.bottom - b.top + 1;
  };
  const int stage = capHeight("f_StageName"), intro = capHeight("font_Intro"), ui = capHeight("font3"),
            status = capHeight("font_Status");
  EXPECT_NEAR(stage, 19, 2);  // a capital is about 0.73 of the pixel size
  EXPECT_GT(stage, intro);
  EXPECT_GT(intro, ui);
  EXPECT_GT(ui, status);
}

struct AlignCase {
  // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and no duplicates.
  const char* name;
  rt::HAlign halign;
  rt::VAlign valign;
  // Where the ink of "HHH" drawn at (400, 240) must lie, inclusive.
  int leftMin, leftMax, rightMin, rightMax, topMin, topMax, bottomMin, bottomMax;
  friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
};

class TextAlignment : public SdlTextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheInkAroundThePoint) {
  const AlignCase& c = GetParam();
  const Box box =
      litBox(drawText({.font = "font3", .text = "HHH", .x = 400, .y = 240, .halign = c.halign, .valign = c.valign}));
  EXPECT_GE(box.left, c.leftMin);
  EXPECT_LE(box.left, c.leftMax);
  EXPECT_GE(box.right, c.rightMin);
  EXPECT_LE(box.right, c.rightMax);
  EXPECT_GE(box.top, c.topMin);
  EXPECT_LE(box.top, c.topMax);
  EXPECT_GE(box.bottom, c.bottomMin);
  EXPECT_LE(box.bottom, c.bottomMax);
}

// "HHH" in the 16-pixel sans is about 33 wide and 12 high, with about 3 rows above it in its line box.
using rt::HAlign;
using rt::VAlign;
// For the centred case, half of 33 to each side of 400 puts the ink at about 383 to 416, inside
// 380 to 386 and 414 to 420. Right alignment starts it near 400 - 33 = 367, inside 360 to 372.
// With top alignment the 3 empty rows move the ink to about 243, inside 241 to 246.
INSTANTIATE_TEST_SUITE_P(
    Text, TextAlignment,
    ::testing::Values(AlignCase{"LeftTop", HAlign::Left, VAlign::Top, 400, 403, 428, 440, 241, 246, 251, 258},
                      AlignCase{"CenterMiddle", HAlign::Center, VAlign::Middle, 380, 386, 414, 420, 231, 237, 243, 248},
                      AlignCase{"RightBottom", HAlign::Right, VAlign::Bottom, 360, 372, 396, 400, 222, 227, 232, 238}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdlTextTest, LinesBreakAtHashAndWrap) {
  const std::vector<int> separated =
      bandTops(drawText({.font = "font3", .text = "HH#HH", .x = 10, .y = 10, .lineSeparation = 60}));
  ASSERT_EQ(separated.size(), 2u);
  // Both lines hold the same letters, so their tops differ by exactly the line separation.
  EXPECT_EQ(separated[1] - separated[0], 60);

  // One "HH" is about 22 wide and fits into 30, but two with a space do not, so each word gets its
  // own line. A width of 300 holds all three.
  EXPECT_EQ(bandTops(drawText({.font = "font3", .text = "HH HH HH", .x = 10, .y = 10, .wrapWidth = 30})).size(), 3u);
  EXPECT_EQ(bandTops(drawText({.font = "font3", .text = "HH HH HH", .x = 10, .y = 10, .wrapWidth = 300})).size(), 1u);
}

TEST_F(SdlTextTest, AlphaFadesTheText) {
  auto brightest = [](const rt::Image& image) {
    int most = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) most = std::max(most, rgbAt(image, x, y).g);
    return most;
  };
  EXPECT_EQ(brightest(drawText({.font = "f_StageName", .text = "H", .x = 10, .y = 10})), 255);
  // Half of 255 over black is 127.5, and the tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(brightest(drawText({.font = "f_StageName", .text = "H", .x = 10, .y = 10, .alpha = 0.5})), 128, 2);
  EXPECT_EQ(litBox(drawText({.font = "f_StageName", .text = "H", .x = 10, .y = 10, .alpha = 0})), Box{});
}

// More distinct lines than the cache holds: what was forgotten is rendered again, the same.
TEST_F(SdlTextTest, RedrawsLinesTheCacheForgot) {
  auto many = [](rt::SdlVideo& v) {
    // A grid of 20 columns and 20 rows, relying on integer division for the row: number 45 lands
    // at x = 10 + 5 * 38 = 200 and y = 10 + 2 * 22 = 54.
    for (int i = 0; i < 400; ++i)
      v.text({.font = "font_Status", .text = std::to_string(i), .x = 10.0 + i % 20 * 38, .y = 10.0 + i / 20 * 22});
  };
  const rt::Image first = frame(many);
  EXPECT_NE(litBox(first), Box{});
  // The second frame asks for "0" again after 399 other texts, and every pixel must come out as
  // before.
  EXPECT_EQ(frame(many).pixels, first.pixels);
}

}  // namespace
