/*
 * Paints the look shared by the jelly sprites. A caller first lays down the slab with body, then
 * passes the coverage it returns to core and bubbles, which clip their paint to it. Later calls
 * paint over earlier ones, so order matters; eye takes no coverage and is not clipped.
 */
#include "assets/sprites/Jelly.h"

#include <algorithm>

#include "assets/Palette.h"

namespace jelly {

const Colours kGreen{rt::mix(pal::kPoison, pal::kHighlight, 0.2f), rt::mix(pal::kPoison, pal::kPoisonDark, 0.35f),
                     pal::kPoisonDark, rt::mix(pal::kPoisonDark, pal::kMoss, 0.4f)};

namespace {
const rt::Light kWetLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.55f};
}  // namespace

rt::Coverage body(rt::Canvas& canvas, const rt::Path& shape, const Colours& c, float top, float floor, float alpha,
                  rt::Point glint, float glintRadius) {
  const rt::Coverage m = canvas.mask(shape);
  canvas.fill(m, rt::Paint::linear({0, top}, rt::withAlpha(c.top, alpha), {0, floor}, rt::withAlpha(c.bottom, alpha)));
  const float h = floor - top;
  // Darkens the foot. For a height of 40 the band starts 7.2 px above the floor, where the fade
  // has already reached about 0.22 alpha; it runs on below the floor to catch sagging edges.
  canvas.fill(
      canvas.mask(rt::Path::rect(0, floor - std::max(2.0f, h * 0.18f), 4096, h)).times(m),
      rt::Paint::linear({0, floor - h * 0.25f}, rt::withAlpha(c.shade, 0), {0, floor}, rt::withAlpha(c.shade, 0.8f)));
  canvas.shade(m, kWetLight);
  canvas.highlight(m, glint, glintRadius, 0.9f);
  return m;
}

// The fade uses the longer radius, so the shorter sides end before it is fully faint.
void core(rt::Canvas& canvas, const rt::Coverage& within, const Colours& c, rt::Point at, float rx, float ry) {
  const rt::Path blob = rt::Path::ellipse(at.x, at.y, rx, ry);
  canvas.fill(canvas.mask(blob).times(within),
              rt::Paint::radial(at, std::max(rx, ry), rt::withAlpha(c.core, 0.75f), rt::withAlpha(c.core, 0.15f)));
}

void bubbles(rt::Canvas& canvas, const rt::Coverage& within, rt::Dice& dice, int count, rt::Point c, float rx,
             float ry) {
  for (int n = 0; n < count; ++n) {
    // Braces fix the draw order, x before y, so a seed repeats its picture.
    const rt::Point p{c.x + dice.range(-rx, rx), c.y + dice.range(-ry, ry)};
    const float r = dice.range(0.9f, 1.7f);
    const rt::Coverage b = canvas.mask(rt::Path::circle(p.x, p.y, r)).times(within);
    canvas.fill(b, rt::withAlpha(pal::kHighlight, 0.35f));
    canvas.fill(canvas.mask(rt::Path::circle(p.x - r * 0.35f, p.y - r * 0.35f, r * 0.4f)).times(within),
                rt::withAlpha(pal::kFlameWhite, 0.8f));
  }
}

// A positive look moves pupil and glint right, the white staying put.
void eye(rt::Canvas& canvas, rt::Point c, float r, float look) {
  canvas.fill(rt::Path::ellipse(c.x, c.y, r, r * 1.15f), pal::kHighlight);
  canvas.fill(rt::Path::ellipse(c.x + look, c.y + r * 0.15f, r * 0.62f, r * 0.78f), pal::kOutline);
  canvas.fill(rt::Path::circle(c.x + look - r * 0.25f, c.y - r * 0.3f, r * 0.26f), pal::kFlameWhite);
}

}  // namespace jelly
