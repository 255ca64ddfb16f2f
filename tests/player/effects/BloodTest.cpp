// Blood and poison: the particles' nineteen frames, their flight and fading, the stain under a small splash,
// which sound the first frame plays and when it stays silent, the gate keeper's blood; the drops under the
// player, their picture by playthrough and their fading; the cap on lasting stains.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "player/effects/Blood.h"
#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

constexpr int kHurt = -1;  // the player's grunt, among the gate keeper's numbered voices
// The numbers under which the sounds are looked up; kHurt is negative so that it can share a set
// with them.
const std::vector<int> kKeeperCries = {32, 36, 37, 38, 39};

class Blood : public PlayerFixture {
 protected:
  Zudoz& open() { return enter(testing_support::kNewSlot); }

  const rt::Sound& hurt() const { return rt::Sounds::get("snd_ZudozHurtSmall"); }
  // The sounds among the grunt and the gate keeper's voices that play now.
  std::set<int> playing() const {
    std::set<int> found;
    if (audio_.isPlaying(hurt())) found.insert(kHurt);
    for (int n : kKeeperCries)
      if (playingNumber(n)) found.insert(n);
    return found;
  }
  int framesOf(const rt::Sound& s) const {
    // Divides rounding up, since a sound that ends inside a frame still occupies it: one sample
    // more than two frames' worth counts as three frames.
    return static_cast<int>((s.samples().size() + rt::kSamplesPerGameFrame - 1) / rt::kSamplesPerGameFrame);
  }
};

struct ParticleCase {
  // The name becomes the test's suffix and is what PrintTo shows when a case fails. The maker
  // returns the base type, so one test body can read the common fields of three different classes.
  const char* name;
  std::function<rt::Instance*(double, double)> make;
  const char* sprite;
  int stains;
};
void PrintTo(const ParticleCase& c, std::ostream* os) { *os << c.name; }

const ParticleCase kParticles[] = {
    {"Small", [](double x, double y) { return rt::create<Blood_small>(x, y); }, "spr_Blood_small", 1},
    {"Medium", [](double x, double y) { return rt::create<Blood_medium>(x, y); }, "spr_Blood_medium", 0},
    {"Poison", [](double x, double y) { return rt::create<PoisonHit>(x, y); }, "spr_PoisonHit", 0},
};

class Particles : public Blood, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(Particles, SprayUpInOneOfFiveLooks) {
  open();
  // Look and direction are drawn at random, so forty particles are checked against their ranges
  // instead of one against a fixed value. Directions are in degrees with 90 pointing up, which
  // makes 45 to 135 an upward fan and the gravity at 270 a downward pull.
  for (int k = 0; k < 40; ++k) {
    const rt::Instance* p = GetParam().make(200, 200);
    EXPECT_EQ(p->sprite, rt::sprite(GetParam().sprite));
    EXPECT_GE(p->frameIndex, 0);
    EXPECT_LE(p->frameIndex, 4);
    EXPECT_EQ(p->frameIndex, std::floor(p->frameIndex));
    EXPECT_EQ(p->frameSpeed, 0);
    EXPECT_GE(p->direction, 45);
    EXPECT_LE(p->direction, 135);
    EXPECT_EQ(p->speed, 3);
    EXPECT_EQ(p->gravity, 0.3);
    EXPECT_EQ(p->gravityDirection, 270);
  }
}

TEST_P(Particles, LiveNineteenFramesFadingFromNinetyFivePercent) {
  Zudoz& z = open();
  // A handle is kept instead of a pointer, because the particle is destroyed during the test and
  // its lookup must then give null.
  const rt::Handle h = GetParam().make(z.x + 10, z.y)->handle();
  step();
  ASSERT_NE(rt::world().get(h), nullptr);
  EXPECT_DOUBLE_EQ(rt::world().get(h)->opacity, 0.95);
  EXPECT_EQ(rt::world().get(h)->depth, z.depth - 6) << "in front of the player";
  // Each frame takes 0.05 of the opacity: 0.95 after the first and 0.10 after the eighteenth. The
  // nineteenth removes the particle although the same pace would still leave 0.05, so its life
  // ends before it has faded out entirely.
  for (int k = 2; k <= 18; ++k) {
    step();
    ASSERT_NE(rt::world().get(h), nullptr) << "frame " << k;
    EXPECT_NEAR(rt::world().get(h)->opacity, 1 - 0.05 * k, 1e-9) << "frame " << k;
  }
  step();
  EXPECT_EQ(rt::world().get(h), nullptr) << "gone at the end of the nineteenth frame";
}

