// The desert's layout: large enough for the points a journey arrives at, its checkpoint fire on the re-entry
// point of a new game, its music and area names, the family letter and the hand labels; every arrival point
// on open floor and reachable from the fire on foot, and the rim closed all round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rooms/Rooms.h"

namespace {

constexpr double kTile = 32;

const rt::RoomLayout& desert() {
  const rt::RoomDef* room = rooms::table().byName("r_Desert");
  EXPECT_NE(room, nullptr);
  EXPECT_EQ(room->index, 2);
  return room->layout;
}

std::vector<const rt::PlacedInstance*> placed(const std::string& type) {
  std::vector<const rt::PlacedInstance*> found;
  for (const rt::PlacedInstance& p : desert().instances)
    if (p.type == type) found.push_back(&p);
  return found;
}

std::string field(const rt::PlacedInstance& p, const std::string& name) {
  for (const auto& [key, value] : p.fields)
    if (key == name) return value;
  return "";
}

TEST(TheDesert, HoldsItsFireMusicNamesLetterAndHelp) {
  const rt::RoomLayout& room = desert();
  EXPECT_GE(room.width, 1600);
  EXPECT_GE(room.height, 1200);
  const auto fires = placed("Soulfire");
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_EQ(fires[0]->x, 860);
  EXPECT_EQ(fires[0]->y, 820);
  const auto music = placed("Music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(field(*music[0], "myMusic"), "14");
  const auto banners = placed("AreaName");
  ASSERT_EQ(banners.size(), 2u);
  for (const rt::PlacedInstance* b : banners) {
    EXPECT_EQ(field(*b, "areaName"), "Northern End of Magad-Basin");
    EXPECT_EQ(field(*b, "areaNameG"), "Nordende des Magadbeckens");
  }
  EXPECT_EQ(placed("Letter").size(), 1u);
  EXPECT_EQ(placed("StartHelp").size(), 1u);
  EXPECT_EQ(placed("Zudoz").size(), 0u) << "its fire makes him";
}

// The wall tiles, by column and row.
std::set<std::pair<int, int>> wallTiles() {
  std::set<std::pair<int, int>> walls;
  for (const rt::PlacedInstance* w : placed("Wall_Sandstone"))
    walls.insert({static_cast<int>(std::floor(w->x / kTile)), static_cast<int>(std::floor(w->y / kTile))});
  return walls;
}

TEST(TheDesert, ItsRimIsClosed) {
  const auto walls = wallTiles();
  const int columns = static_cast<int>(desert().width / kTile), rows = static_cast<int>(desert().height / kTile);
  for (int c = 0; c < columns; ++c) {
    EXPECT_TRUE(walls.count({c, 0})) << "top, column " << c;
    EXPECT_TRUE(walls.count({c, rows - 1})) << "bottom, column " << c;
  }
  for (int r = 0; r < rows; ++r) {
    EXPECT_TRUE(walls.count({0, r})) << "left, row " << r;
    EXPECT_TRUE(walls.count({columns - 1, r})) << "right, row " << r;
  }
}

// His body's box at a point (the middle of his body; his feet 22 px below) lies on open floor, and a walk
// over open tiles joins the fire to every arrival point.
TEST(TheDesert, EveryArrivalPointIsOpenAndReachableFromTheFire) {
  const auto walls = wallTiles();
  const auto open = [&](double x, double y) {
    for (double px : {x - 10, x + 9.99})
      for (double py : {y - 8, y + 8, y + 23.99})
        if (walls.count({static_cast<int>(std::floor(px / kTile)), static_cast<int>(std::floor(py / kTile))}))
          return false;
    return true;
  };
  const std::pair<double, double> arrivals[] = {{1552, 128}, {784, 56}, {860, 820}};
  for (const auto& [x, y] : arrivals) EXPECT_TRUE(open(x, y)) << x << ", " << y;

  const int columns = static_cast<int>(desert().width / kTile), rows = static_cast<int>(desert().height / kTile);
  std::set<std::pair<int, int>> reached{{860 / 32, 820 / 32}};
  std::queue<std::pair<int, int>> next;
  next.push(*reached.begin());
  while (!next.empty()) {
    const auto [c, r] = next.front();
    next.pop();
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const std::pair<int, int> n{c + dc, r + dr};
      if (n.first < 0 || n.second < 0 || n.first >= columns || n.second >= rows) continue;
      if (walls.count(n) || !reached.insert(n).second) continue;
      next.push(n);
    }
  }
  for (const auto& [x, y] : arrivals)
    EXPECT_TRUE(reached.count({static_cast<int>(x / kTile), static_cast<int>((y + 22) / kTile)})) << x << ", " << y;
}

}  // namespace
