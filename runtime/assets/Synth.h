#pragma once
// The synthesiser the game's sounds are made with, and the table of the game's sound recipes. Each recipe
// registers before main (an rt::RegisterSound at namespace scope), and with it its sound in rt::Sounds;
// registering synthesises nothing: a sound is made the first time its samples are asked for.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/assets/Sound.h"

namespace rt {
namespace synth {

// Pluck is a plucked string (Karplus-Strong): it takes its pitch when the sound starts and ignores slides and
// vibrato. Noise and PinkNoise have no pitch.
enum class Wave { Sine, Square, Saw, Triangle, Noise, PinkNoise, Pluck };
enum class Slide { Linear, Exponential };

// Times in seconds. The level rises linearly over the attack, falls to `sustain` over the decay, stays there
// while the gate is held, and falls from wherever it is to silence over the release.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.8;
  double release = 0.1;

  double level(double t, double gate) const;
};

struct Layer {
  Wave wave = Wave::Sine;
  double ratio = 1;  // frequency as a multiple of the effect's pitch
  double gain = 1;
  double duty = 0.5;  // Square: the share of each period spent high
  double decay = 0;   // seconds for this layer alone to fall by 60 dB; 0: it keeps its level (a Pluck still rings down)
};

// A 12 dB/octave filter whose cutoff moves exponentially from `fromHz` to `toHz` over the sound.
struct Filter {
  double fromHz = 0;  // 0: no filter
  double toHz = 0;    // 0: no sweep
  double q = 0.707;
};

// One sound: its layers summed, saturated, filtered, then shaped by the envelope and the tremolo.
struct Effect {
  double duration = 0.5;  // seconds; the sound has exactly round(duration * kSampleRate) samples
  double fromHz = 440;
  double toHz = 0;  // 0: no slide
  Slide slide = Slide::Exponential;
  double vibratoHz = 0, vibratoSemitones = 0;
  double tremoloHz = 0, tremoloDepth = 0;  // depth 0..1: how much of the level the tremolo takes at its trough
  Envelope envelope{};
  std::vector<Layer> layers = {Layer{}};
  Filter lowPass{}, highPass{};
  double drive = 0;  // saturation: 0 clean, around 1 warm, 5 and more harsh
  std::uint32_t seed = 1;
};

std::size_t samplesOf(double seconds);

// Unnormalised, at the level the layers give. Released so that the last sample is silent.
std::vector<float> render(const Effect& effect);
// With the envelope held for `gateSamples` before its release; a release that runs past the duration is cut.
std::vector<float> render(const Effect& effect, std::size_t gateSamples);

// A sound with a low-pass is made at a half or a quarter of the sample rate, as long as that rate's Nyquist
// frequency stays 2.5 times above the cutoff, and interpolated up: most of the cost of a pad or a drone saved.
constexpr std::size_t kSlowestDivisor = 4;
struct Rendered {
  std::vector<float> samples;  // at kSampleRate / divisor
  std::size_t divisor = 1;
};
Rendered renderAtOwnRate(const Effect& effect, std::size_t gateSamples);
// Adds `slow`, at kSampleRate / divisor, into `out` at the full rate; a loop's last samples lead into its first.
void upsample(std::span<const float> slow, std::size_t divisor, std::span<float> out, bool loop);

// Scaled so that the loudest sample is `peakDb` below full scale (0 at most), then rounded; silence stays silence.
std::vector<std::int16_t> toSamples(std::span<const float> sound, double peakDb = -1);
// Adds `sound` times `gain` into `into` from sample `at` on, growing `into` as needed.
void mix(std::vector<float>& into, std::span<const float> sound, std::size_t at, float gain = 1);
// Adds into a loop: what runs past its end goes on from its start, so the loop plays on without a seam.
void mixLooped(std::span<float> loop, std::span<const float> sound, std::size_t at, float gain = 1);

// The building blocks, for the music and the voices too.

// White noise in [-1, 1) from a generator of our own, the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t state_;
};

// A second-order state-variable filter (trapezoidal): low-, band- and high-pass of one input. Written as a
// state-space update, which is the same filter with a shorter chain of operations from sample to sample.
class Svf {
 public:
  struct Out {
    float low, band, high;  // band peaks at 1 at the centre
  };
  void tune(double hz, double q, double rate = kSampleRate);
  Out process(float in) {
    const float low = low1_ * s1_ + low2_ * s2_ + lowIn_ * in;
    const float band = band1_ * s1_ + band2_ * s2_ + bandIn_ * in;
    const float s1 = next11_ * s1_ + next12_ * s2_ + next1In_ * in;
    s2_ = next21_ * s1_ + next22_ * s2_ + next2In_ * in;
    s1_ = s1;
    return {low, band, in - band - low};
  }
  void lowPass(std::span<float> samples);  // in place
  void highPass(std::span<float> samples);

 private:
  template <class Take>
  void run(std::span<float> samples, Take take);

  float low1_ = 0, low2_ = 0, lowIn_ = 0, band1_ = 0, band2_ = 0, bandIn_ = 0;
  float next11_ = 0, next12_ = 0, next1In_ = 0, next21_ = 0, next22_ = 0, next2In_ = 0;
  float s1_ = 0, s2_ = 0;
};

// A fast sine of `phase` in turns, phase in [0, 1); error below 1e-5. Folded onto a quarter wave, where a
// short odd series is accurate, and without branches, so that loops of it become vector code.
inline float sine(float phase) {
  const float x = phase - 0.5f;
  const float y = std::min(std::abs(x), 0.5f - std::abs(x));
  const float t = 6.28318531f * y, t2 = t * t;
  const float s = t * (1 + t2 * (-1.0f / 6 + t2 * (1.0f / 120 + t2 * (-1.0f / 5040 + t2 * (1.0f / 362880)))));
  return std::copysign(s, -x);
}

// The correction that takes the corner off a jump of 2 at phase 0, for a phase moving by `step` a sample:
// -(1 - phase / step)^2 just after the jump, (1 + (phase - 1) / step)^2 just before it, 0 elsewhere. The
// positive part of x is taken as (x + |x|) / 2, without a comparison, which keeps loops of this vector code.
inline float polyBlep(float phase, float step) {
  const float after = 1 - phase / step, before = 1 + (phase - 1) / step;
  const float afterPart = 0.5f * (after + std::abs(after)), beforePart = 0.5f * (before + std::abs(before));
  return beforePart * beforePart - afterPart * afterPart;
}

// A sawtooth from -1 to 1 whose jump is smoothed so that high notes do not alias.
inline float saw(float phase, float step) { return 2 * phase - 1 - polyBlep(phase, step); }

}  // namespace synth

// A sound as a recipe for the synthesiser: `make` gives its unnormalised samples, scaled so that the loudest is
// `peakDb` below full scale.
struct SoundRecipe {
  std::string name{};
  int number = -1;
  bool music = false;
  double peakDb = -1;
  std::function<std::vector<float>()> make{};
};

// A registrar: `const rt::RegisterSound kSomething{{.name = "...", .make = [] { ... }}};` at namespace scope.
// It keeps the recipe and registers its sound with rt::Sounds, which makes nothing until the sound is played.
struct RegisterSound {
  explicit RegisterSound(SoundRecipe recipe);
};

// Every recipe registered, in order.
const std::vector<SoundRecipe>& soundRecipes();
// A recipe's samples, scaled to its peak.
std::vector<std::int16_t> synthesise(const SoundRecipe& recipe);

}  // namespace rt
