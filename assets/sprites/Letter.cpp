// The family letter's sheet: worn parchment, folded in three, with the family's seal. Black text must read on
// it everywhere inside its text box (160 to 600 across the screen, from 64 down).
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 560, kHeight = 468;
constexpr float kInset = 5;  // how far in its ragged edge may reach

// The edge of the sheet, nibbled by wear: how far in it reaches, around the sheet from its top-left corner.
class RaggedEdge {
 public:
  RaggedEdge() : wear_(2 * kWidth + 2 * kHeight + 1) {
    for (size_t i = 0; i < wear_.size(); ++i)
      wear_[i] = kInset * rt::fractalNoise(static_cast<float>(i), 0.5f, 18, 3, 0x1E7);
  }
  // How much of the pixel around (x, y) the sheet covers.
  float cover(float x, float y) const {
    constexpr float w = kWidth, h = kHeight, kReach = kInset + 1;
    if (x > kReach && y > kReach && w - x > kReach && h - y > kReach) return 1;
    auto side = [&](float distance, float along) {
      return std::clamp(distance - wear_[static_cast<size_t>(std::clamp(along, 0.0f, 2 * w + 2 * h))] + 0.5f, 0.0f,
                        1.0f);
    };
    return std::min({side(y, x), side(w - x, w + y), side(h - y, w + h + (w - x)), side(x, 2 * w + h + (h - y))});
  }

 private:
  std::vector<float> wear_;
};

// Paper mottled and stained, browner toward its worn edges, folded in three. Its tones change slowly, so they
// are mixed every other pixel and in between interpolated; the folds are sharper and come on top.
class Paper {
 public:
  Paper();
  rt::Argb at(float x, float y) const;

 private:
  static constexpr int kStep = 2, kColumns = kWidth / kStep + 2, kRows = kHeight / kStep + 2;
  story::Rgb tone(float x, float y) const;
  story::Field mottle_{kWidth, kHeight, 8, [](float x, float y) { return rt::fractalNoise(x, y, 90, 4, 0x1E1); }};
  story::Field stain_{kWidth, kHeight, 8, [](float x, float y) { return rt::fractalNoise(x, y, 70, 3, 0x1E2); }};
  story::Field wear_{kWidth, kHeight, 8, [](float x, float y) { return rt::noise(x, y, 30, 0x1E3); }};
  std::vector<story::Rgb> tones_;  // after the fields it is mixed from
};

Paper::Paper() : tones_(static_cast<size_t>(kColumns * kRows)) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      tones_[static_cast<size_t>(r * kColumns + c)] =
          tone(static_cast<float>(c * kStep), static_cast<float>(r * kStep));
}

story::Rgb Paper::tone(float x, float y) const {
  using story::lerp, story::rgb, story::smooth;
  constexpr story::Rgb kWhite = rgb(pal::kClothWhite), kBone = rgb(pal::kBone), kSand = rgb(pal::kSandLight);
  constexpr story::Rgb kWorn = rgb(pal::kSandMid), kBurnt = rgb(pal::kSandstoneDark);
  story::Rgb c = lerp(lerp(kWhite, kBone, mottle_.at(x, y)), kSand, 0.45f * smooth(0.62f, 0.8f, stain_.at(x, y)));
  // Browner toward the edges, where paws and the road have worn it.
  const float edge = std::min({x, kWidth - x, y, kHeight - y}) + 14 * wear_.at(x, y);
  c = lerp(c, kWorn, 0.55f * (1 - smooth(4, 46, edge)));
  return lerp(c, kBurnt, 0.6f * (1 - smooth(2, 10, edge)));
}

rt::Argb Paper::at(float x, float y) const {
  using story::lerp, story::rgb;
  constexpr story::Rgb kCrease = rgb(pal::kBoneShade), kLip = rgb(pal::kHighlight);
  const float gx = x / kStep, gy = y / kStep;
  const int c = std::min(static_cast<int>(gx), kColumns - 2), r = std::min(static_cast<int>(gy), kRows - 2);
  const story::Rgb* t = &tones_[static_cast<size_t>(r * kColumns + c)];
  const float tx = gx - static_cast<float>(c), ty = gy - static_cast<float>(r);
  story::Rgb tone = lerp(lerp(t[0], t[1], tx), lerp(t[kColumns], t[kColumns + 1], tx), ty);
  // Each fold a soft shaded groove with a lit lip below it.
  for (const float fold : {kHeight / 3.0f, kHeight * 2 / 3.0f}) {
    const float d = y - fold;
    if (d > -3 && d < 0) tone = lerp(tone, kCrease, 0.35f * (d + 3) / 3);
    if (d >= 0 && d < 3) tone = lerp(tone, kLip, 0.5f * (1 - d / 3));
  }
  return story::argb(tone);
}

// The family's seal in red wax, a heart pressed into it.
void seal(rt::Canvas& canvas, rt::Point c) {
  std::vector<rt::Point> blob;
  for (int i = 0; i < 40; ++i) {
    const float a = 2 * story::kPi * static_cast<float>(i) / 40;
    const float r = 21 + 3 * rt::noise(static_cast<float>(i) * 9, 0.5f, 14, 0x5E1);
    blob.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  canvas.softShadow(rt::Path::polygon(blob).moved(2, 3), 3, rt::withAlpha(pal::kShadow, 0.45f));
  const rt::Coverage wax = canvas.mask(rt::Path::polygon(blob));
  canvas.fill(wax, rt::Paint::radial({c.x - 6, c.y - 7}, 30, pal::kClothRed, pal::kBlood));
  canvas.shade(wax, {pal::kHighlight, pal::kShadow, 0.4f, 4, 0.5f});
  canvas.stroke(rt::Path::circle(c.x, c.y, 14), 2, rt::mix(pal::kBlood, pal::kShadow, 0.4f));
  canvas.stroke(rt::Path::circle(c.x + 0.8f, c.y + 0.8f, 15.5f), 1, rt::withAlpha(pal::kHighlight, 0.35f));
  const rt::Path heart =
      rt::Path::circle(c.x - 4, c.y - 2, 4.6f)
          .add(rt::Path::circle(c.x + 4, c.y - 2, 4.6f))
          .add(rt::Path::polygon({{c.x - 8.4f, c.y - 0.6f}, {c.x + 8.4f, c.y - 0.6f}, {c.x, c.y + 9}}));
  canvas.fill(heart.moved(0.8f, 0.8f), rt::withAlpha(pal::kHighlight, 0.35f));
  canvas.fill(heart, rt::mix(pal::kBlood, pal::kShadow, 0.45f));
  canvas.highlight(wax, {c.x - 9, c.y - 10}, 5, 0.6f);
}

void paintLetter(rt::Image& image, int) {
  const RaggedEdge edge;
  const Paper paper;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      if (const float cover = edge.cover(fx, fy); cover > 0) image.at(x, y) = story::covered(paper.at(fx, fy), cover);
    }
  rt::Canvas canvas(image);
  seal(canvas, {kWidth - 46.0f, kHeight - 48.0f});
}

const struct RegisterLetter {
  RegisterLetter() {
    rt::Sprites::add(rt::wholeSprite("spr_Letter", kWidth, kHeight, kWidth / 2.0, kHeight / 2.0, 1, paintLetter));
  }
} registerLetter;

}  // namespace
