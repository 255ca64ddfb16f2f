// A Sli struck: a wet slap and the squelch of the slime giving way, a quick bubbling pitch that falls.
#include "runtime/assets/Synth.h"

namespace {

// Two renders are laid into one buffer, which is then returned: first the slap, then the squelch,
// mixed in 8 ms later.
std::vector<float> hitSli() {
  using rt::synth::Wave;
  // Noise has no pitch of its own, so the falling low-pass alone darkens the slap.
  std::vector<float> sound = rt::synth::render({
      .duration = 0.05,
      .envelope = {.attack = 0.001, .decay = 0.045, .sustain = 0, .release = 0.004},
      .layers = {{.wave = Wave::Noise}},
      .lowPass = {.fromHz = 2600, .toHz = 900},
      .highPass = {.fromHz = 300},
      .seed = 41,
  });
  // The pitch falls nearly two octaves, 420 to 110 Hz, while 28 Hz vibrato fits between five and
  // six swings into 0.2 s.
  rt::synth::mix(
      sound,
      rt::synth::render({.duration = 0.2,
                         .fromHz = 420,
                         .toHz = 110,
                         .vibratoHz = 28,
                         .vibratoSemitones = 2.5,
                         .envelope = {.attack = 0.004, .decay = 0.17, .sustain = 0, .release = 0.02},
                         .layers = {{.wave = Wave::Sine}, {.wave = Wave::Triangle, .ratio = 1.5, .gain = 0.35}},
                         .lowPass = {.fromHz = 1400, .toHz = 500},
                         .drive = 0.8}),
      rt::synth::samplesOf(0.008), 0.9f);
  return sound;
}

// Hands over the function itself, not finished samples.
const rt::RegisterSound kHitSli{{.name = "snd_HitSli", .make = hitSli}};

}  // namespace
