// Floor tiles for the room editor and the floor layers: desert sand, sandstone paving, dungeon flagstones and
// dry oasis grass.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Tiles.h"

namespace {

using tiles::kSize;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kSandSeed = 0x5A4D1E;
constexpr std::uint32_t kGrassSeed = 4;  // picked among many for the evenest spread of blades over the tile

// Noise every variant shares, giving way inland to noise of the variant's own.
float field(float x, float y, float cell, int octaves, std::uint32_t seed, int variant) {
  const float inland = tiles::inland(x, y);
  const float common = inland < 1 ? rt::fractalNoise(x, y, cell, octaves, seed, kSize) : 0;
  const float own = inland > 0 ? rt::fractalNoise(x, y, cell, octaves, tiles::variantSeed(seed, variant), kSize) : 0;
  return common + (own - common) * inland;
}

// Per-pixel speckle: the variant's own inland, so that single grains don't stand in a grid from tile to tile.
std::uint32_t grain(int x, int y, std::uint32_t seed, int variant) {
  const bool inland = tiles::inland(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) > 0;
  return rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                  inland ? tiles::variantSeed(seed, variant) : seed);
}

void paintPebble(rt::Canvas& canvas, rt::Point at, float rx, float ry, float angle, rt::Argb tone) {
  const rt::Path stone = rt::Path::ellipse(at.x, at.y, rx, ry).rotated(angle, at);
  canvas.softShadow(stone.moved(0.7f, 0.9f), 1, rt::withAlpha(pal::kSandDark, 0.6f));
  const rt::Coverage mask = canvas.mask(stone);
  canvas.fill(mask, tone);
  canvas.shade(mask, {pal::kHighlight, pal::kShadow, 0.4f});
  canvas.highlight(mask, {at.x - rx * 0.35f, at.y - ry * 0.45f}, std::max(rx, ry) * 0.7f, 0.5f);
}

// Wind ripples run across the tile at a slant that repeats every tile, bent and faded by noise; each has a
// sunlit back and a soft shadow just past its crest.
void paintSand(rt::Image& image, int variant) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float tone = field(fx, fy, 16, 3, kSandSeed, variant);
      const float warp = field(fx, fy, 16, 2, kSandSeed + 1, variant);
      const float depth = field(fx, fy, 16, 1, kSandSeed + 2, variant);
      const float phase = 2 * kPi * (fx + 2 * fy) / kSize + (warp - 0.5f) * 9;
      const float ripple = (0.2f + 1.1f * depth) * (0.07f * rt::smoothstep(0.1f, 1, std::sin(phase)) -
                                                    0.10f * rt::smoothstep(0.7f, 1, std::sin(phase - 1.1f)));
      const std::uint32_t h = grain(x, y, kSandSeed, variant);
      float v = 0.6f + (tone - 0.5f) * 0.5f + ripple + 0.05f * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
      if (h % 89 == 0) v -= 0.12f;  // a darker grain
      if (h % 97 == 1) v += 0.12f;  // a glinting one
      image.at(x, y) = rt::ramp({pal::kSandShadow, pal::kSandDark, pal::kSandMid, pal::kSandLight}, v);
    }

  struct Pebble {
    float x, y, rx, ry, angle;
    rt::Argb tone;
  };
  static const std::vector<Pebble> kPebbles[tiles::kVariants] = {
      {},
      {{12, 20, 1.5f, 1.1f, 20, pal::kSandstone}},
      {{20, 11, 1.9f, 1.4f, -15, pal::kSandstoneDark}, {23, 12.5f, 1.1f, 0.9f, 40, pal::kSandstoneLight}},
      {},
  };
  rt::Canvas canvas(image);
  for (const Pebble& p : kPebbles[variant]) paintPebble(canvas, {p.x, p.y}, p.rx, p.ry, p.angle, p.tone);
}

// Paving: slabs of stone on their joints. Every layout keeps the tile's outer ring as joint.
struct Slab {
  float x, y, w, h;
};

struct Paving {
  const char* name;
  tiles::Stone stone;
  std::uint32_t seed;
  std::vector<Slab> layouts[tiles::kVariants];
  std::vector<rt::Point> cracks[tiles::kVariants];  // where a crack starts, per variant
  float moss;                                       // how much moss grows in the joints, 0 for none
};