TEST_P(Particles, LeaveAStainTwentyPixelsBelowOnlyWhenSmall) {
  open();
  GetParam().make(150, 170);
  // Counted without running a frame, because the stain is made together with the splash. The small
  // one at y 170 puts it at 190.
  ASSERT_EQ(rt::count<BloodAc>(), GetParam().stains);
  if (GetParam().stains == 0) return;
  const BloodAc* stain = rt::first<BloodAc>();
  EXPECT_EQ(stain->x, 150);
  EXPECT_EQ(stain->y, 190);
  EXPECT_EQ(stain->sprite, rt::sprite("spr_BloodAc"));
  // Forty frames are more than twice a splash's life, so the stain has clearly outlived it.
  steps(40);
  EXPECT_EQ(rt::count<BloodAc>(), 1) << "the stain stays when the splash is gone";
}

INSTANTIATE_TEST_SUITE_P(Blood, Particles, ::testing::ValuesIn(kParticles),
                         [](const auto& p) { return std::string(p.param.name); });

struct SoundCase {
  const char* name;
  std::function<void(Zudoz&)> make;  // one particle (or more) in the frame to come
  double sound;                      // the switch of GameMaster
  int alreadyPlaying;                // one of her voices started before, or 0
  std::set<int> plays;               // what else plays after the first frame, of the grunt and her voices
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class ParticleSounds : public Blood, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ParticleSounds, PlayOnceInTheFirstFrame) {
  Zudoz& z = open();
  master().sound = GetParam().sound;
  // Started before the particle is made, so that the particle finds the voice playing in its first
  // frame.
  if (GetParam().alreadyPlaying) audio_.play(*rt::Sounds::byNumber(GetParam().alreadyPlaying), false);
  GetParam().make(z);
  step();
  std::set<int> found = playing();
  // The voice the test started itself is not counted. With no such voice this erases 0, which is
  // not in the set, and changes nothing.
  found.erase(GetParam().alreadyPlaying);
  EXPECT_EQ(found, GetParam().plays);
  // With everything stopped, a sound heard after the next step can only have been started in that
  // second frame, while the particle is still alive.
  audio_.stopAll();
  step();
  EXPECT_TRUE(playing().empty()) << "only the first frame sounds";
}

std::function<void(Zudoz&)> smallAt(double dx) {
  // The offset is captured by value because the function returns before the lambda runs. The
  // player's position is read when the case runs, so the distance counts from where he then
  // stands.
  return [dx](Zudoz& z) { rt::create<Blood_small>(z.x + dx, z.y); };
}
std::function<void(Zudoz&)> mediumAt(double dx) {
  return [dx](Zudoz& z) { rt::create<Blood_medium>(z.x + dx, z.y); };
}
// The two numbers are the speed and the direction. At 300 px from the player, a small splash would
// already be out of hearing.
void keepersBlood(Zudoz& z) { rt::create<Blood_medium>(z.x + 300, z.y)->gateKeeperBlood(2.6, 100); }

