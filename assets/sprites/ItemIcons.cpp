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
// | spr_Bomerang    | 40 x 40 | (20, 20) | 0 a boomerang of pale wood, banded red              | whole image   |
// | spr_FuelTank    | 36 x 42 | (18, 21) | 0 a red fuel canister                                | whole image   |
// | spr_CryzstalBomb| 36 x 36 | (14, 27) | 0 a stone bomb studded with salt crystals, fuse lit  | whole image   |
// | spr_Pistol      | 42 x 32 | (21, 16) | 0 a pistol, barrel to the right                      | whole image   |
// | spr_RubberHammer| 44 x 44 | (22, 22) | 0 a mallet with a red rubber head                    | whole image   |
// | spr_SpearW      | 64 x 16 | (19.9, 8)| 0 a spear lying flat, point to the right             | whole image   |
// | spr_Bow_PU      | 40 x 40 | (20, 26) | 0 a short bow and its string                         | whole image   |
// | spr_Arrow_PU    | 40 x 40 | (20, 26) | 0 an arrow, laid across the bow                      | whole image   |
// | spr_MadStaff    | 40 x 40 | (20, 22) | 0 a crooked staff holding a violet orb               | whole image   |
//
// The paw is drawn mirrored for the right hand, so it leans: mirrored it is plainly the other paw. In the bag
// the paw is drawn at 0.8, the hammer at 0.8, the spear at 0.7 turned 45 degrees; the bag also draws the bomb,
// the spear, the bow and arrow and the staff a few pixels off the slot's point, which their origins undo, so
// every icon sits in the middle of its slot.
#include <algorithm>
#include <cmath>
#include <utility>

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

// ---- The other things the bag holds, each on a grid of its own size ----

const rt::Paint kWood = rt::Paint::pattern([](float x, float y) {
  const float grain = 0.5f + 0.5f * std::sin((x + y) * 0.9f + 3 * rt::noise(x, y, 5, 0x3D0));
  return rt::mix(pal::kSandstone, pal::kSandstoneDark, 0.2f + 0.45f * grain);
});

void fillLit(rt::Canvas& canvas, const rt::Path& shape, const rt::Paint& paint, const rt::Light& light = kSoftLight) {
  const rt::Coverage m = canvas.mask(shape);
  canvas.fill(m, paint);
  canvas.shade(m, light);
}

// A boomerang of pale wood, red bands near its tips.
void boomerang(rt::Canvas& canvas, const Place& at) {
  const rt::Path arms = at(shapes::stroke({{32, 9}, {23, 12}, {15, 16}, {11, 24}, {10, 32}}, 7));
  const rt::Coverage m = canvas.mask(arms);
  canvas.fill(m, kWood);
  for (const rt::Point band : {rt::Point{27.5f, 10.5f}, {10.3f, 28}})
    canvas.fill(canvas.mask(at(rt::Path::circle(band.x, band.y, 2.6f))).times(m), pal::kClothRed);
  canvas.shade(m, kSoftLight);
}

// A red fuel canister: its handle, its spout, the cross pressed into its side.
void fuelTank(rt::Canvas& canvas, const Place& at) {
  const rt::Paint red = rt::Paint::linear(at({8, 10}), rt::mix(pal::kClothRed, pal::kTorchOrange, 0.15f), at({30, 36}),
                                          rt::mix(pal::kBlood, pal::kShadow, 0.3f));
  fillLit(canvas, at(rt::Path::polygon({{23, 7}, {27, 4}, {30, 7}, {27, 11}})), rt::Paint(pal::kStoneLight),
          kMetalLight);
  const rt::Coverage body = canvas.mask(at(rt::Path::roundRect(7, 9, 22, 28, 3)));
  canvas.fill(body, red);
  canvas.fill(shapes::without(canvas.mask(at(rt::Path::roundRect(9, 5, 11, 8, 2.5f))),
                              canvas.mask(at(rt::Path::roundRect(11.5f, 7.5f, 6, 3.5f, 1.5f)))),
              red);
  for (const auto& [a, b] :
       {std::pair{rt::Point{10, 15}, rt::Point{26, 33}}, std::pair{rt::Point{26, 15}, rt::Point{10, 33}}})
    canvas.fill(at(rt::Path::line(a, b, 1.6f)), rt::withAlpha(pal::kHighlight, 0.3f));
  canvas.shade(body, kMetalLight);
  canvas.highlight(body, at({11, 13}), at(2.5f), 0.6f);
}

