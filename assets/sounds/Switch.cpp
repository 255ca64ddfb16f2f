// A switch giving under a paw: the click of a catch, and a stone's low knock as it sinks home.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> switchClick() {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.03,
      .envelope = {.attack = 0.0005, .decay = 0.025, .sustain = 0, .release = 0.003},
      .layers = {{.wave = Wave::Noise}},
      .highPass = {.fromHz = 2500},
      .seed = 91,
  });
  rt::synth::mix(
      sound,
      rt::synth::render({.duration = 0.16,
                         .fromHz = 220,
                         .toHz = 140,
                         .envelope = {.attack = 0.002, .decay = 0.14, .sustain = 0, .release = 0.02},
                         .layers = {{.wave = Wave::Sine}, {.wave = Wave::Triangle, .ratio = 2.7, .gain = 0.3}},
                         .lowPass = {.fromHz = 1800}}),
      rt::synth::samplesOf(0.02), 0.8f);
  return sound;
}

const rt::RegisterSound kSwitch{{.name = "snd_Switch", .make = switchClick}};

}  // namespace