void paintPaving(const Paving& paving, rt::Image& image, int variant) {
  const tiles::Stone& stone = paving.stone;
  tiles::paintJoints(image, stone, paving.seed);
  // The shadow of the slab edges just beyond the tile's right and bottom border, the same in every layout.
  for (int i = 0; i < kSize; ++i) {
    image.at(kSize - 1, i) = rt::mix(image.at(kSize - 1, i), stone.jointDeep, 0.6f);
    image.at(i, kSize - 1) = rt::mix(image.at(i, kSize - 1), stone.jointDeep, 0.6f);
  }
  rt::Canvas canvas(image);
  const rt::Coverage inside = canvas.mask(rt::Path::rect(1, 1, kSize - 2, kSize - 2));
  std::vector<float> onSlab(static_cast<size_t>(kSize) * kSize, 0);
  int n = 0;
  for (const Slab& s : paving.layouts[variant]) {
    const std::uint32_t seed = rt::hash(tiles::variantSeed(paving.seed, variant), static_cast<std::uint32_t>(n++));
    const rt::Coverage m = tiles::paintBlock(canvas, stone, {s.x, s.y, s.w, s.h, seed}, &inside);
    for (const rt::Point& at : paving.cracks[variant])
      if (m.at(static_cast<int>(at.x), static_cast<int>(at.y)) > 0.5f) paintCrack(canvas, stone, at, 12, seed, m);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) onSlab[static_cast<size_t>(y) * kSize + x] += m.at(x, y);
  }
  if (paving.moss <= 0) return;
  // Moss grows in the joints and a little way onto the slabs' edges, never on the ring.
  for (int y = 1; y < kSize - 1; ++y)
    for (int x = 1; x < kSize - 1; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float grow = rt::fractalNoise(fx, fy, 8, 2, tiles::variantSeed(paving.seed ^ 0x3055u, variant), kSize);
      const float slab = std::min(1.0f, onSlab[static_cast<size_t>(y) * kSize + x]);
      const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), paving.seed);
      const float speck = static_cast<float>(h & 0xFF) / 255.0f;
      const float a = rt::smoothstep(1 - paving.moss, 1.1f - paving.moss, grow) * tiles::inland(fx, fy) *
                      (1 - 0.8f * slab) * (0.5f + 0.5f * speck);
      if (a <= 0) continue;
      rt::Argb& p = image.at(x, y);
      p = rt::over(
          rt::withAlpha(rt::ramp({pal::kStoneDark, pal::kMoss, pal::kMossLight}, 0.25f + 0.5f * speck), a * 0.8f), p);
    }
}

