// The doors and what opens them: the slide and its one sound, the push out toward the door, every opener (a
// switch stone, a floor plate, a timed plate through the judge, a stone watching a monster, an aim that goes, the
// first lightings of bowls and torches), and the bowls' and torches' own rules.
#include <gtest/gtest.h>

#include "enemies/sli/Slis.h"
#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "player/shots/Shots.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "world/doors/Doors.h"
#include "world/doors/FireBowls.h"
#include "world/doors/Switches.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kDx = 600, kDy = 64;  // a door's top-left corner, far from Zudoz

class Doors : public PlayerFixture {
 protected:
  // Sets the sound and the playthrough after entering the slot and makes one closed door, all
  // before a frame runs. Tests that need a room without this door call enter directly.
  BasementDoor& open(double sound = 1) {
    enter(testing_support::kNewSlot);
    master().sound = sound;
    master().myPlaythrough = 1;  // so that an enemy lives
    BasementDoor& d = *rt::create<BasementDoor>(kDx, kDy);
    door_ = d.handle();
    return d;
  }
  BasementDoor& door() { return *rt::get<BasementDoor>(door_); }
  // Zudoz put where his box meets a thing at (x, y), for the frame to come.
  void standOn(double x, double y) {
    zudoz().x = x;
    zudoz().y = y - 10;
  }
  void standAway() { standOn(100, 400); }
  int doorSounds() const { return audio_.countOf("snd_DoorOpen"); }

  rt::Handle door_;
};

TEST_F(Doors, ADoorToldToOpenSlides80PxInItsFirst80FramesWithOneSound) {
  BasementDoor& d = open();
  step();
  EXPECT_TRUE(d.solid);
  EXPECT_EQ(d.x, kDx) << "closed until told";
  // A door acts on open in the frame that follows: it stops being solid at once, long before it
  // has cleared the way, and moves 1 px a frame.
  d.open = 1;
  step();
  EXPECT_EQ(doorSounds(), 1);
  EXPECT_FALSE(d.solid);
  EXPECT_EQ(d.x, kDx + 1);
  steps(40);
  // Told again at 41 px. A slide begun anew here would carry the door past 80 px in the 60 frames
  // that follow and sound a second time.
  d.open = 1;  // told again while it slides
  steps(60);
  EXPECT_EQ(d.x, kDx + 80);
  EXPECT_EQ(d.counter, 0);
  EXPECT_EQ(doorSounds(), 1);
}

TEST_F(Doors, OpensSilentlyWithTheSoundOff) {
  BasementDoor& d = open(0);
  d.open = 1;
  steps(80);
  EXPECT_EQ(d.x, kDx + 80);
  EXPECT_EQ(doorSounds(), 0);
}

TEST_F(Doors, TheGiantDoorNeverOpens) {
  open();
  GiantDoor& g = *rt::create<GiantDoor>(800, 64);
  g.open = 1;
  steps(100);
  EXPECT_EQ(g.x, 800);
  EXPECT_TRUE(g.solid);
  EXPECT_EQ(doorSounds(), 0);
}

// A closed door moves whoever is inside it toward its origin, its top-left corner: through and past it.
TEST_F(Doors, WhoeverIsInsideAClosedDoorIsPushedTowardTheDoor) {
  open();
  // standOn takes 10 off y, so he is at (650, 114), 50 px right of and 50 px below the corner at
  // (600, 64). On that 45-degree line the push must move him equally in x and y, give or take 1.5
  // px.
  standOn(kDx + 50, kDy + 60);  // inside, below and right of the door's middle
  const double x = zudoz().x, y = zudoz().y;
  step();
  const Zudoz& z = zudoz();
  EXPECT_TRUE(rt::world().placeFree(z, z.x, z.y)) << "out of it";
  // Asks for z.x below 591, over 59 px from where he stood, so the whole push has to happen within
  // one frame.
  EXPECT_LT(z.x + 10, kDx + 1) << "out over its left edge, on his way to its top-left corner";
  EXPECT_NEAR(x - z.x, y - z.y, 1.5) << "along the line to the corner";

  Sli& sli = *rt::create<Sli>(kDx + 32, kDy + 40);
  step();
  EXPECT_TRUE(rt::world().placeFree(sli, sli.x, sli.y));
  EXPECT_LT(sli.y, kDy + 40);
}

TEST_F(Doors, AnOpenDoorPushesNobody) {
  BasementDoor& d = open();
  d.open = 1;
  steps(80);
  // The slide has brought the door to x 680, so he stands 30 px right of and 30 px below its
  // corner, where a closed door would push him.
  standOn(kDx + 110, kDy + 40);
  const double x = zudoz().x, y = zudoz().y;
  step();
  EXPECT_EQ(zudoz().x, x);
  EXPECT_EQ(zudoz().y, y);
}

