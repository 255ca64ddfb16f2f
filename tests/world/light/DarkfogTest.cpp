// The dark fog: the grids its placers lay, a live tile's clearing, darkening and holding by Zudoz's distance,
// the view's edge that wakes a tile and the frozen tile that keeps its darkness, the light switch that holds
// the fog away and lets it come back, and the tiles over the lighter and the sword.
#include <gtest/gtest.h>

#include <string>

#include "player/pickups/Equipment.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"
#include "world/light/Darkfog.h"
#include "world/light/FogPlacers.h"
#include "world/light/LightSwitch.h"

namespace {

using testing_support::kNewSlot;
using testing_support::PlayerFixture;

constexpr double kTile = Darkfog::kTileSize;

class Fog : public PlayerFixture {
 protected:
  // Enters the field with Zudoz and holds the view where it opened (its top-left at (0, 55)), so a test may
  // put him anywhere without the view following.
  Zudoz& enterHeld() {
    Zudoz& z = enter(kNewSlot);
    world_->view().follow = {};
    return z;
  }
  // A patch of one tile straddling the view's top edge at x: the view's next look wakes it.
  Darkfog& edgeTile(double x) {
    const rt::View& view = world_->view();
    Darkfog& fog = *rt::create<Darkfog>(x, view.y - kTile / 2);
    fog.lay(1, 1);
    return fog;
  }
  // That tile, woken, at `opacity`, with Zudoz `distance` px below its corner.
  Darkfog& liveTile(double opacity, double distance) {
    Zudoz& z = enterHeld();
    Darkfog& fog = edgeTile(200);
    step();
    EXPECT_TRUE(fog.tile(0, 0).a) << "the view's edge woke it";
    fog.tile(0, 0).opacity = opacity;
    z.x = fog.tileX(0);
    z.y = fog.tileY(0) + distance;
    return fog;
  }
};

// --- The placers' grids ---

struct GridCase {
  const char* name;
  const char* placer;
  double roomWidth, roomHeight;
  double placerX, placerY;
  int columns, rows;
  double left, top;  // the patch's corner
};

class FogGrids : public Fog, public ::testing::WithParamInterface<GridCase> {};

TEST_P(FogGrids, LayOnePatchOfTilesEvery48PxAndAreGone) {
  const GridCase& c = GetParam();
  constexpr int kFogRoom = 6;
  rt::RoomDef room{kFogRoom, "r_TestFog", {}, rooms::desertClimb};
  room.layout.width = c.roomWidth;
  room.layout.height = c.roomHeight;
  room.layout.instances.push_back({c.placer, c.placerX, c.placerY, {}, "the test's placer"});
  rooms_.add(std::move(room));
  enter(kNewSlot, kFogRoom);
  step();  // the room's first frame: the placer's

  EXPECT_EQ(rt::count<FogPlacer>(), 0) << "gone in its first frame";
  ASSERT_EQ(rt::count<Darkfog>(), 1);
  const Darkfog& fog = *rt::first<Darkfog>();
  EXPECT_EQ(fog.columns, c.columns);
  EXPECT_EQ(fog.rows, c.rows);
  EXPECT_EQ(fog.tileCount(), c.columns * c.rows);
  EXPECT_EQ(fog.x, c.left);
  EXPECT_EQ(fog.y, c.top);
  EXPECT_EQ(fog.tileX(c.columns - 1), c.left + kTile * (c.columns - 1));
  for (int r = 0; r < c.rows; ++r)
    for (int col = 0; col < c.columns; ++col) {
      EXPECT_EQ(fog.tile(col, r).opacity, 0) << "laid clear";
      EXPECT_FALSE(fog.tile(col, r).a) << "and frozen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FogGrids,
    ::testing::Values(GridCase{"ViewSizedRoom", "Darkfog_Placer", 800, 480, 300, 200, 17, 10, 0, 0},
                      GridCase{"SquareRoom", "Darkfog_Placer", 960, 960, 0, 0, 20, 20, 0, 0},
                      GridCase{"BenchRoom", "Darkfog_Placer", 2000, 1800, 0, 0, 42, 38, 0, 0},
                      GridCase{"RoundItsPlacer", "Darkfog_smallSize", 3000, 3000, 1000, 700, 17, 10, 600, 460}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Fog, ARoomWithoutASizeGetsNoFog) {
  Zudoz& z = enter(kNewSlot);
  rt::create<Darkfog_Placer>(z.x, z.y);  // the field's layout gives it no size
  step();
  EXPECT_EQ(rt::count<FogPlacer>(), 0);
  EXPECT_EQ(rt::count<Darkfog>(), 0);
}

// --- A live tile and Zudoz's distance ---

struct DistanceCase {
  const char* name;
  double start, distance;
  int frames;
  double after;
};

class FogDistances : public Fog, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(FogDistances, StepTheLiveTilesOpacity) {
  const DistanceCase& c = GetParam();
  Darkfog& fog = liveTile(c.start, c.distance);
  steps(c.frames);
  EXPECT_NEAR(fog.tile(0, 0).opacity, c.after, 1e-9);
  EXPECT_DOUBLE_EQ(fog.tile(0, 0).myDist, c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FogDistances,
    ::testing::Values(
        DistanceCase{"DarkHoldsAt175", 1, 175, 20, 1}, DistanceCase{"ClearHoldsAt175", 0, 175, 20, 0},
        DistanceCase{"HalfHoldsAt175", 0.5, 175, 20, 0.5}, DistanceCase{"DarkNotYetClearAfter7", 1, 100, 7, 0.125},
        DistanceCase{"DarkClearsIn8", 1, 100, 8, 0}, DistanceCase{"ClearsAt150", 1, 150, 8, 0},
        DistanceCase{"StaysClearNear", 1, 100, 20, 0}, DistanceCase{"ClearNotYetDarkAfter13", 0, 250, 13, 0.975},
        DistanceCase{"ClearDarkensIn14", 0, 250, 14, 1.05}, DistanceCase{"DarkensAt200", 0, 200, 14, 1.05},
        DistanceCase{"StaysDarkFar", 0, 250, 30, 1.05}, DistanceCase{"PastDarkClearsIn9", 1.05, 100, 9, -0.075}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Fog, WithoutZudozALiveTileKeepsItsOpacity) {
  Darkfog& fog = liveTile(0.5, 50);
  zudoz().destroy();
  steps(5);
  EXPECT_EQ(fog.tile(0, 0).opacity, 0.5);
}

// --- The view ---

TEST_F(Fog, TilesWhollyInsideTheStillViewStayClearAndFrozen) {
  Zudoz& z = enterHeld();
  const rt::View& view = world_->view();
  Darkfog& fog = *rt::create<Darkfog>(view.x, view.y);
  fog.lay(16, 10);  // exactly the view: every tile inside it, none on its edge
  z.x = view.x - 1000;
  steps(30);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 16; ++c) {
      EXPECT_FALSE(fog.tile(c, r).a);
      EXPECT_EQ(fog.tile(c, r).opacity, 0);
    }
}

TEST_F(Fog, ATileTheViewLeftKeepsItsDarknessUntilTheViewsEdgeComesBack) {
  Zudoz& z = enterHeld();
  Darkfog& fog = edgeTile(200);
  z.x = fog.tileX(0) + 400;  // far: it darkens
  steps(15);
  ASSERT_NEAR(fog.tile(0, 0).opacity, 1.05, 1e-9);

  rt::View& view = world_->view();
  view.y -= 600;  // the tile now lies wholly below the view
  step();
  EXPECT_FALSE(fog.tile(0, 0).a);
  z.x = fog.tileX(0);
  z.y = fog.tileY(0);  // right on it
  steps(10);
  EXPECT_NEAR(fog.tile(0, 0).opacity, 1.05, 1e-9) << "frozen, it keeps its darkness";

  view.y = fog.tileY(0) + kTile / 2;  // the top edge crosses it again
  step();
  EXPECT_TRUE(fog.tile(0, 0).a);
  EXPECT_NEAR(fog.tile(0, 0).opacity, 1.05 - 0.125, 1e-9) << "it updates from the edge's frame on";
}

// --- The drawing ---

TEST_F(Fog, DrawsEachDarkTileOverItsCellAndItsRimOverTheClearerCellsRoundIt) {
  rt::RecordingVideo video;
  video_ = &video;
  enterHeld();
  const rt::View& view = world_->view();
  Darkfog& fog = *rt::create<Darkfog>(view.x + 96, view.y + 96);
  fog.lay(3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) fog.tile(c, r).opacity = 1.05;  // past dark: drawn dark
  fog.tile(1, 1).opacity = 0;                                   // clear: not drawn
  fog.tile(2, 2).opacity = 0.5;
  video.clear();
  step();
  int tiles = 0;
  for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>()) {
    if (d.sprite != rt::sprite("spr_Darkfog")) continue;
    ++tiles;
    EXPECT_EQ(d.xScale, 1.5);
    const double c = (d.x + view.x - fog.x) / kTile, r = (d.y + view.y - fog.y) / kTile;
    EXPECT_DOUBLE_EQ(d.alpha, c == 2 && r == 2 ? 0.5 : 1) << "at its tile's corner, its darkness held to 1";
  }
  EXPECT_EQ(tiles, 8);
  EXPECT_EQ(rt::sprite("spr_Darkfog")->width * 1.5, kTile) << "a tile covers its cell";

  // The pieces of rim over the clear middle: a side from each tile beside it, a corner from each across.
  int sides = 0, corners = 0, beyond = 0;
  const double middleX = fog.tileX(1) - view.x, middleY = fog.tileY(1) - view.y;
  for (const rt::SpritePartDraw& d : video.draws<rt::SpritePartDraw>()) {
    if (d.sprite != rt::sprite("spr_DarkfogRim")) continue;
    const double right = d.x + d.width * d.xScale, bottom = d.y + d.height * d.yScale;
    if (d.x >= middleX && right <= middleX + kTile && d.y >= middleY && bottom <= middleY + kTile) {
      (d.width == 16 && d.height == 16 ? corners : sides) += 1;
      EXPECT_DOUBLE_EQ(d.alpha, d.x > middleX && d.y > middleY ? 0.5 : 1);
    } else {
      ++beyond;
    }
  }
  EXPECT_EQ(sides, 4);
  EXPECT_EQ(corners, 4);
  EXPECT_GT(beyond, 0) << "beyond the patch counts as clear";
}

// --- The light switch ---

class FogSwitch : public Fog {
 protected:
  // A switch with a delay of 10, then (as a room's placer lays it after the layout's switch) live tiles on the
  // view's top edge, far from Zudoz and dark.
  void darkRow() {
    Zudoz& z = enterHeld();
    switch_ = rt::create<LightSwitch>(0, 0);
    switch_->maxTime = 10;
    fog_ = &edgeTile(0);
    fog_->lay(16, 1);
    z.x = 400;
    z.y = fog_->tileY(0) + 400;
    switch_->x = z.x + 200;
    switch_->y = z.y;
    steps(15);
    for (int c = 0; c < 16; ++c) ASSERT_GE(fog_->tile(c, 0).opacity, 1);
  }
  // One frame on the switch, then off it again.
  void touchOnce() {
    Zudoz& z = zudoz();
    const double x = z.x;
    z.x = switch_->x;
    step();
    zudoz().x = x;
  }
  bool allClear() const {
    for (int c = 0; c < 16; ++c)
      if (fog_->tile(c, 0).opacity != 0) return false;
    return true;
  }
  Darkfog* fog_ = nullptr;
  LightSwitch* switch_ = nullptr;
};

TEST_F(FogSwitch, StartsIdleAndHeldForThreeHundredFrames) {
  Zudoz& z = enterHeld();
  const LightSwitch& s = *rt::create<LightSwitch>(z.x, z.y);
  EXPECT_EQ(s.maxTime, 300);
  EXPECT_EQ(s.myTime, 0);
}

TEST_F(FogSwitch, OneTouchHoldsEveryLiveTileClearUntilItsTimerRunsOut) {
  darkRow();
  touchOnce();
  EXPECT_EQ(switch_->myTime, 10) << "set in the frame of the touch";
  EXPECT_FALSE(allClear()) << "the tiles see it from the next frame on";
  for (int frame = 1; frame <= 9; ++frame) {
    step();
    EXPECT_TRUE(allClear()) << "frame " << frame;
    EXPECT_EQ(switch_->myTime, 10 - frame);
  }
  step();
  EXPECT_EQ(switch_->myTime, 0);
  EXPECT_NEAR(fog_->tile(0, 0).opacity, 0.075, 1e-9) << "run down: far from him it darkens again";
  steps(13);
  for (int c = 0; c < 16; ++c) EXPECT_NEAR(fog_->tile(c, 0).opacity, 1.05, 1e-9);
}

TEST_F(FogSwitch, StandingOnItHoldsTheFogAwayAllTheWhile) {
  darkRow();
  zudoz().x = switch_->x;
  steps(40);
  EXPECT_TRUE(allClear());
  EXPECT_EQ(switch_->myTime, 10);
}

TEST_F(FogSwitch, WithoutFogItsTimerIsNeverSet) {
  Zudoz& z = enterHeld();
  LightSwitch& s = *rt::create<LightSwitch>(z.x, z.y);
  steps(3);
  EXPECT_EQ(s.myTime, 0);
}

// --- The lighter and the sword ---

struct ItemCase {
  const char* name;
  const char* item;
};

class FogItems : public Fog, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(FogItems, KeepTheTilesOverThemClearWhileTheyLie) {
  Zudoz& z = enterHeld();
  Darkfog& fog = edgeTile(200);
  fog.lay(3, 1);
  // The item lies over the middle tile, wholly: its neighbours are free of it.
  const rt::Instance& item =
      *world_->create(*rt::Types::find(GetParam().item), fog.tileX(1) + kTile / 2, fog.tileY(0) + kTile / 2);
  ASSERT_TRUE(item.alive()) << "a new slot has not found it";
  z.x = fog.tileX(1) + 600;  // far: the fog darkens
  steps(20);
  EXPECT_EQ(fog.tile(1, 0).opacity, 0);
  EXPECT_NEAR(fog.tile(0, 0).opacity, 1.05, 1e-9);
  EXPECT_NEAR(fog.tile(2, 0).opacity, 1.05, 1e-9);

  world_->view().y -= 600;  // frozen, the tile over it is kept clear all the same
  fog.tile(1, 0).opacity = 1;
  step();
  EXPECT_EQ(fog.tile(1, 0).opacity, 0);
}

INSTANTIATE_TEST_SUITE_P(TheTwo, FogItems,
                         ::testing::Values(ItemCase{"Lighter", "PU_Zippo"}, ItemCase{"Sword", "Sword1"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
