// Picking up a heart: a blip rising an octave and a half, with a sprinkle of high twinkles after it.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> findHeart() {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.32,
      .fromHz = 660,
      .toHz = 1980,
      .tremoloHz = 28,
      .tremoloDepth = 0.5,
      .envelope = {.attack = 0.004, .decay = 0.1, .sustain = 0.6, .release = 0.15},
      .layers = {{.wave = Wave::Square, .gain = 0.4, .duty = 0.25}, {.wave = Wave::Triangle, .ratio = 2, .gain = 0.4}},
      .lowPass = {.fromHz = 7000},
      .highPass = {.fromHz = 300},  // the narrow square's offset
  });
  static constexpr struct { double at, hz; } kTwinkles[] = {{0.09, 2637}, {0.16, 3136}, {0.23, 4186}};
  for (const auto& twinkle : kTwinkles)
    rt::synth::mix(sound,
                   rt::synth::render({.duration = 0.12,
                                      .fromHz = twinkle.hz,
                                      .envelope = {.attack = 0.002, .decay = 0.1, .sustain = 0, .release = 0.02},
                                      .layers = {{.wave = Wave::Sine}, {.wave = Wave::Sine, .ratio = 2, .gain = 0.3}}}),
                   rt::synth::samplesOf(twinkle.at), 0.35f);
  return sound;
}

const rt::RegisterSound kFindHeart{{.name = "snd_findHeart", .make = findHeart}};

}  // namespace
