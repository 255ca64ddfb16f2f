// The icons of what a hand can hold, as the HUD's hand slots and the bag's slots show them.
//
// | sprite          | size    | origin   | sub-images                                         | collision box |
// |-----------------|---------|----------|----------------------------------------------------|---------------|
// | spr_LeftPaw     | 44 x 44 | (22, 22) | 0 Zudoz's bare left forepaw, soles up: the empty hand | whole image   |
// | spr_Lighter     | 36 x 44 | (18, 22) | 0 the lighter, lid open, a small flame on its wick  | whole image   |
// | spr_WoodSword_I | 44 x 44 | (22, 22) | 0 the wooden sword, point up to the right           | whole image   |
//
// The paw is drawn mirrored for the right hand, so it leans: mirrored it is plainly the other paw. In the bag
// the paw is drawn at 0.8.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

const rt::Light kSoftLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};
const rt::Light kMetalLight{pal::kHighlight, pal::kShadow, 0.5f, 2, 0.5f};

// ---- The bare paw: held up, its soles to us: four toe pads and the big pad below them ----

void paintLeftPaw(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const story::Coat& coat = story::kZudoz;
  const rt::Argb low = rt::mix(coat.coat, pal::kEarthDark, 0.6f);
  const rt::Argb sole = rt::mix(pal::kShadow, pal::kBlood, 0.35f);
  const rt::Point palm{22, 24};
  constexpr float kLean = 16;  // degrees: the paw tipped toward the upper left
  const auto placed = [&](const rt::Path& p) { return p.rotated(kLean, palm); };
  struct Toe {
    float dx, dy, r;
  };
  constexpr Toe kToes[] = {{-11, -6, 4.6f}, {-4, -12.5f, 4.9f}, {4, -12.5f, 4.9f}, {11, -6, 4.6f}};
  // The furry paw itself: the wrist, the round of the foot and a bump of fur behind each toe.
  rt::Path paw = rt::Path::roundRect(palm.x - 8.5f, palm.y + 4, 17, 16, 7);
  paw.add(rt::Path::ellipse(palm.x, palm.y + 1, 13, 10.5f));
  for (const Toe& t : kToes) paw.add(rt::Path::circle(palm.x + t.dx, palm.y + t.dy, t.r + 1.6f));
  const rt::Coverage fur = canvas.mask(placed(paw));
  canvas.fill(fur, rt::Paint::linear({0, 8}, rt::mix(coat.coat, coat.cream, 0.15f), {0, 42}, low));
  canvas.shade(fur, kSoftLight);
  // The soles: dark, a little shiny.
  const rt::Path big = rt::Path::polygon({{palm.x - 8, palm.y + 4},
                                          {palm.x - 4, palm.y - 3},
                                          {palm.x + 4, palm.y - 3},
                                          {palm.x + 8, palm.y + 4},
                                          {palm.x + 4, palm.y + 8.5f},
                                          {palm.x, palm.y + 7},
                                          {palm.x - 4, palm.y + 8.5f}});
  rt::Path pads = big;
  for (const Toe& t : kToes) pads.add(rt::Path::ellipse(palm.x + t.dx, palm.y + t.dy, t.r * 0.78f, t.r * 0.92f));
  const rt::Coverage soles = canvas.mask(placed(pads));
  canvas.fill(soles, rt::Paint::linear({0, 10}, rt::mix(sole, pal::kRust, 0.3f), {0, 34}, sole));
  canvas.shade(soles, {pal::kHighlight, pal::kOutline, 0.35f});
  canvas.highlight(soles, {palm.x - 6, palm.y - 14}, 4, 0.45f);
  canvas.highlight(fur, {palm.x - 10, palm.y - 2}, 5, 0.3f);
  canvas.outline(1, pal::kOutline);
}

// ---- The lighter: a flip-top of brushed metal, lid open, a flame on the wick ----

