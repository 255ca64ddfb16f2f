#include "runtime/assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace rt {
namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Pitch, level and filters follow their curves in steps this long: far finer than the ear follows.
constexpr std::size_t kBlock = 64;

// Like tanh, cheaper; exactly +-1 from |x| = 3 on.
float softClip(float x) {
  if (x >= 3) return 1;
  if (x <= -3) return -1;
  const float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// Karplus-Strong with a first-order all-pass in the loop, so that the string is in tune between whole
// sample delays.
class String {
 public:
  String(double hz, double decay, double rate, Noise& noise) {
    const double period = rate / std::max(hz, 20.0);
    const std::size_t whole = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.6)));
    const double fraction = period - 0.5 - static_cast<double>(whole);  // the averaging filter delays half a sample
    allPass_ = static_cast<float>((1 - fraction) / (1 + fraction));
    loss_ = decay > 0 ? static_cast<float>(std::pow(0.001, 1 / (hz * decay))) : 1.0f;
    line_.resize(whole);
    for (float& s : line_) s = noise.next();
    // A string plucked with a lasting offset would ring with it.
    const float mean = std::accumulate(line_.begin(), line_.end(), 0.0f) / static_cast<float>(whole);
    for (float& s : line_) s -= mean;
  }

  // Adds `count` samples times a level falling by `fall` each sample.
  void add(float* into, std::size_t count, float& level, float fall) {
    // On locals: stores to `into` could otherwise alias the loop's state and keep it out of registers.
    std::size_t at = at_;
    float previous = previous_, apIn = apIn_, apOut = apOut_, gain = level;
    for (std::size_t i = 0; i < count; ++i) {
      const float out = line_[at];
      const float averaged = 0.5f * (out + previous);
      previous = out;
      apOut = allPass_ * averaged + apIn - allPass_ * apOut;
      apIn = averaged;
      line_[at] = apOut * loss_;
      if (++at == line_.size()) at = 0;
      into[i] += out * gain;
      gain *= fall;
    }
    at_ = at;
    previous_ = previous, apIn_ = apIn, apOut_ = apOut, level = gain;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
  float allPass_ = 0, loss_ = 1;
  float previous_ = 0, apIn_ = 0, apOut_ = 0;
};

class LayerVoice {
 public:
  LayerVoice(const Layer& layer, double startHz, double rate, Noise& noise)
      : layer_(layer), rate_(rate), level_(static_cast<float>(layer.gain)) {
    if (layer.decay > 0) fall_ = static_cast<float>(std::pow(0.001, 1 / (layer.decay * rate)));
    if (layer.wave == Wave::Saw) phase_ = 0.5;  // starts from zero instead of jumping from -1
    if (layer.wave == Wave::Pluck) string_ = std::make_unique<String>(startHz * layer.ratio, layer.decay, rate, noise);
  }

  // Adds `count` samples into `into` while the effect's frequency moves from `hz` to `endHz`.
  void add(float* into, std::size_t count, double hz, double endHz, Noise& noise) {
    // Below half the sample rate, so that a phase wraps at most once a sample.
    const double step = std::min(hz * layer_.ratio / rate_, 0.5);
    const double stepChange = (std::min(endHz * layer_.ratio / rate_, 0.5) - step) / static_cast<double>(count);
    Noise white = noise;
    switch (layer_.wave) {
      case Wave::Sine:
        periodic(into, count, step, stepChange, [](float phase, float) { return sine(phase); });
        break;
      case Wave::Square: {
        const float duty = static_cast<float>(layer_.duty);
        // Truncation to a whole number where a comparison would keep the loop from becoming vector code.
        periodic(into, count, step, stepChange, [duty](float phase, float dt) {
          const float shifted = phase - duty + 1;
          const float low = static_cast<float>(static_cast<int>(shifted));  // 1 from the duty on
          return 1 - 2 * low + polyBlep(phase, dt) - polyBlep(shifted - low, dt);
        });
        break;
      }
      case Wave::Saw:
        periodic(into, count, step, stepChange, saw);
        break;
      case Wave::Triangle:
        periodic(into, count, step, stepChange, [](float phase, float) {
          float quarterOn = phase + 0.25f;
          quarterOn -= static_cast<float>(static_cast<int>(quarterOn));
          return 1 - std::abs(4 * quarterOn - 2);
        });
        break;
      case Wave::Noise:
        noisy(into, count, [&white] { return white.next(); });
        break;
      case Wave::PinkNoise: {
        // Three leaky integrators of white noise give roughly -3 dB per octave over the audible range.
        float b0 = pink_[0], b1 = pink_[1], b2 = pink_[2];
        noisy(into, count, [&] {
          const float w = white.next();
          b0 = 0.99765f * b0 + w * 0.0990460f;
          b1 = 0.96300f * b1 + w * 0.2965164f;
          b2 = 0.57000f * b2 + w * 1.0526913f;
          return 0.25f * (b0 + b1 + b2 + w * 0.1848f);
        });
        pink_[0] = b0, pink_[1] = b1, pink_[2] = b2;
        break;
      }
      case Wave::Pluck:
        string_->add(into, count, level_, fall_);
        break;
    }
    noise = white;
  }

