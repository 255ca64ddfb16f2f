#pragma once
// What floor and wall tiles share: their size, how they are registered, and cut stone.
//
// Every variant of a tile has the same outermost ring of pixels and is periodic on its own, so variants can be
// laid next to each other in any order without a seam: what crosses a tile's edge is painted from a seed common
// to all variants, and what differs between variants keeps off the ring.
#include <array>
#include <cstdint>
#include <functional>

#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace tiles {

constexpr int kSize = 32;
constexpr int kVariants = 4;

// A 32 x 32 tile with four variants, origin top-left, colliding over the whole tile.
rt::Sprite tileSprite(const char* name, std::function<void(rt::Image&, int variant)> paint);

// 0 on the ring, rising to 1 some pixels in: how much of a variant's own texture may show at a pixel centre.
float inland(float x, float y);

// A seed for what a variant paints on its own, apart from the seed all variants share.
inline std::uint32_t variantSeed(std::uint32_t common, int variant) {
  return rt::hash(common, static_cast<std::uint32_t>(variant) + 1);
}

struct Stone {
  std::array<rt::Argb, 4> tones;  // from shadowed to sunlit
  rt::Argb joint, jointDeep;      // the gaps between blocks
  float tone = 0.57f;             // a block's place along the tones, on average
  float spread = 0.09f;           // how far blocks differ from that
  float mottle = 0.45f;           // strength of the blotches within a block
  float strata = 0;               // strength of layered bands
  float grain = 0.07f;            // strength of per-pixel speckle
  float rough = 0;                // how far a block's edge wanders inward, in pixels
  float corner = 2;               // block corner radius
  rt::Light light;
};

struct Block {
  float x, y, w, h;
  std::uint32_t seed;
};

// The joints' colour over the whole tile, for blocks to be laid on.
void paintJoints(rt::Image& image, const Stone& stone, std::uint32_t seed);
// One raised block with its bevel and its shadow, which stays inside `shadowClip` when given. Returns the
// block's mask.
rt::Coverage paintBlock(rt::Canvas& canvas, const Stone& stone, const Block& block,
                        const rt::Coverage* shadowClip = nullptr);
// A thin crack running from `from` for about `length` pixels, kept inside `within`.
void paintCrack(rt::Canvas& canvas, const Stone& stone, rt::Point from, float length, std::uint32_t seed,
                const rt::Coverage& within);

}  // namespace tiles
