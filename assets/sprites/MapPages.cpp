// The maps: the eleven pages the bag shows, the map pieces that lie where they are found, and the buttons
// that open a page.
//
// | sprite          | size      | origin     | sub-images                                        | collision box     |
// |-----------------|-----------|------------|---------------------------------------------------|-------------------|
// | spr_MapBig_Site | 340 x 280 | (170, 140) | 0-10 the areas' pages (below)                     | whole image       |
// | spr_Map_Pickup  | 32 x 28   | (16, 14)   | 0 a rolled map tied with a plain cord             | (3, 3) - (29, 26) |
// | spr_Map_PU      | 32 x 28   | (16, 14)   | 0 the ribbon and seal that mark its area (tinted) | (3, 3) - (29, 26) |
// | spr_MapButton   | 48 x 48   | (24, 24)   | 0 a folded map on a medal                         | whole image       |
//
// Pages, by sub-image: 0 the desert and the deepest spot, 1 the primordial soup halls, 2 the cruel courtyard,
// 3 the old runaway, 4 the ruins of older, 5 the understone path, 6 the old gardenways, 7 the mistwoods,
// 8 the sunken cells, 9 the ivory halls, 10 a mountain nobody has named. Each is an old sheet of paper with the
// area drawn on it in ink and washes of colour, a compass rose in its corner; the page's title is written by
// the game above it, at (200, 80) of the screen, so the sheet starts below that line.
//
// A piece lying in a room is drawn as its rolled map, then, for the eight areas that have a colour, the ribbon
// and seal over it tinted in that colour: so they are painted in light grey. Pieces without a colour show the
// rolled map and its plain cord alone.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPageWidth = 340, kPageHeight = 280, kPages = 11;

// ---- The paper ----

void paintPaper(rt::Image& image, std::uint32_t seed) {
  const story::Field mottle(kPageWidth, kPageHeight, 6,
                            [seed](float x, float y) { return rt::fractalNoise(x, y, 40, 3, seed); });
  const story::Field tear(kPageWidth, kPageHeight, 3,
                          [seed](float x, float y) { return rt::noise(x, y, 9, seed + 1); });
  const story::Rgb fresh = story::rgb(pal::kSandLight), aged = story::rgb(pal::kSandMid);
  const story::Rgb burnt = story::rgb(pal::kSandstoneDark), scorch = story::rgb(pal::kSandstoneDeep);
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float edge = std::min({fx, fy, kPageWidth - fx, kPageHeight - fy}) - 6 * tear.at(fx, fy);
      if (edge <= 0) continue;
      story::Rgb c = story::lerp(fresh, aged, std::clamp(mottle.at(fx, fy) * 1.3f - 0.2f, 0.0f, 1.0f));
      c = story::lerp(c, burnt, 0.55f * (1 - story::smooth(0, 16, edge)));
      c = story::lerp(c, scorch, 0.8f * (1 - story::smooth(0, 3, edge)));
      image.at(x, y) = story::covered(story::argb(c), std::min(1.0f, edge));
    }
}

// ---- The map maker's hand: ink, washes and marks ----

const rt::Argb kInk = rt::mix(pal::kSandstoneDeep, pal::kOutline, 0.35f);

struct Map {
  rt::Canvas& canvas;
  std::uint32_t seed;

