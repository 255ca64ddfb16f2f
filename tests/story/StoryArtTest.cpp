// The story's art and texts together: every text fits where its screen writes it, in the font the game writes
// it in and in both languages, and the pictures leave the text readable where it is written over them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/texts/Ending.h"
#include "assets/texts/FamilyLetters.h"
#include "assets/texts/IntroPages.h"
#include "rooms/Rooms.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"
#include "runtime/video/Fonts.h"
#include "runtime/video/TextLayout.h"

namespace {

rt::Image paint(const rt::Sprite& s, int frame) {
  rt::Image image(s.width, s.height);
  s.paint(image, frame);
  return image;
}

// WCAG relative luminance, from 0 (black) to 1 (white).
double luminance(rt::Argb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rt::redOf(c)) + 0.7152 * linear(rt::greenOf(c)) + 0.0722 * linear(rt::blueOf(c));
}

// The lightest and darkest pixels of a screen rectangle of a sprite drawn with its origin at (x, y).
struct Range {
  double darkest = 1, lightest = 0;
};
Range luminanceIn(const rt::Sprite& s, const rt::Image& image, double x, double y, int left, int top, int right,
                  int bottom) {
  Range r;
  for (int sy = top; sy < bottom; ++sy)
    for (int sx = left; sx < right; ++sx) {
      const int ix = static_cast<int>(sx - x + s.xOrigin), iy = static_cast<int>(sy - y + s.yOrigin);
      const double l = luminance(image.at(ix, iy));
      r.darkest = std::min(r.darkest, l);
      r.lightest = std::max(r.lightest, l);
    }
  return r;
}

// Measures text as the game's renderer does, with the installed font the game's font name stands for.
class Font {
 public:
  explicit Font(const char* name) {
    if (TTF_WasInit() == 0) TTF_Init();
    const rt::FontSpec& spec = rt::resolveFont(name);
    if (const auto file = rt::locateFont(spec.pattern))
      font_.reset(TTF_OpenFontIndex(file->path.c_str(), spec.pixelSize, file->index));
  }
  bool ok() const { return font_ != nullptr; }
  double height() const { return TTF_FontHeight(font_.get()); }
  // Where each line of `text` goes when wrapped at `wrap` with `separation` between line tops.
  std::vector<rt::TextLine> lines(const std::string& text, double wrap, double separation, rt::HAlign h) const {
    const rt::TextMeasure measure{[this](std::string_view s) {
                                    int w = 0, hh = 0;
                                    TTF_SizeUTF8(font_.get(), std::string(s).c_str(), &w, &hh);
                                    return static_cast<double>(w);
                                  },
                                  static_cast<double>(TTF_FontLineSkip(font_.get()))};
    return rt::layoutText(text, wrap, separation, h, rt::VAlign::Top, measure);
  }

