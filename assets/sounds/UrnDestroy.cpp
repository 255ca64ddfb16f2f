// Pottery shattering: a crack, a dull thud of the body breaking, then shards landing here and there.
#include "runtime/assets/Synth.h"

namespace {

// The crack and the thud start together, then nine shards follow at scattered times.
std::vector<float> urnDestroy() {
  using rt::synth::Wave;
  std::vector<float> sound = rt::synth::render({
      .duration = 0.07,
      .envelope = {.attack = 0.001, .decay = 0.06, .sustain = 0, .release = 0.005},
      .layers = {{.wave = Wave::Noise}},
      .highPass = {.fromHz = 1200},
      .seed = 21,
  });
  // The noise layer dies within the first few hundredths of a second and leaves the falling sine
  // as the thud.
  rt::synth::mix(sound,
                 rt::synth::render({.duration = 0.14,
                                    .fromHz = 150,
                                    .toHz = 55,
                                    .envelope = {.attack = 0.002, .decay = 0.12, .sustain = 0, .release = 0.01},
                                    .layers = {{.wave = Wave::Sine}, {.wave = Wave::Noise, .gain = 0.3, .decay = 0.03}},
                                    .lowPass = {.fromHz = 900}}),
                 0, 0.8f);
  // The shards fall later and softer, each ringing at its own pitch.
  rt::synth::Noise scatter(22);
  // A running time: each shard adds its own gap, so they land in order.
  double at = 0.04;
  for (int shard = 0; shard < 9; ++shard) {
    // For a draw between -1 and 1 the gap is 0.025 to 0.06 s.
    at += 0.025 + 0.035 * (0.5 + 0.5 * scatter.next());
    // The three draws come in a fixed order from one generator, so adding or moving one changes
    // every shard after it.
    const double hz = 2500 + 2200 * (1 + scatter.next());
    const double length = 0.02 + 0.03 * (0.5 + 0.5 * scatter.next());
    // The filters keep a band around hz, for 2500 Hz about 1790 to 3500. The gain sinks from 0.6
    // for the first shard to 0.2 for the ninth.
    rt::synth::mix(sound,
                   rt::synth::render({.duration = length,
                                      .envelope = {.attack = 0.001, .decay = length, .sustain = 0, .release = 0.003},
                                      .layers = {{.wave = Wave::Noise}},
                                      .lowPass = {.fromHz = hz * 1.4, .q = 2},
                                      .highPass = {.fromHz = hz / 1.4, .q = 2},
                                      .seed = static_cast<std::uint32_t>(30 + shard)}),
                   rt::synth::samplesOf(at), 0.6f / (1 + 0.25f * static_cast<float>(shard)));
  }
  return sound;
}

const rt::RegisterSound kUrnDestroy{{.name = "snd_UrnDestroy", .make = urnDestroy}};

}  // namespace
