// The Jel gadgets: the gel puddle's age in and out of the screen cell and among many, and its tempo load on
// Zudoz; the barrier's growth, its sword hits, its duplicate test and the mine a flame makes of it; the mines'
// arming, fuse and burst, the sword on them, the fly mine's drift and its bounce off walls.
#include <gtest/gtest.h>

#include <string>

#include "enemies/jel/JelBarrier.h"
#include "enemies/jel/JelMines.h"
#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/JelmineExplosion.h"
#include "enemies/jel/Jels.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/Camera.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"
#include "world/walls/Hole.h"

namespace {

using testing_support::EnemyFixture;

// Steps puddles, barriers and mines frame by frame and compares their counters, sizes and modes
// with values worked out by hand. The modes seen here are 0 while growing, 1 when grown or armed,
// 4 for a burning fuse and 3 for a mine that bursts in its next frame. Growth takes ten frames, so
// many tests step ten times before they bring in a sword, a flame or a wall. Where an instance may
// vanish or change its type, the tests keep a handle and look it up again, since the old reference
// is no longer good.
class JelGadgets : public EnemyFixture {
 protected:
  // Both coordinates must match exactly, so the marker of a neighbour a few pixels away is not
  // counted.
  int markersAt(double x, double y) const {
    int n = 0;
    rt::each<DangerZone>([&](DangerZone& d) { n += d.x == x && d.y == y ? 1 : 0; });
    return n;
  }
};

// --- The gel puddle ---

TEST_F(JelGadgets, APuddleAgesOnlyInTheScreenCellAndGoesOnItsFourHundredNinetySixthFrame) {
  Zudoz& z = field();
  make<Camera>(z.x, z.y);  // the cell round him
  JelMother_Gel& inside = make<JelMother_Gel>(z.x + 300, z.y + 100);
  JelMother_Gel& outside = make<JelMother_Gel>(z.x + 500, z.y);  // beyond the cell's right edge
  const rt::Handle handle = inside.handle();
  EXPECT_GE(inside.subImage(), 0);
  EXPECT_LE(inside.subImage(), 3);
  // The loop ends one frame early on purpose: at 495 the counter is 5 and the puddle can still be
  // read, while the next step takes it to 4 and removes it. Opacity is the counter over 200, so it
  // starts at 2.5 and drops below 1 from frame 301, at 199.
  for (int frame = 1; frame <= 495; ++frame) {
    step();
    ASSERT_EQ(inside.counter, 500 - frame);
    ASSERT_DOUBLE_EQ(inside.opacity, (500.0 - frame) / 200);
  }
  EXPECT_EQ(inside.depth, z.depth + 200) << "far behind him";
  EXPECT_EQ(outside.counter, 500) << "out of the cell it never ages";
  EXPECT_EQ(outside.opacity, 2.5) << "drawn whole";
  step();
  EXPECT_EQ(rt::get<JelMother_Gel>(handle), nullptr) << "gone at 4";
  EXPECT_EQ(rt::count<JelMother_Gel>(), 1);
}

TEST_F(JelGadgets, MoreThanFiftyPuddlesAllAgeSixAFrameWhereverTheyLie) {
  field();
  // Fifty is the last number that ages by the screen cell alone; the puddle added below makes
  // fifty-one and puts all of them on the fast count.
  for (int k = 0; k < 50; ++k) make<JelMother_Gel>(1000 + 20 * k, 2000);
  steps(10);
  rt::each<JelMother_Gel>([](JelMother_Gel& g) { EXPECT_EQ(g.counter, 500); });
  JelMother_Gel& fiftyFirst = make<JelMother_Gel>(3000, 3000);
  steps(3);
  rt::each<JelMother_Gel>([](JelMother_Gel& g) { EXPECT_EQ(g.counter, 500 - 18); });
  // Back at fifty the fast count stops, but what was lost stays lost: 3 frames at 6 leave 482 for
  // each.
  fiftyFirst.destroy();
  steps(3);
  rt::each<JelMother_Gel>([](JelMother_Gel& g) { EXPECT_EQ(g.counter, 500 - 18) << "fifty again: no more"; });

  // Left to themselves, fifty-one run down together and are gone in the same frame: none is counted after
  // it is removed.
  make<JelMother_Gel>(3000, 3000).counter = 482;
  int frames = 0;
  // The cap of 200 ends the loop if some puddle never goes, so the test fails on the count instead
  // of hanging.
  while (rt::count<JelMother_Gel>() > 0 && frames < 200) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 81) << "482 less 6 a frame, below 5 after 80 frames, removed at the next";
}

