// A Pil dying: its capsule cracks with a dry pop, and what was in it hisses out, bubbling as it goes.
#include "runtime/assets/Synth.h"

namespace {

// Three renders share one buffer: the crack, the pop on top of it from the same instant, and the
// hiss 0.03 s later, while the crack still sounds.
std::vector<float> pilDeath() {
  using rt::synth::Wave;
  // A half-millisecond attack keeps the crack's edge hard; a slower one would soften it.
  std::vector<float> sound = rt::synth::render({
      .duration = 0.06,
      .envelope = {.attack = 0.0005, .decay = 0.05, .sustain = 0, .release = 0.005},
      .layers = {{.wave = Wave::Noise}},
      .lowPass = {.fromHz = 5200, .toHz = 1800},
      .highPass = {.fromHz = 700},
      .seed = 83,
  });
  // The square runs at half the pitch, an octave under the sine, and gives the pop some body.
  rt::synth::mix(sound,
                 rt::synth::render({.duration = 0.12,
                                    .fromHz = 620,
                                    .toHz = 180,
                                    .envelope = {.attack = 0.002, .decay = 0.1, .sustain = 0, .release = 0.015},
                                    .layers = {{.wave = Wave::Sine}, {.wave = Wave::Square, .ratio = 0.5, .gain = 0.2}},
                                    .lowPass = {.fromHz = 1600, .toHz = 400},
                                    .drive = 1.2}),
                 0, 0.8f);
  // Vibrato bends only the sine, as noise has no pitch to bend, while the tremolo pulses both
  // layers. Their rates, 22 and 18 Hz, drift in and out of step, so the bubbling does not settle
  // into one even beat. It ends near 0.45 s.
  rt::synth::mix(
      sound,
      rt::synth::render({.duration = 0.42,
                         .fromHz = 900,
                         .toHz = 500,
                         .vibratoHz = 22,
                         .vibratoSemitones = 3,
                         .tremoloHz = 18,
                         .tremoloDepth = 0.6,
                         .envelope = {.attack = 0.02, .decay = 0.36, .sustain = 0, .release = 0.04},
                         .layers = {{.wave = Wave::PinkNoise, .gain = 0.7}, {.wave = Wave::Sine, .gain = 0.25}},
                         .lowPass = {.fromHz = 3800, .toHz = 1200},
                         .highPass = {.fromHz = 400},
                         .seed = 84}),
      rt::synth::samplesOf(0.03), 0.5f);
  return sound;
}

const rt::RegisterSound kPilDeath{{.name = "snd_PilDeath", .make = pilDeath}};

}  // namespace
