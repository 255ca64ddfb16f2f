// The gate keeper's voice: an old woman, higher than a man and slow, with the tremble of age on every sound.
// The game picks her cries by number.
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"

namespace {

struct KeeperVoice {
  const char* name;
  int number;
  const char* line;
  double speed;
};

constexpr double kOldWoman = 1.45;
constexpr double kTrembleHz = 5.5, kTrembleDepth = 0.3;

const KeeperVoice kKeeperVoices[] = {
    {"snd_Didovuzudo", 32, "Hmm... welo tasa, mirru?", 0.75},
    {"snd_Didovuzudo_Die", 36, "Ohhh... ahh... nooo...", 0.55},
    {"snd_Didovuzudo_Keuch", 37, "Khh! Hkhh, khh-khh...", 0.9},
    {"snd_Didovuzudo_MagicFormula", 38, "Ashta velu, morrana shii!", 0.65},
    {"snd_Didovuzudo_Ouch", 39, "Aaiii!", 0.7},
};

std::vector<float> trembling(std::vector<float> samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / rt::kSampleRate;
    samples[i] *= static_cast<float>(1 - kTrembleDepth * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * kTrembleHz * t)));
  }
  return samples;
}

const struct RegisterKeeperVoices {
  RegisterKeeperVoices() {
    for (const KeeperVoice& v : kKeeperVoices)
      rt::RegisterSound{{.name = v.name, .number = v.number, .make = [&v] {
                           return trembling(rt::voice::render({.text = v.line, .pitch = kOldWoman, .speed = v.speed}));
                         }}};
  }
} registerKeeperVoices;

}  // namespace
