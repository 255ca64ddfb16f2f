// The soup halls as the game lays them out lie under dark fog, one patch over each whole hall; the proving
// hall's light switch holds it away for the 10 frames after Zudoz has stepped off it, and then it comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "player/Zudoz.h"
#include "rooms/Rooms.h"
#include "runtime/core/World.h"
#include "tests/rooms/RoomFixture.h"
#include "tests/rooms/RoomSetupTables.h"
#include "world/light/Darkfog.h"
#include "world/light/LightSwitch.h"

namespace {

struct Hall {
  const char* name;
  double arriveX, arriveY;
};

class SoupHalls : public testing_support::RoomFixture, public ::testing::WithParamInterface<Hall> {
 protected:
  void enterHall(const Hall& hall) {
    enter(rooms::table(), room_tables::roomIndex(hall.name),
          testing_support::slotText(1, 0, hall.arriveX, hall.arriveY));
    world_->step({});  // the room's first frame: its placer lays the fog
  }
};

TEST_P(SoupHalls, LieUnderOnePatchOfFogOverTheWholeHall) {
  const Hall& hall = GetParam();
  enterHall(hall);
  const rt::RoomLayout& layout = rooms::table().byName(hall.name)->layout;
  ASSERT_EQ(rt::count<Darkfog>(), 1);
  const Darkfog& fog = *rt::first<Darkfog>();
  EXPECT_EQ(fog.x, 0);
  EXPECT_EQ(fog.y, 0);
  EXPECT_EQ(fog.columns, std::ceil(layout.width / Darkfog::kTileSize));
  EXPECT_EQ(fog.rows, std::ceil(layout.height / Darkfog::kTileSize));
}

INSTANTIATE_TEST_SUITE_P(Halls, SoupHalls,
                         ::testing::Values(Hall{"r_PSH_Entrance", 777, 1828}, Hall{"r_PSH_4", 2000, 1792},
                                           Hall{"r_TestRoom", 400, 1344}),
                         [](const auto& p) { return std::string(p.param.name); });

class ProvingHall : public SoupHalls {};

TEST_F(ProvingHall, ItsSwitchBringsTheFogBackTenFramesAfterHeLeavesIt) {
  enterHall({"r_TestRoom", 400, 1344});
  ASSERT_EQ(rt::count<LightSwitch>(), 1);
  LightSwitch& light = *rt::first<LightSwitch>();
  EXPECT_EQ(light.maxTime, 10);
  Zudoz& z = *rt::first<Zudoz>();
  const double awayX = z.x, awayY = z.y;
  // Long enough far from the switch for the fog round the view's edges to close in.
  for (int k = 0; k < 30; ++k) world_->step({});
  const Darkfog& fog = *rt::first<Darkfog>();
  const auto liveDark = [&fog] {
    int n = 0;
    for (int r = 0; r < fog.rows; ++r)
      for (int c = 0; c < fog.columns; ++c) n += fog.tile(c, r).a && fog.tile(c, r).opacity > 0;
    return n;
  };
  ASSERT_GT(liveDark(), 0);

  z.x = light.x;
  z.y = light.y;
  world_->step({});  // one frame on it
  EXPECT_EQ(light.myTime, 10);
  Zudoz& back = *rt::first<Zudoz>();
  back.x = awayX;
  back.y = awayY;
  for (int frame = 1; frame <= 9; ++frame) {
    world_->step({});
    EXPECT_EQ(liveDark(), 0) << "frame " << frame << " after the touch";
  }
  world_->step({});
  EXPECT_EQ(light.myTime, 0);
  EXPECT_GT(liveDark(), 0) << "the fog comes back";
}

}  // namespace