 private:
  // The level falls by `fall_` a sample; within a block it moves in a straight line, which is as good.
  float levelAfter(std::size_t count) const {
    return fall_ == 1 ? level_ : level_ * std::pow(fall_, static_cast<float>(count));
  }

  // Each sample's phase and level come straight from the block's start, with no chain from one sample to the
  // next, so that the compiler makes vector code of the loop.
  template <class Shape>
  void periodic(float* into, std::size_t count, double step, double stepChange, Shape shape) {
    const float start = static_cast<float>(phase_), s = static_cast<float>(step), c = static_cast<float>(stepChange);
    const float endLevel = levelAfter(count), levelStep = (endLevel - level_) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
      const float n = static_cast<float>(static_cast<int>(i));
      float phase = start + n * (s + 0.5f * (n - 1) * c);
      phase -= static_cast<float>(static_cast<int>(phase));
      into[i] += shape(phase, s + n * c) * (level_ + n * levelStep);
    }
    const double n = static_cast<double>(count), advanced = phase_ + n * step + 0.5 * n * (n - 1) * stepChange;
    phase_ = advanced - std::floor(advanced);
    level_ = endLevel;
  }

  template <class Generate>
  void noisy(float* into, std::size_t count, Generate generate) {
    const float endLevel = levelAfter(count), levelStep = (endLevel - level_) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i)
      into[i] += generate() * (level_ + static_cast<float>(static_cast<int>(i)) * levelStep);
    level_ = endLevel;
  }

  const Layer& layer_;
  double rate_;
  double phase_ = 0;
  float level_;
  float fall_ = 1;
  float pink_[3] = {};
  std::unique_ptr<String> string_;
};

class SweptFilter {
 public:
  SweptFilter(const Filter& filter, std::size_t length, double rate)
      : filter_(filter),
        on_(filter.fromHz > 0),
        sweeps_(on_ && filter.toHz > 0 && filter.toHz != filter.fromHz),
        rate_(rate) {
    if (!on_) return;
    const double last = static_cast<double>(std::max<std::size_t>(length, 2) - 1);
    if (sweeps_) octavesPerSample_ = std::log2(filter.toHz / filter.fromHz) / last;
    svf_.tune(filter.fromHz, filter.q, rate);
  }
  bool on() const { return on_; }
  Svf& at(std::size_t n) {
    if (sweeps_) svf_.tune(filter_.fromHz * std::exp2(octavesPerSample_ * static_cast<double>(n)), filter_.q, rate_);
    return svf_;
  }

 private:
  const Filter& filter_;
  bool on_, sweeps_;
  double rate_;
  double octavesPerSample_ = 0;
  Svf svf_;
};

}  // namespace

double Envelope::level(double t, double gate) const {
  const auto held = [this](double at) {
    if (at < attack) return at / attack;
    at -= attack;
    if (at < decay) {
      const double left = 1 - at / decay;
      return sustain + (1 - sustain) * left * left;
    }
    return sustain;
  };
  if (t < gate) return held(t);
  if (release <= 0) return 0;
  const double left = 1 - (t - gate) / release;
  return left > 0 ? held(gate) * left * left : 0;
}

