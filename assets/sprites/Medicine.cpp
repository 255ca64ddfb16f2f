// The medicine: what Zudoz journeys for. It lies where it is found, the bag shows it in a corner of the
// character sheet (at 0.75, turned 45 degrees) and the shop's displays show it on their diamond.
//
// | sprite       | size    | origin   | sub-images                                             | collision box      |
// |--------------|---------|----------|--------------------------------------------------------|--------------------|
// | spr_Medicine | 30 x 40 | (15, 20) | 0 a crystal vial of glowing golden elixir, sealed red    | (5, 3) - (25, 38) |
//
// Its origin is its middle, so it turns about itself.
#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 30, kHeight = 40;
constexpr float kX = kWidth / 2.0f;

void paintMedicine(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Path vial = rt::Path::ellipse(kX, 26, 10, 10.5f).add(rt::Path::roundRect(kX - 3.6f, 8, 7.2f, 10, 1.5f));
  // The elixir's glow through the glass, then the glass and what it holds.
  canvas.softShadow(rt::Path::circle(kX, 27, 8), 3, rt::withAlpha(pal::kFlameYellow, 0.55f));
  const rt::Coverage glass = canvas.mask(vial);
  canvas.fill(glass, rt::withAlpha(rt::mix(pal::kStoneGlint, pal::kHighlight, 0.3f), 0.7f));
  const rt::Coverage elixir =
      canvas.mask(rt::Path::ellipse(kX, 26.5f, 8.6f, 9)).times(canvas.mask(rt::Path::rect(0, 21, kWidth, 20)));
  canvas.fill(elixir,
              rt::Paint::radial({kX - 1.5f, 25}, 11, pal::kFlameYellow, rt::mix(pal::kTorchOrange, pal::kEmber, 0.3f)));
  canvas.fill(canvas.mask(rt::Path::circle(kX - 2, 25, 3.5f)).times(elixir), rt::withAlpha(pal::kFlameWhite, 0.7f));
  canvas.fill(canvas.mask(rt::Path::ellipse(kX, 21.2f, 8, 1.2f)).times(elixir), rt::withAlpha(pal::kFlameWhite, 0.9f));
  canvas.shade(glass, {pal::kHighlight, pal::kShadow, 0.35f, 2, 0.4f});
  // Facets of the cut crystal.
  for (const float dx : {-5.0f, 0.0f, 5.0f})
    canvas.fill(canvas.mask(rt::Path::line({kX + dx, 17}, {kX + dx * 1.3f, 35}, 0.7f)).times(glass),
                rt::withAlpha(pal::kHighlight, 0.45f));
  // The stopper under a red seal, a cord round the neck.
  const rt::Coverage seal = canvas.mask(rt::Path::roundRect(kX - 4.8f, 3, 9.6f, 6, 2.5f));
  canvas.fill(seal, rt::Paint::linear({0, 3}, rt::mix(pal::kClothRed, pal::kTorchOrange, 0.2f), {0, 9}, pal::kBlood));
  canvas.shade(seal, {pal::kHighlight, pal::kShadow, 0.4f});
  canvas.fill(rt::Path::roundRect(kX - 4.2f, 11.5f, 8.4f, 2, 1), pal::kLeather);
  canvas.fill(shapes::stroke({{kX + 3.5f, 12.5f}, {kX + 6.5f, 15}, {kX + 5.5f, 18.5f}}, 1.2f), pal::kLeather);
  canvas.highlight(glass, {kX - 5, 21}, 2.6f, 0.9f);
  canvas.outline(1, pal::kOutline);
  // Glints in the air about it: it is precious.
  for (const rt::Point g : {rt::Point{4, 14}, {26, 22}, {24.5f, 6}}) {
    canvas.fill(rt::Path::line({g.x - 2.5f, g.y}, {g.x + 2.5f, g.y}, 0.9f), rt::withAlpha(pal::kFlameWhite, 0.9f));
    canvas.fill(rt::Path::line({g.x, g.y - 2.5f}, {g.x, g.y + 2.5f}, 0.9f), rt::withAlpha(pal::kFlameWhite, 0.9f));
  }
}

const struct RegisterMedicine {
  RegisterMedicine() {
    rt::Sprite s = rt::wholeSprite("spr_Medicine", kWidth, kHeight, kX, kHeight / 2.0, 1, paintMedicine);
    s.boxLeft = 5, s.boxTop = 3, s.boxRight = 25, s.boxBottom = 38;
    rt::Sprites::add(std::move(s));
  }
} registerMedicine;

}  // namespace