  // A region of irregular outline: a blob of radius `r` (stretched to `rx`, `ry`) whose rim wanders.
  rt::Path blob(rt::Point c, float rx, float ry, float wander = 0.25f) const {
    std::vector<rt::Point> pts;
    constexpr int kSteps = 40;
    for (int i = 0; i < kSteps; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / kSteps;
      const float r = 1 + wander * (rt::noise(std::cos(a) * 3 + c.x, std::sin(a) * 3 + c.y, 1.7f, seed) - 0.5f) * 2;
      pts.push_back({c.x + std::cos(a) * rx * r, c.y + std::sin(a) * ry * r});
    }
    return rt::Path::polygon(std::move(pts));
  }
  // A wash of colour over a region, its rim inked.
  void wash(const rt::Path& region, rt::Argb colour, float strength, float ink = 1.1f) const {
    canvas.fill(region, rt::withAlpha(colour, strength));
    if (ink > 0) canvas.fill(shapes::outlined(region, ink), rt::withAlpha(kInk, 0.75f));
  }
  void line(const std::vector<rt::Point>& along, float width, float strength = 0.85f) const {
    canvas.fill(shapes::stroke(along, width), rt::withAlpha(kInk, strength));
  }
  // A dashed path, the way to walk.
  void path(const std::vector<rt::Point>& along, rt::Argb colour = 0) const {
    rt::Path dashes;
    for (size_t i = 1; i < along.size(); ++i) {
      const rt::Point a = along[i - 1], b = along[i];
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      for (float d = 0; d + 4 <= length; d += 7)
        dashes.add(rt::Path::line({a.x + (b.x - a.x) * d / length, a.y + (b.y - a.y) * d / length},
                                  {a.x + (b.x - a.x) * (d + 4) / length, a.y + (b.y - a.y) * (d + 4) / length}, 1.6f));
    }
    canvas.fill(dashes, colour ? colour : rt::withAlpha(pal::kClothRed, 0.85f));
  }
  // A room of a plan: its walls in ink over a pale floor.
  void room(float x, float y, float w, float h, rt::Argb floor) const {
    canvas.fill(rt::Path::rect(x, y, w, h), rt::withAlpha(floor, 0.45f));
    canvas.fill(shapes::outlined(rt::Path::rect(x, y, w, h), 2), rt::withAlpha(kInk, 0.9f));
  }
  void tree(rt::Point c, float r, rt::Argb leaves = pal::kGrassGreen) const {
    canvas.fill(rt::Path::circle(c.x + 1, c.y + 1.5f, r), rt::withAlpha(pal::kGrassDark, 0.45f));
    canvas.fill(rt::Path::circle(c.x, c.y, r), rt::withAlpha(leaves, 0.8f));
    canvas.fill(shapes::outlined(rt::Path::circle(c.x, c.y, r), 0.9f), rt::withAlpha(kInk, 0.7f));
  }
  // A checkpoint fire: a little crimson flame.
  void fire(rt::Point c) const {
    canvas.fill(shapes::flame({c.x, c.y + 4}, 10, 3.6f, 0.5f), rt::withAlpha(pal::kClothRed, 0.95f));
    canvas.fill(shapes::flame({c.x, c.y + 4}, 5, 1.8f, 0.2f), pal::kFlameYellow);
  }
  void door(rt::Point c) const {
    const rt::Path arch = rt::Path::rect(c.x - 5, c.y - 3, 10, 9).add(rt::Path::circle(c.x, c.y - 3, 5));
    canvas.fill(arch, rt::withAlpha(pal::kLeather, 0.85f));
    canvas.fill(shapes::outlined(arch, 1.2f), kInk);
  }
  // A pit or a stair going down: rings narrowing into the dark.
  void pit(rt::Point c, float r) const {
    for (int i = 0; i < 3; ++i) {
      const float k = 1 - static_cast<float>(i) * 0.3f;
      canvas.fill(rt::Path::ellipse(c.x, c.y + static_cast<float>(i), r * k, r * k * 0.6f),
                  rt::withAlpha(pal::kShadow, 0.3f + 0.25f * static_cast<float>(i)));
    }
  }
  void cross(rt::Point c) const {
    canvas.fill(rt::Path::line({c.x - 5, c.y - 5}, {c.x + 5, c.y + 5}, 2.4f), pal::kClothRed);
    canvas.fill(rt::Path::line({c.x + 5, c.y - 5}, {c.x - 5, c.y + 5}, 2.4f), pal::kClothRed);
  }
  // Little arcs: dunes, waves, hills.
  void ripples(rt::Point c, float spread, int count, rt::Argb colour, float bend) const {
    rt::Dice dice(seed ^ static_cast<std::uint32_t>(c.x * 7 + c.y));
    for (int i = 0; i < count; ++i) {
      const rt::Point at{c.x + dice.range(-spread, spread), c.y + dice.range(-spread, spread) * 0.6f};
      canvas.fill(shapes::stroke(shapes::arc(at, 5, bend, 200, 340, 6), 1), colour);
    }
  }
  void compass(rt::Point c) const {
    for (int i = 0; i < 4; ++i) {
      const float a = static_cast<float>(i) * kPi / 2 - kPi / 2;
      const rt::Point tip{c.x + std::cos(a) * 13, c.y + std::sin(a) * 13};
      const rt::Point l{c.x + std::cos(a + kPi / 2) * 3, c.y + std::sin(a + kPi / 2) * 3};
      const rt::Point r{c.x + std::cos(a - kPi / 2) * 3, c.y + std::sin(a - kPi / 2) * 3};
      canvas.fill(rt::Path::polygon({c, l, tip}), rt::withAlpha(kInk, 0.9f));
      canvas.fill(rt::Path::polygon({c, tip, r}),
                  i == 0 ? rt::withAlpha(pal::kClothRed, 0.9f) : rt::withAlpha(pal::kSandDark, 0.9f));
    }
    canvas.fill(shapes::outlined(rt::Path::circle(c.x, c.y, 8), 0.8f), rt::withAlpha(kInk, 0.7f));
  }
};

