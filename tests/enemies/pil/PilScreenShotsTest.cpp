// The nine Pils as the software renderer paints them on the desert climb's sand beside Zudoz, in their four
// facings, four members a shot: the poisonous ones, then the brown, the yellow and the two burning ones, these
// shedding their flames, then the dark DeathPil beside the ToxicPil and the E_Pil it is made of and the earthen
// Pil_Brown. Each shot is kept as shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "enemies/pil/Pils.h"
#include "tests/enemies/EnemyScreenFixture.h"

namespace {

using testing_support::EnemyScreenFixture;

struct ShotCase {
  const char* name;
  const char* shot;
  const char* members[4];
  friend void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }
};

class PilScreenShots : public EnemyScreenFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(PilScreenShots, FourMembersInTheirFacings) {
  const ShotCase& c = GetParam();
  Zudoz& z = open();
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 4; ++f) {
      EnemyParent& e = pose(c.members[k], z.x - 320 + 40 * f, z.y - 130 + 45 * k, 90.0 * f);
      e.canSummon = 0;  // no clouds across the picture
    }
  stepsHeld(4);
  const rt::Image image = shot(c.shot);
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 4; ++f)
      EXPECT_GT(unlikeSand(image, onScreen(z.x - 320 + 40 * f, z.y - 130 + 45 * k - 12)), 40)
          << c.members[k] << " facing " << 90 * f;
}

INSTANTIATE_TEST_SUITE_P(
    Pils, PilScreenShots,
    ::testing::Values(ShotCase{"Poisonous", "pils-poisonous", {"ToxicPil", "PoisonPil", "PurplePil", "E_Pil"}},
                      ShotCase{"Others", "pils-others", {"Pil_Brown", "Pil_Yellow", "FirePil", "BurnPil"}},
                      ShotCase{"TheDarkOne", "pils-dark", {"DeathPil", "ToxicPil", "E_Pil", "Pil_Brown"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