Noise::Noise(std::uint32_t seed) {
  // Nearby seeds must not give nearby streams, and xorshift must not start from zero.
  std::uint32_t s = seed * 0x9E3779B9u + 0x7F4A7C15u;
  s = (s ^ (s >> 16)) * 0x85EBCA6Bu;
  s = (s ^ (s >> 13)) * 0xC2B2AE35u;
  s ^= s >> 16;
  state_ = s != 0 ? s : 0x6D2B79F5u;
}

void Svf::tune(double hz, double q, double rate) {
  const double g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * rate) / rate);
  const double k = 1 / std::max(q, 0.05);
  const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
  // From v1 = a1 s1 + a2 (in - s2), v2 = s2 + a2 s1 + a3 (in - s2), s1' = 2 v1 - s1, s2' = 2 v2 - s2.
  const auto f = [](double x) { return static_cast<float>(x); };
  low1_ = f(a2), low2_ = f(1 - a3), lowIn_ = f(a3);
  band1_ = f(k * a1), band2_ = f(-k * a2), bandIn_ = f(k * a2);
  next11_ = f(2 * a1 - 1), next12_ = f(-2 * a2), next1In_ = f(2 * a2);
  next21_ = f(2 * a2), next22_ = f(1 - 2 * a3), next2In_ = f(2 * a3);
}

template <class Take>
void Svf::run(std::span<float> samples, Take take) {
  // A copy in registers: the stores to `samples` could alias the members.
  Svf f = *this;
  for (float& s : samples) s = take(f.process(s));
  *this = f;
}

void Svf::lowPass(std::span<float> samples) {
  run(samples, [](Out o) { return o.low; });
}

void Svf::highPass(std::span<float> samples) {
  run(samples, [](Out o) { return o.high; });
}

