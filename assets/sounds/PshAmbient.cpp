// The soup hall: a soft pad and the murmur of people talking over their bowls, in both languages.
#include "assets/sounds/Instruments.h"
#include "runtime/assets/Voice.h"

namespace {

std::vector<float> soupHall() {
  std::vector<float> loop = rt::music::render({
      .name = "snd_PSH_Ambient",
      .bpm = 60,
      .stepsPerBeat = 1,
      .instruments = {sounds::pad(0.35)},
      .tracks = {{"pad", "F2+A2+C3+E3 - - - - - | Bb2+D3+F3+A3 - - - - -"}},
  });
  // A few tables talking at once, far off: low, muffled, overlapping.
  struct Talk {
    const char* text;
    rt::voice::Language language;
    double pitch, startSeconds;
    float gain;
  };
  static constexpr Talk kTalk[] = {
      {"Did you taste the soup today? Better than yesterday.", rt::voice::Language::English, 0.9, 0.4, 0.5f},
      {"Die Suppe ist heute wirklich gut, findest du nicht?", rt::voice::Language::German, 0.8, 4.2, 0.45f},
      {"They say the fortress gate is closed again.", rt::voice::Language::English, 1.2, 8.1, 0.4f},
  };
  for (const Talk& talk : kTalk) {
    std::vector<float> words = rt::voice::render({.text = talk.text, .language = talk.language, .pitch = talk.pitch});
    rt::synth::Svf muffle;
    muffle.tune(900, 0.6);
    muffle.lowPass(words);
    rt::synth::mixLooped(loop, words, rt::synth::samplesOf(talk.startSeconds), 0.25f * talk.gain);
  }
  return loop;
}

const rt::RegisterSound kPshAmbient{
    {.name = "snd_PSH_Ambient", .number = 9, .music = true, .peakDb = -4, .make = soupHall}};

}  // namespace
