/*
 * Checks the mixer by playing short made-up sounds and comparing its 16-bit stereo output with
 * values worked out from their samples. A test starts voices with play or playAt, moves them on
 * with render or skip, and then looks at the output or asks isPlaying. Both calls advance the
 * mixer's voices, so the order and size of the calls decide which sample comes next. Left and
 * right alternate in the output, so frame i is found at 2 * i and 2 * i + 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/audio/Mixer.h"

namespace rt {
namespace {

Sound makeSound(std::vector<std::int16_t> samples) {
  Sound sound;
  sound.name = "test";
  // The maker owns the samples and returns a copy each time it runs.
  sound.make = [samples = std::move(samples)] { return samples; };
  return sound;
}

// Distinct values, negative and positive, so that a wrong position or a dropped sample shows.
Sound ramp(int length) {
  std::vector<std::int16_t> samples;
  // No value is 0, so a sample cannot pass for silence. The longest ramp used, 301, runs from
  // -9000 to 20100; beyond 431 samples the values would no longer fit in 16 bits.
  for (int i = 0; i < length; ++i) samples.push_back(static_cast<std::int16_t>(i * 97 - 9000));
  return makeSound(std::move(samples));
}

Sound constant(int length, std::int16_t value) { return makeSound(std::vector<std::int16_t>(length, value)); }

// What one voice at full gain puts out for a sample.
std::int16_t heard(double sample) { return static_cast<std::int16_t>(std::lround(sample * Mixer::kMasterGain)); }

class MixerTest : public testing::Test {
 protected:
  // Filled with a marker first so that frames the mixer fails to write show.
  std::vector<std::int16_t> render(int frames) {
    // Two values for each frame, one per channel.
    std::vector<std::int16_t> out(2 * frames, 12345);
    mixer.render(out.data(), frames);
    return out;
  }

  // GoogleTest builds a new fixture for each test, so no voice carries over from one to the next.
  Mixer mixer;
};

TEST_F(MixerTest, SilenceWithoutVoices) {
  for (std::int16_t s : render(300)) ASSERT_EQ(s, 0);
}

TEST_F(MixerTest, OneShotPlaysOnceOnBothChannelsThenIsDropped) {
  const Sound sound = ramp(10);
  mixer.play(sound, false);
  const std::vector<std::int16_t> out = render(16);
  for (int i = 0; i < 16; ++i) {
    // The sound covers frames 0 to 9; the six after it must be written as silence, not left at the
    // marker.
    const std::int16_t want = i < 10 ? heard(sound.samples()[i]) : 0;
    EXPECT_EQ(out[2 * i], want) << "frame " << i;
    EXPECT_EQ(out[2 * i + 1], want) << "frame " << i;
  }
  EXPECT_FALSE(mixer.isPlaying(sound));
}

TEST_F(MixerTest, IsPlayingUntilTheLastSampleIsRendered) {
  const Sound sound = ramp(10);
  EXPECT_FALSE(mixer.isPlaying(sound));
  mixer.play(sound, false);
  EXPECT_TRUE(mixer.isPlaying(sound));
  // Nine of ten samples leave the voice alive. Rendering the tenth ends it at once, with no
  // further call needed to notice.
  render(9);
  EXPECT_TRUE(mixer.isPlaying(sound));
  const std::vector<std::int16_t> last = render(1);
  EXPECT_EQ(last[0], heard(sound.samples()[9]));
  EXPECT_FALSE(mixer.isPlaying(sound));
}

TEST_F(MixerTest, EmptySoundNeverPlays) {
  const Sound empty = makeSound({});
  // Asked to loop on purpose: a loop with no samples would have nowhere to wrap to.
  mixer.play(empty, true);
  EXPECT_FALSE(mixer.isPlaying(empty));
  for (std::int16_t s : render(4)) EXPECT_EQ(s, 0);
}

// A loop longer than the mixer's internal chunk, rendered whole and in pieces of several sizes.
class MixerLoopTest : public MixerTest, public testing::WithParamInterface<int> {};

TEST_P(MixerLoopTest, LoopRepeatsSampleExactOverSeveralWraps) {
  const int piece = GetParam();
  const Sound sound = ramp(301);
  const int total = 3 * 301;
  mixer.play(sound, true);
  std::vector<std::int16_t> out;
  for (int done = 0; done < total; done += piece) {
    // The last piece is cut to what is left: in pieces of 256 it is 135 frames, after three full
    // ones.
    const std::vector<std::int16_t> part = render(std::min(piece, total - done));
    out.insert(out.end(), part.begin(), part.end());
  }
  for (int i = 0; i < total; ++i) {
    ASSERT_EQ(out[2 * i], heard(sound.samples()[i % 301])) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], heard(sound.samples()[i % 301])) << "frame " << i;
  }
  // The render stopped exactly at the end of a pass, where a one-shot would have been dropped.
  EXPECT_TRUE(mixer.isPlaying(sound));
}

// The sizes cover single frames, pieces just short of the loop and equal to it, and 903, all three
// passes in one call.
INSTANTIATE_TEST_SUITE_P(Pieces, MixerLoopTest, testing::Values(1, 5, 256, 300, 301, 903));

TEST_F(MixerTest, SameSoundPlaysSeveralTimesAtOnce) {
  const Sound sound = ramp(20);
  mixer.play(sound, false);
  render(5);
  mixer.play(sound, false);
  const std::vector<std::int16_t> out = render(20);
  for (int i = 0; i < 20; ++i) {
    // The first voice is five samples ahead and falls silent after frame 14, leaving the second
    // alone for the last five.
    const double first = i + 5 < 20 ? sound.samples()[i + 5] : 0;
    // The voices are added before gain and rounding, so the sum is rounded once and not voice by
    // voice.
    EXPECT_EQ(out[2 * i], heard(first + sound.samples()[i])) << "frame " << i;
  }
  EXPECT_FALSE(mixer.isPlaying(sound));
}

TEST_F(MixerTest, SumSaturatesInsteadOfWrapping) {
  // Two of these add up to 60000. The master gain must leave that above 32767 for the limit to be
  // reached, so a gain below about 0.55 would make this test fail.
  const Sound loud = constant(4, 30000);
  const Sound loudNegative = constant(4, -30000);
  mixer.play(loud, false);
  mixer.play(loud, false);
  std::vector<std::int16_t> out = render(4);
  for (std::int16_t s : out) EXPECT_EQ(s, 32767);
  // The first pair ended with the four frames just rendered, so the negative pair sounds alone.
  mixer.play(loudNegative, false);
  mixer.play(loudNegative, false);
  out = render(4);
  for (std::int16_t s : out) EXPECT_EQ(s, -32768);
}

TEST_F(MixerTest, StopEndsEveryVoiceOfThatSoundOnly) {
  const Sound stopped = constant(100, 1000);
  const Sound kept = constant(100, 3000);
  mixer.play(stopped, true);
  // The same sound plays both as a loop and as a one-shot, so stop has to find more than one
  // voice.
  mixer.play(stopped, false);
  mixer.play(kept, false);
  mixer.stop(stopped);
  EXPECT_FALSE(mixer.isPlaying(stopped));
  EXPECT_TRUE(mixer.isPlaying(kept));
  const std::vector<std::int16_t> out = render(10);
  EXPECT_EQ(out[0], heard(3000));
  // Index 19 is the right channel of the tenth frame, so the kept sound is checked from the first
  // value to the last.
  EXPECT_EQ(out[19], heard(3000));
}

TEST_F(MixerTest, StopAllSilencesEverything) {
  const Sound a = constant(100, 1000);
  const Sound b = constant(100, 3000);
  mixer.play(a, true);
  // One plain and one placed voice, so that both ways of starting a sound are covered.
  mixer.playAt(b, 0, 0, 10, 100, false);
  mixer.stopAll();
  EXPECT_FALSE(mixer.isPlaying(a));
  EXPECT_FALSE(mixer.isPlaying(b));
  for (std::int16_t s : render(10)) EXPECT_EQ(s, 0);
}

TEST_F(MixerTest, SkipMovesVoicesOnLikeRender) {
  const Sound shortLoop = ramp(7);
  const Sound oneShot = ramp(40);
  // The reference mixer gets the same voices in the same order but renders the frames that the
  // other skips.
  Mixer rendered;
  for (Mixer* m : {&mixer, &rendered}) {
    m->play(shortLoop, true);
    m->play(oneShot, false);
  }
  std::vector<std::int16_t> scratch(2 * 23);
  rendered.render(scratch.data(), 23);
  // After 23 frames the loop of 7 has wrapped three times and stands at sample 2, and the one-shot
  // has 17 samples left, so it runs out within the next 30.
  mixer.skip(23);
  std::vector<std::int16_t> afterRender(2 * 30);
  rendered.render(afterRender.data(), 30);
  EXPECT_EQ(render(30), afterRender);
  EXPECT_FALSE(mixer.isPlaying(oneShot));
  EXPECT_TRUE(mixer.isPlaying(shortLoop));
}

struct PlaceCase {
  const char* what;
  double x, y;
  // The master gain is not included; the test multiplies it in.
  double left, right;  // gains
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

// Listener at (100, 100), near 50, far 250.
const PlaceCase kPlaces[] = {
    {"at the listener", 100, 100, 1, 1},
    {"at the near distance above", 100, 50, 1, 1},
    {"halfway between near and far below", 100, 250, 0.5, 0.5},
    {"at the far distance", 100, 350, 0, 0},
    {"beyond far", 100, 400, 0, 0},
    {"within near, a little right", 150, 100, 0.8, 1},
    {"between near and far, left", -25, 100, 0.625, 0.3125},
    {"between near and far, right and below", 200, 200, 0.3257, 0.5429},
    {"beyond far to the right", 400, 100, 0, 0},
};

class MixerPlaceTest : public MixerTest, public testing::WithParamInterface<PlaceCase> {};

// The level falls as (far - distance) / (far - near), held between 0 and 1, and the channel away
// from the sound is scaled again by 1 - |dx| / far. At (200, 200) the distance is 141.4, so the
// right gets 108.6 / 200 = 0.5429 and the left 0.6 of that, 0.3257.
TEST_P(MixerPlaceTest, FallOffAndPanAroundTheListener) {
  const PlaceCase& c = GetParam();
  const Sound sound = constant(4, 16000);
  mixer.setListener(100, 100);
  mixer.playAt(sound, c.x, c.y, 50, 250, false);
  // One frame is enough, since the sound has the same value throughout.
  const std::vector<std::int16_t> out = render(1);
  EXPECT_NEAR(out[0], 16000 * c.left * Mixer::kMasterGain, 1) << c.what;
  EXPECT_NEAR(out[1], 16000 * c.right * Mixer::kMasterGain, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Places, MixerPlaceTest, testing::ValuesIn(kPlaces));

TEST_F(MixerTest, ListenerMoveChangesGainsOfPlayingVoices) {
  const Sound placed = constant(100, 16000);
  const Sound plain = constant(100, 1000);
  mixer.setListener(100, 100);
  mixer.playAt(placed, 200, 100, 50, 250, true);
  mixer.play(plain, true);
  std::vector<std::int16_t> out = render(1);
  // At a distance of 100 the level is (250 - 100) / 200 = 0.75, and the left loses 100 / 250 of
  // it. The plain voice adds its full 1000 to both channels.
  EXPECT_NEAR(out[0], (16000 * 0.75 * 0.6 + 1000) * Mixer::kMasterGain, 1);  // to the right, fading
  EXPECT_NEAR(out[1], (16000 * 0.75 + 1000) * Mixer::kMasterGain, 1);

  // Now the listener stands on the placed sound, which must reach full gain on both sides without
  // being started again.
  mixer.setListener(200, 100);
  out = render(1);
  EXPECT_EQ(out[0], heard(16000 + 1000));
  EXPECT_EQ(out[1], heard(16000 + 1000));

  // At a distance of 300, past the far limit, the placed voice adds nothing and the plain one is
  // heard alone.
  mixer.setListener(500, 100);
  out = render(1);
  EXPECT_EQ(out[0], heard(1000));
  EXPECT_EQ(out[1], heard(1000));
}

}  // namespace
}  // namespace rt