std::size_t samplesOf(double seconds) {
  return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

namespace {

std::size_t divisorFor(const Effect& effect) {
  if (effect.lowPass.fromHz <= 0) return 1;
  const double cutoff = std::max(effect.lowPass.fromHz, effect.lowPass.toHz);
  for (std::size_t divisor = kSlowestDivisor; divisor > 1; divisor /= 2)
    if (kSampleRate / 2.0 / static_cast<double>(divisor) >= 2.5 * cutoff) return divisor;
  return 1;
}

// The layers, saturated and filtered, at the sample rate divided by `divisor`.
void sound(const Effect& effect, std::span<float> out, std::size_t divisor) {
  const double rate = kSampleRate / static_cast<double>(divisor);
  const double toHz = effect.toHz > 0 ? effect.toHz : effect.fromHz;
  const double last = std::max(effect.duration * rate - 1, 1.0);
  const auto pitchAt = [&](std::size_t n) {
    const double x = std::min(static_cast<double>(n) / last, 1.0);
    double hz = effect.slide == Slide::Linear ? effect.fromHz + (toHz - effect.fromHz) * x
                                              : effect.fromHz * std::exp2(std::log2(toHz / effect.fromHz) * x);
    if (effect.vibratoSemitones != 0) {
      const double turns = effect.vibratoHz * static_cast<double>(n) / rate;
      hz *= std::exp2(effect.vibratoSemitones / 12 * sine(static_cast<float>(turns - std::floor(turns))));
    }
    return hz;
  };
  Noise noise(effect.seed);
  std::vector<LayerVoice> layers;
  layers.reserve(effect.layers.size());
  for (const Layer& layer : effect.layers) layers.emplace_back(layer, effect.fromHz, rate, noise);
  SweptFilter lowPass(effect.lowPass, out.size(), rate), highPass(effect.highPass, out.size(), rate);
  const float drive = static_cast<float>(effect.drive);
  const float driveScale = drive > 0 ? 1 / softClip(drive) : 1;

  // Pitch and cutoffs change per block; within one the pitch moves linearly.
  for (std::size_t start = 0; start < out.size(); start += kBlock) {
    const std::size_t count = std::min(kBlock, out.size() - start);
    float* block = out.data() + start;
    const double hz = pitchAt(start), endHz = pitchAt(start + count);
    for (LayerVoice& layer : layers) layer.add(block, count, hz, endHz, noise);
    if (drive > 0)
      for (std::size_t i = 0; i < count; ++i) block[i] = softClip(drive * block[i]) * driveScale;
    if (lowPass.on()) lowPass.at(start).lowPass({block, count});
    if (highPass.on()) highPass.at(start).highPass({block, count});
  }
}

// The envelope and the tremolo, per block, moving linearly from a block's first sample to its last.
void shape(const Effect& effect, std::size_t gateSamples, std::span<float> out, std::size_t divisor) {
  const double gate = static_cast<double>(gateSamples) / kSampleRate;
  const double rate = kSampleRate / static_cast<double>(divisor);
  const auto levelAt = [&](std::size_t n) {
    double level = effect.envelope.level(static_cast<double>(n) / rate, gate);
    if (effect.tremoloDepth > 0) {
      const double turns = effect.tremoloHz * static_cast<double>(n) / rate;
      level *= 1 - effect.tremoloDepth * (0.5 + 0.5 * sine(static_cast<float>(turns - std::floor(turns))));
    }
    return static_cast<float>(level);
  };
  for (std::size_t start = 0; start < out.size(); start += kBlock) {
    const std::size_t count = std::min(kBlock, out.size() - start);
    const float level = levelAt(start), endLevel = levelAt(start + count - 1);
    const float step = count > 1 ? (endLevel - level) / static_cast<float>(count - 1) : 0;
    float* block = out.data() + start;
    for (std::size_t i = 0; i < count; ++i) block[i] *= level + step * static_cast<float>(static_cast<int>(i));
  }
}

}  // namespace

Rendered renderAtOwnRate(const Effect& effect, std::size_t gateSamples) {
  const std::size_t divisor = divisorFor(effect);
  Rendered rendered{.samples = std::vector<float>((samplesOf(effect.duration) + divisor - 1) / divisor),
                    .divisor = divisor};
  if (rendered.samples.empty()) return rendered;
  sound(effect, rendered.samples, divisor);
  shape(effect, gateSamples, rendered.samples, divisor);
  return rendered;
}

std::vector<float> render(const Effect& effect, std::size_t gateSamples) {
  Rendered rendered = renderAtOwnRate(effect, gateSamples);
  if (rendered.divisor == 1) return std::move(rendered.samples);
  std::vector<float> out(samplesOf(effect.duration));
  upsample(rendered.samples, rendered.divisor, out, false);
  return out;
}

std::vector<float> render(const Effect& effect) {
  const std::size_t length = samplesOf(effect.duration);
  const std::size_t release = samplesOf(effect.envelope.release);
  // The release ends on the last sample rather than one after it.
  return render(effect, length > release ? length - 1 - release : 0);
}

namespace {

// A cubic B-spline through the slow samples: smoother than a straight line, so that far less of the slow
// rate's mirror images is left above its Nyquist frequency. Its weights for each position between two samples.
template <std::size_t kDivisor>
struct Spline {
  float weights[kDivisor][4];
  Spline() {
    for (std::size_t i = 0; i < kDivisor; ++i) {
      const float t = static_cast<float>(i) / kDivisor, u = 1 - t;
      weights[i][0] = u * u * u / 6;
      weights[i][1] = (3 * t * t * t - 6 * t * t + 4) / 6;
      weights[i][2] = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
      weights[i][3] = t * t * t / 6;
    }
  }
  // The samples of segment m, between slow samples m and m + 1, given samples m - 1 to m + 2.
  void segment(float p0, float p1, float p2, float p3, float* out, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i)
      out[i] += weights[i][0] * p0 + weights[i][1] * p1 + weights[i][2] * p2 + weights[i][3] * p3;
  }
};

template <std::size_t kDivisor>
void upsampleBy(std::span<const float> slow, std::span<float> out, bool loop) {
  static const Spline<kDivisor> spline;
  const std::size_t size = slow.size(), segments = (out.size() + kDivisor - 1) / kDivisor;
  const auto at = [&](std::size_t m, std::ptrdiff_t offset) {
    const std::ptrdiff_t k = static_cast<std::ptrdiff_t>(m) + offset, n = static_cast<std::ptrdiff_t>(size);
    if (k >= 0 && k < n) return slow[static_cast<std::size_t>(k)];
    return loop ? slow[static_cast<std::size_t>((k % n + n) % n)] : 0.0f;
  };
  for (std::size_t m = 0; m < segments; ++m) {
    float* to = out.data() + m * kDivisor;
    const std::size_t count = std::min(kDivisor, out.size() - m * kDivisor);
    if (m >= 1 && m + 2 < size)
      spline.segment(slow[m - 1], slow[m], slow[m + 1], slow[m + 2], to, count);
    else
      spline.segment(at(m, -1), at(m, 0), at(m, 1), at(m, 2), to, count);
  }
}

}  // namespace

