#pragma once
// Enemies as the software renderer paints them on the desert climb's sand beside Zudoz: enemies posed where a
// test puts them, held still in their facing and fully faded in, and a measure of how far a spot of the
// picture lies from plain sand. Each shot is kept as shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "enemies/base/EnemyParent.h"
#include "enemies/sli/Slis.h"
#include "runtime/assets/Image.h"
#include "tests/player/ScreenFixture.h"
#include "world/scenery/Dune.h"
#include "world/scenery/Props.h"

namespace testing_support {

class EnemyScreenFixture : public ScreenFixture {
 protected:
  // A spot of plain sand on the screen, whatever stands in the room: between the top wall and the creatures.
  static constexpr std::pair<int, int> kSand{480, 125};

  Zudoz& open() {
    Zudoz& z =
        enter("[STATS]\nused=1\nplayThrough=1\ncurHearts=3\n[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\n", kClimbRoom);
    // The climb's own creatures, rocks and dunes out of the picture: the enemies stand on its bare sand.
    rt::each<SliFamily>([](SliFamily& s) { s.destroy(); });
    rt::each<Prop>([](Prop& p) { p.destroy(); });
    rt::each<Dune>([](Dune& d) { d.destroy(); });
    master().myPlaythrough = 1;  // enemies made from here on have their health
    step();
    return z;
  }
  // One that holds still where it is put, facing `facing`, fully faded in.
  EnemyParent& pose(const char* type, double x, double y, double facing) {
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(type), x, y));
    held_.push_back({e.handle(), facing});
    return e;
  }
  void hold() {
    for (const auto& [h, facing] : held_)
      if (EnemyParent* e = rt::get<EnemyParent>(h)) {
        e->canMove = 0;
        e->sightRadius = 0;
        e->myDirection = facing;
        e->myDirectionTurnTimer = 1000;
        e->appear = 20;
        e->canHurtOnTouch = 0;
      }
  }
  void stepsHeld(int n) {
    for (int k = 0; k < n; ++k) {
      hold();
      step();
    }
  }
  // Where a room point lies on the screen.
  std::pair<int, int> onScreen(double x, double y) const {
    return {static_cast<int>(x - world_->view().x), static_cast<int>(y - world_->view().y)};
  }
  // How far the colours of a box of the screen lie from the plain sand a little beside it (0 to 765).
  static double unlikeSand(const rt::Image& image, std::pair<int, int> at, std::pair<int, int> sand = kSand) {
    const auto mean = [&](std::pair<int, int> c) {
      double r = 0, g = 0, b = 0;
      for (int y = c.second - 3; y <= c.second + 3; ++y)
        for (int x = c.first - 3; x <= c.first + 3; ++x) {
          const std::uint32_t p = image.at(x, y);
          r += p >> 16 & 0xFF;
          g += p >> 8 & 0xFF;
          b += p & 0xFF;
        }
      return std::array<double, 3>{r / 49, g / 49, b / 49};
    };
    const auto a = mean(at), s = mean(sand);
    return std::abs(a[0] - s[0]) + std::abs(a[1] - s[1]) + std::abs(a[2] - s[2]);
  }

  std::vector<std::pair<rt::Handle, double>> held_;
};

}  // namespace testing_support
