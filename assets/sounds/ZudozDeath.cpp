// Zudoz's last cry, in English and in German, each in his own young voice and a little lower: the game picks
// one of the two of the player's language by number.
#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"

namespace {

using rt::voice::Language;

struct DeathVoice {
  const char* name;
  int number;
  const char* line;
  Language language;
  double pitch;
};

constexpr double kOwnPitch = 1.35, kLowerPitch = 1.12;
constexpr double kSlowed = 0.8;  // the cry trails off

const DeathVoice kDeathVoices[] = {
    {"snd_ZudozDeathEnglish", 23, "Oh no... aaah!", Language::English, kOwnPitch},
    {"snd_ZudozDeathEnglishLow", 24, "Oh no... aaah!", Language::English, kLowerPitch},
    {"snd_ZudozDeathGerman", 25, "Oh nein... ach!", Language::German, kOwnPitch},
    {"snd_ZudozDeathGermanLow", 26, "Oh nein... ach!", Language::German, kLowerPitch},
};

const struct RegisterDeathVoices {
  RegisterDeathVoices() {
    for (const DeathVoice& v : kDeathVoices)
      rt::RegisterSound{{.name = v.name, .number = v.number, .make = [&v] {
                           return rt::voice::render(
                               {.text = v.line, .language = v.language, .pitch = v.pitch, .speed = kSlowed});
                         }}};
  }
} registerDeathVoices;

}  // namespace