// A bomb of dark stone studded with salt crystals, its fuse alight.
void crystalBomb(rt::Canvas& canvas, const Place& at) {
  canvas.fill(at(shapes::stroke({{25, 11}, {28, 7}, {31, 6}}, 1.6f)), pal::kLeather);
  canvas.fill(at(shapes::flame({31.5f, 7}, 7, 2.2f, 0.5f)),
              rt::Paint::linear(at({0, 7}), pal::kFlameWhite, at({0, 0}), pal::kTorchOrange));
  const rt::Coverage ball = canvas.mask(at(rt::Path::circle(18, 20, 10.5f)));
  canvas.fill(ball, rt::Paint::radial(at({15, 16}), at(14), pal::kStoneLight, pal::kStoneDeep));
  canvas.shade(ball, kMetalLight);
  for (const rt::Point c : {rt::Point{13, 17}, {21, 14}, {18, 24}, {24.5f, 21}, {11.5f, 24}}) {
    const rt::Path gem =
        rt::Path::polygon({{c.x, c.y - 2.6f}, {c.x + 2.2f, c.y}, {c.x, c.y + 2.6f}, {c.x - 2.2f, c.y}});
    canvas.fill(at(gem),
                rt::Paint::linear(at({c.x - 2, c.y - 2}), pal::kHighlight, at({c.x + 2, c.y + 2}), pal::kBoneShade));
  }
  canvas.fill(at(rt::Path::roundRect(22, 9, 6, 4, 1)).rotated(-35, at({25, 11})), pal::kStone);
}

// A pistol, seen from its side: a metal barrel on a wooden stock.
void pistol(rt::Canvas& canvas, const Place& at) {
  fillLit(canvas, at(rt::Path::polygon({{12, 9}, {20, 9}, {19, 15}, {13, 26}, {6, 25}, {9, 15}})), kWood);
  fillLit(canvas, at(rt::Path::roundRect(12, 7, 25, 5.5f, 1.5f)),
          rt::Paint::linear(at({0, 7}), pal::kStoneGlint, at({0, 13}), pal::kStoneDark), kMetalLight);
  canvas.fill(at(rt::Path::rect(35, 7.5f, 2, 4.5f)), pal::kStoneDeep);  // the muzzle
  canvas.fill(at(shapes::stroke({{15, 13}, {16, 18}, {21, 18}, {21, 13}}, 1.4f)), pal::kStoneDark);
  canvas.fill(at(rt::Path::polygon({{11, 8}, {12.5f, 4}, {14.5f, 4.5f}, {14, 8}})), pal::kStone);  // the hammer
}

// A mallet with a head of red rubber on a wooden handle.
void rubberHammer(rt::Canvas& canvas, const Place& at) {
  fillLit(canvas, at(rt::Path::line({10, 35}, {27, 18}, 4.5f)), kWood);
  const rt::Point head{29, 15};
  fillLit(canvas, at(rt::Path::roundRect(head.x - 6, head.y - 12, 12, 24, 5).rotated(45, head)),
          rt::Paint::linear(at({20, 6}), rt::mix(pal::kClothRed, pal::kTorchOrange, 0.2f), at({38, 26}), pal::kBlood));
  canvas.fill(at(rt::Path::roundRect(head.x - 6.5f, head.y - 2, 13, 4, 1.5f).rotated(45, head)), pal::kStoneDark);
}

// A spear lying flat, point to the right: a wooden shaft, a leaf-shaped head of flint bound with leather.
void spear(rt::Canvas& canvas, const Place& at) {
  fillLit(canvas, at(rt::Path::roundRect(2, 6.5f, 48, 3, 1.5f)), kWood);
  fillLit(canvas, at(rt::Path::polygon({{47, 8}, {53, 3}, {63, 8}, {53, 13}})),
          rt::Paint::linear(at({47, 3}), pal::kStoneGlint, at({63, 13}), pal::kStone), kMetalLight);
  canvas.fill(at(rt::Path::roundRect(44, 5.5f, 5, 5, 1.5f)), pal::kLeather);
}

// A short bow, bent wood with its string.
void bow(rt::Canvas& canvas, const Place& at) {
  canvas.fill(at(rt::Path::line({13, 5}, {13, 35}, 1)), rt::withAlpha(pal::kBone, 0.95f));
  fillLit(canvas, at(shapes::stroke(shapes::arc({7, 20}, 16, 15.5f, -75, 75, 16), 4)), kWood);
  for (const float y : {18.0f, 22.0f}) canvas.fill(at(rt::Path::line({22.2f, y}, {23.6f, y}, 1.8f)), pal::kLeather);
}

