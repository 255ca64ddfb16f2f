// A gel mine bursting: a wet, muffled pop, the thump of the jelly giving way and its spray pattering out.
#include "runtime/assets/Synth.h"

namespace {

// Thump and spray start together; the spray is set 0.04 s longer, so it trails off last.
std::vector<float> jelmineExplosion() {
  using rt::synth::Wave;
  // Pitch and low-pass fall together, 170 to 45 Hz and 900 to 200 Hz, which muffles the thump as
  // it sinks. No layer here is noise, so no seed is set.
  std::vector<float> sound = rt::synth::render({
      .duration = 0.32,
      .fromHz = 170,
      .toHz = 45,
      .envelope = {.attack = 0.002, .decay = 0.26, .sustain = 0, .release = 0.04},
      .layers = {{.wave = Wave::Sine}, {.wave = Wave::Triangle, .ratio = 1.5, .gain = 0.3}},
      .lowPass = {.fromHz = 900, .toHz = 200},
      .drive = 1.4,
  });
  // The 26 Hz tremolo breaks the noise into nine or so spurts over 0.36 s; the high-pass keeps it
  // out of the thump's lowest range.
  rt::synth::mix(sound,
                 rt::synth::render({.duration = 0.36,
                                    .tremoloHz = 26,
                                    .tremoloDepth = 0.5,
                                    .envelope = {.attack = 0.001, .decay = 0.3, .sustain = 0, .release = 0.05},
                                    .layers = {{.wave = Wave::PinkNoise}},
                                    .lowPass = {.fromHz = 3000, .toHz = 500},
                                    .highPass = {.fromHz = 150},
                                    .seed = 71}),
                 0, 0.7f);
  return sound;
}

const rt::RegisterSound kJelmineExplosion{{.name = "snd_JelmineExplosion", .make = jelmineExplosion}};

}  // namespace
