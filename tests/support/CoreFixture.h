#pragma once
// A world of its own for core tests: a room table made by the test, a recording video and a trace that the
// test types write into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/Sprite.h"
#include "runtime/core/World.h"

namespace testing_support {

// A square sprite with its origin at the centre and the whole square as its collision box.
inline const rt::Sprite* squareSprite(const std::string& name, int size, int frames = 1) {
  if (const rt::Sprite* s = rt::Sprites::find(name)) return s;
  rt::Sprite s;
  s.name = name;
  s.width = s.height = size;
  s.xOrigin = s.yOrigin = size / 2.0;
  s.frames = frames;
  s.boxLeft = s.boxTop = 0;
  s.boxRight = s.boxBottom = size;
  s.paint = [](rt::Image& img, int) {
    for (auto& p : img.pixels) p = 0xFFFFFFFF;
  };
  return &rt::Sprites::add(std::move(s));
}

inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override { trace().clear(); }

  // Makes a world over `rooms` (room 0 first) and enters room 0.
  rt::World& start(rt::RoomTable rooms, rt::Video* video = nullptr) {
    rooms_ = std::make_unique<rt::RoomTable>(std::move(rooms));
    world_ = std::make_unique<rt::World>(*rooms_, rt::Services{video, nullptr, nullptr}, 7);
    world_->start(0);
    return *world_;
  }
  rt::World& start() {
    rt::RoomTable t;
    t.add(rt::RoomDef{0, "r_Test", {}, {}});
    return start(std::move(t));
  }
  void step(const std::vector<rt::InputEvent>& events = {}) { world_->step(events); }

  std::unique_ptr<rt::RoomTable> rooms_;
  std::unique_ptr<rt::World> world_;
};

}  // namespace testing_support
