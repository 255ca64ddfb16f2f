#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/audio/NullAudio.h"  // kSamplesPerGameFrame
#include "runtime/audio/SdlAudio.h"
#include "tests/support/Environment.h"

namespace rt {
namespace {

// Sets SDL's audio driver for one test and puts the previous choice back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    testing_support::setEnv("SDL_AUDIODRIVER", name);
  }
  ~AudioDriver() {
    if (old_)
      testing_support::setEnv("SDL_AUDIODRIVER", old_->c_str());
    else
      testing_support::unsetEnv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

Sound tone(int length) {
  Sound sound;
  sound.name = "tone";
  sound.make = [length] { return std::vector<std::int16_t>(static_cast<size_t>(length), 1000); };
  return sound;
}

TEST(SdlAudio, DeviceCallbackPlaysSoundsToTheEnd) {
  AudioDriver driver("dummy");
  const Sound shortSound = tone(100);
  const Sound looped = tone(100);
  std::unique_ptr<Audio> audio = openAudio();
  // Played at once, most likely before the device has opened: they go on there.
  audio->play(looped, true);
  audio->play(shortSound, false);
  // Only the device's callback moves voices on here; frameDone is not called.
  for (int waited = 0; audio->isPlaying(shortSound) && waited < 5000; waited += 5) SDL_Delay(5);
  EXPECT_FALSE(audio->isPlaying(shortSound));
  EXPECT_TRUE(audio->isPlaying(looped));
  audio->stopAll();
  EXPECT_FALSE(audio->isPlaying(looped));
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentOnGameTime) {
  AudioDriver driver("no-such-driver");
  const Sound sound = tone(kSamplesPerGameFrame * 2);
  std::unique_ptr<Audio> audio = openAudio();
  audio->play(sound, false);
  audio->frameDone();
  EXPECT_TRUE(audio->isPlaying(sound));
  audio->frameDone();
  EXPECT_FALSE(audio->isPlaying(sound));
}

}  // namespace
}  // namespace rt