const rt::Argb kSand = pal::kSandDark, kStoneWash = pal::kStoneLight,
               kWater = rt::mix(pal::kClothBlue, pal::kSlime, 0.35f);

// The desert basin: the start at its northern end, the climb and the outlook to the east, the stone path off to
// the north-east, the pit down to the deepest spot, the garden door in the west.
void pageDesert(const Map& m) {
  m.wash(m.blob({165, 140}, 138, 110, 0.1f), kSand, 0.25f, 0);
  m.wash(m.blob({150, 150}, 92, 62), pal::kSandMid, 0.5f);
  m.ripples({150, 155}, 60, 16, rt::withAlpha(pal::kSandShadow, 0.7f), 2);
  m.line({{258, 40}, {268, 70}, {262, 100}, {276, 130}, {270, 170}}, 2.4f);  // the cliffs of the climb
  for (float y = 46; y < 170; y += 9) m.line({{266 + 6 * std::sin(y), y}, {280 + 6 * std::sin(y), y + 4}}, 1, 0.6f);
  m.path({{155, 100}, {205, 95}, {245, 85}, {262, 62}, {292, 52}});
  m.path({{205, 95}, {245, 60}, {280, 32}, {318, 22}});
  m.pit({112, 200}, 12);
  m.path({{150, 150}, {125, 180}, {112, 196}});
  m.wash(m.blob({92, 240}, 38, 16), pal::kStoneDark, 0.45f);
  m.wash(m.blob({36, 150}, 22, 34), pal::kGrassGreen, 0.35f);
  m.door({46, 150});
  m.path({{60, 150}, {100, 145}, {150, 148}});
  m.fire({155, 100});
  m.fire({292, 52});
  m.compass({38, 36});
}

