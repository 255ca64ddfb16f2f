// What a hand can hold: the icons the HUD's hand slots and the bag's slots show, and the lighter and the sword
// as they lie on the floor to be found.
//
// | sprite          | size    | origin   | sub-images                                         | collision box |
// |-----------------|---------|----------|----------------------------------------------------|---------------|
// | spr_LeftPaw     | 44 x 44 | (22, 22) | 0 Zudoz's bare left forepaw, soles up: the empty hand | whole image   |
// | spr_Lighter     | 36 x 44 | (18, 22) | 0 the lighter, lid open, a small flame on its wick  | whole image   |
// | spr_WoodSword_I | 44 x 44 | (22, 22) | 0 the wooden sword, point up to the right           | whole image   |
// | spr_PU_Zippo    | 28 x 34 | (14, 17) | 0 the lighter found on the floor, its shadow under it | (3, 3) - (25, 31) |
// | spr_Sword1      | 40 x 40 | (20, 20) | 0 the wooden sword found on the floor                | (3, 3) - (37, 37) |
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
using shapes::Place;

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

// ---- The lighter: a flip-top of brushed metal, lid open, a flame on the wick (drawn on a 32 x 40 grid) ----

void lighter(rt::Canvas& canvas, const Place& at) {
  const rt::Paint brushed = rt::Paint::pattern([at](float x, float y) {
    const float band = 0.5f + 0.5f * std::sin((x - at.at.x + at(10)) * 0.45f / at.scale);
    const float grain = 0.12f * (rt::noise(x * 4, y * 0.3f, 3, 0x21B0) - 0.5f);
    return rt::ramp({pal::kStoneDark, pal::kStoneLight, pal::kStoneGlint}, std::clamp(band * 0.8f + grain, 0.0f, 1.0f));
  });
  // The lid swung open to the right on its hinge.
  const rt::Coverage lid = canvas.mask(at(rt::Path::roundRect(20, 8, 9, 12, 2).rotated(-20, {21, 20})));
  canvas.fill(lid, brushed);
  canvas.shade(lid, kMetalLight);
  const rt::Coverage body = canvas.mask(at(rt::Path::roundRect(6, 19, 19, 19, 3)));
  canvas.fill(body, brushed);
  canvas.shade(body, kMetalLight);
  canvas.fill(at(rt::Path::rect(6, 21.5f, 19, 1.2f)), rt::withAlpha(pal::kStoneDeep, 0.7f));  // the lid's seam
  // The chimney, its holes, and the flame above it.
  const rt::Coverage chimney = canvas.mask(at(rt::Path::rect(9, 12, 10, 8)));
  canvas.fill(chimney, rt::Paint::linear(at({9, 0}), pal::kStoneGlint, at({19, 0}), pal::kStone));
  for (float x : {11.0f, 14.0f, 17.0f}) canvas.fill(at(rt::Path::circle(x, 15, 0.9f)), pal::kStoneDeep);
  canvas.fill(at(shapes::flame({14, 13}, 12, 4, -1)),
              rt::Paint::linear(at({0, 13}), pal::kEmber, at({0, 1}), pal::kTorchOrange));
  canvas.fill(at(shapes::flame({14, 13}, 7, 2.2f, -0.5f)),
              rt::Paint::linear(at({0, 13}), pal::kFlameWhite, at({0, 6}), pal::kFlameYellow));
  canvas.highlight(body, at({10.5f, 25}), at(3), 0.6f);
}

// ---- The wooden sword: pale ash, a dark guard, a grip wound in leather (drawn on a 44 x 44 grid) ----

void woodSword(rt::Canvas& canvas, const Place& at) {
  const rt::Point hilt{13, 31};  // where the guard crosses the blade
  constexpr float kAngle = 45;   // up to the right
  const auto placed = [&](const rt::Path& p) { return at(p.rotated(kAngle, hilt)); };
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
  canvas.fill(guard,
              rt::Paint::linear(at({0, hilt.y - 7}), pal::kSandstoneDark, at({0, hilt.y + 7}), pal::kSandstoneDeep));
  canvas.shade(guard, kSoftLight);
  const rt::Point pommel = at({hilt.x - 11.5f * 0.7071f, hilt.y + 11.5f * 0.7071f});
  const rt::Coverage knob = canvas.mask(rt::Path::circle(pommel.x, pommel.y, at(2.6f)));
  canvas.fill(knob, pal::kSandstoneDark);
  canvas.highlight(knob, {pommel.x - 0.8f, pommel.y - 0.8f}, at(1.4f), 0.6f);
}

// The icons float in their slots; the pickups lie on the floor under a soft shadow.
struct Item {
  const char* name;
  int width, height;
  void (*paint)(rt::Canvas&, const Place&);
  Place place;
  bool onTheFloor;
  float shadowWidth;  // half the shadow's width
};
const Item kItems[] = {
    {"spr_Lighter", 36, 44, lighter, {{16, 20}, {18, 22}, 1.15f}, false, 0},
    {"spr_WoodSword_I", 44, 44, woodSword, {{22, 22}, {22, 22}, 1}, false, 0},
    {"spr_PU_Zippo", 28, 34, lighter, {{16, 20}, {14, 16}, 0.8f}, true, 8},
    {"spr_Sword1", 40, 40, woodSword, {{22, 22}, {20, 19}, 0.85f}, true, 14},
};

void paintItem(rt::Image& image, const Item& item) {
  rt::Canvas canvas(image);
  item.paint(canvas, item.place);
  canvas.outline(1, pal::kOutline);
  if (item.onTheFloor)
    canvas.softShadow(rt::Path::ellipse(item.width / 2.0f + 1, item.height - 3.5f, item.shadowWidth, 2), 1.2f,
                      rt::withAlpha(pal::kShadow, 0.4f), rt::Canvas::Layer::Behind);
}

const struct RegisterItemIcons {
  RegisterItemIcons() {
    rt::Sprites::add(rt::wholeSprite("spr_LeftPaw", 44, 44, 22, 22, 1, paintLeftPaw));
    for (const Item& item : kItems) {
      rt::Sprite s = rt::wholeSprite(item.name, item.width, item.height, item.width / 2.0, item.height / 2.0, 1,
                                     [&item](rt::Image& image, int) { paintItem(image, item); });
      if (item.onTheFloor)  // the item itself, where Zudoz's touch takes it
        s.boxLeft = 3, s.boxTop = 3, s.boxRight = item.width - 3, s.boxBottom = item.height - 3;
      rt::Sprites::add(std::move(s));
    }
  }
} registerItemIcons;

}  // namespace
