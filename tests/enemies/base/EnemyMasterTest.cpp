// The template enemy: the fullest sheet; nothing of its behaviour without a room's activation, a dash into a
// wall in the one frame it gets; its summons only while the screen cell tracker stands and its flag is set,
// sharing one timer; a touch that always poisons and sets him alight half the time; the sword's strokes at the
// swing's power that tire him, its death below 1; and its damage value that every number clears.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/base/EnemyMaster.h"
#include "enemies/jel/Jels.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"

namespace {

using testing_support::EnemyFixture;

// Serves the plain tests directly and is the base of the parameterised summons suite.
class Template : public EnemyFixture {};

// The 2 handed to the field turns up in the two salt values alone, as 4 + 2 and 1 + 2. The roll
// speed is derived from the speed: 8 / 2.5 is 3.2.
TEST_F(Template, FillsTheFullestSheetFlatButForItsSalt) {
  field(2);
  EnemyMaster& e = make<EnemyMaster>(100, 100);
  EXPECT_EQ(e.curHealth, 6);
  EXPECT_EQ(e.curPower, 1);
  EXPECT_EQ(e.curDefense, 0);
  EXPECT_EQ(e.curStamina, 13);
  EXPECT_EQ(e.saltPower, 4 + 2);
  EXPECT_EQ(e.saltHits, 1 + 2);
  EXPECT_EQ(e.sightRadius, 180);
  EXPECT_EQ(e.curSpeed, 8);
  EXPECT_EQ(e.myDirectionTurnTimer, 30);
  EXPECT_EQ(e.moveTimer, 10);
  EXPECT_EQ(e.dashDistance, 80);
  EXPECT_EQ(e.canDash, 1);
  EXPECT_EQ(e.rollTimerMax, 30);
  EXPECT_DOUBLE_EQ(e.rollSpeedMax, 8 / 2.5);
  EXPECT_EQ(e.bounceTimer, 3);
  EXPECT_EQ(e.hurtAgainTimer, 10);
  EXPECT_EQ(e.summonTimer, 50);
  EXPECT_EQ(e.summonSpeed, 0.04);
  EXPECT_EQ(e.canSummon, 1);
  EXPECT_EQ(e.canSummonMonster, 1);
  EXPECT_EQ(e.canFireball, 1);
  EXPECT_EQ(e.canPoisonCloud, 0);
  EXPECT_EQ(e.monster, "E_Jel");
  EXPECT_EQ(e.isToxic, 1);
  EXPECT_EQ(e.poisonPower, 1.5);
  EXPECT_EQ(e.poisonHits, 5);
  EXPECT_EQ(e.isBurning, 1);
  EXPECT_EQ(e.firePower, 5);
  EXPECT_EQ(e.fireHits, 5);
  // Making the enemy is enough for its own spot to count as dangerous.
  EXPECT_TRUE(world::dangerNear(100, 100));
}

TEST_F(Template, WithoutAnActivationItNeverMovesTurnsDashesOrSummons) {
  Zudoz& z = field();
  EnemyMaster& e = make<EnemyMaster>(z.x + 60, z.y - 60);
  e.canHurtOnTouch = 0;
  // So short a timer would run out within the 300 frames if it counted at all, so finding it still
  // at 2 proves that turning stands still.
  e.myDirectionTurnTimer = 2;
  for (int frame = 0; frame < 300; ++frame) {
    e.rebound = 1;  // asked, never carried out
    step();
  }
  EXPECT_EQ(e.x, z.x + 60);
  EXPECT_EQ(e.y, z.y - 60);
  EXPECT_EQ(e.myDirection, 0);
  EXPECT_EQ(e.myDirectionTurnTimer, 2);
  EXPECT_EQ(e.dashTimer, 0);
  EXPECT_EQ(e.summonTimer, 50);
  EXPECT_EQ(rt::count<JelFamily>() + rt::count<Flame_small>() + rt::count<PoisonCloud_small>(), 0);
  EXPECT_EQ(e.appear, 20) << "it fades in all the same";
  EXPECT_EQ(e.meActive, 0);
}

// The dash covers its whole distance in a single step: from 70 px below him to 10 px above him,
// past the wall at 30 px below him.
TEST_F(Template, ActivatedForAFrameNearHimItDashesEightyPixelsIntoAWall) {
  Zudoz& z = field();
  z.curHearts = 100;
  EnemyMaster& e = make<EnemyMaster>(z.x, z.y + 70);  // he is above it, within 90 px
  e.canHurtOnTouch = 0;
  wallAt(e.x - 16, e.y - 40);  // between them, clear of him
  // The flag is back at 0 after the step, so it has to be set right before each frame that should
  // act.
  e.meActive = 1;
  step();
  EXPECT_EQ(e.myDirection, 90) << "the plain chase, up at him";
  EXPECT_EQ(e.y, z.y + 70 - 80) << "through the wall";
  EXPECT_EQ(e.dashTimer, 39);
  EXPECT_EQ(e.meActive, 0) << "for one frame";
  const double y = e.y;
  // Ten more steps without the flag leave it in place, although the dash timer still read 39.
  steps(10);
  EXPECT_EQ(e.y, y);
}

// --- Summons ---

struct SummonCase {
  const char* name;
  bool cameraSliding, flagSet, sees;
  // Each summon that runs takes 0.04 off the one timer. Two of them take 0.08 a frame, or 0.8 over
  // the ten frames, and the cloud makes it 1.2.
  double fallPerFrame;  // of the shared timer
  friend void PrintTo(const SummonCase& c, std::ostream* os) { *os << c.name; }
};

class Summons : public Template, public ::testing::WithParamInterface<SummonCase> {};

TEST_P(Summons, RunDownTheSharedTimerOnlyWhileTheTrackerStandsAndTheFlagIsSet) {
  const SummonCase& c = GetParam();
  Zudoz& z = field();
  Camera& camera = make<Camera>(z.x, z.y);
  camera.move = c.cameraSliding ? 2 : 0;
  camera.moveSpeed = 0;  // it slides nowhere
  EnemyMaster& e = make<EnemyMaster>(z.x + 300, z.y + (c.sees ? 0 : 400));
  e.canHurtOnTouch = 0;
  e.canPoisonCloud = 1;
  e.canMove = 0;
  e.canDash = 0;
  e.sightRadius = c.sees ? 1e4 : 0;
  e.summonTimer = 1e6;  // nothing fires
  for (int frame = 0; frame < 10; ++frame) {
    // Both flags are written anew before each step, so the row's condition holds in all ten frames
    // whatever the step does to them.
    camera.move = c.cameraSliding ? 2 : 0;
    e.meActive = c.flagSet ? 1 : 0;
    step();
  }
  // Repeated subtraction of 0.04 from a million rounds a little, hence the tolerance.
  EXPECT_NEAR(1e6 - e.summonTimer, 10 * c.fallPerFrame, 1e-6);
}

// The last two rows let it see him, so all three summons could run. Each row then changes one
// condition, and that alone brings the fall to 0.
INSTANTIATE_TEST_SUITE_P(Template, Summons,
                         ::testing::Values(SummonCase{"MonsterAndVolley", false, true, false, 2 * 0.04},
                                           SummonCase{"AndTheCloudWhileItSeesHim", false, true, true, 3 * 0.04},
                                           SummonCase{"NotWhileTheScreenFlips", true, true, true, 0},
                                           SummonCase{"NorWithoutItsFlag", false, false, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Template, ItsMonsterComesEightyPixelsBelowItItsVolleyAlongItsFacing) {
  Zudoz& z = field();
  EnemyMaster& e = make<EnemyMaster>(z.x + 300, z.y - 100);
  e.canHurtOnTouch = 0;
  e.canMove = 0;
  e.canDash = 0;
  e.sightRadius = 0;
  e.myDirection = 180;
  // The turn timer is set far off so that the facing stays at 180, the direction the flames are
  // checked against.
  e.myDirectionTurnTimer = 1e6;
  int monsters = 0, volleys = 0, tries = 0;
  for (int n = 0; n < 200; ++n) {
    // One fall of 0.04 takes 1.02 to 0.98. The value is set again each round because the step
    // refills the timer.
    e.summonTimer = 1.02;  // the monster's run-down makes it due, and refills it before the volley's
    e.meActive = 1;
    const int jels = rt::count<JelFamily>(), flames = rt::count<Flame_small>();
    step();
    ++tries;
    if (rt::count<JelFamily>() > jels) {
      ++monsters;
      rt::each<E_Jel>([&](E_Jel& j) {
        EXPECT_EQ(j.x, e.x);
        EXPECT_EQ(j.y, e.y + 80) << "below it, before a frame of its own";
        j.destroy();
      });
    }
    if (rt::count<Flame_small>() > flames) {
      ++volleys;
      int six = 0;
      rt::each<Flame_small>([&](Flame_small& f) {
        if (f.counter != 15) return;
        ++six;
        EXPECT_EQ(f.direction, 180);
        EXPECT_EQ(f.speed, 8) << "its top speed";
        EXPECT_EQ(f.fireball, 1);
        EXPECT_EQ(f.fireHits, 1) << "its own";
      });
      EXPECT_EQ(six, 6);
      rt::each<Flame_small>([](Flame_small& f) { f.destroy(); });
    }
  }
  // The monster comes at 1 in 4, about 50 in 200 tries. The margin of 25 is some four standard
  // deviations, so chance rarely fails it.
  EXPECT_NEAR(monsters, tries / 4.0, 25);
  EXPECT_EQ(volleys, 0) << "the monster's try refilled the timer first";
  // With the monster switched off the volley has the timer.
  e.canSummonMonster = 0;
  // The volley count is still 0 from the rounds above. At 1 in 3, 150 tries give about 50.
  for (int n = 0; n < 150; ++n) {
    e.summonTimer = 1.02;
    e.meActive = 1;
    const int flames = rt::count<Flame_small>();
    step();
    volleys += rt::count<Flame_small>() > flames ? 1 : 0;
    // Flames are cleared each round so that the next comparison starts from none left over.
    rt::each<Flame_small>([](Flame_small& f) { f.destroy(); });
  }
  EXPECT_NEAR(volleys, 50, 20);
}

// --- Touch and strokes ---

TEST_F(Template, ItsTouchTakesAHeartAlwaysPoisonsAndSetsHimAlightHalfTheTime) {
  // The enemy is never activated, so it stays in contact with him through all the rounds.
  Zudoz& z = field();
  EnemyMaster& e = make<EnemyMaster>(z.x, z.y + 10);
  e.summonTimer = 1e6;
  int alight = 0;
  constexpr int kTouches = 200;
  for (int n = 0; n < kTouches; ++n) {
    // His hit timer is cleared so that the next touch can land at once. Hearts, poison and fire
    // are reset too, so each reading comes from that round's touch alone.
    z.hitTimer = 0;
    z.curHearts = 100;
    z.poisonHits = z.poisonPower = z.poisonCounter = 0;
    z.fireHits = z.firePower = z.fireCounter = 0;
    step();
    ASSERT_EQ(z.curHearts, 99) << "power 1 against protection 1 still takes 1";
    ASSERT_EQ(z.poisonHits, 5);
    EXPECT_EQ(z.poisonPower, 1.5);
    alight += z.fireHits > 0 ? 1 : 0;
    EXPECT_EQ(e.rebound, 1);
  }
  // Half of 200 is 100, and a margin of 30 is about four standard deviations.
  EXPECT_NEAR(alight, kTouches / 2, 30);
}

// Its 6 health goes 4, 2, 0. His stamina regeneration is off, so the loss of exactly 1 a stroke
// can be read.
TEST_F(Template, ThreeStrokesOfTwoKillItAndEachTiresHim) {
  Zudoz& z = field();
  z.staminaRegen = 0;
  EnemyMaster& e = make<EnemyMaster>(z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  const double stamina = z.curStamina;
  for (int stroke = 0; stroke < 3; ++stroke) {
    Sword& sword = make<Sword>(z.x, z.y);
    sword.curAttackPower = 2;
    // Clearing the cool-down lets the next stroke land without waiting it out.
    e.getHit = 0;
    step();
    sword.destroy();
    // This step, after the sword is gone, gives the death test a frame to see the health the
    // stroke left. After the third stroke the enemy is gone and its reference must not be used.
    step();
  }
  EXPECT_EQ(rt::count<Slime_small>(), 0) << "no splash";
  EXPECT_EQ(z.curStamina, stamina - 3);
  EXPECT_EQ(rt::count<EnemyMaster>(), 0) << "0 is below 1";
  EnemyMaster& half = make<EnemyMaster>(z.x + 300, z.y);
  half.curHealth = 0.5;
  step();
  EXPECT_EQ(rt::count<EnemyMaster>(), 0);
  EnemyMaster& one = make<EnemyMaster>(z.x + 300, z.y);
  one.curHealth = 1;
  step();
  EXPECT_EQ(rt::count<EnemyMaster>(), 1);
}

TEST_F(Template, AStrokeTintsItRedWhichItNeverShows) {
  rt::RecordingVideo recording;
  video_ = &recording;
  Zudoz& z = field();
  EnemyMaster& e = make<EnemyMaster>(z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  // Starting at full appearance spares the twenty frames of fading in before it is drawn opaque.
  e.appear = 20;
  make<Sword>(z.x, z.y).curAttackPower = 2;
  // Drops whatever was recorded so far, so the loop below sees the draws of one step.
  recording.clear();
  step();
  EXPECT_EQ(e.tint, rt::Color::rgb(0xFF0000));
  bool drawn = false;
  for (const rt::SpriteDraw& d : recording.draws<rt::SpriteDraw>())
    if (d.sprite == rt::sprite("spr_EnemyMaster")) {
      drawn = true;
      EXPECT_EQ(d.tint, rt::kWhite);
    }
  // Without this check the loop would pass even if the sprite had not been drawn at all.
  EXPECT_TRUE(drawn);
  steps(5);
  EXPECT_EQ(e.tint, rt::Color::rgb(0xFF0000)) << "no tint reset";
}

TEST_F(Template, HisFlamesPassIt) {
  Zudoz& z = field();
  EnemyMaster& e = make<EnemyMaster>(z.x + 200, z.y);
  Flame_small& flame = make<Flame_small>(e.x, e.y - 6);
  flame.zudozMade = 1;
  const rt::Handle h = flame.handle();
  step();
  EXPECT_EQ(e.curHealth, 6);
  // The flame must outlast the step as well: it is neither felt by the enemy nor used up on it.
  EXPECT_NE(rt::get<Flame_small>(h), nullptr);
}

TEST_F(Template, EveryDamageNumberClearsItsDamageValueAtItsFrameEnd) {
  Zudoz& z = field();
  EnemyMaster& a = make<EnemyMaster>(z.x + 200, z.y);
  EnemyMaster& b = make<EnemyMaster>(z.x - 200, z.y);
  a.damageP = 3;
  b.damageP = 4;
  step();
  EXPECT_EQ(a.damageP, 3) << "no number, nothing cleared";
  // One number clears both enemies, the 3 and the 4 alike, although it is linked to neither. The
  // step before it is the control: with no number about, the value stays.
  make<Damage>(0, 0).enemyDamage = 1;  // a number of an enemy's, not for him
  step();
  EXPECT_EQ(a.damageP, 0);
  EXPECT_EQ(b.damageP, 0);
}

}  // namespace
