#include "world/walls/Walls.h"

#include "runtime/core/Draw.h"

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