// The openers: each, once its condition holds, opens the door.
TEST_F(Doors, ASwitchStoneSteppedOnOpensItsNearestDoorAndStaysOn) {
  BasementDoor& near = open();
  // The stone is 100 px to the side of the near door and 500 px to the side of the far one. It
  // picks its aim in its first frame, before he steps on it.
  BasementDoor& far = *rt::create<BasementDoor>(kDx + 400, kDy);
  DoorSwitchStone& s = *rt::create<DoorSwitchStone>(kDx - 100, kDy + 200);
  step();
  EXPECT_EQ(s.myAim.get(), &near);
  standOn(s.x, s.y);
  step();
  EXPECT_EQ(s.active, 1);
  EXPECT_EQ(audio_.countOf("snd_Switch"), 1);
  standAway();
  step();
  EXPECT_EQ(near.open, 1);
  EXPECT_EQ(far.open, 0);
  EXPECT_EQ(s.subImage(), 1);
  standOn(s.x, s.y);
  steps(5);
  EXPECT_EQ(audio_.countOf("snd_Switch"), 1) << "a lit stone ignores him";
}

TEST_F(Doors, ASwitchSteppedOnBeforeAnyDoorOpensTheNearestThatComesLater) {
  enter(testing_support::kNewSlot);
  SwitchFloor& plate = *rt::create<SwitchFloor>(300, 300);
  standOn(plate.x, plate.y);
  step();
  EXPECT_EQ(plate.active, 1);
  // The far door is made first, so being first in the room cannot pass for being nearest: it is
  // about 645 px from the plate, the near one about 141.
  BasementDoor& far = *rt::create<BasementDoor>(900, 64);
  BasementDoor& near = *rt::create<BasementDoor>(400, 400);
  step();
  EXPECT_EQ(near.open, 1);
  EXPECT_EQ(far.open, 0);
}

TEST_F(Doors, TwoSwitchesOpenEachItsOwnNearestDoor) {
  BasementDoor& left = open();
  BasementDoor& right = *rt::create<BasementDoor>(kDx + 600, kDy);
  DoorSwitchStone& a = *rt::create<DoorSwitchStone>(kDx - 50, kDy + 200);
  rt::create<DoorSwitchStone>(kDx + 700, kDy + 200);
  standOn(a.x, a.y);
  // One frame lights the stone, and by the next its door has been told. The other stone is not
  // stepped on, so the right door stays closed.
  steps(2);
  EXPECT_EQ(left.open, 1);
  EXPECT_EQ(right.open, 0);
}

TEST_F(Doors, AStoneWatchingAMonsterTurnsOnAndOpensOnceItIsGone) {
  BasementDoor& d = open();
  Sli& sli = *rt::create<Sli>(100, 100);
  DoorSwitchStone& s = *rt::create<DoorSwitchStone>(kDx, kDy + 300);
  s.myMode = "monster";
  s.myMonster = rt::Target(sli);
  steps(3);
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(d.open, 0);
  // One frame covers the whole chain: the stone finds its monster gone, turns on and tells its
  // door.
  sli.destroy();
  step();
  EXPECT_EQ(s.active, 1);
  EXPECT_EQ(d.open, 1);
}

TEST_F(Doors, AnAimThatGoesOpensTheDoor) {
  BasementDoor& d = open();
  Sli& sli = *rt::create<Sli>(100, 100);
  d.myAim = rt::Target(sli);
  steps(3);
  EXPECT_EQ(d.open, 0);
  sli.destroy();
  step();
  EXPECT_EQ(d.open, 1);
}

TEST_F(Doors, ATimedPlateStaysOnFor180FramesAndOneStoodOnLightsAgainAtOnce) {
  open();
  SwitchRiddler& judge = *rt::create<SwitchRiddler>(0, 0);
  SwitchFloor& plate = *rt::create<SwitchFloor>(300, 300);
  rt::create<SwitchFloor>(300, 500);  // a second plate, so the judge is not content with one
  plate.myMode = "timed";
  standOn(plate.x, plate.y);
  step();
  EXPECT_EQ(judge.numberMax, 2);
  EXPECT_EQ(judge.number, 1);
  // Lit in frame 1 with its timer at 0, the plate has 179 in frame 180. In frame 181 its time is
  // up and he lights it again, which restarts the timer and sounds a second time; the judge still
  // counts 1 because the frame ends with the plate on.
  steps(179);
  EXPECT_EQ(plate.active, 1);
  EXPECT_EQ(plate.timer, 179);
  step();  // runs out, and is lit again by him in the same frame
  EXPECT_EQ(plate.active, 1);
  EXPECT_EQ(plate.subImage(), 1) << "never shown off";
  EXPECT_EQ(plate.timer, 0);
  EXPECT_EQ(judge.number, 1);
  EXPECT_EQ(audio_.countOf("snd_Switch"), 2);
  standAway();
  steps(180);
  EXPECT_EQ(plate.active, 0);
  EXPECT_EQ(judge.number, 0);
}

