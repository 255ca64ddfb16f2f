/*
 * Gives each plain wall block a variant hashed from its 32 px cell, so one place shows the same
 * stone each time.
 */
#include "world/Walls.h"

#include <cmath>
#include <cstdint>

#include "runtime/assets/Hash.h"
#include "runtime/core/Draw.h"

RT_REGISTER(Wall_Sandstone)
RT_REGISTER(Wall_Dungeon)

Wall_Sandstone::Wall_Sandstone() : PlainWall("spr_WallSandstone") {}
Wall_Dungeon::Wall_Dungeon() : PlainWall("spr_WallDungeon") {}

PlainWall::PlainWall(const char* spriteName) { sprite = rt::sprite(spriteName); }

void PlainWall::onCreate() {
  // Any x from 64 to just under 96 falls in cell 2.
  const auto cell = [](double v) { return static_cast<std::uint32_t>(std::lround(std::floor(v / 32))); };
  frameIndex = rt::hash(cell(x), cell(y), 0x3A11) % static_cast<std::uint32_t>(sprite->frames);
}