// The soup halls: rooms of stone off a long hall, slime pooled in some, the way in at the bottom.
void pageSoupHalls(const Map& m) {
  m.wash(m.blob({170, 140}, 138, 110, 0.1f), kStoneWash, 0.25f, 0);
  struct Room {
    float x, y, w, h;
    bool slime;
  };
  constexpr Room kRooms[] = {{140, 200, 60, 50, false}, {145, 120, 50, 70, true}, {60, 130, 60, 45, true},
                             {230, 125, 60, 40, false}, {70, 50, 70, 50, false},  {200, 40, 80, 60, true},
                             {245, 190, 45, 40, true}};
  for (const Room& r : kRooms) m.room(r.x, r.y, r.w, r.h, pal::kStoneGlint);
  m.line({{120, 152}, {145, 152}}, 6, 0.4f);
  m.line({{195, 145}, {230, 145}}, 6, 0.4f);
  m.line({{170, 120}, {170, 100}, {140, 80}}, 6, 0.4f);
  m.line({{195, 130}, {220, 100}}, 6, 0.4f);
  m.line({{200, 225}, {245, 210}}, 6, 0.4f);
  for (const Room& r : kRooms)
    if (r.slime) m.wash(m.blob({r.x + r.w / 2, r.y + r.h / 2}, r.w * 0.3f, r.h * 0.25f), pal::kSlime, 0.55f, 0.8f);
  m.pit({170, 240}, 9);
  m.fire({170, 215});
  m.path({{170, 235}, {170, 160}, {240, 70}});
  m.compass({300, 250});
}

// The cruel courtyard: a walled square with towers at its corners, a gate, a well, rows of spikes.
void pageCourtyard(const Map& m) {
  m.wash(rt::Path::rect(60, 50, 220, 180), kStoneWash, 0.35f, 0);
  m.canvas.fill(shapes::outlined(rt::Path::rect(60, 50, 220, 180), 5), rt::withAlpha(kInk, 0.9f));
  for (const rt::Point t : {rt::Point{60, 50}, {280, 50}, {60, 230}, {280, 230}}) {
    m.canvas.fill(rt::Path::rect(t.x - 12, t.y - 12, 24, 24), rt::withAlpha(pal::kStone, 0.9f));
    m.canvas.fill(shapes::outlined(rt::Path::rect(t.x - 12, t.y - 12, 24, 24), 1.5f), kInk);
  }
  m.canvas.fill(rt::Path::rect(155, 224, 30, 12), rt::withAlpha(pal::kSandLight, 1));  // the gate
  m.door({170, 232});
  m.wash(rt::Path::circle(170, 140, 14), kWater, 0.6f);
  m.canvas.fill(shapes::outlined(rt::Path::circle(170, 140, 18), 2), rt::withAlpha(kInk, 0.8f));
  for (float x = 84; x < 260; x += 12)
    for (const float y : {80.0f, 196.0f})
      m.canvas.fill(rt::Path::polygon({{x, y + 5}, {x + 4, y - 5}, {x + 8, y + 5}}), rt::withAlpha(kInk, 0.75f));
  m.room(140, 62, 60, 30, pal::kStoneLight);  // the keep
  m.cross({170, 77});
  m.path({{170, 226}, {170, 160}});
  m.compass({306, 250});
}

// The old runaway: a road winding across a ravine, bridged where it crosses the river.
void pageRunaway(const Map& m) {
  const auto riverAt = [](float x) { return 150 + 30 * std::sin(x / 45) + 10 * std::sin(x / 13); };
  const auto roadAt = [](float t) { return rt::Point{30 + 280 * t, 250 - 220 * t + 45 * std::sin(t * 9)}; };
  std::vector<rt::Point> river, road;
  for (float x = 10; x <= 330; x += 5) river.push_back({x, riverAt(x)});
  for (float t = 0; t <= 1.0001f; t += 0.02f) road.push_back(roadAt(t));
  m.canvas.fill(shapes::stroke(river, 14), rt::withAlpha(kWater, 0.55f));
  m.canvas.fill(shapes::stroke(river, 2), rt::withAlpha(pal::kSlimeDark, 0.6f));
  for (const float dy : {-14.0f, 14.0f}) {
    std::vector<rt::Point> bank;
    for (const rt::Point p : river) bank.push_back({p.x, p.y + dy});
    m.line(bank, 1.2f, 0.7f);
  }
  m.canvas.fill(shapes::stroke(road, 9), rt::withAlpha(kInk, 0.8f));
  m.canvas.fill(shapes::stroke(road, 6.5f), rt::withAlpha(pal::kSandMid, 1));
  // A bridge of planks wherever the road crosses the river, laid along the road.
  for (size_t i = 1; i < road.size(); ++i) {
    const rt::Point a = road[i - 1], b = road[i];
    if ((a.y - riverAt(a.x)) * (b.y - riverAt(b.x)) > 0) continue;
    const rt::Point c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float angle = -std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
    const rt::Path deck = rt::Path::rect(c.x - 20, c.y - 5.5f, 40, 11).rotated(angle, c);
    m.canvas.fill(deck, rt::withAlpha(pal::kLeather, 0.95f));
    for (float d = -18; d < 20; d += 4.5f)
      m.canvas.fill(rt::Path::line({c.x + d, c.y - 5.5f}, {c.x + d, c.y + 5.5f}, 0.8f).rotated(angle, c),
                    rt::withAlpha(kInk, 0.6f));
    m.canvas.fill(shapes::outlined(deck, 1), kInk);
  }
  for (const rt::Point t : {rt::Point{40, 60}, {62, 90}, {290, 230}, {260, 250}, {300, 110}}) m.tree(t, 7);
  m.fire(roadAt(0));
  m.compass({38, 36});
}

