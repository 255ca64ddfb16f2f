// A Jel struck: the slap of the blade in jelly, and the jelly wobbling back, a round bloop that bounces in
// pitch as it falls. Three of them, which a struck Jel draws from: higher and quicker, middling, and lower and
// slower.
#include "runtime/assets/Synth.h"

namespace {

struct Wobble {
  double fromHz, toHz, wobbleHz, seconds;
  std::uint32_t seed;
};

std::vector<float> hitJel(const Wobble& w) {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.04,
      .envelope = {.attack = 0.001, .decay = 0.035, .sustain = 0, .release = 0.004},
      .layers = {{.wave = Wave::Noise}},
      .lowPass = {.fromHz = 1800, .toHz = 700},
      .highPass = {.fromHz = 250},
      .seed = w.seed,
  });
  rt::synth::mix(
      sound,
      rt::synth::render({.duration = w.seconds,
                         .fromHz = w.fromHz,
                         .toHz = w.toHz,
                         .vibratoHz = w.wobbleHz,
                         .vibratoSemitones = 3.5,
                         .envelope = {.attack = 0.006, .decay = w.seconds * 0.8, .sustain = 0, .release = 0.02},
                         .layers = {{.wave = Wave::Sine}, {.wave = Wave::Sine, .ratio = 2.01, .gain = 0.25}},
                         .lowPass = {.fromHz = 1100, .toHz = 400},
                         .drive = 0.6}),
      rt::synth::samplesOf(0.006), 0.95f);
  return sound;
}

const rt::RegisterSound kHitJel1{
    {.name = "snd_HitJel1",
     .make = [] { return hitJel({.fromHz = 520, .toHz = 260, .wobbleHz = 22, .seconds = 0.2, .seed = 61}); }}};
const rt::RegisterSound kHitJel2{
    {.name = "snd_HitJel2",
     .make = [] { return hitJel({.fromHz = 400, .toHz = 180, .wobbleHz = 17, .seconds = 0.25, .seed = 62}); }}};
const rt::RegisterSound kHitJel3{
    {.name = "snd_HitJel3",
     .make = [] { return hitJel({.fromHz = 300, .toHz = 120, .wobbleHz = 13, .seconds = 0.3, .seed = 63}); }}};

}  // namespace
