// The floor traps' snap: iron points shot up through their holes, a sharp metal scrape and a short ring.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> trapSnap() {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.09,
      .envelope = {.attack = 0.001, .decay = 0.08, .sustain = 0, .release = 0.005},
      .layers = {{.wave = Wave::Noise}},
      .lowPass = {.fromHz = 6000, .toHz = 2500},
      .highPass = {.fromHz = 1200},
      .seed = 101,
  });
  rt::synth::mix(sound,
                 rt::synth::render({.duration = 0.22,
                                    .fromHz = 1850,
                                    .envelope = {.attack = 0.001, .decay = 0.2, .sustain = 0, .release = 0.02},
                                    .layers = {{.wave = Wave::Sine},
                                               {.wave = Wave::Sine, .ratio = 2.76, .gain = 0.4, .decay = 0.08}}}),
                 rt::synth::samplesOf(0.005), 0.35f);
  return sound;
}

const rt::RegisterSound kTrap{{.name = "snd_Trap", .make = trapSnap}};

}  // namespace