// The ruins of older: broken walls of houses round a plaza, fallen columns, rubble.
void pageRuins(const Map& m) {
  m.wash(m.blob({170, 140}, 138, 110, 0.1f), pal::kSandstone, 0.25f, 0);
  rt::Dice dice(0x0D1);
  for (int i = 0; i < 14; ++i) {
    const float x = dice.range(30, 290), y = dice.range(30, 230), w = dice.range(24, 46), h = dice.range(20, 36);
    if (std::hypot(x + w / 2 - 170, y + h / 2 - 140) < 55) continue;
    // Walls with gaps where they fell.
    m.line({{x, y + h * 0.6f}, {x, y}, {x + w * 0.7f, y}}, 2.2f);
    m.line({{x + w, y + h * 0.3f}, {x + w, y + h}, {x + w * 0.4f, y + h}}, 2.2f);
  }
  m.wash(rt::Path::circle(170, 140, 40), pal::kSandstoneLight, 0.6f);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    m.canvas.fill(rt::Path::circle(170 + std::cos(a) * 32, 140 + std::sin(a) * 32, 3.5f), rt::withAlpha(kInk, 0.8f));
  }
  for (int i = 0; i < 40; ++i)
    m.canvas.fill(rt::Path::circle(dice.range(20, 320), dice.range(20, 260), 1), rt::withAlpha(kInk, 0.5f));
  m.cross({170, 140});
  m.compass({300, 250});
}

// The understone path: caves in the dark rock, joined by tunnels, a pool in the deepest.
void pageUnderstone(const Map& m) {
  m.wash(m.blob({170, 140}, 138, 110, 0.1f), pal::kStoneDark, 0.45f, 0);
  const std::vector<rt::Point> caves = {{50, 220}, {105, 160}, {175, 190}, {215, 110}, {285, 70}, {130, 70}};
  m.canvas.fill(shapes::stroke({caves[0], caves[1], caves[2], caves[3], caves[4]}, 12),
                rt::withAlpha(pal::kSandMid, 0.85f));
  m.canvas.fill(shapes::stroke({caves[1], caves[5]}, 10), rt::withAlpha(pal::kSandMid, 0.85f));
  for (size_t i = 0; i < caves.size(); ++i)
    m.wash(m.blob(caves[i], 24 + static_cast<float>(i % 3) * 6, 18, 0.3f), pal::kSandMid, 0.95f);
  m.wash(m.blob({175, 192}, 12, 7), kWater, 0.7f);
  rt::Dice dice(0x5105);
  for (int i = 0; i < 30; ++i)
    m.canvas.fill(rt::Path::circle(dice.range(20, 320), dice.range(20, 260), 1.2f), rt::withAlpha(kInk, 0.55f));
  m.path({caves[0], caves[1], caves[2], caves[3], caves[4]});
  m.fire(caves[0]);
  m.compass({300, 250});
}

