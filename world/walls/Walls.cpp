/*
 * Picks each wall's look by hashing the 32 px cell it stands in, not by a random draw.
 */
#include "world/walls/Walls.h"

#include <cmath>
#include <cstdint>

#include "runtime/assets/Hash.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"

RT_REGISTER_FAMILY(PlainWall)
RT_REGISTER(Wall_Sandstone)
RT_REGISTER(Wall_Dungeon)

namespace {
constexpr PlainWallRow kSandstone{"spr_WallSandstone"};
constexpr PlainWallRow kDungeon{"spr_WallDungeon"};
}  // namespace

Wall_Sandstone::Wall_Sandstone() : PlainWall(kSandstone) {}
Wall_Dungeon::Wall_Dungeon() : PlainWall(kDungeon) {}

PlainWall::PlainWall(const PlainWallRow& row) { sprite = rt::sprite(row.sprite); }

void PlainWall::onCreate() {
  const auto cell = [](double v) {
    // Floor, unlike truncation, keeps cells even across zero: x = -1 lies in cell -1, not 0, which
    // the cast wraps to 4294967295.
    return static_cast<std::uint32_t>(rt::clampedWhole<std::int64_t>(std::floor(v / 32)));
  };
  frameIndex = rt::hash(cell(x), cell(y), 0x3A11) % static_cast<std::uint32_t>(sprite->frames);
}
