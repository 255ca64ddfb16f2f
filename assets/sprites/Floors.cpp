// Floor tiles for the room editor and the floor layers: desert sand, sandstone paving, dungeon flagstones and
// dry oasis grass.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Tiles.h"

namespace {

using tiles::kSize;

constexpr float kPi = 3.14159265f;
constexpr std::uint32_t kSandSeed = 0x5A4D1E;
constexpr std::uint32_t kGrassSeed = 0x6A55;

float smooth(float e0, float e1, float v) {
  const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Noise every variant shares, giving way inland to noise of the variant's own.
float field(float x, float y, float cell, int octaves, std::uint32_t seed, int variant) {
  const float common = rt::fractalNoise(x, y, cell, octaves, seed, kSize);
  const float own = rt::fractalNoise(x, y, cell, octaves, tiles::variantSeed(seed, variant), kSize);
  return common + (own - common) * tiles::inland(x, y);
}

void paintPebble(rt::Canvas& canvas, rt::Point at, float rx, float ry, float angle, rt::Argb tone) {
  const rt::Shape stone = rt::Shape::ellipse(at.x, at.y, rx, ry).rotated(angle, at);
  canvas.softShadow(stone.moved(0.8f, 1.0f), 1, rt::withAlpha(pal::kSandShadow, 0.8f));
  const rt::Mask mask = canvas.mask(stone);
  canvas.fill(mask, tone);
  canvas.shade(mask, {pal::kHighlight, pal::kShadow, 0.5f});
  canvas.highlight(mask, {at.x - rx * 0.35f, at.y - ry * 0.4f}, std::max(rx, ry) * 0.6f, 0.35f);
}

// Wind ripples run across the tile at a slant that repeats every tile; each has a sunlit back and a thin shadow
// just past its crest.
void paintSand(rt::Image& image, int variant) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float tone = field(fx, fy, 16, 3, kSandSeed, variant);
      const float warp = field(fx, fy, 16, 2, kSandSeed + 1, variant);
      const float phase = 2 * kPi * (fx + 2 * fy) / kSize + (warp - 0.5f) * 7;
      const float ripple = 0.14f * smooth(0.1f, 1, std::sin(phase)) - 0.2f * smooth(0.8f, 1, std::sin(phase - 1.1f));
      const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), kSandSeed);
      float v = 0.55f + (tone - 0.5f) * 0.9f + ripple + 0.05f * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
      if (h % 89 == 0) v -= 0.2f;
      if (h % 97 == 1) v += 0.15f;
      image.at(x, y) = rt::ramp({pal::kSandShadow, pal::kSandDark, pal::kSandMid, pal::kSandLight}, v);
    }

  struct Pebble {
    float x, y, rx, ry, angle;
    rt::Argb tone;
  };
  static const std::vector<Pebble> kPebbles[tiles::kVariants] = {
      {},
      {{11, 13, 2.2f, 1.6f, 20, pal::kSandstoneDark}, {20, 19, 1.4f, 1.1f, -30, pal::kSandstone}},
      {{14, 20, 2.8f, 2.0f, -15, pal::kSandstoneDeep},
       {18.5f, 21, 1.5f, 1.2f, 40, pal::kSandstoneDark},
       {16, 16.5f, 1.1f, 0.9f, 0, pal::kSandstone}},
      {{21, 11, 1.8f, 1.3f, 60, pal::kBoneShade}},
  };
  rt::Canvas canvas(image);
  for (const Pebble& p : kPebbles[variant]) paintPebble(canvas, {p.x, p.y}, p.rx, p.ry, p.angle, p.tone);
}

// Paving: blocks of stone on their joints. Every layout keeps the tile's outer ring as joint.
struct Paving {
  const char* name;
  const tiles::Stone& (*stone)();
  std::uint32_t seed;
  std::vector<rt::Point> cracks[tiles::kVariants];  // where a crack starts, per variant
  float moss;                                       // how much moss grows in the joints, 0 for none
};

struct Slab {
  float x, y, w, h;
};
const std::vector<Slab> kLayouts[tiles::kVariants] = {
    {{1, 1, 30, 30}},
    {{1, 1, 14, 30}, {17, 1, 14, 30}},
    {{1, 1, 30, 14}, {1, 17, 14, 14}, {17, 17, 14, 14}},
    {{1, 1, 14, 14}, {17, 1, 14, 14}, {1, 17, 14, 14}, {17, 17, 14, 14}},
};

void paintPaving(const Paving& paving, rt::Image& image, int variant) {
  const tiles::Stone& stone = paving.stone();
  tiles::paintJoints(image, stone, paving.seed);
  // The shadow of the slab edges just beyond the tile's right and bottom border, the same in every layout.
  for (int i = 0; i < kSize; ++i) {
    image.at(kSize - 1, i) = rt::mix(image.at(kSize - 1, i), stone.jointDeep, 0.6f);
    image.at(i, kSize - 1) = rt::mix(image.at(i, kSize - 1), stone.jointDeep, 0.6f);
  }
  rt::Canvas canvas(image);
  const rt::Mask inside = canvas.mask(rt::Shape::rect(1, 1, kSize - 2, kSize - 2));
  std::vector<float> onSlab(static_cast<size_t>(kSize) * kSize, 0);
  int n = 0;
  for (const Slab& s : kLayouts[variant]) {
    const std::uint32_t seed = rt::hash(tiles::variantSeed(paving.seed, variant), static_cast<std::uint32_t>(n++));
    const rt::Mask m = tiles::paintBlock(canvas, stone, {s.x, s.y, s.w, s.h, seed}, &inside);
    for (const rt::Point& at : paving.cracks[variant])
      if (m.at(static_cast<int>(at.x), static_cast<int>(at.y)) > 0.5f) paintCrack(canvas, stone, at, 9, seed, m);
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
      const float a = smooth(1 - paving.moss, 1.05f - paving.moss, grow) * tiles::inland(fx, fy) * (1 - 0.7f * slab);
      if (a <= 0) continue;
      const float tone = rt::noise(fx, fy, 2, paving.seed, kSize);
      rt::Argb& p = image.at(x, y);
      p = rt::over(rt::withAlpha(rt::mix(pal::kMoss, pal::kMossLight, tone), a * 0.85f), p);
    }
}