// The old gardenways: hedged paths round a pond, trees, the garden door at the bottom.
void pageGardens(const Map& m) {
  m.wash(m.blob({170, 140}, 138, 110, 0.1f), pal::kGrassGreen, 0.35f, 0);
  for (const float r : {90.0f, 50.0f})
    m.canvas.fill(shapes::outlined(rt::Path::circle(170, 135, r), 7), rt::withAlpha(pal::kSandLight, 0.95f));
  m.canvas.fill(rt::Path::line({170, 30}, {170, 255}, 7), rt::withAlpha(pal::kSandLight, 0.95f));
  m.canvas.fill(rt::Path::line({60, 135}, {280, 135}, 7), rt::withAlpha(pal::kSandLight, 0.95f));
  m.wash(m.blob({170, 135}, 22, 16), kWater, 0.7f);
  for (const rt::Point t : {rt::Point{110, 90},
                            {230, 90},
                            {110, 180},
                            {230, 180},
                            {40, 60},
                            {300, 60},
                            {40, 220},
                            {300, 215},
                            {75, 40},
                            {265, 245}})
    m.tree(t, 9);
  m.door({170, 252});
  m.path({{170, 245}, {170, 190}, {135, 170}});
  m.fire({200, 225});
  m.compass({38, 36});
}

// The mistwoods: woods thick with trees, mist lying over them, one path winding through.
void pageMistwoods(const Map& m) {
  rt::Dice dice(0x3157);
  for (int i = 0; i < 70; ++i) {
    const rt::Point t{dice.range(24, 316), dice.range(24, 256)};
    m.tree(t, dice.range(6, 11), rt::mix(pal::kGrassDark, pal::kMoss, dice.real()));
  }
  m.path({{20, 240}, {80, 200}, {110, 150}, {170, 130}, {220, 90}, {260, 70}, {320, 40}});
  for (const rt::Point c : {rt::Point{90, 90}, {220, 190}, {280, 120}, {140, 230}})
    m.canvas.softShadow(m.blob(c, 55, 22), 8, rt::withAlpha(pal::kClothWhite, 0.55f));
  m.compass({300, 250});
}

// The sunken cells: rows of cells down a corridor, the lower ones under water.
void pageSunkenCells(const Map& m) {
  m.wash(rt::Path::rect(60, 30, 220, 220), kStoneWash, 0.3f, 0);
  m.canvas.fill(rt::Path::rect(155, 30, 30, 220), rt::withAlpha(pal::kStoneLight, 0.4f));
  for (float y = 36; y < 240; y += 34)
    for (const float x : {70.0f, 190.0f}) m.room(x, y, 80, 28, pal::kStoneGlint);
  m.canvas.fill(rt::Path::rect(50, 150, 240, 110), rt::withAlpha(kWater, 0.45f));
  for (float y = 158; y < 255; y += 12) m.ripples({170, y}, 100, 5, rt::withAlpha(pal::kSlimeDark, 0.7f), 1.5f);
  m.door({170, 36});
  m.cross({110, 220});
  m.compass({38, 250});
}

// The ivory halls: a long hall between two rows of columns, side halls, the high seat at its head.
void pageIvoryHalls(const Map& m) {
  m.wash(rt::Path::rect(110, 30, 120, 225), pal::kBone, 0.7f);
  m.wash(rt::Path::rect(40, 110, 70, 70), pal::kBone, 0.55f);
  m.wash(rt::Path::rect(230, 110, 70, 70), pal::kBone, 0.55f);
  for (float y = 55; y < 245; y += 24)
    for (const float x : {132.0f, 208.0f}) {
      m.canvas.fill(rt::Path::circle(x, y, 4.5f), pal::kClothWhite);
      m.canvas.fill(shapes::outlined(rt::Path::circle(x, y, 4.5f), 1), kInk);
    }
  m.room(150, 36, 40, 22, pal::kFlameYellow);
  m.door({170, 252});
  m.path({{170, 245}, {170, 64}});
  m.compass({300, 250});
}

