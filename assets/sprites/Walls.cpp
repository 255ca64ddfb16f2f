// Wall blocks, 32 x 32 like the floors: sandstone brickwork for the desert fortress, big cold ashlar for the
// dungeon. Bricks run across tile edges, so a row of wall blocks reads as one wall. The fortress's secret wall
// is its brickwork with a crack through every variant.
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Tiles.h"

namespace {

using tiles::kSize;

struct Wall {
  const char* name;
  tiles::Stone stone;
  std::uint32_t seed;
  float course, brick;  // block height and width; both divide the tile
  float firstCourse;    // where the first course starts, down from the top
  float shift[2];       // where the bricks of even and odd courses start
  float mortar;
  std::vector<rt::Point> cracks[tiles::kVariants];
};

const tiles::Stone kSandstone{
    .tones = {pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
    .joint = pal::kSandstoneDeep,
    .jointDeep = pal::kOutline,
    .spread = 0.11f,
    .strata = 0.08f,
    .rough = 0.4f,
    .corner = 1.5f,
    .light = {pal::kHighlight, pal::kShadow, 0.55f, 1, 0.3f}};

const Wall kWalls[] = {
    {.name = "spr_WallSandstone",
     .stone = kSandstone,
     .seed = 0x5A11,
     .course = 8,
     .brick = 16,
     .firstCourse = 4,
     .shift = {4, 12},
     .mortar = 1.2f,
     .cracks = {{}, {{10, 8}}, {}, {{20, 16}}}},
    // The fortress wall that gives way: the same bricks, every variant cracked through.
    {.name = "spr_WallR_Secret",
     .stone = kSandstone,
     .seed = 0x5A11,
     .course = 8,
     .brick = 16,
     .firstCourse = 4,
     .shift = {4, 12},
     .mortar = 1.2f,
     .cracks = {{{10, 8}, {20, 16}}, {{9, 15}, {22, 9}}, {{12, 16}, {18, 8}}, {{8, 9}, {20, 16}}}},
    {.name = "spr_WallDungeon",
     .stone = {.tones = {pal::kStoneDeep, pal::kDungeonBlue, pal::kStone, pal::kStoneLight},
               .joint = pal::kStoneDeep,
               .jointDeep = pal::kOutline,
               .spread = 0.1f,
               .mottle = 0.6f,
               .grain = 0.09f,
               .rough = 1.0f,
               .light = {pal::kStoneGlint, pal::kOutline, 0.6f, 1, 0.3f}},
     .seed = 0xD011,
     .course = 16,
     .brick = 16,
     .firstCourse = 8,
     .shift = {4, 12},
     .mortar = 1.6f,
     .cracks = {{}, {{9, 13}}, {{15, 18}}, {}}},
};

// A brick whose joints stay clear of the tile's outer ring may differ between variants; one that reaches the
// ring is painted alike in all of them.
void paintWall(const Wall& wall, rt::Image& image, int variant) {
  const tiles::Stone& stone = wall.stone;
  tiles::paintJoints(image, stone, wall.seed);
  rt::Canvas canvas(image);
  canvas.setWrap(true);
  const int courses = static_cast<int>(kSize / wall.course), perCourse = static_cast<int>(kSize / wall.brick);
  for (int j = 0; j < courses; ++j)
    for (int i = 0; i < perCourse; ++i) {
      const float x = wall.shift[j % 2] + static_cast<float>(i) * wall.brick;
      const float y = wall.firstCourse + static_cast<float>(j) * wall.course;
      const bool inner = x >= 1 && y >= 1 && x + wall.brick <= kSize - 2 && y + wall.course <= kSize - 2;
      const std::uint32_t seed = rt::hash(inner ? tiles::variantSeed(wall.seed, variant) : wall.seed,
                                          static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
      const float m = wall.mortar / 2;
      const rt::Coverage block =
          tiles::paintBlock(canvas, stone, {x + m, y + m, wall.brick - wall.mortar, wall.course - wall.mortar, seed});
      if (!inner) continue;
      for (const rt::Point& at : wall.cracks[variant])
        if (block.at(static_cast<int>(at.x), static_cast<int>(at.y)) > 0.5f)
          paintCrack(canvas, stone, at, 8, seed, block);
    }
}

const struct RegisterWalls {
  RegisterWalls() {
    for (const Wall& w : kWalls)
      rt::Sprites::add(
          tiles::tileSprite(w.name, [&w](rt::Image& image, int variant) { paintWall(w, image, variant); }));
  }
} registerWalls;

}  // namespace
