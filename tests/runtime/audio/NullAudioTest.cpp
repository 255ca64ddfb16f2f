/*
 * Checks that the silent audio still keeps time: the tests advance playback by calling frameDone,
 * and a sound of kSampleRate samples ends on the thirtieth call.
 */
#include <gtest/gtest.h>

#include "runtime/audio/NullAudio.h"

namespace rt {
namespace {

Sound oneSecond() {
  Sound sound;
  sound.name = "one second";
  sound.make = [] { return std::vector<std::int16_t>(kSampleRate, 1000); };
  return sound;
}

TEST(NullAudio, OneSecondSoundPlaysForThirtyFrames) {
  const Sound sound = oneSecond();
  NullAudio audio;
  audio.play(sound, false);
  // Covers frames 1 to 29; the thirtieth call follows the loop, so ending one frame early or late
  // fails.
  for (int frame = 1; frame < 30; ++frame) {
    audio.frameDone();
    ASSERT_TRUE(audio.isPlaying(sound)) << "after frame " << frame;
  }
  audio.frameDone();
  EXPECT_FALSE(audio.isPlaying(sound));
}

TEST(NullAudio, PlacedSoundKeepsTheSameTiming) {
  const Sound sound = oneSecond();
  NullAudio audio;
  audio.setListener(0, 0);
  audio.playAt(sound, 1000, 0, 10, 100, false);  // out of earshot, but still running
  for (int frame = 1; frame < 30; ++frame) audio.frameDone();
  EXPECT_TRUE(audio.isPlaying(sound));
  audio.frameDone();
  EXPECT_FALSE(audio.isPlaying(sound));
}

TEST(NullAudio, LoopPlaysUntilStopped) {
  const Sound looped = oneSecond();
  // Has the same name and samples as looped, so stopping just one shows that neither identifies a
  // sound.
  const Sound other = oneSecond();
  NullAudio audio;
  audio.play(looped, true);
  audio.play(other, true);
  // 95 frames make three passes of 30 plus five frames.
  for (int frame = 0; frame < 95; ++frame) audio.frameDone();
  EXPECT_TRUE(audio.isPlaying(looped));
  audio.stop(looped);
  EXPECT_FALSE(audio.isPlaying(looped));
  EXPECT_TRUE(audio.isPlaying(other));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(other));
}

}  // namespace
}  // namespace rt