// The mountain without a name: ridges and peaks, a path up to a mark on the summit; much of the sheet empty.
void pageMountain(const Map& m) {
  struct Peak {
    float x, y, h;
  };
  for (const Peak& p :
       {Peak{170, 150, 95}, Peak{110, 190, 60}, Peak{235, 185, 65}, Peak{70, 215, 40}, Peak{280, 220, 45}}) {
    const rt::Path peak = rt::Path::polygon(
        {{p.x - p.h * 0.8f, p.y + p.h * 0.4f}, {p.x, p.y - p.h * 0.6f}, {p.x + p.h * 0.8f, p.y + p.h * 0.4f}});
    m.wash(peak, pal::kStoneLight, 0.5f, 1.4f);
    for (float t = 0.2f; t < 0.9f; t += 0.14f)  // shade hatching on the far side
      m.line({{p.x + 1, p.y - p.h * 0.6f + p.h * t}, {p.x + p.h * 0.6f * t, p.y - p.h * 0.6f + p.h * t}}, 0.8f, 0.55f);
    m.canvas.fill(
        rt::Path::polygon(
            {{p.x - p.h * 0.18f, p.y - p.h * 0.38f}, {p.x, p.y - p.h * 0.6f}, {p.x + p.h * 0.18f, p.y - p.h * 0.38f}}),
        rt::withAlpha(pal::kClothWhite, 0.9f));
  }
  m.path({{60, 262}, {120, 240}, {150, 200}, {190, 170}, {160, 130}, {172, 100}});
  m.cross({170, 88});
  m.compass({38, 36});
}

using Page = void (*)(const Map&);
constexpr Page kPages_[kPages] = {pageDesert,      pageSoupHalls,  pageCourtyard, pageRunaway,
                                  pageRuins,       pageUnderstone, pageGardens,   pageMistwoods,
                                  pageSunkenCells, pageIvoryHalls, pageMountain};

// The sheet every page is drawn on, with its shadow: painted once.
const rt::Image& sheet() {
  static const rt::Image paper = [] {
    rt::Image image(kPageWidth, kPageHeight);
    paintPaper(image, 0x3A9);
    rt::Canvas(image).dropShadow(3, 4, 3, rt::withAlpha(pal::kOutline, 0.5f));
    return image;
  }();
  return paper;
}

// The map is drawn straight onto the sheet; every page keeps its drawing 10 px or more inside the sheet's
// scorched rim.
void paintPage(rt::Image& image, int page) {
  image = sheet();
  rt::Canvas canvas(image);
  kPages_[page](Map{canvas, rt::hash(0x3A9, static_cast<std::uint32_t>(page))});
}

// ---- The map piece and its button ----

constexpr int kPieceWidth = 32, kPieceHeight = 28;
const rt::Point kRoll{16, 13};
constexpr float kRollTurn = 20;  // the roll lies tilted, up to the right

void paintMapPickup(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const auto placed = [](const rt::Path& p) { return p.rotated(kRollTurn, kRoll); };
  const rt::Coverage roll = canvas.mask(placed(rt::Path::roundRect(kRoll.x - 12, kRoll.y - 5, 24, 10, 4)));
  canvas.fill(roll, rt::Paint::linear({0, kRoll.y - 8}, pal::kSandLight, {0, kRoll.y + 8}, pal::kSandDark));
  canvas.shade(roll, {pal::kHighlight, pal::kShadow, 0.4f, 0, 0.5f});
  // The spiral of the paper at its near end.
  const rt::Point end = {kRoll.x - 11.3f, kRoll.y + 4.1f};
  canvas.fill(rt::Path::ellipse(end.x, end.y, 2.6f, 4.8f).rotated(kRollTurn, end), pal::kSandMid);
  canvas.fill(shapes::stroke(shapes::arc(end, 1.4f, 2.6f, 0, 300, 10), 0.8f), pal::kSandstoneDark);
  canvas.fill(placed(rt::Path::rect(kRoll.x - 1.2f, kRoll.y - 5.5f, 2.4f, 11)), pal::kLeather);  // the cord
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kRoll.x + 1, 24.5f, 11, 1.8f), 1, rt::withAlpha(pal::kShadow, 0.4f),
                    rt::Canvas::Layer::Behind);
}