INSTANTIATE_TEST_SUITE_P(
    Blood, ParticleSounds,
    ::testing::Values(SoundCase{"SmallNearThePlayer", smallAt(89), 1, 0, {kHurt}},
                      SoundCase{"SmallTooFar", smallAt(100), 1, 0, {}},
                      SoundCase{"SmallJustOutOfHearing", smallAt(90), 1, 0, {}},
                      SoundCase{"MediumAnywhere", mediumAt(500), 1, 0, {kHurt}},
                      SoundCase{"SoundOff", mediumAt(10), 0, 0, {}}, SoundCase{"SoundOffSmall", smallAt(10), 0, 0, {}},
                      SoundCase{"PoisonIsSilent", [](Zudoz& z) { rt::create<PoisonHit>(z.x, z.y); }, 1, 0, {}},
                      SoundCase{"TheKeepersBloodIsSilentWhileSheSpeaks", keepersBlood, 1, 32, {}},
                      SoundCase{"TheKeepersBloodWithSoundOff", keepersBlood, 0, 0, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Blood, TheKeepersBloodCriesOneOfHerFiveVoicesAtRandom) {
  Zudoz& z = open();
  std::set<int> cries;
  // If the five voices are equally likely, the chance that sixty rounds miss one of them is below
  // one in a hundred thousand.
  for (int k = 0; k < 60; ++k) {
    keepersBlood(z);
    step();
    const std::set<int> now = playing();
    ASSERT_EQ(now.size(), 1u) << "round " << k;
    EXPECT_EQ(now.count(kHurt), 0u);
    cries.insert(*now.begin());
    // Needed between rounds: her blood stays silent while she speaks, so a voice still playing
    // would swallow the next cry.
    audio_.stopAll();
  }
  EXPECT_EQ(cries, std::set<int>(kKeeperCries.begin(), kKeeperCries.end()));
}

TEST_F(Blood, AGruntAlreadyPlayingIsNotStartedAgain) {
  Zudoz& z = open();
  audio_.play(hurt(), false);
  const int length = framesOf(hurt());
  // Makes sure that the grunt is still playing when the two particles reach their first frame,
  // after two steps.
  ASSERT_GT(length, 3);
  steps(2);
  rt::create<Blood_small>(z.x, z.y);
  rt::create<Blood_medium>(z.x, z.y);
  // Together with the two steps above this is exactly one grunt's length. A grunt started again by
  // the particles would still be playing here.
  steps(length - 2);
  EXPECT_FALSE(audio_.isPlaying(hurt())) << "it ends when the first grunt ends";
}

TEST_F(Blood, ANailTrapHitMakesTwoParticlesOneStainAndOneSound) {
  Zudoz& z = open();
  rt::create<Blood_small>(z.x - 4, z.y);
  rt::create<Blood_medium>(z.x + 4, z.y);
  step();
  EXPECT_EQ(rt::count<Blood_small>() + rt::count<Blood_medium>(), 2);
  ASSERT_EQ(rt::count<BloodAc>(), 1);
  EXPECT_EQ(rt::first<BloodAc>()->x, z.x - 4);
  EXPECT_TRUE(audio_.isPlaying(hurt()));
  const int length = framesOf(hurt());
  // The grunt started in the step above, which was the first of its frames, so length - 1 more
  // bring it to its end.
  steps(length - 1);
  EXPECT_FALSE(audio_.isPlaying(hurt())) << "the second particle found the grunt playing";
}

TEST_F(Blood, TheKeepersBloodIsPulledToTheLeftInsteadOfFalling) {
  open();
  Blood_medium* b = rt::create<Blood_medium>(300, 300);
  b->gateKeeperBlood(2.6, 90);
  EXPECT_EQ(b->a, 1);
  std::vector<double> xs{b->x}, ys{b->y};
  for (int k = 0; k < 5; ++k) {
    step();
    xs.push_back(b->x);
    ys.push_back(b->y);
  }
  // Direction 90 gives a steady climb of 2.6 px a frame, while the pull is added before each move:
  // 0.3 px to the left in the first frame, 0.6 in the second, 1.5 in the fifth. If it still fell,
  // the climb would shrink from frame to frame.
  for (std::size_t k = 1; k < xs.size(); ++k) {
    EXPECT_NEAR(ys[k - 1] - ys[k], 2.6, 1e-9) << "it keeps climbing; frame " << k;
    EXPECT_NEAR(xs[k - 1] - xs[k], 0.3 * static_cast<double>(k), 1e-9) << "frame " << k;
  }
}

struct PictureCase {
  const char* name;
  double playthrough;
  std::set<double> pictures;  // every picture it may show, and all of them show up over many drops
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

std::set<double> multiplesOf(double p) {
  std::set<double> s;
  // Eight pictures, spaced by the playthrough: the third shows 3, 6, 9 and so on to 24, the fifth
  // 5 to 40. The seventh does not follow this and lists its nine neighbouring pictures itself.
  for (int i = 1; i <= 8; ++i) s.insert(i * p);
  return s;
}

class DropPictures : public Blood, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DropPictures, GrowWithThePlaythrough) {
  open();
  // Must come before the drops are made, as they choose their picture on creation; no frame runs
  // in this test.
  master().myPlaythrough = GetParam().playthrough;
  std::set<double> seen;
  for (int k = 0; k < 200; ++k) {
    const Blood_Floor_Drops* d = rt::create<Blood_Floor_Drops>(100, 100);
    EXPECT_EQ(d->frameSpeed, 0);
    EXPECT_EQ(d->opacity, 1);
    EXPECT_EQ(d->bCounter, 0);
    seen.insert(d->frameIndex);
  }
  // Equality works both ways: no picture outside the set, and each one inside it seen. With nine
  // equally likely pictures, 200 drops miss one with a chance below one in a billion.
  EXPECT_EQ(seen, GetParam().pictures);
  const rt::Sprite& sprite = *rt::first<Blood_Floor_Drops>()->sprite;
  // Picture indices count from 0, so a highest picture of 40 needs a sprite of at least 41 frames.
  EXPECT_GT(sprite.frames, *GetParam().pictures.rbegin());
}

INSTANTIATE_TEST_SUITE_P(Blood, DropPictures,
                         ::testing::Values(PictureCase{"First", 1, multiplesOf(1)},
                                           PictureCase{"Third", 3, multiplesOf(3)},
                                           PictureCase{"Fifth", 5, multiplesOf(5)},
                                           PictureCase{"Seventh", 7, {32, 33, 34, 35, 36, 37, 38, 39, 40}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Blood, DropsShowAHundredFramesAndFadeOverTheNextHundred) {
  open();
  const rt::Handle h = rt::create<Blood_Floor_Drops>(100, 100)->handle();
  // Looks the drops up again at each use, because a pointer kept from before would dangle once
  // they are gone.
  auto drops = [&] { return rt::get<Blood_Floor_Drops>(h); };
  steps(100);
  ASSERT_NE(drops(), nullptr);
  EXPECT_EQ(drops()->bCounter, 100);
  EXPECT_EQ(drops()->opacity, 1);
  steps(50);
  // After 150 frames, 50 of the 100 fading frames have passed, which leaves 0.5; after 199 frames
  // 0.01 is left.
  EXPECT_DOUBLE_EQ(drops()->opacity, 0.5);
  steps(49);
  ASSERT_NE(drops(), nullptr);
  EXPECT_NEAR(drops()->opacity, 0.01, 1e-9);
  step();
  EXPECT_EQ(drops(), nullptr) << "gone in the two hundredth frame";
}

TEST_F(Blood, LastingStainsStopAtAHundred) {
  open();
  for (int k = 0; k < 100; ++k) rt::create<BloodFloor>(10.0 * k, 50);
  step();
  EXPECT_EQ(rt::count<BloodFloor>(), 100);
  // These lie at y 90 instead of 50, which tells the two batches apart below. Of 107 stains, the
  // seven that go must all be from the first batch.
  for (int k = 0; k < 7; ++k) rt::create<BloodFloor>(10.0 * k, 90);
  step();
  EXPECT_EQ(rt::count<BloodFloor>(), 100);
  int fresh = 0;
  rt::each<BloodFloor>([&](const BloodFloor& b) {
    fresh += b.y == 90;
    EXPECT_GE(b.frameIndex, 0);
    EXPECT_LE(b.frameIndex, 4);
    EXPECT_EQ(b.opacity, 1);
  });
  EXPECT_EQ(fresh, 7) << "the oldest give way";
}

TEST_F(Blood, StainsAndDropsLieOnTheFloorBehindThePlayer) {
  Zudoz& z = open();
  // Made 20 px above the player, because its stain appears 20 px lower: all three marks then lie
  // at his own y. A greater depth is drawn further back.
  rt::create<Blood_small>(z.x, z.y - 20);
  rt::create<Blood_Floor_Drops>(z.x, z.y);
  rt::create<BloodFloor>(z.x, z.y);
  step();
  EXPECT_GT(rt::first<BloodAc>()->depth, z.depth);
  EXPECT_GT(rt::first<Blood_Floor_Drops>()->depth, z.depth);
  EXPECT_GT(rt::first<BloodFloor>()->depth, z.depth);
}

}  // namespace
