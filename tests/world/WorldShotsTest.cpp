// The walls, pits, blocks and props as the software renderer paints them at the game's size: one shot of the
// garden things on sand, one of the dungeon things on flagstones, each with Zudoz among them. Each shot is kept
// as shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/assets/Image.h"
#include "tests/player/ScreenFixture.h"
#include "world/scenery/FleeShadowling.h"
#include "world/scenery/Props.h"
#include "world/scenery/SortedProps.h"
#include "world/scenery/WaterZoneFloorFX.h"
#include "world/walls/Hole.h"
#include "world/walls/MoveableBlock.h"
#include "world/walls/SecretWalls.h"

namespace {

constexpr int kGardenRoom = 12, kHallRoom = 13;

class WorldShots : public testing_support::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    rooms_.add(rt::RoomDef{kGardenRoom, "r_TestGarden", floorOf("spr_FloorSand"), rooms::desertClimb});
    rooms_.add(rt::RoomDef{kHallRoom, "r_TestHall", floorOf("spr_FloorDungeon"), rooms::desertClimb});
  }
  // A floor of one sprite under the whole view, its variants mixed.
  static rt::RoomLayout floorOf(const char* sprite) {
    rt::RoomLayout layout;
    rt::TileGrid floor{.sprite = sprite, .columns = 25, .rows = 15, .frames = {}};
    for (int i = 0; i < floor.columns * floor.rows; ++i) floor.frames.push_back((i * 7 + i / 25) % 4);
    layout.floors.push_back(floor);
    return layout;
  }
  // Zudoz in the middle of the view, which then shows the room from (0, 0).
  Zudoz& open(int room) {
    return enter("[STATS]\nused=1\nplayThrough=1\ncurHearts=3\n[LOC]\nmySoulx=400\nmySouly=240\n", room);
  }
  template <class T>
  T& put(double x, double y, double look = 0) {
    T& t = *rt::create<T>(x, y);
    t.frameIndex = look;
    return t;
  }
  // The mean brightness (0 to 765) of a box of the screen.
  static double brightness(const rt::Image& image, int x1, int y1, int x2, int y2) {
    double sum = 0;
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x, ++n) {
        const std::uint32_t p = image.at(x, y);
        sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
      }
    return sum / n;
  }
};

// Trees of all nine kinds, the palm and the tamarisk, both bushes, a fence of every stretch, the flag on its
// pole, the statue, the sign, rocks, a pool with a shadowling by it; Zudoz stands behind a tree's crown, 60 px
// above its foot, which thins out over him.
TEST_F(WorldShots, TheGardenOnSand) {
  open(kGardenRoom);
  put<Trees_m>(180, 130);
  put<Trees_s>(240, 130);
  put<Bush_L>(300, 130);
  put<Bush_S>(360, 130);
  for (int look = 0; look < 5; ++look) put<Fence>(416 + 32.0 * look, 130, look);
  put<Flagpole>(600, 130);
  put<RedFlag>(602, 52, 3);
  put<PrinceStatue>(650, 130);
  put<DeadSign>(700, 130);
  for (int kind = 0; kind < 9; ++kind) put<WoodTrees>(160 + 60.0 * kind, 300, kind);
  for (int look = 0; look < 10; ++look) put<CaveRock>(180 + 54.0 * (look % 5), look < 5 ? 370 : 430, look);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) put<WaterZoneFloorFX>(470 + 32.0 * i, 380 + 32.0 * j);
  put<FleeShadowling>(455, 360).xScale = 0.8;
  steps(2);
  const rt::Image image = shot("world-garden");
  const WoodTrees* hiding = nullptr;
  rt::each<WoodTrees>([&](const WoodTrees& t) {
    if (t.x == 400) hiding = &t;
  });
  ASSERT_NE(hiding, nullptr);
  EXPECT_NEAR(hiding->opacity, 60.0 / 200, 1e-9) << "the crown over him thins out";
  // His red scarf shows through the crown: the middle of the crown is redder than a crown that hides nobody.
  const auto redness = [&](int cx) {
    double r = 0;
    for (int y = 240; y < 260; ++y)
      for (int x = cx - 8; x < cx + 8; ++x)
        r += static_cast<int>(image.at(x, y) >> 16 & 0xFF) - static_cast<int>(image.at(x, y) >> 8 & 0xFF);
    return r;
  };
  EXPECT_GT(redness(400), redness(280) + 500);
}

// Dungeon blocks in their five looks and their secret twins below them, one fading after a strike; push blocks in
// their five looks; a pit closed and one open; the fortress wall with its secret brick in it, a dungeon wall
// under its coping, a black cover; Zudoz beside the open pit.
TEST_F(WorldShots, TheHallOnFlagstones) {
  open(kHallRoom);
  for (int look = 0; look < 5; ++look) {
    put<D_Block>(160 + 40.0 * look, 60, look);
    put<DungeonBlock_Secret>(160 + 40.0 * look, 110, look);
    put<MoveableBlock>(160 + 40.0 * look, 170, look);
  }
  DungeonBlock_Secret& fading = put<DungeonBlock_Secret>(370, 110, 2);
  fading.active = 1;
  fading.counter = 36;
  const Hole& closed = put<Hole>(440, 100);
  const Hole& open = put<Hole>(440, 240);
  for (int i = 0; i < 6; ++i) {
    if (i == 3)
      put<WallR_Secret>(160 + 32.0 * i, 300, i % 4);
    else
      put<Wall_Sandstone>(160 + 32.0 * i, 300).frameIndex = i % 4;
    put<Dungeon_Wall_U>(160 + 32.0 * i, 380);
    put<Wall_Dungeon>(160 + 32.0 * i, 412).frameIndex = i % 4;
  }
  for (int i = 0; i < 3; ++i) put<BlackSquare>(540 + 32.0 * i, 100);
  step();
  const rt::Image image = shot("world-hall");
  EXPECT_TRUE(open.isOpen()) << "he stands by it";
  EXPECT_FALSE(closed.isOpen()) << "far from him";
  EXPECT_LT(brightness(image, 434, 243, 444, 253), brightness(image, 434, 103, 444, 113) * 0.6)
      << "the open shaft is dark, the lid is stone";
}

}  // namespace