const Paving kSandstonePaving{"spr_FloorSandstone", tiles::sandstone, 0x5A57, {{{8, 22}}, {}, {{9, 9}}, {}}, 0};
const Paving kDungeonPaving{"spr_FloorDungeon", tiles::dungeonStone, 0xD0E6, {{{20, 10}}, {}, {{22, 8}}, {{7, 23}}}, 0.22f};

// Dry tufts. Those that may cross the tile's edge are drawn from the common seed in every variant (and wrap);
// each variant adds tufts of its own that keep off the ring.
struct Blade {
  std::vector<rt::Point> path;  // root, bend, tip
  rt::Argb tone;
};
struct Tuft {
  rt::Point base;
  std::vector<Blade> blades;
};

Tuft growTuft(rt::Dice& dice, rt::Point base) {
  Tuft t{base, {}};
  const int blades = dice.whole(4, 7);
  for (int i = 0; i < blades; ++i) {
    const float lean = dice.range(-0.9f, 0.9f), len = dice.range(4, 8);
    const rt::Point root{base.x + dice.range(-1.5f, 1.5f), base.y + dice.range(-0.5f, 0.5f)};
    const rt::Point tip{root.x + std::sin(lean) * len, root.y - std::cos(lean) * len};
    const rt::Point bend{(root.x + tip.x) / 2 + lean * 1.2f, (root.y + tip.y) / 2};
    const rt::Argb tone = rt::ramp({pal::kGrassDark, pal::kGrass, pal::kGrassLight, pal::kGrassGreen}, dice.real());
    t.blades.push_back({{root, bend, tip}, tone});
  }
  return t;
}

rt::Shape shadowOf(const Tuft& t) { return rt::Shape::ellipse(t.base.x + 1, t.base.y + 0.5f, 3, 1.3f); }

// Blades and shadow keep at least two pixels from every edge.
bool offRing(const Tuft& t) {
  rt::Shape all = shadowOf(t);
  for (const Blade& b : t.blades) all.add(rt::Shape::polygon(b.path));
  for (const auto& c : all.contours)
    for (const rt::Point& p : c)
      if (p.x < 4 || p.y < 4 || p.x > kSize - 4 || p.y > kSize - 4) return false;
  return true;
}

void paintTuft(rt::Canvas& canvas, const Tuft& t) {
  canvas.softShadow(shadowOf(t), 1, rt::withAlpha(pal::kEarthDark, 0.6f));
  for (const Blade& b : t.blades)
    canvas.fill(rt::Shape::polyline(b.path, 1.1f),
                rt::Paint::linear(b.path.front(), rt::mix(b.tone, pal::kEarthDark, 0.5f), b.path.back(),
                                  rt::mix(b.tone, pal::kHighlight, 0.25f)));
}

void paintGrass(rt::Image& image, int variant) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float tone = field(fx, fy, 16, 3, kGrassSeed, variant);
      const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), kGrassSeed);
      const float v = tone + 0.12f * (static_cast<float>(h & 0xFF) / 255.0f - 0.5f);
      image.at(x, y) = rt::ramp({pal::kEarthDark, pal::kEarth, pal::kGrassDark, pal::kGrass}, v);
    }
  rt::Canvas canvas(image);
  std::vector<Tuft> tufts;
  rt::Dice common(kGrassSeed);
  for (int i = 0; i < 7; ++i) {
    const rt::Point base{common.range(0, kSize), common.range(0, kSize)};
    Tuft t = growTuft(common, base);
    if (!offRing(t)) tufts.push_back(std::move(t));
  }
  rt::Dice own(tiles::variantSeed(kGrassSeed, variant));
  for (int tries = 0, kept = 0; tries < 40 && kept < 3; ++tries) {
    Tuft t = growTuft(own, {own.range(6, kSize - 6), own.range(10, kSize - 5)});
    if (!offRing(t)) continue;
    tufts.push_back(std::move(t));
    ++kept;
  }
  // Lower tufts stand in front of higher ones.
  std::stable_sort(tufts.begin(), tufts.end(), [](const Tuft& a, const Tuft& b) { return a.base.y < b.base.y; });
  canvas.setWrap(true);
  for (const Tuft& t : tufts) paintTuft(canvas, t);
}

const struct RegisterFloors {
  RegisterFloors() {
    rt::Sprites::add(tiles::tileSprite("spr_FloorSand", paintSand));
    for (const Paving* p : {&kSandstonePaving, &kDungeonPaving})
      rt::Sprites::add(tiles::tileSprite(p->name, [p](rt::Image& image, int variant) { paintPaving(*p, image, variant); }));
    rt::Sprites::add(tiles::tileSprite("spr_FloorGrass", paintGrass));
  }
} registerFloors;

}  // namespace
