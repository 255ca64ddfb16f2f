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

#include "assets/Palette.h"
#include "assets/sprites/Lettering.h"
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

// A heart with a crack through it, point down, centred on (cx, cy).
rt::Path heart(float cx, float cy, float r) {
  rt::Path h = rt::Path::circle(cx - r * 0.52f, cy - r * 0.25f, r * 0.58f);
  h.add(rt::Path::circle(cx + r * 0.52f, cy - r * 0.25f, r * 0.58f));
  h.add(rt::Path::polygon({{cx - r * 1.08f, cy - r * 0.1f}, {cx + r * 1.08f, cy - r * 0.1f}, {cx, cy + r}}));
  return h;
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
  // A low glow of embers behind the words.
  canvas.softShadow(rt::Path::ellipse(kMid, 86, 250, 44), 18, rt::withAlpha(pal::kBlood, 0.55f));

  const lettering::Type title = titleType(words.title);
  const float titleBottom = kTitleTop + title.capHeight;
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
  const rt::Coverage h = canvas.mask(heart(kMid, kHeartY, 11));
  canvas.fill(h, rt::Paint::linear({kMid, kHeartY - 11}, pal::kClothRed, {kMid, kHeartY + 11}, pal::kBlood));
  canvas.shade(h, {pal::kHighlight, pal::kShadow, 0.4f});
  canvas.fill(canvas
                  .mask(rt::Path::polyline({{kMid + 0.5f, kHeartY - 8},
                                            {kMid - 2.5f, kHeartY - 2},
                                            {kMid + 2, kHeartY + 2},
                                            {kMid - 1, kHeartY + 10}},
                                           2))
                  .times(h),
              pal::kOutline);
  canvas.highlight(h, {kMid - 6, kHeartY - 6}, 3, 0.7f);
  paintRule(canvas, kHeartY, kMid - 20, kMid - 200);
  paintRule(canvas, kHeartY, kMid + 20, kMid + 200);

  const lettering::Type small{15, 2.6f, 1.5f};
  const rt::Coverage line = canvas.mask(lettering::line(words.line, kMid, kLineTop, small));
  canvas.fill(line, rt::Paint::linear({0, kLineTop}, pal::kBone, {0, kLineTop + 15}, pal::kBoneShade));
  canvas.outline(2, pal::kOutline);
  canvas.softShadow(lettering::line(words.title, kMid, kTitleTop, title), 6, rt::withAlpha(pal::kEmber, 0.55f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterDeadScreen {
  RegisterDeadScreen() {
    rt::Sprites::add(rt::wholeSprite("spr_DieBlacker", kCoverWidth, kCoverHeight, 0, 0, 1, paintCover));
    rt::Sprites::add(rt::wholeSprite("spr_YouDie", kWidth, kHeight, kMid, kHeight / 2.0, 2, paintYouDie));
  }
} registerDeadScreen;

}  // namespace