TEST_F(Doors, TheJudgeTurnsEveryStoneOnOnceAllTimedPlatesAreOnAtOnce) {
  BasementDoor& d = open();
  rt::create<SwitchRiddler>(0, 0);
  SwitchFloor* plates[3];
  for (int i = 0; i < 3; ++i) {
    plates[i] = rt::create<SwitchFloor>(200 + 150.0 * i, 400);
    plates[i]->myMode = "timed";
    plates[i]->timerMax = 100;
  }
  DoorSwitchStone& stone = *rt::create<DoorSwitchStone>(kDx, kDy + 300);
  // Two lit, the first run out before the third: nothing.
  standOn(plates[0]->x, plates[0]->y);
  step();
  standOn(plates[1]->x, plates[1]->y);
  step();
  standAway();
  steps(100);
  // The first two plates, lit in frames 1 and 2 for 100 frames each, ran out in frames 101 and
  // 102, so this one lights alone in frame 103.
  standOn(plates[2]->x, plates[2]->y);
  steps(2);
  EXPECT_EQ(stone.active, 0);
  EXPECT_EQ(d.open, 0);
  // All three on together.
  standOn(plates[0]->x, plates[0]->y);
  // This is frame 105. The third plate is on until frame 203, so the other two, lit in frames 105
  // and 106, join it in time.
  step();
  standOn(plates[1]->x, plates[1]->y);
  steps(2);
  EXPECT_EQ(stone.active, 1);
  EXPECT_EQ(d.open, 1) << "the stone keeps its door open";
  standAway();
  // Twice the plates' 100 frames, so all of them have gone off and the stone no longer depends on
  // them.
  steps(200);
  EXPECT_EQ(stone.active, 1) << "for good";
}

TEST_F(Doors, DoorModePlatesKeepTheJudgeFromEverBeingContent) {
  open();
  SwitchRiddler& judge = *rt::create<SwitchRiddler>(0, 0);
  // These two plates keep their default mode and still enter the judge's total of 3, which the one
  // lit plate cannot match.
  rt::create<SwitchFloor>(200, 400);
  rt::create<SwitchFloor>(350, 400);
  SwitchFloor& timed = *rt::create<SwitchFloor>(500, 400);
  timed.myMode = "timed";
  DoorSwitchStone& stone = *rt::create<DoorSwitchStone>(kDx, kDy + 300);
  standOn(timed.x, timed.y);
  steps(3);
  EXPECT_EQ(judge.numberMax, 3);
  EXPECT_EQ(stone.active, 0);
}

TEST_F(Doors, AJudgeWithoutPlatesTurnsTheStonesOnInItsFirstFrame) {
  open();
  // None out of none counts as all on, so a judge that is to wait for plates needs them in the
  // room by its first frame.
  rt::create<SwitchRiddler>(0, 0);
  DoorSwitchStone& stone = *rt::create<DoorSwitchStone>(kDx, kDy + 300);
  step();
  EXPECT_EQ(stone.active, 1);
}

// The fires.
constexpr double kBx = 300, kBy = 500;

// Built on Doors because the door made by open() keeps the count of first lightings in its fire
// field.
class Fires : public Doors {
 protected:
  // A flame over the bowl or torch, rising into it in the frame to come.
  static Flame_small& flameOn(const FireBowl& f, double zudozMade = 1) {
    Flame_small& flame = *rt::create<Flame_small>(f.x, f.y - 2);
    // Decides whose flame it is: 1, the default here, can light a bowl, while 0 stands for an
    // enemy's and lights nothing.
    flame.zudozMade = zudozMade;
    return flame;
  }
  static bool fireOver(const FireBowl& f) { return rt::atPoint<Fireplace>(f.x, f.y - 28) != nullptr; }
};

TEST_F(Fires, APlayersFlameLightsABowlOnceAndItsFireComesTheFrameAfter) {
  BasementDoor& d = open();
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  flameOn(bowl);
  flameOn(bowl);  // two in one frame count once
  step();
  EXPECT_EQ(bowl.active, 1);
  EXPECT_EQ(d.fire, 1);
  EXPECT_FALSE(fireOver(bowl));
  step();
  EXPECT_TRUE(fireOver(bowl));
  EXPECT_EQ(bowl.subImage(), 1);
  flameOn(bowl);
  step();
  EXPECT_EQ(d.fire, 1) << "lit already";
  EXPECT_EQ(rt::count<Fireplace>(), 1);
}

