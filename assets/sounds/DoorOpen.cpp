// A heavy door set moving: a thud as it gives, then the long grinding of wood and iron along stone, fading out.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> doorOpen() {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.25,
      .fromHz = 90,
      .toHz = 45,
      .envelope = {.attack = 0.003, .decay = 0.22, .sustain = 0, .release = 0.02},
      .layers = {{.wave = Wave::Sine}, {.wave = Wave::Noise, .gain = 0.4, .decay = 0.05}},
      .lowPass = {.fromHz = 600},
      .drive = 1,
  });
  // The grinding: rough noise in a low band that wanders, with a slow judder of the door catching.
  rt::synth::mix(sound,
                 rt::synth::render({.duration = 2.4,
                                    .fromHz = 70,
                                    .tremoloHz = 11,
                                    .tremoloDepth = 0.45,
                                    .envelope = {.attack = 0.15, .decay = 0.6, .sustain = 0.55, .release = 1.2},
                                    .layers = {{.wave = Wave::PinkNoise}, {.wave = Wave::Saw, .gain = 0.25}},
                                    .lowPass = {.fromHz = 700, .toHz = 350, .q = 1.5},
                                    .highPass = {.fromHz = 60},
                                    .seed = 81},
                                   rt::synth::samplesOf(1.2)),
                 rt::synth::samplesOf(0.05), 0.8f);
  return sound;
}

const rt::RegisterSound kDoorOpen{{.name = "snd_DoorOpen", .make = doorOpen}};

}  // namespace
