// The bag's backdrop: the open bag's leather flap over the top of the view, under the bag's tabs, slots, signs
// and numbers.
//
// | sprite   | size      | origin | sub-images                                                  | collision box |
// |----------|-----------|--------|-------------------------------------------------------------|---------------|
// | spr_Menu | 800 x 480 | (0, 0) | 0 a dark leather flap from the top down to y 290, clear below | whole image   |
//
// It is drawn at the view's corner. The flap holds everything the bag writes (in white) and draws: the level
// and its label, the medicine and the garden key at the upper left, the slots and the character's signs in
// the middle, the three tabs down the right edge in a spine of their own, the map page buttons along its hem.
// Below the hem it is clear, so Zudoz, who stands 85 px lower on the screen while the weapons are open, and
// whatever comes at him stay in sight. The leather is dark enough everywhere for white text.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 800, kHeight = 480;
constexpr float kHem = 290;         // where the flap ends, on average
constexpr float kSpine = 724;       // where the tabs' spine starts
constexpr float kShadowDepth = 14;  // how far the flap's shadow falls on the view under it

// Panels pressed into the leather: the level, the medicine and the garden key at the upper left; the slots
// and the character's signs in the middle.
struct Panel {
  float x, y, w, h;
  bool holds(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
constexpr Panel kPanels[] = {{12, 12, 196, 120}, {300, 12, 416, 226}};
constexpr float kPanelDark = 0.35f;  // how much darker the leather lies in a panel

// The hem dips a little between the stitches that gather it.
float hemAt(float x) { return kHem - 4 * std::abs(std::sin(x * story::kPi / 100)); }

void paintLeather(rt::Image& image) {
  const story::Field mottle(kWidth, static_cast<int>(kHem) + 4, 6,
                            [](float x, float y) { return rt::fractalNoise(x, y, 48, 3, 0xBA6); });
  const story::Rgb light = story::rgb(rt::mix(pal::kLeather, pal::kShadow, 0.45f));
  const story::Rgb dark = story::rgb(rt::mix(pal::kLeather, pal::kOutline, 0.75f));
  const story::Rgb spine = story::rgb(rt::mix(pal::kLeather, pal::kOutline, 0.55f));
  const story::Rgb shadow = story::rgb(pal::kOutline);
  // What each column keeps all the way down: where its hem is, how far it is from the middle, the spine.
  std::vector<float> hem(kWidth), aside(kWidth), spined(kWidth);
  for (int x = 0; x < kWidth; ++x) {
    const float fx = static_cast<float>(x) + 0.5f;
    hem[x] = hemAt(fx);
    aside[x] = 0.2f * std::abs(fx - 400) / 400;
    spined[x] = story::smooth(kSpine - 2, kSpine + 2, fx);
  }
  const int bottom = static_cast<int>(kHem + kShadowDepth) + 1;
  for (int y = 0; y < bottom; ++y) {
    const float fy = static_cast<float>(y) + 0.5f, down = 0.25f * fy / kHem;
    for (int x = 0; x < kWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      rt::Argb& p = image.at(x, y);
      if (fy > hem[x] - 0.5f) {  // the flap's shadow on the view under it, and the hem's anti-aliased edge
        if (fy > hem[x] + kShadowDepth) continue;
        const float cover = std::clamp(hem[x] + 0.5f - fy, 0.0f, 1.0f);
        const float fall = 0.5f * (1 - story::smooth(hem[x], hem[x] + kShadowDepth, fy));
        p = story::covered(story::argb(story::lerp(shadow, dark, cover)), std::max(cover, fall));
        continue;
      }
      // Lighter toward the top-left, darker toward the hem and the edges; grain in the hide.
      const float t = 0.55f * mottle.at(fx, fy) + down + aside[x] + 0.08f * (story::grain(fx, fy, 0x1EA) - 0.5f);
      story::Rgb c = story::lerp(light, dark, std::min(t, 1.0f));
      if (spined[x] > 0) c = story::lerp(c, spine, spined[x]);
      for (const Panel& panel : kPanels)
        if (panel.holds(fx, fy)) c = story::lerp(c, shadow, kPanelDark);
      p = story::argb(c);
    }
  }
}

// A stitched seam along a path.
void seam(rt::Canvas& canvas, const std::vector<rt::Point>& along, float stitch, float gap) {
  rt::Path stitches;
  for (size_t i = 1; i < along.size(); ++i) {
    const rt::Point a = along[i - 1], b = along[i];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    for (float d = 0; d + stitch <= length; d += stitch + gap) {
      const float t0 = d / length, t1 = (d + stitch) / length;
      stitches.add(rt::Path::line({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                                  {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, 1.4f));
    }
  }
  canvas.fill(stitches, rt::withAlpha(pal::kSandstone, 0.7f));
}

// A panel's rim: dark along the top and left, catching the light along the bottom and right; a rivet at each
// corner.
void panelRim(rt::Canvas& canvas, const Panel& panel) {
  const float x = panel.x, y = panel.y, w = panel.w, h = panel.h;
  canvas.fill(shapes::stroke({{x + 1, y + h - 2}, {x + 1, y + 1}, {x + w - 2, y + 1}}, 2),
              rt::withAlpha(pal::kOutline, 0.8f));
  canvas.fill(shapes::stroke({{x + w - 1, y + 2}, {x + w - 1, y + h - 1}, {x + 2, y + h - 1}}, 2),
              rt::withAlpha(rt::mix(pal::kLeather, pal::kSandstone, 0.5f), 0.8f));
  for (const rt::Point rivet :
       {rt::Point{x + 7, y + 7}, {x + w - 7, y + 7}, {x + 7, y + h - 7}, {x + w - 7, y + h - 7}}) {
    const rt::Coverage r = canvas.mask(rt::Path::circle(rivet.x, rivet.y, 2.6f));
    canvas.fill(
        r, rt::Paint::linear({rivet.x - 2, rivet.y - 2}, pal::kFlameYellow, {rivet.x + 2, rivet.y + 2}, pal::kRust));
    canvas.highlight(r, {rivet.x - 1, rivet.y - 1}, 1.2f, 0.7f);
  }
}

void paintMenu(rt::Image& image, int) {
  paintLeather(image);
  rt::Canvas canvas(image);
  for (const Panel& panel : kPanels) panelRim(canvas, panel);
  std::vector<rt::Point> hem;
  for (float x = 0; x <= kWidth; x += 10) hem.push_back({x, hemAt(x) - 9});
  seam(canvas, hem, 5, 4);
  seam(canvas, {{8, 8}, {kWidth - 8.0f, 8}}, 5, 4);
  seam(canvas, {{kSpine - 5, 14}, {kSpine - 5, kHem - 16}}, 5, 4);
  seam(canvas, {{8, 14}, {8, kHem - 16}}, 5, 4);
  seam(canvas, {{kWidth - 8.0f, 14}, {kWidth - 8.0f, kHem - 16}}, 5, 4);
}

const struct RegisterBag {
  RegisterBag() { rt::Sprites::add(rt::wholeSprite("spr_Menu", kWidth, kHeight, 0, 0, 1, paintMenu)); }
} registerBag;

}  // namespace