// An arrow across the bow: a flint head, red and white feathers.
void arrow(rt::Canvas& canvas, const Place& at) {
  canvas.fill(at(rt::Path::line({8, 32}, {31, 9}, 1.8f)), pal::kSandstone);
  fillLit(canvas, at(rt::Path::polygon({{29, 8}, {35, 5}, {32, 11}})), rt::Paint(pal::kStoneLight), kMetalLight);
  canvas.fill(at(rt::Path::polygon({{8, 32}, {6, 28}, {11, 29}})), pal::kClothWhite);
  canvas.fill(at(rt::Path::polygon({{8, 32}, {12, 34}, {11, 29}})), pal::kClothRed);
}

// A crooked staff holding a violet orb that will not keep still.
void madStaff(rt::Canvas& canvas, const Place& at) {
  fillLit(canvas, at(shapes::stroke({{9, 37}, {15, 27}, {18, 20}, {23, 14}}, 3.4f)), kWood);
  fillLit(canvas, at(shapes::stroke({{23, 14}, {22, 8}, {26, 5}, {30, 7}, {30.5f, 12}}, 2.4f)), kWood);
  const rt::Point orb{27, 11};
  canvas.softShadow(at(rt::Path::circle(orb.x, orb.y, 5)), 2, rt::withAlpha(pal::kDuskGlow, 0.6f));
  const rt::Coverage m = canvas.mask(at(rt::Path::circle(orb.x, orb.y, 4)));
  canvas.fill(m, rt::Paint::radial(at({orb.x - 1, orb.y - 1}), at(5), rt::mix(pal::kDuskGlow, pal::kFlameWhite, 0.4f),
                                   rt::mix(pal::kDuskHigh, pal::kDuskLow, 0.4f)));
  canvas.highlight(m, at({orb.x - 1.5f, orb.y - 1.5f}), at(1.6f), 0.9f);
}

// The icons float in their slots; the pickups lie on the floor under a soft shadow. An icon's origin is its
// middle, moved by what the bag adds to the slot's point when it draws it, so that each lands in the middle
// of its slot.
struct Item {
  const char* name;
  int width, height;
  void (*paint)(rt::Canvas&, const Place&);
  Place place;
  rt::Point origin;
  bool onTheFloor = false;
  float shadowWidth = 0;  // half the shadow's width
};

// The spear is drawn at 0.7, turned 45 degrees, 6 px left of and 6 px below the slot's point: its middle then
// lies on the slot's point when its origin is 12 px behind its middle along its length (6 * sqrt(2) / 0.7).
constexpr float kSpearBehind = 12.1f;

const Item kItems[] = {
    {"spr_Lighter", 36, 44, lighter, {{16, 20}, {18, 22}, 1.15f}, {18, 22}},
    {"spr_WoodSword_I", 44, 44, woodSword, {{22, 22}, {22, 22}, 1}, {22, 22}},
    {"spr_PU_Zippo", 28, 34, lighter, {{16, 20}, {14, 16}, 0.8f}, {14, 17}, true, 8},
    {"spr_Sword1", 40, 40, woodSword, {{22, 22}, {20, 19}, 0.85f}, {20, 20}, true, 14},
    {"spr_Bomerang", 40, 40, boomerang, {{21, 20}, {20, 20}, 1.05f}, {20, 20}},
    {"spr_FuelTank", 36, 42, fuelTank, {{18, 21}, {18, 21}, 1}, {18, 21}},
    {"spr_CryzstalBomb", 36, 36, crystalBomb, {{19, 19}, {18, 18}, 1}, {18 - 4, 18 + 9}},
    {"spr_Pistol", 42, 32, pistol, {{21, 15}, {21, 16}, 1}, {21, 16}},
    {"spr_RubberHammer", 44, 44, rubberHammer, {{21, 23}, {22, 22}, 1.05f}, {22, 22}},
    {"spr_SpearW", 64, 16, spear, {{32, 8}, {32, 8}, 1}, {32 - kSpearBehind, 8}},
    {"spr_Bow_PU", 40, 40, bow, {{17, 20}, {20, 20}, 1}, {20, 20 + 6}},
    {"spr_Arrow_PU", 40, 40, arrow, {{20, 20}, {20, 20}, 1}, {20, 20 + 6}},
    {"spr_MadStaff", 40, 40, madStaff, {{20, 21}, {20, 20}, 1}, {20, 20 + 2}},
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
      rt::Sprite s = rt::wholeSprite(item.name, item.width, item.height, item.origin.x, item.origin.y, 1,
                                     [&item](rt::Image& image, int) { paintItem(image, item); });
      if (item.onTheFloor)  // the item itself, where Zudoz's touch takes it
        s.boxLeft = 3, s.boxTop = 3, s.boxRight = item.width - 3, s.boxBottom = item.height - 3;
      rt::Sprites::add(std::move(s));
    }
  }
} registerItemIcons;

}  // namespace
