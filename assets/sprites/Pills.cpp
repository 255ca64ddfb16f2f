// The pills the Pil creatures leave behind: they cure poison.
//
// | sprite    | size    | origin  | sub-images                                | collision box      |
// |-----------|---------|---------|-------------------------------------------|--------------------|
// | spr_Pills | 20 x 16 | (10, 8) | 0 a red and cream capsule and a round pill | (2, 2) - (18, 15) |
#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

const rt::Light kGlossLight{pal::kHighlight, pal::kShadow, 0.45f, 0, 0.5f};

void paintPills(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The round pill behind, then the capsule lying across it.
  const rt::Coverage tablet = canvas.mask(rt::Path::ellipse(14.5f, 10.5f, 3.6f, 2.8f));
  canvas.fill(tablet, rt::Paint::linear({0, 8}, pal::kClothWhite, {0, 13}, pal::kBoneShade));
  canvas.shade(tablet, kGlossLight);
  canvas.fill(rt::Path::line({12, 10.5f}, {17, 10.5f}, 0.7f), rt::withAlpha(pal::kBoneShade, 0.9f));
  const rt::Point mid{8.5f, 7.5f};
  const rt::Path capsule = rt::Path::roundRect(mid.x - 6.5f, mid.y - 2.6f, 13, 5.2f, 2.6f).rotated(25, mid);
  const rt::Coverage whole = canvas.mask(capsule);
  const rt::Coverage red = canvas.mask(rt::Path::rect(mid.x - 8, mid.y - 4, 8, 8).rotated(25, mid)).times(whole);
  canvas.fill(whole, rt::Paint::linear({0, 4}, pal::kClothWhite, {0, 11}, pal::kBoneShade));
  canvas.fill(red, rt::Paint::linear({0, 3}, rt::mix(pal::kClothRed, pal::kTorchOrange, 0.15f), {0, 11}, pal::kBlood));
  canvas.shade(whole, kGlossLight);
  canvas.highlight(whole, {5.5f, 6.5f}, 1.8f, 0.8f);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(11, 14, 7, 1.4f), 1, rt::withAlpha(pal::kShadow, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterPills {
  RegisterPills() {
    rt::Sprite s = rt::wholeSprite("spr_Pills", 20, 16, 10, 8, 1, paintPills);
    s.boxLeft = 2, s.boxTop = 2, s.boxRight = 18, s.boxBottom = 15;
    rt::Sprites::add(std::move(s));
  }
} registerPills;

}  // namespace
