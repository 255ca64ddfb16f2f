// The poison hazards as the software renderer paints them on the desert climb's sand: a cloud on Zudoz with
// others of its five shapes drifting near him, a radiation field, and a poison trap letting out its burst.
// Each shot is kept as shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include "tests/enemies/EnemyScreenFixture.h"
#include "world/hazards/PoisonFields.h"
#include "world/hazards/PoisonTrap.h"

namespace {

using testing_support::EnemyScreenFixture;

class PoisonScreenShots : public EnemyScreenFixture {};

TEST_F(PoisonScreenShots, ACloudOnZudozARadiationFieldAndATrap) {
  Zudoz& z = open();
  rt::create<PoisonCloud_small>(z.x, z.y - 4);
  for (int k = 0; k < 5; ++k) rt::create<PoisonCloud_small>(z.x - 300 + 45 * k, z.y - 110)->frameIndex = k;
  Radiation& field = *rt::create<Radiation>(z.x - 220, z.y + 20);
  PoisonTrap& trap = *rt::create<PoisonTrap>(z.x + 140, z.y - 40);
  steps(2);
  // He steps onto the trap.
  const rt::Image image = shot("poison-cloud-radiation");
  EXPECT_GT(unlikeSand(image, onScreen(field.x, field.y)), 60) << "the radiation";
  EXPECT_GT(unlikeSand(image, onScreen(z.x - 300, z.y - 110)), 40) << "a cloud";
  EXPECT_GT(unlikeSand(image, onScreen(trap.x, trap.y + 18)), 60) << "the trap's grate";
  z.x = trap.x;
  z.y = trap.y;
  steps(12);
  const rt::Image burst = shot("poison-trap-burst");
  EXPECT_EQ(rt::count<PoisonCloud_small>(), 9);
  EXPECT_GT(unlikeSand(burst, onScreen(trap.x, trap.y + 14)), 40) << "its clouds over the grate";
}

}  // namespace