// A broad ribbon round the roll over its cord, sealed, in light grey: the piece's tint colours them.
void paintMapMark(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const auto placed = [](const rt::Path& p) { return p.rotated(kRollTurn, kRoll); };
  const rt::Argb light = rt::mix(pal::kClothWhite, pal::kStoneGlint, 0.5f);
  const rt::Argb mid = rt::mix(pal::kBoneShade, pal::kStoneLight, 0.5f);
  const rt::Coverage band = canvas.mask(placed(rt::Path::rect(kRoll.x - 2.8f, kRoll.y - 5.8f, 5.6f, 11.6f)));
  canvas.fill(band, rt::Paint::linear({0, kRoll.y - 6}, light, {0, kRoll.y + 6}, mid));
  canvas.shade(band, {pal::kHighlight, pal::kStoneLight, 0.4f, 0, 0.5f});  // grey shading: the tint keeps it
  // The seal pressed on the knot.
  const rt::Coverage seal = canvas.mask(rt::Path::circle(kRoll.x + 0.5f, kRoll.y + 1, 2.6f));
  canvas.fill(seal, rt::Paint::linear({0, kRoll.y - 2}, light, {0, kRoll.y + 4}, mid));
  canvas.highlight(seal, {kRoll.x - 0.5f, kRoll.y}, 1.2f, 0.7f);
  canvas.outline(1, pal::kOutline);
}

void paintMapButton(rt::Image& image, int) {
  rt::Canvas canvas(image);
  shapes::medal(canvas, {24, 24}, 21);
  // A map folded in three, a red way and its end on it.
  const rt::Point panels[3][4] = {{{11, 15}, {19, 13}, {19, 33}, {11, 35}},
                                  {{19, 13}, {29, 16}, {29, 36}, {19, 33}},
                                  {{29, 16}, {37, 13}, {37, 33}, {29, 36}}};
  for (int i = 0; i < 3; ++i) {
    const rt::Argb tone = i == 1 ? pal::kSandMid : pal::kSandLight;
    canvas.fill(rt::Path::polygon({panels[i][0], panels[i][1], panels[i][2], panels[i][3]}), tone);
  }
  canvas.fill(shapes::stroke({{14, 30}, {19, 25}, {25, 28}, {31, 21}}, 1.3f), pal::kClothRed);
  canvas.fill(rt::Path::line({31, 17}, {35, 21}, 1.6f), pal::kClothRed);
  canvas.fill(rt::Path::line({35, 17}, {31, 21}, 1.6f), pal::kClothRed);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 2, 1, rt::withAlpha(pal::kOutline, 0.4f));
}

const struct RegisterMapPages {
  RegisterMapPages() {
    rt::Sprites::add(rt::wholeSprite("spr_MapBig_Site", kPageWidth, kPageHeight, kPageWidth / 2.0, kPageHeight / 2.0,
                                     kPages, paintPage));
    using Painter = void (*)(rt::Image&, int);
    for (const auto& [name, paint] :
         {std::pair<const char*, Painter>{"spr_Map_Pickup", paintMapPickup}, {"spr_Map_PU", paintMapMark}}) {
      rt::Sprite s = rt::wholeSprite(name, kPieceWidth, kPieceHeight, kRoll.x, 14, 1, paint);
      s.boxLeft = 3, s.boxTop = 3, s.boxRight = 29, s.boxBottom = 26;
      rt::Sprites::add(std::move(s));
    }
    rt::Sprites::add(rt::wholeSprite("spr_MapButton", 48, 48, 24, 24, 1, paintMapButton));
  }
} registerMapPages;

}  // namespace