 private:
  struct Close {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  std::unique_ptr<TTF_Font, Close> font_;
};

struct Language {
  const char* name;
  const char* texts::Bilingual::*text;
  friend void PrintTo(const Language& c, std::ostream* os) { *os << c.name; }
};
const Language kLanguages[] = {{"English", &texts::Bilingual::english}, {"German", &texts::Bilingual::german}};

class StoryTexts : public ::testing::TestWithParam<Language> {
 protected:
  const char* in(const texts::Bilingual& t) const { return t.*GetParam().text; }
};

// Written from (160, 64) down at 30 px a line, a letter ends on its sheet, above the sheet's bottom edge.
TEST_P(StoryTexts, EveryLetterEndsOnItsSheet) {
  const Font font("font_Letter");
  ASSERT_TRUE(font.ok());
  const rt::Sprite& sheet = rt::Sprites::get("spr_Letter");
  const double sheetBottom = 240 + sheet.height - sheet.yOrigin, sheetRight = 400 + sheet.width - sheet.xOrigin;
  for (size_t i = 0; i < std::size(texts::kFamilyLetters); ++i) {
    SCOPED_TRACE(i);
    const std::vector<rt::TextLine> lines = font.lines(in(texts::kFamilyLetters[i]), 440, 30, rt::HAlign::Left);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(64 + lines.back().dy + font.height(), sheetBottom - 8);
    for (const rt::TextLine& l : lines) EXPECT_LE(160 + l.width, sheetRight - 8) << l.text;
  }
}

// Written from 100 px below where r_Intro places the Intro, at 35 px a line, a page's text ends above the skip
// area the room places below it.
TEST_P(StoryTexts, EveryIntroPageEndsAboveTheSkipArea) {
  const Font font("font_Intro");
  ASSERT_TRUE(font.ok());
  const rt::RoomDef* room = rooms::table().byName("r_Intro");
  ASSERT_NE(room, nullptr);
  double textTop = -1, skipTop = -1;
  for (const rt::PlacedInstance& p : room->layout.instances) {
    if (p.type == "Intro") textTop = p.y + 100;
    if (p.type == "IntroSwap") skipTop = p.y - rt::Sprites::get("spr_IntroSwap").yOrigin * 0.25;
  }
  ASSERT_GE(textTop, 0);
  ASSERT_GE(skipTop, 0);
  for (size_t i = 0; i < std::size(texts::kIntroPages); ++i) {
    SCOPED_TRACE(i);
    const std::string page = in(texts::kIntroPages[i]);
    EXPECT_EQ(page.find('#'), std::string::npos) << "one paragraph";
    const std::vector<rt::TextLine> lines = font.lines(page, 350, 35, rt::HAlign::Left);
    EXPECT_GE(lines.size(), 3u);
    EXPECT_LE(textTop + lines.back().dy + font.height(), skipTop - 4);
  }
}

TEST_P(StoryTexts, EveryClosingLineIsOneLineAcrossTheScreen) {
  const Font font("font_Intro");
  ASSERT_TRUE(font.ok());
  for (const texts::Bilingual& line : texts::kEndingLines) {
    const std::string text = in(line);
    EXPECT_EQ(text.substr(text.size() - 3), "...") << text;
    const std::vector<rt::TextLine> lines = font.lines(text, -1, -1, rt::HAlign::Center);
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_LE(lines[0].width, 760) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Story, StoryTexts, ::testing::ValuesIn(kLanguages),
                         [](const auto& p) { return std::string(p.param.name); });

// Each letter: a greeting, paragraphs between empty lines, and a closing line with the signature below it.
TEST(FamilyLetters, HaveTheFormOfALetter) {
  for (const texts::Bilingual& letter : texts::kFamilyLetters)
    for (const std::string text : {letter.english, letter.german}) {
      SCOPED_TRACE(text);
      EXPECT_GE(std::count(text.begin(), text.end(), '#'), 9);
      EXPECT_LT(text.find("##"), text.find('.')) << "the greeting stands alone";
      const size_t last = text.rfind('#');
      EXPECT_NE(text[last - 1], '#') << "the signature follows the closing line directly";
    }
}

// Black text needs a light sheet under it everywhere in the letter's text box.
TEST(StoryArt, TheLetterSheetIsLightUnderItsText) {
  const rt::Sprite& sheet = rt::Sprites::get("spr_Letter");
  const Range r = luminanceIn(sheet, paint(sheet, 0), 400, 240, 160, 64, 600, 450);
  EXPECT_GT((r.darkest + 0.05) / 0.05, 7) << "contrast of black text on the darkest paper";
}

// The ending writes its heading in black at the top left and its line in white along the bottom.
TEST(StoryArt, TheEndingLeavesItsTextReadable) {
  const rt::Sprite& ending = rt::Sprites::get("spr_Ending");
  const rt::Image picture = paint(ending, 0);
  const Range sky = luminanceIn(ending, picture, 400, 240, 56, 94, 300, 126);
  EXPECT_GT((sky.darkest + 0.05) / 0.05, 7) << "black heading on the sky";
  const Range ground = luminanceIn(ending, picture, 400, 240, 180, 452, 620, 476);
  EXPECT_GT(1.05 / (ground.lightest + 0.05), 7) << "white line on the grass";
}

struct Art {
  const char* name;
  int frames;
  friend void PrintTo(const Art& c, std::ostream* os) { *os << c.name; }
};
class StoryPictures : public ::testing::TestWithParam<Art> {};

TEST_P(StoryPictures, PaintTheSamePixelsEveryTimeAndNoFrameIsEmpty) {
  const rt::Sprite& s = rt::Sprites::get(GetParam().name);
  ASSERT_EQ(s.frames, GetParam().frames);
  for (int f = 0; f < s.frames; ++f) {
    const rt::Image image = paint(s, f);
    EXPECT_EQ(image.pixels, paint(s, f).pixels) << "frame " << f;
    int painted = 0;
    for (rt::Argb p : image.pixels) painted += rt::alphaOf(p) > 0;
    EXPECT_GT(painted, 0) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Story, StoryPictures,
                         ::testing::Values(Art{"spr_Intro_Pages", 5}, Art{"spr_IntroSwap", 1}, Art{"spr_Letter", 1},
                                           Art{"spr_Ending", 1}, Art{"spr_AreaName", 1}, Art{"spr_Teleporter", 1},
                                           Art{"spr_CaveStairsDown", 1}, Art{"spr_FleePussyroad", 1},
                                           Art{"spr_Darkness", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Five different scenes, each filling its plate but for the rounded corners.
TEST(StoryArt, TheFivePagesAreFiveScenes) {
  const rt::Sprite& pages = rt::Sprites::get("spr_Intro_Pages");
  std::vector<rt::Image> scenes;
  for (int f = 0; f < pages.frames; ++f) scenes.push_back(paint(pages, f));
  for (const rt::Image& scene : scenes) {
    EXPECT_EQ(rt::alphaOf(scene.at(0, 0)), 0);
    EXPECT_EQ(rt::alphaOf(scene.at(scene.width / 2, scene.height / 2)), 255);
  }
  for (size_t a = 0; a < scenes.size(); ++a)
    for (size_t b = a + 1; b < scenes.size(); ++b) {
      int differ = 0;
      for (size_t i = 0; i < scenes[a].pixels.size(); ++i)
        differ += std::abs(rt::redOf(scenes[a].pixels[i]) - rt::redOf(scenes[b].pixels[i])) +
                      std::abs(rt::blueOf(scenes[a].pixels[i]) - rt::blueOf(scenes[b].pixels[i])) >
                  60;
      EXPECT_GT(differ, static_cast<int>(scenes[a].pixels.size() / 10)) << a << " and " << b;
    }
}

}  // namespace