const Paving kPavings[] = {
    {.name = "spr_FloorSandstone",
     .stone = {.tones = {pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
               .joint = pal::kSandstoneDark,
               .jointDeep = pal::kSandstoneDeep,
               .mottle = 0.35f,
               .strata = 0.06f,
               .grain = 0.09f,
               .corner = 2.5f,
               .light = {pal::kHighlight, pal::kShadow, 0.25f, 1, 0.2f}},
     .seed = 0x5A57,
     .layouts = {{{1, 1, 30, 30}},
                 {{1, 1, 14, 30}, {17, 1, 14, 30}},
                 {{1, 1, 30, 14}, {1, 17, 14, 14}, {17, 17, 14, 14}},
                 {{1, 1, 14, 14}, {17, 1, 14, 14}, {1, 17, 14, 14}, {17, 17, 14, 14}}},
     .cracks = {{{8, 22}}, {}, {{9, 9}}, {}},
     .moss = 0},
    {.name = "spr_FloorDungeon",
     .stone = {.tones = {pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight},
               .joint = pal::kStoneDeep,
               .jointDeep = pal::kOutline,
               .tone = 0.52f,
               .spread = 0.12f,
               .mottle = 0.7f,
               .grain = 0.1f,
               .rough = 1.6f,
               .corner = 1.5f,
               .light = {pal::kStoneGlint, pal::kOutline, 0.3f, 1, 0.2f}},
     .seed = 0xD0E6,
     .layouts = {{{1, 1, 30, 30}},
                 {{1, 1, 18, 30}, {21, 1, 10, 14}, {21, 17, 10, 14}},
                 {{1, 1, 30, 11}, {1, 14, 12, 17}, {15, 14, 16, 17}},
                 {{1, 1, 13, 18}, {16, 1, 15, 10}, {16, 13, 15, 18}, {1, 21, 13, 10}}},
     .cracks = {{{20, 10}}, {}, {{22, 20}}, {{7, 8}}},
     .moss = 0.35f},
};

// Dry grass: a carpet of short blades. Blades that may reach the tile's edge come from the seed every variant
// shares (and wrap around the tile); each variant adds blades of its own that keep off the ring.
struct Blade {
  rt::Point root, bend, tip;
  rt::Argb tone;
};

Blade growBlade(rt::Dice& dice, rt::Point root) {
  const float lean = dice.range(-0.6f, 0.6f), len = dice.range(4, 8);
  const rt::Point tip{root.x + std::sin(lean) * len, root.y - std::cos(lean) * len};
  const rt::Point bend{(root.x + tip.x) / 2 + lean * 0.8f, (root.y + tip.y) / 2};
  rt::Argb tone = rt::ramp({pal::kGrassDark, pal::kGrass, pal::kGrassLight, pal::kSandLight}, dice.real());
  if (dice.real() < 0.2f) tone = rt::mix(tone, pal::kGrassGreen, 0.6f);  // a blade still green
  return {root, bend, tip, tone};
}

// Wide at the root, coming to a point.
rt::Path bladeShape(const Blade& b) {
  const float dx = b.tip.x - b.root.x, dy = b.tip.y - b.root.y, len = std::max(1e-3f, std::hypot(dx, dy));
  const float nx = -dy / len, ny = dx / len;
  return rt::Path::polygon({{b.root.x + nx * 0.8f, b.root.y + ny * 0.8f},
                            {b.bend.x + nx * 0.5f, b.bend.y + ny * 0.5f},
                            b.tip,
                            {b.bend.x - nx * 0.5f, b.bend.y - ny * 0.5f},
                            {b.root.x - nx * 0.8f, b.root.y - ny * 0.8f}});
}

bool offRing(const Blade& b) {
  for (const rt::Point& p : {b.root, b.bend, b.tip})
    if (p.x < 2 || p.y < 2 || p.x > kSize - 2 || p.y > kSize - 2) return false;
  return true;
}

void paintGrass(rt::Image& image, int variant) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float tone = field(fx, fy, 8, 2, kGrassSeed, variant);
      const std::uint32_t h = grain(x, y, kGrassSeed, variant);
      const float v = 0.3f + tone * 0.6f + 0.12f * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
      image.at(x, y) = rt::ramp({pal::kEarthDark, pal::kEarth, pal::kGrassDark, pal::kGrass}, v);
    }
  // Blades grow thick where the ground is lightest: tufts, not an even carpet.
  auto grows = [](rt::Dice& dice, float ground) { return dice.real() < 0.25f + 1.2f * std::max(0.0f, ground - 0.4f); };
  // Both sets are drawn from the same spread, so the grass is as thick along the edges as inland.
  std::vector<Blade> blades;
  rt::Dice common(kGrassSeed);
  for (int i = 0; i < 160; ++i) {
    const Blade b = growBlade(common, {common.range(0, kSize), common.range(0, kSize)});
    if (!grows(common, rt::fractalNoise(b.root.x, b.root.y, 8, 2, kGrassSeed, kSize)) || offRing(b)) continue;
    // These stand in the same place on every tile; in middling tones they don't draw a grid.
    blades.push_back({b.root, b.bend, b.tip, rt::mix(b.tone, pal::kGrass, 0.6f)});
  }
  rt::Dice own(tiles::variantSeed(kGrassSeed, variant));
  for (int i = 0; i < 160; ++i) {
    const Blade b = growBlade(own, {own.range(0, kSize), own.range(0, kSize)});
    if (grows(own, field(b.root.x, b.root.y, 8, 2, kGrassSeed, variant)) && offRing(b)) blades.push_back(b);
  }
  // Blades rooted lower stand in front.
  std::stable_sort(blades.begin(), blades.end(), [](const Blade& a, const Blade& b) { return a.root.y < b.root.y; });
  rt::Canvas canvas(image);
  canvas.setWrap(true);
  for (const Blade& b : blades)
    canvas.fill(bladeShape(b), rt::Paint::linear(b.root, rt::mix(b.tone, pal::kEarthDark, 0.6f), b.tip,
                                                 rt::mix(b.tone, pal::kHighlight, 0.3f)));
}

const struct RegisterFloors {
  RegisterFloors() {
    rt::Sprites::add(tiles::tileSprite("spr_FloorSand", paintSand));
    for (const Paving& p : kPavings)
      rt::Sprites::add(
          tiles::tileSprite(p.name, [&p](rt::Image& image, int variant) { paintPaving(p, image, variant); }));
    rt::Sprites::add(tiles::tileSprite("spr_FloorGrass", paintGrass));
  }
} registerFloors;

}  // namespace
