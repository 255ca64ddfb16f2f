// The desert's layout: large enough for the points a journey arrives at, its checkpoint fire on the re-entry
// point of a new game, its music and area names, the family letter and the hand labels, and the rim closed
// all round but where an exit stands in it. Its arrival points and the ways to its exits are checked with
// every room's (ArrivalsTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Where the exits lie: each Teleporter's 32 px square from its position, stretched by its scales.
struct Trigger {
  double left, top, right, bottom;
  bool covers(double x, double y) const { return x > left && x < right && y > top && y < bottom; }
};
std::vector<Trigger> exitTriggers() {
  std::vector<Trigger> triggers;
  for (const rt::PlacedInstance* e : placed("Teleporter")) {
    const std::string xScale = field(*e, "xScale"), yScale = field(*e, "yScale");
    const double w = kTile * (xScale.empty() ? 1 : std::stod(xScale)),
                 h = kTile * (yScale.empty() ? 1 : std::stod(yScale));
    triggers.push_back({e->x, e->y, e->x + w, e->y + h});
  }
  return triggers;
}

// Every tile of the rim is a wall but where an exit stands in the gap, so that no way out of the room but
// through an exit is left; and the gaps are those of the room's two exits in its rim.
TEST(TheDesert, ItsRimIsClosedButWhereAnExitStandsInIt) {
  const auto walls = wallTiles();
  const auto triggers = exitTriggers();
  const int columns = static_cast<int>(desert().width / kTile), rows = static_cast<int>(desert().height / kTile);
  std::vector<std::pair<int, int>> rim;
  for (int c = 0; c < columns; ++c) rim.insert(rim.end(), {{c, 0}, {c, rows - 1}});
  for (int r = 1; r < rows - 1; ++r) rim.insert(rim.end(), {{0, r}, {columns - 1, r}});
  std::set<size_t> gapsAt;
  for (const auto& [c, r] : rim) {
    if (walls.count({c, r})) continue;
    const double x = (c + 0.5) * kTile, y = (r + 0.5) * kTile;
    const auto exit = std::find_if(triggers.begin(), triggers.end(), [&](const Trigger& t) { return t.covers(x, y); });
    if (exit == triggers.end()) {
      ADD_FAILURE() << "the rim is open at column " << c << ", row " << r;
      continue;
    }
    gapsAt.insert(static_cast<size_t>(exit - triggers.begin()));
  }
  EXPECT_EQ(gapsAt.size(), 2u) << "the exits into r_Desert2 and the hidden one into r_End stand in the rim";
}

}  // namespace