void upsample(std::span<const float> slow, std::size_t divisor, std::span<float> out, bool loop) {
  if (slow.empty()) return;
  if (divisor == 2)
    upsampleBy<2>(slow, out, loop);
  else if (divisor == 4)
    upsampleBy<4>(slow, out, loop);
  else
    for (std::size_t n = 0; n < std::min(slow.size(), out.size()); ++n) out[n] += slow[n];
}

std::vector<std::int16_t> toSamples(std::span<const float> sound, double peakDb) {
  std::vector<std::int16_t> out(sound.size());
  // Eight running peaks side by side: one alone would wait on each comparison before the next.
  constexpr std::size_t kLanes = 8;
  float peaks[kLanes] = {};
  std::size_t i = 0;
  for (; i + kLanes <= sound.size(); i += kLanes)
    for (std::size_t lane = 0; lane < kLanes; ++lane) peaks[lane] = std::max(peaks[lane], std::abs(sound[i + lane]));
  for (; i < sound.size(); ++i) peaks[0] = std::max(peaks[0], std::abs(sound[i]));
  const float peak = *std::max_element(std::begin(peaks), std::end(peaks));
  if (peak == 0) return out;
  // At most full scale, so that no sample needs clamping.
  const float scale = static_cast<float>(32767 * std::pow(10.0, std::min(peakDb, 0.0) / 20)) / peak;
  for (std::size_t n = 0; n < sound.size(); ++n) {
    const float s = sound[n] * scale;
    out[n] = static_cast<std::int16_t>(static_cast<int>(s + std::copysign(0.5f, s)));
  }
  return out;
}

void mix(std::vector<float>& into, std::span<const float> sound, std::size_t at, float gain) {
  if (into.size() < at + sound.size()) into.resize(at + sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) into[at + i] += sound[i] * gain;
}

void mixLooped(std::span<float> loop, std::span<const float> sound, std::size_t at, float gain) {
  if (loop.empty()) return;
  std::size_t to = at % loop.size();
  while (!sound.empty()) {
    const std::size_t count = std::min(sound.size(), loop.size() - to);
    for (std::size_t i = 0; i < count; ++i) loop[to + i] += sound[i] * gain;
    sound = sound.subspan(count);
    to = 0;
  }
}

}  // namespace synth

namespace {

std::vector<SoundRecipe>& recipeTable() {
  static std::vector<SoundRecipe> table;
  return table;
}

}  // namespace

RegisterSound::RegisterSound(SoundRecipe recipe) {
  Sound sound;
  sound.name = recipe.name;
  sound.number = recipe.number;
  sound.music = recipe.music;
  sound.make = [recipe] { return synthesise(recipe); };
  Sounds::add(std::move(sound));
  recipeTable().push_back(std::move(recipe));
}

const std::vector<SoundRecipe>& soundRecipes() { return recipeTable(); }

std::vector<std::int16_t> synthesise(const SoundRecipe& recipe) {
  return synth::toSamples(recipe.make(), recipe.peakDb);
}

}  // namespace rt
