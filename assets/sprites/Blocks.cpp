// The blocks that stand on the floor, a tile each and seen from above like the walls, but raised: a lit top
// face over a shaded front face, edged dark and casting a short shadow, so they read as stones one could walk
// round, on sand and on flagstones alike.
//
// | sprite                  | size    | origin | sub-images        | collision box |
// |-------------------------|---------|--------|-------------------|---------------|
// | spr_D_Block             | 32 x 32 | (0, 0) | 0 - 4 five stones | the tile      |
// | spr_DungeonBlock_Secret | 32 x 32 | (0, 0) | 0 - 4 five stones | the tile      |
// | spr_MoveableBlock       | 32 x 32 | (0, 0) | 0 - 4 five stones | the tile      |
//
// The dungeon block is cold ashlar; its secret twin is the same stone with a hairline crack running through
// it, the one tell that it gives. The push block is warm sandstone with a paw pressed into its top and scuffs
// along its foot, so that it is told from every other stone at a glance.
#include <cstdint>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Tiles.h"

namespace {

constexpr int kLooks = 5;
constexpr float kLeft = 1, kRight = 29.5f;                // the block's sides; its shadow falls to the right
constexpr float kTop = 0.5f, kFront = 21, kFoot = 29.5f;  // the top face, the front face, the foot line

const tiles::Stone kColdStone{.tones = {pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight},
                              .joint = pal::kStoneDeep,
                              .jointDeep = pal::kOutline,
                              .tone = 0.72f,
                              .spread = 0.06f,
                              .mottle = 0.5f,
                              .grain = 0.08f,
                              .rough = 0.6f,
                              .corner = 2.5f,
                              .light = {pal::kStoneGlint, pal::kOutline, 0.55f, 2, 0.35f}};
const tiles::Stone kWarmStone{
    .tones = {pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
    .joint = pal::kSandstoneDeep,
    .jointDeep = pal::kOutline,
    .tone = 0.62f,
    .spread = 0.05f,
    .mottle = 0.35f,
    .strata = 0.06f,
    .grain = 0.07f,
    .rough = 0.5f,
    .corner = 2.5f,
    .light = {pal::kHighlight, pal::kShadow, 0.5f, 2, 0.35f}};

enum class Mark { None, Crack, Paw };

struct BlockLook {
  const char* name;
  const tiles::Stone& stone;
  std::uint32_t seed;
  Mark mark;
};
const BlockLook kBlocks[] = {
    {"spr_D_Block", kColdStone, 0xDB10, Mark::None},
    {"spr_DungeonBlock_Secret", kColdStone, 0xDB10, Mark::Crack},
    {"spr_MoveableBlock", kWarmStone, 0x9B5B, Mark::Paw},
};

// What sets one look apart: a chipped corner, a crack, moss in the seam, a few pits.
struct Wear {
  rt::Point crack;  // where a crack starts on the top face (none when x is 0)
  bool chip, moss;
};
constexpr Wear kWear[kLooks] = {
    {{0, 0}, false, false},  {{9, 8}, false, false}, {{0, 0}, true, false},
    {{21, 14}, false, true}, {{12, 16}, true, true},
};

// The front face: the block's own stone in shade, its lower edge sunk into a dark seam on the floor.
rt::Coverage paintFront(rt::Canvas& canvas, const BlockLook& b, std::uint32_t seed) {
  const rt::Path face = rt::Path::roundRect(kLeft, kFront - 2, kRight - kLeft, kFoot - kFront + 2, 2);
  const rt::Coverage mask = canvas.mask(face);
  const tiles::Stone& s = b.stone;
  canvas.fill(mask, rt::Paint::pattern([&s, seed](float x, float y) {
                const float v = 0.22f + 0.18f * (rt::fractalNoise(x, y, 6, 2, seed) - 0.5f) -
                                0.15f * (y - kFront) / (kFoot - kFront);
                return rt::ramp(s.tones, v);
              }));
  return mask;
}

void paintBlock(const BlockLook& b, rt::Image& image, int look) {
  rt::Canvas canvas(image);
  const Wear& wear = kWear[look];
  const std::uint32_t seed = rt::hash(b.seed, static_cast<std::uint32_t>(look));
  const rt::Coverage front = paintFront(canvas, b, seed);
  const rt::Coverage top =
      tiles::paintBlock(canvas, b.stone, {kLeft, kTop, kRight - kLeft, kFront - kTop, seed}, &front);
  // The top's near edge catches the light where it turns down into the front.
  canvas.fill(canvas.mask(rt::Path::rect(kLeft + 1.5f, kFront - 1.5f, kRight - kLeft - 3, 1)).times(top),
              rt::withAlpha(b.stone.light.lit, 0.35f));
  if (wear.chip) {
    const rt::Path chip = rt::Path::polygon({{kRight, kTop}, {kRight - 6, kTop}, {kRight, kTop + 6}});
    canvas.fill(canvas.mask(chip).times(top), rt::withAlpha(b.stone.tones[1], 0.85f));
    canvas.fill(canvas.mask(rt::Path::line({kRight - 6, kTop + 0.5f}, {kRight - 0.5f, kTop + 6}, 0.8f)).times(top),
                rt::withAlpha(b.stone.jointDeep, 0.6f));
  }
  if (wear.crack.x > 0) tiles::paintCrack(canvas, b.stone, wear.crack, 7, seed, top);
  if (wear.moss) {
    rt::Dice dice(seed ^ 0x0055u);
    for (int i = 0; i < 7; ++i) {
      const float x = dice.range(kLeft + 2, kRight - 2), y = kFront + dice.range(-1.5f, 0.5f);
      canvas.fill(rt::Path::ellipse(x, y, dice.range(1, 2.2f), dice.range(0.7f, 1.3f)),
                  rt::withAlpha(i % 2 ? pal::kMoss : pal::kMossLight, 0.8f));
    }
  }
  if (b.mark == Mark::Crack) {
    // A hairline that runs from corner to corner over the top and down the front: the weak block.
    const std::vector<rt::Point> line{{4, 3}, {9, 7}, {12, 12}, {17, 14}, {21, 19}, {24, 24}, {25.5f, 28}};
    canvas.fill(canvas.mask(rt::Path::polyline(line, 0.7f).moved(0.7f, 0.7f)), rt::withAlpha(b.stone.light.lit, 0.3f));
    canvas.fill(canvas.mask(rt::Path::polyline(line, 0.7f)), rt::withAlpha(b.stone.jointDeep, 0.75f));
  }
  if (b.mark == Mark::Paw) {
    // A paw pressed into the top (a pad and four toes, sunk: shaded above, lit below), and scuffs at the foot
    // where the block has been dragged.
    const rt::Point pad{16, 13.5f};
    rt::Path paw = rt::Path::ellipse(pad.x, pad.y + 1.5f, 4.2f, 3.4f);
    for (const rt::Point toe : {rt::Point{-5.4f, -3}, {-2, -5.6f}, {2, -5.6f}, {5.4f, -3}})
      paw.add(rt::Path::ellipse(pad.x + toe.x, pad.y + toe.y, 1.6f, 1.9f));
    canvas.fill(canvas.mask(paw.moved(0, 0.8f)).times(top), rt::withAlpha(b.stone.light.lit, 0.45f));
    canvas.fill(canvas.mask(paw).times(top), rt::withAlpha(pal::kSandstoneDeep, 0.85f));
    for (int i = 0; i < 3; ++i) {
      const float x = 6 + static_cast<float>(i) * 8 + static_cast<float>(look % 3);
      canvas.fill(canvas.mask(rt::Path::line({x, kFront + 3}, {x + 3, kFoot - 2}, 0.7f)).times(front),
                  rt::withAlpha(pal::kSandstoneLight, 0.35f));
    }
  }
  // A dark edge all round, and the block's shadow on the floor to the lower right.
  canvas.outline(1, rt::withAlpha(pal::kOutline, 0.85f));
  canvas.dropShadow(1.5f, 1.5f, 0.8f, rt::withAlpha(pal::kOutline, 0.5f));
}

const struct RegisterBlocks {
  RegisterBlocks() {
    for (const BlockLook& b : kBlocks) {
      rt::Sprite s = tiles::tileSprite(b.name, [&b](rt::Image& image, int look) { paintBlock(b, image, look); });
      s.frames = kLooks;
      rt::Sprites::add(std::move(s));
    }
  }
} registerBlocks;

}  // namespace