struct TempoCase {
  const char* name;
  int puddles;
  double power, hits;  // his at the start
  int frames;
  double powerAfter, hitsAfter;
  friend void PrintTo(const TempoCase& c, std::ostream* os) { *os << c.name; }
};

class TempoLoad : public JelGadgets, public ::testing::WithParamInterface<TempoCase> {};

TEST_P(TempoLoad, EveryPuddleUnderHimLoadsEveryFrameUpToTenTicks) {
  const TempoCase& c = GetParam();
  Zudoz& z = field();
  for (int k = 0; k < c.puddles; ++k) make<JelMother_Gel>(z.x, z.y + 20);
  z.tempoPower = c.power;
  z.tempoHits = c.hits;
  steps(c.frames);
  EXPECT_EQ(z.tempoPower, c.powerAfter);
  EXPECT_EQ(z.tempoHits, c.hitsAfter);
  // The counter reads 20 less the frames even in the case where no load is taken.
  EXPECT_EQ(z.tempoCounter, 20 - c.frames) << "started at once, counted down by him";
  rt::each<JelMother_Gel>([](JelMother_Gel& g) { EXPECT_EQ(g.counter, 500) << "not used up"; });
}

// Each puddle takes 1 from the power and adds 1 to the hits per frame: two over three frames give
// -6 and 6. The limit is tested per puddle, not per frame: from 9 hits the first of two brings 10
// and a power of -1, and the second then adds nothing.
INSTANTIATE_TEST_SUITE_P(JelGadgets, TempoLoad,
                         ::testing::Values(TempoCase{"OneFrame", 1, 0, 0, 1, -1, 1},
                                           TempoCase{"UpToTen", 1, 0, 0, 15, -10, 10},
                                           TempoCase{"TwoPuddlesTwice", 2, 0, 0, 3, -6, 6},
                                           TempoCase{"TwoPuddlesNotPastTen", 2, 0, 9, 1, -1, 10},
                                           // No load; his own frame end then clears a power without ticks.
                                           TempoCase{"NotOntoAPowerOfOne", 1, 1, 0, 1, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The barrier ---

TEST_F(JelGadgets, ABarrierGrowsForTenFramesAndStandsInTheWay) {
  Zudoz& z = field();
  JelBarrier& b = make<JelBarrier>(z.x + 200, z.y);
  EXPECT_EQ(markersAt(b.x, b.y), 1);
  EXPECT_EQ(b.xScale, 0);
  EXPECT_EQ(b.curHealth, 20);
  EXPECT_EQ(b.sightRadius, 50);
  EXPECT_EQ(b.subImage(), 0) << "sub-image 1 of a one-picture sprite";
  EXPECT_EQ(b.frameIndex, 1);
  EXPECT_TRUE(b.solid);
  // The two frames past the tenth show that growth stops at full size instead of running on to
  // 1.2.
  for (int frame = 1; frame <= 12; ++frame) {
    step();
    EXPECT_DOUBLE_EQ(b.xScale, std::min(frame, 10) / 10.0);
    EXPECT_EQ(b.yScale, b.xScale);
    EXPECT_EQ(b.mode, frame >= 10 ? 1 : 0) << "frame " << frame;
  }
  EXPECT_FALSE(rt::placeFree(z, b.x, b.y)) << "he cannot walk into it";
  // The fade runs on its own count of 20 frames, so after 12 the barrier is full-sized and
  // blocking but still only 0.6 opaque.
  EXPECT_DOUBLE_EQ(b.opacity, 12 / 20.0) << "fading in as the enemies do";
}

TEST_F(JelGadgets, ASwordTakesHisAttackStatAtMostEveryFourFramesTwentyTimesToBreakIt) {
  Zudoz& z = field();
  master().sound = 1;
  JelBarrier& b = make<JelBarrier>(z.x + 40, z.y + 10);
  // Grown first, so that the sword meets the full shape from its first frame.
  steps(10);
  const rt::Handle handle = b.handle();
  make<Sword>(z.x, z.y).curAttackPower = 100;  // its own power plays no part
  step();
  EXPECT_EQ(b.curHealth, 19);
  EXPECT_TRUE(audio_.isPlaying(rt::Sounds::get("snd_HitJel2")));
  ASSERT_NE(rt::first<Damage>(), nullptr);
  EXPECT_EQ(rt::first<Damage>()->enemyDamage, 1);
  steps(5);
  EXPECT_EQ(b.curHealth, 18) << "a six-frame swing lands twice: frames 1 and 5";
  int hits = 2;
  // A swing is over long before the barrier breaks, so a new sword is made whenever none is left.
  // The count starts from the two hits already seen.
  for (int frames = 0; rt::get<JelBarrier>(handle) && frames < 200; ++frames) {
    if (rt::count<Sword>() == 0) make<Sword>(z.x, z.y);
    const double before = b.curHealth;
    step();
    // The handle is tested first because the barrier may have gone in this step, and its health
    // must not be read then. The twentieth stroke is still counted, as the barrier breaks one
    // frame after it.
    if (rt::get<JelBarrier>(handle) && b.curHealth < before) ++hits;
  }
  EXPECT_EQ(hits, 20) << "twenty strokes of 1";
  EXPECT_EQ(rt::get<JelBarrier>(handle), nullptr) << "broken at the frame after the last";
  EXPECT_EQ(rt::count<Slime_medium>(), 2) << "its burst";
}

TEST_F(JelGadgets, ABarrierMadeInsideAnothersShapeBurstsAtOnceAndOneMadeBesideAFreshOneStays) {
  Zudoz& z = field();
  JelBarrier& grown = make<JelBarrier>(z.x + 200, z.y);
  // Made before any step, while the first is still at scale 0 and has no shape to overlap. Two
  // barriers 2 px apart can thus both grow up.
  JelBarrier& fresh = make<JelBarrier>(z.x + 200, z.y + 2);  // the first has no size yet
  steps(10);
  EXPECT_EQ(rt::count<JelBarrier>(), 2);
  const int small = rt::count<Slime_small>(), medium = rt::count<Slime_medium>();
  // It bursts while being made, so the counts are read without a step and the reference it returns
  // is not kept.
  make<JelBarrier>(z.x + 205, z.y - 3);
  EXPECT_EQ(rt::count<JelBarrier>(), 2) << "it burst";
  EXPECT_EQ(rt::count<Slime_small>(), small + 2);
  EXPECT_EQ(rt::count<Slime_medium>(), medium + 2);
  EXPECT_EQ(markersAt(z.x + 205, z.y - 3), 1) << "its marker stays";
  EXPECT_EQ(grown.curHealth, 20);
  EXPECT_EQ(fresh.curHealth, 20);
}

TEST_F(JelGadgets, AnyFlameMakesAMineOfABarrierInTheStateItIsIn) {
  Zudoz& z = field();
  JelBarrier& grown = make<JelBarrier>(z.x + 40, z.y - 40);
  steps(10);
  ASSERT_EQ(grown.mode, 1);
  const rt::Handle handle = grown.handle();
  // Copied before the step, because the barrier can no longer be read as one after the flame has
  // changed it.
  const double appear = grown.appear;
  Flame_small& flame = make<Flame_small>(grown.x, grown.y - 5);
  flame.active = 1;  // a harmless one will do
  step();
  // The change keeps the instance, so the barrier's handle finds the mine. The fade goes on from
  // where it was, and neither the barrier's burst nor the making of a new marker runs.
  JelMine* mine = rt::get<JelMine>(handle);
  ASSERT_NE(mine, nullptr) << "the same instance, now a mine";
  EXPECT_EQ(rt::count<JelBarrier>(), 0);
  EXPECT_EQ(mine->mode, 1) << "armed";
  EXPECT_EQ(mine->counter, 10);
  EXPECT_EQ(mine->xScale, 1);
  EXPECT_EQ(mine->appear, appear + 1);
  EXPECT_EQ(mine->sightRadius, 50);
  EXPECT_EQ(mine->frameIndex, 1) << "its sub-image kept";
  EXPECT_FALSE(mine->solid) << "it no longer blocks";
  EXPECT_EQ(rt::count<SlimeSplash>(), 0) << "no barrier's burst";
  EXPECT_EQ(markersAt(mine->x, mine->y), 1) << "no second marker";
  // He is within 50 px: its fuse starts in its next frame.
  step();
  EXPECT_EQ(mine->mode, 4);

  // One still growing grows on as a mine.
  JelBarrier& growing = make<JelBarrier>(z.x - 200, z.y);
  steps(4);
  make<Flame_small>(growing.x, growing.y - 3).fireball = 1;
  const rt::Handle second = growing.handle();
  step();
  ASSERT_NE(rt::get<JelMine>(second), nullptr);
  EXPECT_EQ(rt::get<JelMine>(second)->mode, 0);
  steps(5);
  EXPECT_EQ(rt::get<JelMine>(second)->mode, 1) << "grown on its tenth frame";
}

// --- The mines ---

struct MineCase {
  const char* type;
  friend void PrintTo(const MineCase& c, std::ostream* os) { *os << c.type; }
};

class MineTiming : public JelGadgets, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineTiming, ArmsOnItsTenthFrameAndBurstsTwelveFramesAfterHeComesNear) {
  Zudoz& z = field();
  // Made by name and handled through the shared base, so both kinds of mine go through the same
  // timings.
  JelMineFamily& m = static_cast<JelMineFamily&>(*world_->create(*rt::Types::find(GetParam().type), z.x + 200, z.y));
  m.speed = 0;  // the fly mine stays in reach
  EXPECT_EQ(markersAt(m.x, m.y), 1);
  steps(9);
  EXPECT_EQ(m.mode, 0);
  EXPECT_DOUBLE_EQ(m.xScale, 0.9);
  step();
  EXPECT_EQ(m.mode, 1) << "armed at full size";
  EXPECT_EQ(m.xScale, 1);
  steps(5);
  EXPECT_EQ(m.mode, 1) << "he is far";
  const rt::Handle handle = m.handle();
  // The 55 px run from origin to origin; the reach of 50 is measured to his box, which is nearer.
  m.x = z.x + 55;  // his box within 50 px
  step();          // the trigger frame: the fuse's first step too
  EXPECT_EQ(m.mode, 4);
  // The fuse counts up from 10 by 0.5 a frame, and the size is that count over 11. The trigger
  // frame gives 10.5, the eighth 14, where the flicker starts, and the twelfth 16, where the mode
  // turns to 3.
  EXPECT_DOUBLE_EQ(m.xScale, 10.5 / 11);
  for (int frame = 2; frame <= 12; ++frame) {
    step();
    EXPECT_EQ(m.frameSpeed, frame >= 8 ? 0.25 : 0) << "the flicker from the fuse's eighth frame";
  }
  EXPECT_EQ(m.mode, 3);
  EXPECT_DOUBLE_EQ(m.xScale, 16.0 / 11);
  EXPECT_EQ(rt::count<JelmineExplosion>(), 0);
  // Copied for the comparison below, as the next step removes the mine.
  const double x = m.x, y = m.y;
  step();
  EXPECT_EQ(rt::get<JelMineFamily>(handle), nullptr);
  ASSERT_EQ(rt::count<JelmineExplosion>(), 1) << "twelve frames after the trigger";
  EXPECT_EQ(rt::first<JelmineExplosion>()->x, x);
  EXPECT_EQ(rt::first<JelmineExplosion>()->y, y);
  steps(12);
  EXPECT_EQ(rt::count<JelmineExplosion>(), 0) << "the burst is over";
}

INSTANTIATE_TEST_SUITE_P(JelGadgets, MineTiming, ::testing::Values(MineCase{"JelMine"}, MineCase{"JelFlyMine"}),
                         [](const auto& p) { return std::string(p.param.type); });

TEST_F(JelGadgets, AMineThatFinishesGrowingWithHimNearLightsItsFuseAtOnce) {
  Zudoz& z = field();
  JelMine& m = make<JelMine>(z.x + 40, z.y);
  // The tenth frame does three things in a row: it arms the mine, finds him 40 px off and takes
  // the fuse's first half step, hence 10.5 and not 10.
  steps(10);
  EXPECT_EQ(m.mode, 4);
  EXPECT_EQ(m.counter, 10.5);
}

TEST_F(JelGadgets, TheSwordBurstsOnlyAnArmedMineAtItsNextFrame) {
  Zudoz& z = field();
  JelMine& m = make<JelMine>(z.x + 30, z.y + 10);
  m.sightRadius = 0;  // he does not set it off
  make<Sword>(z.x, z.y);
  steps(3);
  EXPECT_EQ(m.mode, 0) << "growing, it ignores the sword";
  steps(7);
  ASSERT_EQ(m.mode, 1);
  // A fresh sword, because the first swing ended during the growth. The hit sets mode 3 directly,
  // without the fuse's twelve frames, and the burst follows one frame later.
  make<Sword>(z.x, z.y);
  step();
  EXPECT_EQ(m.mode, 3);
  EXPECT_EQ(rt::count<JelmineExplosion>(), 0);
  step();
  EXPECT_EQ(rt::count<JelmineExplosion>(), 1);

  // In its fuse it ignores the sword and burns down on its own time.
  JelMine& fused = make<JelMine>(z.x + 30, z.y + 10);
  fused.sightRadius = 0;
  steps(10);
  // Set by hand, since with a sight of 0 he would never light it. Had the sword an effect here,
  // the mode would read 3 after the step.
  fused.mode = 4;
  rt::each<Sword>([](Sword& s) { s.destroy(); });
  make<Sword>(z.x, z.y);
  step();
  EXPECT_EQ(fused.mode, 4);
}

TEST_F(JelGadgets, AFlyMineDriftsSlowlyThroughItsFuseAndBouncesOffWalls) {
  Zudoz& z = field();
  int drawn = 0;
  for (int k = 0; k < 50; ++k) {
    JelFlyMine& m = make<JelFlyMine>(2000, 2000 + 50 * k);
    EXPECT_GE(m.speed, 0.5);
    EXPECT_LE(m.speed, 2);
    EXPECT_GE(m.direction, 0);
    EXPECT_LT(m.direction, 359);
    // Headings above 180 are about half of the range, so some 25 of 50 are expected; the bound of
    // 10 leaves wide room for chance.
    drawn += m.direction > 180 ? 1 : 0;
    m.destroy();
  }
  EXPECT_GT(drawn, 10) << "any heading";

  JelFlyMine& m = make<JelFlyMine>(z.x + 200, z.y);
  // Held still while growing, so that the distance to the wall is known when the drift begins.
  m.speed = 0;
  steps(10);  // grown, at its full size
  ASSERT_EQ(m.mode, 1);
  m.direction = 0;
  m.speed = 2;
  wallAt(m.x + 12, m.y - 30);
  steps(4);
  EXPECT_EQ(m.direction, 180) << "back the way it came";
  EXPECT_EQ(m.speed, 2);
  // At 2 px a frame this allows two steps forward at most before it turns.
  EXPECT_LE(m.x, z.x + 200 + 4);

  // Lit, it keeps drifting and bursts wherever it has got to.
  m.direction = 90;
  m.x = z.x + 50;
  m.y = z.y + 40;
  // Twelve frames cover the whole fuse, trigger included, and at 2 px each carry it 24 px up, a
  // little more than the 20 asked for.
  steps(12);
  EXPECT_EQ(m.mode, 3);
  EXPECT_LT(m.y, z.y + 40 - 20) << "it went on drifting up";
}

TEST_F(JelGadgets, AClosedPitHoldsAFlyMineBackUntilItOpens) {
  Zudoz& z = field();
  Hole& pit = make<Hole>(z.x + 600, z.y);  // far from him: it closes at its first frame end
  JelFlyMine& m = make<JelFlyMine>(z.x + 540, z.y);
  m.speed = 0;
  steps(10);
  ASSERT_EQ(m.mode, 1);
  ASSERT_TRUE(pit.solid);
  m.direction = 0;
  m.speed = 2;
  // Forty frames at 2 px would take it 80 px, well past the pit's origin 60 px away, so stopping
  // short shows that it was held.
  steps(40);
  const double heldAt = m.x;
  EXPECT_LT(heldAt, pit.x) << "it never drifts onto the closed pit";
  steps(5);
  EXPECT_EQ(m.x, heldAt) << "held";
  // Unlike at a wall, the heading is not reversed and the speed is not cleared, so the drift
  // resumes by itself once the way is free.
  EXPECT_EQ(m.direction, 0) << "its heading kept";
  EXPECT_EQ(m.speed, 2);
  pit.destroy();
  steps(3);
  EXPECT_GT(m.x, heldAt) << "with the pit gone it drifts on";
}

}  // namespace