TEST_F(Fires, AnEnemysFlameLightsNothing) {
  BasementDoor& d = open();
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  flameOn(bowl, 0);
  step();
  EXPECT_EQ(bowl.active, 0);
  EXPECT_EQ(d.fire, 0);
}

TEST_F(Fires, ABowlLitFromTheStartShowsLitFromItsFirstFrameAndCountsNothing) {
  BasementDoor& d = open();
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  // Set by hand before the first frame, so the fire comes in that very frame, not one later as
  // after a lighting. The door's count stays 0: a bowl lit this way does not help toward fireMax.
  bowl.active = 1;
  step();
  EXPECT_EQ(bowl.subImage(), 1);
  EXPECT_TRUE(fireOver(bowl));
  EXPECT_EQ(d.fire, 0);
}

TEST_F(Fires, AFireballLightsABowlButNoTorch) {
  BasementDoor& d = open();
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  TorchHang& torch = *rt::create<TorchHang>(kBx + 200, kBy);
  const rt::Handle one = rt::create<Fireball_Shot>(bowl.x, bowl.y - 4)->handle();
  const rt::Handle two = rt::create<Fireball_Shot>(torch.x, torch.y - 20)->handle();
  step();
  EXPECT_EQ(bowl.active, 1);
  EXPECT_EQ(torch.active, 0);
  EXPECT_EQ(d.fire, 1);
  EXPECT_EQ(rt::world().get(one), nullptr) << "the bowl took the shot";
  EXPECT_NE(rt::world().get(two), nullptr);
}

TEST_F(Fires, ADoorAimedAtTheBowlsOpensWhenExactlyItsCountIsLit) {
  BasementDoor& d = open();
  d.myAim = rt::Target(Firebowl::typeInfo());
  // The count is 1 after the first lighting and 2 after the second, and the door has acted on it
  // by the frame after that.
  d.fireMax = 2;
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  TorchHang& torch = *rt::create<TorchHang>(kBx + 200, kBy);
  flameOn(bowl);
  step();
  EXPECT_EQ(d.open, 0);
  flameOn(torch);
  step();
  EXPECT_EQ(d.fire, 2);
  step();
  EXPECT_EQ(d.open, 1) << "the torch counts as a bowl does";
}

TEST_F(Fires, ACountThatStepsOverTheDoorsNumberOpensNothing) {
  BasementDoor& d = open();
  d.myAim = rt::Target(Firebowl::typeInfo());
  d.fireMax = 1;
  Firebowl& one = *rt::create<Firebowl>(kBx, kBy);
  Firebowl& other = *rt::create<Firebowl>(kBx + 200, kBy);
  flameOn(one);
  // Both bowls light in one frame, so the count goes from 0 straight to 2. The door opens when the
  // count equals fireMax and so does not meet the 1.
  flameOn(other);
  steps(3);
  EXPECT_EQ(d.fire, 2);
  EXPECT_EQ(d.open, 0);
}

TEST_F(Fires, ADoorAimedAtTheBowlsOfARoomWithoutAnyOpensAtOnce) {
  BasementDoor& d = open();
  d.myAim = rt::Target(Firebowl::typeInfo());
  // With no bowl in the room the aim counts as gone, and 0 lit out of 3 does not hold the door. A
  // door meant to wait needs its bowls made before the first step.
  d.fireMax = 3;
  step();
  EXPECT_EQ(d.open, 1);
}

TEST_F(Fires, TheFireSendsUpHarmlessFlames) {
  open();
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  bowl.active = 1;
  steps(30);
  int flames = 0;
  rt::each<Flame_small>([&](Flame_small& f) {
    ++flames;
    EXPECT_EQ(f.effect, 1);
    EXPECT_EQ(f.firePower, 0);
    // Together with the rule that such a flame lights nothing, this keeps one fire from lighting
    // the bowls near it.
    EXPECT_EQ(f.zudozMade, 0);
  });
  EXPECT_GT(flames, 5);
  EXPECT_LT(flames, 30);
}

TEST_F(Fires, LightingWithoutADoorLightsAndCountsNothing) {
  enter(testing_support::kNewSlot);
  Firebowl& bowl = *rt::create<Firebowl>(kBx, kBy);
  flameOn(bowl);
  steps(2);
  EXPECT_EQ(bowl.active, 1);
  EXPECT_TRUE(fireOver(bowl));
}

}  // namespace
