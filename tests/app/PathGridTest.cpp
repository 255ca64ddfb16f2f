// The pilot's map: ways over a grid of free and blocked cells, kept off the walls where there is room.
#include <gtest/gtest.h>

#include <cmath>

#include "app/PathGrid.h"

namespace {

using app::PathGrid;
using app::Point;

// A room of 400 x 400 px cut in two by a wall at x 200 to 216, with a gap from y 160 to 224.
PathGrid walledRoom(bool withGap) {
  PathGrid grid({0, 0, 400, 400});
  grid.block({200, 0, 216, 400}, [withGap](Point p) { return !withGap || p.y < 160 || p.y > 224; });
  grid.finish();
  return grid;
}

PathGrid::Goal near(Point goal) {
  return {[goal](Point p) { return std::hypot(p.x - goal.x, p.y - goal.y) <= PathGrid::kCell; },
          [goal](Point p) { return std::max(0.0, std::hypot(p.x - goal.x, p.y - goal.y) - PathGrid::kCell); }};
}

TEST(PathGrid, AWayGoesThroughTheGapEachLegInPlainSight) {
  const PathGrid grid = walledRoom(true);
  const std::vector<Point> way = grid.findPath({100, 40}, near({300, 360}));
  ASSERT_GE(way.size(), 3u) << "no straight line crosses the wall";
  EXPECT_EQ(way.front().x, 100);
  EXPECT_EQ(way.front().y, 40);
  EXPECT_LE(std::hypot(way.back().x - 300, way.back().y - 360), PathGrid::kCell);
  bool crossed = false;
  for (size_t i = 1; i < way.size(); ++i) {
    EXPECT_TRUE(grid.clearLine(way[i - 1], way[i])) << "leg " << i;
    if ((way[i - 1].x < 200) != (way[i].x < 200)) {
      const double t = (208 - way[i - 1].x) / (way[i].x - way[i - 1].x);
      const double y = way[i - 1].y + t * (way[i].y - way[i - 1].y);
      EXPECT_GT(y, 160);
      EXPECT_LT(y, 224);
      crossed = true;
    }
  }
  EXPECT_TRUE(crossed);
}

TEST(PathGrid, AWayKeepsOffTheWallWhereThereIsRoom) {
  const PathGrid grid = walledRoom(false);
  // Along the wall from top to bottom, starting right by it on its left: the way leaves the cells next to it,
  // which cost more, and comes back to them only at its end.
  const std::vector<Point> way = grid.findPath({196, 20}, near({196, 380}));
  ASSERT_GE(way.size(), 3u);
  for (size_t i = 1; i + 1 < way.size(); ++i) EXPECT_LT(way[i].x, 200 - PathGrid::kCell) << "point " << i;
}

TEST(PathGrid, ThereIsNoWayThroughAWholeWall) {
  const PathGrid grid = walledRoom(false);
  EXPECT_TRUE(grid.findPath({100, 200}, near({300, 200})).empty());
  EXPECT_FALSE(grid.clearLine({100, 200}, {300, 200}));
  EXPECT_TRUE(grid.clearLine({100, 200}, {100, 380}));
  EXPECT_FALSE(grid.freeAt({208, 200}));
  EXPECT_FALSE(grid.freeAt({-5, 200})) << "outside the grid";
}

TEST(PathGrid, AStartInsideAWallSetsOutFromTheNearestFreeCell) {
  const PathGrid grid = walledRoom(true);
  const std::vector<Point> way = grid.findPath({203, 40}, near({100, 40}));
  ASSERT_GE(way.size(), 2u);
  EXPECT_EQ(way.front().x, 203) << "the way starts where he stands";
  EXPECT_LT(way[1].x, 200) << "and goes on from the free side nearest him";

  PathGrid walled({0, 0, 400, 400});
  walled.block({0, 0, 400, 400}, [](Point p) { return p.x > 40; });
  walled.finish();
  EXPECT_TRUE(walled.findPath({200, 40}, near({20, 40})).empty()) << "no free cell within a few of him";
}

TEST(PathGrid, AnAvoidedPlaceIsGoneRoundWhereThereIsAnotherWay) {
  PathGrid grid({0, 0, 400, 400});
  grid.finish();
  grid.avoid({200, 200}, 40);
  const std::vector<Point> way = grid.findPath({40, 200}, near({360, 200}));
  ASSERT_GE(way.size(), 3u);
  for (size_t i = 1; i < way.size(); ++i)
    for (double t = 0; t <= 1; t += 0.05) {
      const double x = way[i - 1].x + t * (way[i].x - way[i - 1].x), y = way[i - 1].y + t * (way[i].y - way[i - 1].y);
      EXPECT_GT(std::hypot(x - 200, y - 200), 32) << "leg " << i;
    }
}

TEST(PathGrid, OnlyAGridOfBoundedSizeFits) {
  EXPECT_TRUE(PathGrid::fits(1600, 1440));
  EXPECT_FALSE(PathGrid::fits(1e6, 1e6));
  EXPECT_FALSE(PathGrid::fits(0, 100));
  EXPECT_FALSE(PathGrid::fits(NAN, 100));
}

}  // namespace
