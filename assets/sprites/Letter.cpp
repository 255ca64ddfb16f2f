// The family letter's sheet: worn parchment, folded in three, with the family's seal. Black text must read on
// it everywhere inside its text box (160 to 600 across the screen, from 64 down).
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 560, kHeight = 468;
constexpr float kInset = 5;  // how far in its ragged edge may reach

// The edge of the sheet, nibbled by wear: points around the rectangle pushed inward by noise.
rt::Shape sheetShape() {
  std::vector<rt::Point> pts;
  const float w = kWidth, h = kHeight;
  auto wear = [](float along) { return kInset * rt::fractalNoise(along, 0.5f, 18, 3, 0x1E7); };
  constexpr float kStep = 5;
  for (float x = 0; x < w; x += kStep) pts.push_back({x, wear(x)});
  for (float y = 0; y < h; y += kStep) pts.push_back({w - wear(w + y), y});
  for (float x = w; x > 0; x -= kStep) pts.push_back({x, h - wear(w + h + (w - x))});
  for (float y = h; y > 0; y -= kStep) pts.push_back({wear(2 * w + h + (h - y)), y});
  return rt::Shape::polygon(std::move(pts));
}

// Paper mottled and stained, browner toward its worn edges.
struct Paper {
  story::Field mottle{kWidth, kHeight, 4, [](float x, float y) { return rt::fractalNoise(x, y, 90, 4, 0x1E1); }};
  story::Field stain{kWidth, kHeight, 4, [](float x, float y) { return rt::fractalNoise(x, y, 70, 3, 0x1E2); }};
  story::Field wear{kWidth, kHeight, 4, [](float x, float y) { return rt::noise(x, y, 30, 0x1E3); }};
  rt::Argb at(float x, float y) const;
};

rt::Argb Paper::at(float x, float y) const {
  using story::lerp, story::rgb, story::smooth;
  constexpr story::Rgb kWhite = rgb(pal::kClothWhite), kBone = rgb(pal::kBone), kSand = rgb(pal::kSandLight);
  constexpr story::Rgb kWorn = rgb(pal::kSandMid), kBurnt = rgb(pal::kSandstoneDark);
  story::Rgb c = lerp(lerp(kWhite, kBone, mottle.at(x, y)), kSand, 0.45f * smooth(0.62f, 0.8f, stain.at(x, y)));
  // Browner toward the edges, where paws and the road have worn it.
  const float edge = std::min({x, kWidth - x, y, kHeight - y}) + 14 * wear.at(x, y);
  c = lerp(c, kWorn, 0.55f * (1 - smooth(4, 46, edge)));
  return story::argb(lerp(c, kBurnt, 0.6f * (1 - smooth(2, 10, edge))));
}

// A fold across the sheet: a soft shaded groove with a lit lip beside it.
void fold(rt::Canvas& canvas, const rt::Mask& sheet, float y) {
  canvas.fill(sheet.times(canvas.mask(rt::Shape::rect(0, y - 3, kWidth, 6))),
              rt::Paint::linear({0, y - 3}, rt::withAlpha(pal::kBoneShade, 0), {0, y}, rt::withAlpha(pal::kBoneShade, 0.35f)));
  canvas.fill(sheet.times(canvas.mask(rt::Shape::rect(0, y, kWidth, 3))),
              rt::Paint::linear({0, y}, rt::withAlpha(pal::kHighlight, 0.5f), {0, y + 3}, rt::withAlpha(pal::kHighlight, 0)));
}

// The family's seal in red wax, a heart pressed into it.
void seal(rt::Canvas& canvas, rt::Point c) {
  std::vector<rt::Point> blob;
  for (int i = 0; i < 40; ++i) {
    const float a = 2 * story::kPi * static_cast<float>(i) / 40;
    const float r = 21 + 3 * rt::noise(static_cast<float>(i) * 9, 0.5f, 14, 0x5E1);
    blob.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  canvas.softShadow(rt::Shape::polygon(blob).moved(2, 3), 3, rt::withAlpha(pal::kShadow, 0.45f));
  const rt::Mask wax = canvas.mask(rt::Shape::polygon(blob));
  canvas.fill(wax, rt::Paint::radial({c.x - 6, c.y - 7}, 30, pal::kClothRed, pal::kBlood));
  canvas.shade(wax, {pal::kHighlight, pal::kShadow, 0.4f, 4, 0.5f});
  canvas.stroke(rt::Shape::circle(c.x, c.y, 14), 2, rt::mix(pal::kBlood, pal::kShadow, 0.4f));
  canvas.stroke(rt::Shape::circle(c.x + 0.8f, c.y + 0.8f, 15.5f), 1, rt::withAlpha(pal::kHighlight, 0.35f));
  const rt::Shape heart =
      rt::Shape::circle(c.x - 4, c.y - 2, 4.6f)
          .add(rt::Shape::circle(c.x + 4, c.y - 2, 4.6f))
          .add(rt::Shape::polygon({{c.x - 8.4f, c.y - 0.6f}, {c.x + 8.4f, c.y - 0.6f}, {c.x, c.y + 9}}));
  canvas.fill(heart.moved(0.8f, 0.8f), rt::withAlpha(pal::kHighlight, 0.35f));
  canvas.fill(heart, rt::mix(pal::kBlood, pal::kShadow, 0.45f));
  canvas.highlight(wax, {c.x - 9, c.y - 10}, 5, 0.6f);
}

void paintLetter(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Mask sheet = canvas.mask(sheetShape());
  const Paper paper;
  canvas.fill(sheet, rt::Paint::pattern([&](float x, float y) { return paper.at(x, y); }));
  fold(canvas, sheet, kHeight / 3.0f);
  fold(canvas, sheet, kHeight * 2 / 3.0f);
  seal(canvas, {kWidth - 46.0f, kHeight - 48.0f});
}

const struct RegisterLetter {
  RegisterLetter() {
    rt::Sprites::add(story::sprite("spr_Letter", kWidth, kHeight, kWidth / 2.0, kHeight / 2.0, 1, paintLetter));
  }
} registerLetter;

}  // namespace
