// The return bell: the bell itself, lying where it is found and drawn on its button in the bag, and the
// button's tap area.
//
// | sprite                | size    | origin   | sub-images                                  | collision box      |
// |-----------------------|---------|----------|---------------------------------------------|--------------------|
// | spr_ReturnBell        | 32 x 32 | (16, 16) | 0 a small bronze hand bell, upright          | (5, 3) - (27, 30)  |
// | spr_ReturnBell_Button | 56 x 56 | (28, 28) | 0 the area a finger rings it by (never drawn) | whole image        |
//
// The button draws the bag's slot (spr_StatsSymbol 2) and the bell on it turned 320 degrees, swung to the
// right as if rung; the bell's origin is its middle, so it swings about it. The button's own sprite is only
// where it is tapped, as large as the slot under it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

const rt::Light kBronzeLight{pal::kHighlight, pal::kShadow, 0.5f, 2, 0.5f};

void paintBell(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The clapper below the mouth, the handle above the crown.
  canvas.fill(rt::Path::circle(16, 27.5f, 2.4f), pal::kStoneDark);
  const rt::Coverage handle = canvas.mask(rt::Path::roundRect(13.5f, 2.5f, 5, 8, 2.5f));
  canvas.fill(handle,
              rt::Paint::linear({13, 0}, rt::mix(pal::kLeather, pal::kSandstone, 0.4f), {19, 0}, pal::kLeather));
  canvas.shade(handle, kBronzeLight);
  std::vector<rt::Point> body = shapes::arc({16, 15}, 5.5f, 5, 180, 360, 10);
  body.insert(body.end(), {{21.5f, 16}, {23, 21}, {26.5f, 25}, {5.5f, 25}, {9, 21}, {10.5f, 16}});
  const rt::Coverage bell = canvas.mask(rt::Path::polygon(body).add(rt::Path::ellipse(16, 25, 11, 2.2f)));
  canvas.fill(
      bell, rt::Paint::pattern([](float x, float) {
        // Polished bronze: bright left of the middle, dark at both flanks.
        const float t = std::abs(x - 13) / 11;
        return rt::ramp({pal::kFlameWhite, pal::kFlameYellow, pal::kTorchOrange, pal::kRust}, std::min(t, 1.0f));
      }));
  canvas.shade(bell, kBronzeLight);
  canvas.fill(shapes::stroke(shapes::arc({16, 21.5f}, 8, 1.6f, 0, 180, 10), 0.9f), rt::withAlpha(pal::kRust, 0.8f));
  canvas.highlight(bell, {12.5f, 13}, 2.5f, 0.8f);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 1, 0, rt::withAlpha(pal::kShadow, 0.45f));
}

// Never drawn in play: only the room editor and the sheets show where the button takes a tap.
void paintButtonArea(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(shapes::outlined(rt::Path::roundRect(2, 2, 52, 52, 9), 1.5f), rt::withAlpha(pal::kFlameYellow, 0.4f));
}

const struct RegisterReturnBell {
  RegisterReturnBell() {
    rt::Sprite bell = rt::wholeSprite("spr_ReturnBell", 32, 32, 16, 16, 1, paintBell);
    bell.boxLeft = 5, bell.boxTop = 3, bell.boxRight = 27, bell.boxBottom = 30;
    rt::Sprites::add(std::move(bell));
    rt::Sprites::add(rt::wholeSprite("spr_ReturnBell_Button", 56, 56, 28, 28, 1, paintButtonArea));
  }
} registerReturnBell;

}  // namespace
