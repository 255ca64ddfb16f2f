// A thing found for good: four bright notes climbing a major chord, the last held and shimmering, over a soft
// chime that rings on under them.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> foundItem() {
  using rt::synth::Wave;
  std::vector<float> sound(rt::synth::samplesOf(0.9), 0.0f);
  static constexpr struct {
    double at, hz, length;
  } kNotes[] = {{0.0, 784, 0.12}, {0.09, 988, 0.12}, {0.18, 1175, 0.12}, {0.27, 1568, 0.6}};
  for (const auto& note : kNotes)
    rt::synth::mix(sound,
                   rt::synth::render({.duration = note.length,
                                      .fromHz = note.hz,
                                      .vibratoHz = 6,
                                      .vibratoSemitones = note.length > 0.3 ? 0.15 : 0,
                                      .envelope = {.attack = 0.004, .decay = 0.08, .sustain = 0.55, .release = 0.1},
                                      .layers = {{.wave = Wave::Square, .gain = 0.35, .duty = 0.25},
                                                 {.wave = Wave::Triangle, .ratio = 2, .gain = 0.35}},
                                      .lowPass = {.fromHz = 6000},
                                      .highPass = {.fromHz = 300}}),
                   rt::synth::samplesOf(note.at), 1.0f);
  // The chime: two sines a twelfth apart, ringing down through the whole sound.
  rt::synth::mix(sound,
                 rt::synth::render(
                     {.duration = 0.85,
                      .fromHz = 523,
                      .envelope = {.attack = 0.01, .decay = 0.8, .sustain = 0, .release = 0.05},
                      .layers = {{.wave = Wave::Sine, .gain = 0.5}, {.wave = Wave::Sine, .ratio = 3, .gain = 0.25}}}),
                 0, 0.5f);
  return sound;
}

const rt::RegisterSound kFoundItem{{.name = "snd_FoundItem", .make = foundItem}};

}  // namespace
