// The Jels and their gadgets as the software renderer paints them on the desert climb's sand beside Zudoz: the
// five walking Jels in their facings, a shielded E_Jel, the nest with a Jel just bred, puddles in their ages,
// a field of barriers growing, mines arming and bursting, and a fly mine's flight. Each shot is kept as
// shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enemies/jel/E_JelHouse.h"
#include "enemies/jel/JelBarrier.h"
#include "enemies/jel/JelMines.h"
#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/JelmineExplosion.h"
#include "enemies/jel/Jels.h"
#include "enemies/jel/ShieldForJels.h"
#include "enemies/sli/Slis.h"
#include "runtime/assets/Image.h"
#include "tests/player/ScreenFixture.h"
#include "world/scenery/Dune.h"
#include "world/scenery/Props.h"

namespace {

// A spot of plain sand on the screen, whatever stands in the room: between the top wall and the creatures.
constexpr std::pair<int, int> kSand{480, 125};

class JelScreenShots : public testing_support::ScreenFixture {
 protected:
  Zudoz& open() {
    Zudoz& z =
        enter("[STATS]\nused=1\nplayThrough=1\ncurHearts=3\n[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\n", kClimbRoom);
    // The climb's own creatures, rocks and dunes out of the picture: the Jels stand on its bare sand.
    rt::each<SliFamily>([](SliFamily& s) { s.destroy(); });
    rt::each<Prop>([](Prop& p) { p.destroy(); });
    rt::each<Dune>([](Dune& d) { d.destroy(); });
    step();
    return z;
  }
  // One that holds still where it is put, facing `facing`, fully faded in.
  JelFamily& pose(const char* member, double x, double y, double facing) {
    auto& j = static_cast<JelFamily&>(*world_->create(*rt::Types::find(member), x, y));
    held_.push_back({j.handle(), facing});
    return j;
  }
  void hold() {
    for (const auto& [h, facing] : held_)
      if (JelFamily* j = rt::get<JelFamily>(h)) {
        j->canMove = 0;
        j->sightRadius = 0;
        j->myDirection = facing;
        j->myDirectionTurnTimer = 1000;
        j->appear = 20;
        j->canHurtOnTouch = 0;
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
  static double unlikeSand(const rt::Image& image, std::pair<int, int> at, std::pair<int, int> sand) {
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

TEST_F(JelScreenShots, TheFiveJelsAShieldedOneAndTheNestBreeding) {
  Zudoz& z = open();
  master().myPlaythrough = 2;  // shields come from the second journey on
  const char* members[] = {"E_Jel", "RedJel", "BlueJel", "YellowJel", "BrownJel"};
  for (int k = 0; k < 5; ++k)
    for (int f = 0; f < 4; ++f) pose(members[k], z.x - 320 + 40 * f, z.y - 135 + 40 * k, 90.0 * f);
  JelFamily& bearer = pose("E_Jel", z.x - 60, z.y + 60, 270);
  rt::create<ShieldForJels>(bearer.x, bearer.y)->myAim = bearer.handle();
  JelFamily& sideways = pose("E_Jel", z.x - 110, z.y + 60, 0);
  rt::create<ShieldForJels>(sideways.x, sideways.y)->myAim = sideways.handle();
  E_JelHouse& nest = *rt::create<E_JelHouse>(z.x + 200, z.y - 60);
  nest.myDirection = 270;
  nest.myDirectionTurnTimer = 1000;
  nest.appear = 20;
  JelFamily& bred = pose("BlueJel", nest.x, nest.y + 85, 270);  // as the nest's breed comes out
  rt::create<JelMother_Gel>(z.x + 120, z.y + 130);
  stepsHeld(4);
  // The burning RedJels shed their flames while he is near.
  const rt::Image image = shot("jels");
  for (int k = 0; k < 5; ++k)
    EXPECT_GT(unlikeSand(image, onScreen(z.x - 320 + 40, z.y - 135 + 40 * k - 10), kSand), 60) << members[k];
  EXPECT_GT(unlikeSand(image, onScreen(bearer.x + 3, bearer.y - 7), kSand), 60) << "the shield";
  EXPECT_GT(unlikeSand(image, onScreen(nest.x, nest.y - 20), kSand), 60) << "the nest";
  EXPECT_GT(unlikeSand(image, onScreen(bred.x, bred.y - 8), kSand), 60) << "its breed";
}

TEST_F(JelScreenShots, PuddlesInTheirAgesABarrierFieldAndMines) {
  Zudoz& z = open();
  // Puddles from fresh to nearly dried up.
  for (int k = 0; k < 6; ++k) rt::create<JelMother_Gel>(z.x - 90 + 50 * k, z.y - 50)->counter = 500 - 95 * k;
  // A wall of barriers: grown ones, one growing, one a flame has made a mine of.
  std::vector<rt::Handle> barriers;
  for (int k = 0; k < 6; ++k) barriers.push_back(rt::create<JelBarrier>(z.x - 160 + 31 * k, z.y - 110)->handle());
  steps(12);
  rt::create<JelBarrier>(z.x + 60, z.y - 110);
  JelMine& lying = *rt::create<JelMine>(z.x + 160, z.y + 40);
  steps(5);
  rt::create<JelMine>(z.x + 200, z.y + 40);  // growing
  JelFlyMine& flyer = *rt::create<JelFlyMine>(z.x - 200, z.y + 40);
  flyer.speed = 0;
  lying.sightRadius = 0;
  steps(16);
  const rt::Image image = shot("barrier-field");
  EXPECT_GT(unlikeSand(image, onScreen(z.x - 160, z.y - 120), kSand), 60) << "a grown barrier";
  EXPECT_GT(unlikeSand(image, onScreen(lying.x, lying.y - 10), kSand), 60) << "a mine";
  EXPECT_GT(unlikeSand(image, onScreen(z.x - 90, z.y - 50), kSand),
            unlikeSand(image, onScreen(z.x - 90 + 250, z.y - 50), kSand) + 30)
      << "a fresh puddle shows more than one nearly dried up";
}

TEST_F(JelScreenShots, AFlyMinesFlightToItsBurst) {
  Zudoz& z = open();
  JelFlyMine& m = *rt::create<JelFlyMine>(z.x + 180, z.y - 120);
  m.direction = 225;
  m.speed = 2;
  steps(30);
  shot("fly-mine-drifting");
  // Lit as it passes him, it burns down as it drifts on, and bursts.
  m.x = z.x + 60;
  m.y = z.y - 20;
  steps(9);
  const rt::Image fuse = shot("fly-mine-fuse");
  EXPECT_EQ(m.mode, 4);
  steps(5);
  const rt::Image burst = shot("fly-mine-burst");
  EXPECT_EQ(rt::count<JelFlyMine>(), 0);
  const JelmineExplosion* e = rt::first<JelmineExplosion>();
  ASSERT_NE(e, nullptr);
  EXPECT_GT(unlikeSand(burst, onScreen(e->x, e->y - 12), kSand), 60) << "the burst where it was";
  EXPECT_GT(unlikeSand(fuse, onScreen(e->x, e->y - 14), kSand), 60) << "the mine before it";
}

}  // namespace
