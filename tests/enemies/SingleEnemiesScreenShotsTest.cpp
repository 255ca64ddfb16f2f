// The enemies of no family as the software renderer paints them on the desert climb's sand beside Zudoz: the
// Igel and the template enemy in their four facings, the Shroomi in its four looks, and the template's summons
// (a Jel, a volley of flames and a poison cloud) about it. Each shot is kept as shots/<name>.png in the build
// folder for review.
#include <gtest/gtest.h>

#include "enemies/base/EnemyMaster.h"
#include "enemies/igel/Igel.h"
#include "enemies/jel/Jels.h"
#include "enemies/shroomi/Shroomi.h"
#include "player/effects/Flame_small.h"
#include "tests/enemies/EnemyScreenFixture.h"
#include "world/hazards/PoisonFields.h"

namespace {

using testing_support::EnemyScreenFixture;

class SingleEnemiesScreenShots : public EnemyScreenFixture {};

TEST_F(SingleEnemiesScreenShots, TheIgelTheShroomiAndTheTemplateWithItsSummons) {
  Zudoz& z = open();
  const double left = z.x - 330, top = z.y - 120;
  for (int f = 0; f < 4; ++f) {
    pose("Igel", left + 52 * f, top, 90.0 * f);
    Shroomi& s = static_cast<Shroomi&>(pose("Shroomi", left + 52 * f, top + 60, 0));
    s.canSummon = 0;
    s.frameIndex = f;
    pose("EnemyMaster", left + 52 * f, top + 125, 90.0 * f);
  }
  // Its summons, as its timer brings them: a Jel below it, flames along its facing, a cloud where it stands.
  EnemyParent& master = pose("EnemyMaster", z.x + 170, z.y - 90, 180);
  pose("E_Jel", master.x, master.y + 80, 270);
  for (int n = 0; n < 6; ++n) {
    Flame_small& f = *rt::create<Flame_small>(master.x - 20 - 9 * n, master.y - 6);
    f.fireball = 1;
    f.speed = 0;
    f.direction = 180;
    f.active = 1;
  }
  rt::create<PoisonCloud_small>(master.x + 28, master.y - 10);
  stepsHeld(3);
  const rt::Image image = shot("igel-shroomi-template");
  for (int f = 0; f < 4; ++f) {
    EXPECT_GT(unlikeSand(image, onScreen(left + 52 * f, top - 10)), 60) << "the Igel facing " << 90 * f;
    EXPECT_GT(unlikeSand(image, onScreen(left + 52 * f, top + 60 - 16)), 60) << "the Shroomi's look " << f;
    EXPECT_GT(unlikeSand(image, onScreen(left + 52 * f, top + 125 - 14)), 60) << "the template facing " << 90 * f;
  }
  EXPECT_GT(unlikeSand(image, onScreen(master.x + 28, master.y - 10)), 40) << "its cloud";
}

}  // namespace
