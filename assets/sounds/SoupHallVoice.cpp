// The voice of the soup halls, heard once as one comes in: deep and slow, a greeting that rolls back from the
// far walls of the hall as softer, darker echoes.
#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"

namespace {

constexpr double kDeep = 0.62, kSlow = 0.7;
constexpr double kEchoSeconds = 0.28;
constexpr int kEchoes = 4;
constexpr float kEchoFalls = 0.45f;  // each echo by this share of the one before
constexpr double kWallHz = 1400;     // the walls swallow what is bright

std::vector<float> hallVoice() {
  const std::vector<float> words =
      rt::voice::render({.text = "Ohh... welcome, wanderer. Come, eat, and be still.", .pitch = kDeep, .speed = kSlow});
  std::vector<float> echo = words;
  rt::synth::Svf wall;
  wall.tune(kWallHz, 0.5);
  std::vector<float> out = words;
  float gain = 1;
  for (int i = 1; i <= kEchoes; ++i) {
    wall.lowPass(echo);
    gain *= kEchoFalls;
    rt::synth::mix(out, echo, rt::synth::samplesOf(kEchoSeconds * i), gain);
  }
  return out;
}

const rt::RegisterSound kSoupHallVoice{{.name = "snd_Voice", .number = 40, .peakDb = -3, .make = hallVoice}};

}  // namespace
