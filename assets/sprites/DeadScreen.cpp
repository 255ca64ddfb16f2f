// The death screen: the cover that blacks out the view, and the picture that fades in over it.
//
// | sprite          | size      | origin     | sub-images                        | collision box |
// |-----------------|-----------|------------|-----------------------------------|---------------|
// | spr_DieBlacker  | 80 x 48   | (0, 0)     | 0 the cover, one dark tone        | whole image   |
// | spr_YouDie      | 600 x 200 | (300, 100) | 0 English, 1 German               | whole image   |
//
// The cover is drawn from 3 px above and left of the view's corner at 11 times its size (880 x 528), so it
// reaches past the view's far edges. The picture is drawn at the view's centre: the words in crimson embers,
// a cracked heart under them, and a line in bone white below.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/Hearts.h"
#include "assets/sprites/Lettering.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kCoverWidth = 80, kCoverHeight = 48;
constexpr int kWidth = 600, kHeight = 200;
constexpr float kMid = kWidth / 2.0f;
constexpr float kTitleTop = 30, kTitleMaxCap = 56, kTitleMaxWidth = 560;
constexpr float kHeartY = 128;
constexpr float kLineTop = 156;

void paintCover(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(rt::Path::rect(0, 0, kCoverWidth, kCoverHeight), pal::kOutline);
}

struct Words {
  const char* title;
  const char* line;
};
constexpr Words kWords[] = {
    {"YOU DIED", "THE FIRE CALLS YOU BACK"},
    {"DU BIST TOT", "DAS FEUER RUFT DICH ZURÜCK"},
};

// The title set as large as it goes, up to the widest the picture allows.
lettering::Type titleType(const char* title) {
  lettering::Type type{kTitleMaxCap, 10, 7};
  const float w = lettering::width(title, type);
  if (w > kTitleMaxWidth) type.capHeight *= kTitleMaxWidth / w;
  return type;
}

void paintRule(rt::Canvas& canvas, float y, float from, float to) {
  const float dir = to > from ? 1.0f : -1.0f;
  canvas.fill(rt::Path::polygon({{from, y - 1.2f}, {to, y}, {from, y + 1.2f}}),
              rt::Paint::linear({from, y}, pal::kTorchOrange, {to, y}, rt::withAlpha(pal::kEmber, 0)));
  canvas.fill(rt::Path::circle(from + dir * 6, y, 2), pal::kTorchOrange);
}

void paintYouDie(rt::Image& image, int language) {
  rt::Canvas canvas(image);
  const Words& words = kWords[language];
  // A low glow of embers behind the words, fading out over the ellipse's outer half.
  const rt::Argb glow = pal::kBlood & 0x00FFFFFF;
  constexpr float kGlowX = 270, kGlowY = 86, kGlowRy = 66;  // its half width, middle and half height
  for (int y = static_cast<int>(kGlowY - kGlowRy); y < static_cast<int>(kGlowY + kGlowRy) + 1; ++y)
    for (int x = static_cast<int>(kMid - kGlowX); x < static_cast<int>(kMid + kGlowX) + 1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - kMid) / kGlowX;
      const float dy = (static_cast<float>(y) + 0.5f - kGlowY) / kGlowRy;
      const float fade = 1 - rt::smoothstep(0.45f, 1, std::sqrt(dx * dx + dy * dy));
      if (fade > 0) image.at(x, y) = glow | static_cast<rt::Argb>(140 * fade + 0.5f) << 24;
    }

  // The title: its outline first (the letters' strokes grown), then the letters over it.
  const lettering::Type title = titleType(words.title);
  const float titleBottom = kTitleTop + title.capHeight;
  canvas.softShadow(lettering::line(words.title, kMid, kTitleTop, title, lettering::Align::Centre, 3), 6,
                    rt::withAlpha(pal::kEmber, 0.55f));
  canvas.fill(lettering::line(words.title, kMid, kTitleTop, title, lettering::Align::Centre, 2), pal::kOutline);
  const rt::Coverage letters = canvas.mask(lettering::line(words.title, kMid, kTitleTop, title));
  canvas.fill(letters, rt::Paint::pattern([titleBottom](float x, float y) {
                const float down = std::clamp((y - kTitleTop) / (titleBottom - kTitleTop), 0.0f, 1.0f);
                const float char_ = 0.25f * (rt::fractalNoise(x, y, 9, 2, 0xDEAD) - 0.5f);
                return rt::ramp(
                    {pal::kTorchOrange, pal::kClothRed, pal::kBlood, rt::mix(pal::kBlood, pal::kShadow, 0.5f)},
                    std::clamp(down + char_, 0.0f, 1.0f));
              }));
  canvas.shade(letters, {pal::kFlameYellow, pal::kShadow, 0.45f, 3, 0.3f});
  canvas.highlight(letters, {kMid - 180, kTitleTop + 4}, 60, 0.25f, pal::kFlameWhite);

  // The cracked heart between two fading rules.
  paintRule(canvas, kHeartY, kMid - 20, kMid - 200);
  paintRule(canvas, kHeartY, kMid + 20, kMid + 200);
  canvas.fill(hearts::shape(kMid, kHeartY, 12.5f), pal::kOutline);
  const rt::Coverage h = hearts::paint(canvas, kMid, kHeartY, 11);
  canvas.fill(canvas
                  .mask(shapes::stroke({{kMid + 0.5f, kHeartY - 9},
                                        {kMid - 2.5f, kHeartY - 3},
                                        {kMid + 2, kHeartY + 1},
                                        {kMid - 1, kHeartY + 10}},
                                       2))
                  .times(h),
              pal::kOutline);

  const lettering::Type small{15, 2.6f, 1.5f};
  canvas.fill(lettering::line(words.line, kMid, kLineTop, small, lettering::Align::Centre, 1.5f), pal::kOutline);
  canvas.fill(lettering::line(words.line, kMid, kLineTop, small),
              rt::Paint::linear({0, kLineTop}, pal::kBone, {0, kLineTop + 15}, pal::kBoneShade));
}

const struct RegisterDeadScreen {
  RegisterDeadScreen() {
    rt::Sprites::add(rt::wholeSprite("spr_DieBlacker", kCoverWidth, kCoverHeight, 0, 0, 1, paintCover));
    rt::Sprites::add(rt::wholeSprite("spr_YouDie", kWidth, kHeight, kMid, kHeight / 2.0, 2, paintYouDie));
  }
} registerDeadScreen;

}  // namespace