void paintLighter(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // Drawn on a 32 x 40 grid, then grown to fill the icon.
  const auto placed = [](const rt::Path& p) { return shapes::scaled(p.moved(2, 2), 1.15f, {18, 22}); };
  const rt::Paint brushed = rt::Paint::pattern([](float x, float y) {
    const float band = 0.5f + 0.5f * std::sin((x - 6) * 0.45f);
    const float grain = 0.12f * (rt::noise(x * 4, y * 0.3f, 3, 0x21B0) - 0.5f);
    return rt::ramp({pal::kStoneDark, pal::kStoneLight, pal::kStoneGlint}, std::clamp(band * 0.8f + grain, 0.0f, 1.0f));
  });
  // The lid swung open to the right on its hinge.
  const rt::Coverage lid = canvas.mask(placed(rt::Path::roundRect(20, 8, 9, 12, 2).rotated(-20, {21, 20})));
  canvas.fill(lid, brushed);
  canvas.shade(lid, kMetalLight);
  const rt::Coverage body = canvas.mask(placed(rt::Path::roundRect(6, 19, 19, 19, 3)));
  canvas.fill(body, brushed);
  canvas.shade(body, kMetalLight);
  canvas.fill(placed(rt::Path::rect(6, 21.5f, 19, 1.2f)), rt::withAlpha(pal::kStoneDeep, 0.7f));  // the lid's seam
  // The chimney, its holes, and the flame above it.
  const rt::Coverage chimney = canvas.mask(placed(rt::Path::rect(9, 12, 10, 8)));
  canvas.fill(chimney, rt::Paint::linear({9, 0}, pal::kStoneGlint, {19, 0}, pal::kStone));
  for (float x : {11.0f, 14.0f, 17.0f}) canvas.fill(placed(rt::Path::circle(x, 15, 0.9f)), pal::kStoneDeep);
  canvas.fill(placed(shapes::flame({14, 13}, 12, 4, -1)),
              rt::Paint::linear({0, 13}, pal::kEmber, {0, 1}, pal::kTorchOrange));
  canvas.fill(placed(shapes::flame({14, 13}, 7, 2.2f, -0.5f)),
              rt::Paint::linear({0, 13}, pal::kFlameWhite, {0, 6}, pal::kFlameYellow));
  canvas.highlight(body, {12, 27}, 3.5f, 0.6f);
  canvas.outline(1, pal::kOutline);
}

// ---- The wooden sword: pale ash, a dark guard, a grip wound in leather ----

void paintWoodSword(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Point hilt{13, 31};  // where the guard crosses the blade
  constexpr float kAngle = 45;   // up to the right
  const auto placed = [&](const rt::Path& p) { return p.rotated(kAngle, hilt); };
  const rt::Coverage blade = canvas.mask(placed(rt::Path::polygon({{hilt.x, hilt.y - 3},
                                                                   {hilt.x + 24, hilt.y - 3},
                                                                   {hilt.x + 30, hilt.y},
                                                                   {hilt.x + 24, hilt.y + 3},
                                                                   {hilt.x, hilt.y + 3}})));
  canvas.fill(blade, rt::Paint::pattern([](float x, float y) {
                const float grain = 0.5f + 0.5f * std::sin((x - y) * 1.3f + 3 * rt::noise(x, y, 6, 0xA54));
                return rt::mix(pal::kSandstoneLight, pal::kSandstone, 0.25f + 0.4f * grain);
              }));
  canvas.shade(blade, kSoftLight);
  canvas.fill(placed(rt::Path::line({hilt.x + 2, hilt.y}, {hilt.x + 26, hilt.y}, 0.9f)),
              rt::withAlpha(pal::kSandstoneDark, 0.7f));  // the ridge down its middle
  const rt::Coverage grip = canvas.mask(placed(rt::Path::roundRect(hilt.x - 10, hilt.y - 2, 10, 4, 1.5f)));
  canvas.fill(grip, pal::kLeather);
  for (float d = -8.5f; d < 0; d += 2.4f)
    canvas.fill(placed(rt::Path::line({hilt.x + d, hilt.y - 2}, {hilt.x + d + 1.2f, hilt.y + 2}, 0.7f)),
                rt::mix(pal::kLeather, pal::kOutline, 0.4f));
  const rt::Coverage guard = canvas.mask(placed(rt::Path::roundRect(hilt.x - 1.5f, hilt.y - 7, 3.5f, 14, 1.5f)));
  canvas.fill(guard, rt::Paint::linear({0, hilt.y - 7}, pal::kSandstoneDark, {0, hilt.y + 7}, pal::kSandstoneDeep));
  canvas.shade(guard, kSoftLight);
  const rt::Point pommel{hilt.x - 11.5f * 0.7071f, hilt.y + 11.5f * 0.7071f};
  const rt::Coverage knob = canvas.mask(rt::Path::circle(pommel.x, pommel.y, 2.6f));
  canvas.fill(knob, pal::kSandstoneDark);
  canvas.highlight(knob, {pommel.x - 0.8f, pommel.y - 0.8f}, 1.4f, 0.6f);
  canvas.outline(1, pal::kOutline);
}

const struct RegisterItemIcons {
  RegisterItemIcons() {
    rt::Sprites::add(rt::wholeSprite("spr_LeftPaw", 44, 44, 22, 22, 1, paintLeftPaw));
    rt::Sprites::add(rt::wholeSprite("spr_Lighter", 36, 44, 18, 22, 1, paintLighter));
    rt::Sprites::add(rt::wholeSprite("spr_WoodSword_I", 44, 44, 22, 22, 1, paintWoodSword));
  }
} registerItemIcons;

}  // namespace
