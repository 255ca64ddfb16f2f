#pragma once
// Player tests on the software renderer: the player fixture drawing into an offscreen target, with rooms laid
// out as the desert climb, and each shot kept for review as shots/<name>.png in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "rooms/Rooms.h"
#include "runtime/assets/Image.h"
#include "runtime/video/SdlVideo.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/Environment.h"

namespace testing_support {

class ScreenFixture : public PlayerFixture {
 protected:
  static constexpr int kClimbRoom = 3;

  void SetUp() override {
    setEnv("SDL_VIDEODRIVER", "dummy", false);
    PlayerFixture::SetUp();
    screen_ = rt::SdlVideo::offscreen();
    ASSERT_NE(screen_, nullptr);
    video_ = screen_.get();
    addClimbLayout(kClimbRoom, "r_Desert_Climb");
  }

  // A room of the climb's layout under another index and name, made by the climb's set-up.
  void addClimbLayout(int index, const std::string& name) {
    const rt::RoomDef* climb = rooms::table().byName("r_Desert_Climb");
    ASSERT_NE(climb, nullptr);
    rooms_.add(rt::RoomDef{index, name, climb->layout, rooms::desertClimb});
  }

  // The last frame, also kept for review.
  rt::Image shot(const char* name) {
    const rt::Image image = screen_->capture();
    const std::filesystem::path folder = std::filesystem::path(ZUDOZ_SIM_PATH).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(rt::writePng(image, (folder / (std::string(name) + ".png")).string()));
    return image;
  }

  std::unique_ptr<rt::SdlVideo> screen_;
};

}  // namespace testing_support
