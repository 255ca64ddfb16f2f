/*
 * Checks the synthesiser by measuring what it renders, not by comparing with stored recordings.
 * Most tests start from a plain one-layer effect, change the setting they are about, render it to
 * floats and measure level, pitch or brightness over a window that avoids the fades. Several
 * repeat their measurement with different low-pass cutoffs, because the cutoff decides the
 * internal rate at which a sound is made. The envelope, the noise source, the conversion to 16
 * bits, mixing and upsampling are also called directly with small inputs whose results can be
 * worked out by hand. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/assets/Synth.h"
#include "tests/runtime/assets/SynthAnalysis.h"

namespace rt::synth {
namespace {

using namespace synth_analysis;

// A plain tone: one layer, no fades to speak of, so that what is measured is the oscillator.
Effect tone(Wave wave, double hz, double seconds = 1.0) {
  // With no decay and a sustain of 1, the level stays at full between the two 1 ms ramps.
  return {.duration = seconds,
          .fromHz = hz,
          .envelope = {.attack = 0.001, .decay = 0, .sustain = 1, .release = 0.001},
          .layers = {{.wave = wave}}};
}

Effect noise(double seconds = 1.0) { return tone(Wave::Noise, 440, seconds); }

// ---- Length and determinism

struct LengthCase {
  const char* what;
  Effect effect;
};

// GoogleTest finds this overload through the namespace of LengthCase, so it has to stay beside the
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.what; }

class SynthLength : public testing::TestWithParam<LengthCase> {};

TEST_P(SynthLength, IsTheDurationToTheSample) {
  const Effect& e = GetParam().effect;
  // The length is rounded to the nearest sample: a third of a second is 14700, and 0.987651 s is
  // 43555.4, so 43555. That is no multiple of four, so the quarter-rate case cannot come out right
  // by whole slow samples alone.
  EXPECT_EQ(render(e).size(), static_cast<std::size_t>(std::lround(e.duration * kSampleRate)));
  EXPECT_EQ(toSamples(render(e)).size(), render(e).size());
}

// Low-passed sounds are made at a divided rate and interpolated up: their lengths must come out exact too.
INSTANTIATE_TEST_SUITE_P(Durations, SynthLength,
                         testing::Values(LengthCase{"a second", tone(Wave::Sine, 440, 1.0)},
                                         LengthCase{"a third of a second", tone(Wave::Saw, 440, 1.0 / 3)},
                                         LengthCase{"one sample", tone(Wave::Sine, 440, 1.0 / kSampleRate)},
                                         LengthCase{"odd, at half rate", Effect{.duration = 0.123457,
                                                                                .layers = {{.wave = Wave::Saw}},
                                                                                .lowPass = {.fromHz = 3000}}},
                                         LengthCase{"odd, at quarter rate", Effect{.duration = 0.987651,
                                                                                   .layers = {{.wave = Wave::Saw}},
                                                                                   .lowPass = {.fromHz = 500}}},
                                         LengthCase{"nothing", tone(Wave::Sine, 440, 0)}),
                         [](const testing::TestParamInfo<LengthCase>& p) { return std::to_string(p.index); });

TEST(Synth, TheSameEffectRendersTheSameSamples) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle, Wave::Noise, Wave::PinkNoise, Wave::Pluck}) {
    // Moving cutoff, vibrato and drive are all switched on together, so that state carried over
    // from one render to the next in any of them would break the exact equality below.
    Effect e = tone(wave, 330, 0.3);
    e.lowPass = {.fromHz = 900, .toHz = 3000};
    e.vibratoHz = 5, e.vibratoSemitones = 0.5;
    e.drive = 2;
    EXPECT_EQ(render(e), render(e)) << "wave " << static_cast<int>(wave);
  }
}

TEST(Synth, TheSeedChoosesTheNoise) {
  Effect a = noise(0.1), b = noise(0.1);
  // Nothing but the seed differs between the two effects.
  b.seed = a.seed + 1;
  EXPECT_NE(render(a), render(b));
}

TEST(Synth, NoiseIsEvenAroundZeroAndWithinRange) {
  // The fixed seed makes the outcome the same in every run, so the bounds below either hold for
  // good or fail for good.
  Noise noise(3);
  double sum = 0, low = 0, high = 0;
  constexpr int kCount = 200000;
  for (int i = 0; i < kCount; ++i) {
    const float x = noise.next();
    // The extremes are doubles and x is a float, hence the explicit template argument.
    sum += x, low = std::min<double>(low, x), high = std::max<double>(high, x);
  }
  // For evenly spread values the mean of 200000 would stray by about 0.0013, so 0.01 leaves ample
  // room while still catching an offset.
  EXPECT_NEAR(sum / kCount, 0, 0.01);
  // The range is half open: -1 may occur, 1 may not. The two checks after these make sure that the
  // range is also used almost to its ends.
  EXPECT_GE(low, -1);
  EXPECT_LT(high, 1);
  EXPECT_LT(low, -0.99);
  EXPECT_GT(high, 0.99);
}

// ---- Normalisation

TEST(SynthSamples, PeakIsNormalisedWithoutClipping) {
  struct Case {
    double peakDb;
    int peak;
  };
  // The expected peaks are 32767 * 10^(dB / 20), rounded: -1 dB gives 29203.6, so 29204, and 0 dB
  // gives full scale.
  for (const Case c : {Case{-1, 29204}, Case{-6, 16422}, Case{0, 32767}}) {
    // Loud enough that the raw sum is far beyond full scale.
    Effect e = noise(0.5);
    e.layers = {{.wave = Wave::Noise, .gain = 40}};
    const std::vector<std::int16_t> samples = toSamples(render(e), c.peakDb);
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_EQ(loudest, c.peak) << c.peakDb << " dB";
  }
}

TEST(SynthSamples, KeepsTheWaveformAndSilence) {
  const std::vector<float> quiet = {0.0f, 0.001f, -0.002f, 0.0005f};
  // The loudest magnitude, 0.002, goes to 32767 and keeps its sign. Half of it becomes 16383.5,
  // rounded away from zero to 16384, and a quarter becomes 8191.75, so 8192.
  EXPECT_EQ(toSamples(quiet, 0), (std::vector<std::int16_t>{0, 16384, -32767, 8192}));
  // Silence has no peak to scale by, so it must come through as zeros and not as the result of a
  // division by zero.
  EXPECT_EQ(toSamples(std::vector<float>(5, 0.0f)), std::vector<std::int16_t>(5, 0));
}

// ---- Envelope

TEST(SynthEnvelope, RisesDecaysHoldsAndReleasesToSilence) {
  const Envelope env{.attack = 0.1, .decay = 0.2, .sustain = 0.5, .release = 0.4};
  // The gate is the moment the release begins. Attack ends at 0.1, decay at 0.3, the level holds
  // 0.5 until 1.0, and the release is over at 1.4.
  const double gate = 1.0;
  EXPECT_DOUBLE_EQ(env.level(0, gate), 0);
  EXPECT_DOUBLE_EQ(env.level(0.05, gate), 0.5);
  EXPECT_DOUBLE_EQ(env.level(0.1, gate), 1);
  EXPECT_DOUBLE_EQ(env.level(0.3, gate), 0.5);
  EXPECT_DOUBLE_EQ(env.level(0.8, gate), 0.5);
  // Near and not equal, because 1.4 - 1.0 is not exactly 0.4 in doubles.
  EXPECT_NEAR(env.level(1.4, gate), 0, 1e-12);
  EXPECT_DOUBLE_EQ(env.level(2.0, gate), 0);
  double previous = 1;
  for (double t = 0.1; t <= 0.3; t += 0.01) {
    EXPECT_LE(env.level(t, gate), previous) << "decay at " << t;
    previous = env.level(t, gate);
  }
  // previous still holds the last decay level, which is not below the sustain, so the first
  // release value of 0.5 passes.
  for (double t = 1.0; t <= 1.4; t += 0.01) {
    EXPECT_LE(env.level(t, gate), previous) << "release at " << t;
    previous = env.level(t, gate);
  }
}

TEST(SynthEnvelope, AReleaseBeforeTheAttackEndsStartsFromWhereTheLevelIs) {
  const Envelope env{.attack = 1.0, .decay = 0, .sustain = 1, .release = 0.5};
  // After 0.2 s of a 1 s attack the level is 0.2. The release has to start there; starting from
  // the sustain of 1 would be a jump, heard as a click. It reaches zero at 0.2 + 0.5 = 0.7.
  EXPECT_DOUBLE_EQ(env.level(0.2, 0.2), 0.2);
  EXPECT_LT(env.level(0.3, 0.2), 0.2);
  EXPECT_NEAR(env.level(0.7, 0.2), 0, 1e-12);
}

class SynthShape : public testing::TestWithParam<double> {};  // the low-pass cutoff, choosing the rate

TEST_P(SynthShape, AttackRisesAndReleaseFallsToSilenceAtTheEnd) {
  Effect e = tone(Wave::Triangle, 220, 1.0);
  // The duration includes the release: of the 1 s, the attack takes 0 to 0.2, the hold lasts to
  // 0.7 and the release fills the remaining 0.3.
  e.envelope = {.attack = 0.2, .decay = 0, .sustain = 1, .release = 0.3};
  e.lowPass.fromHz = GetParam();
  const std::vector<float> s = render(e);
  double previous = 0;
  for (double t = 0; t < 0.2; t += 0.04) {
    // Windows of 40 ms hold almost nine cycles of 220 Hz, enough for the level not to depend much
    // on where in a cycle they start.
    const double level = rms(window(s, t, t + 0.04));
    EXPECT_GT(level, previous) << "attack at " << t;
    previous = level;
  }
  const double sustained = rms(window(s, 0.2, 0.45));
  // The two halves of the hold are compared with each other, since filtering may change the
  // absolute level.
  EXPECT_NEAR(rms(window(s, 0.45, 0.7)), sustained, 0.02 * sustained) << "sustain";
  EXPECT_GT(sustained, previous);
  previous = sustained;
  for (double t = 0.7; t < 1.0; t += 0.05) {
    const double level = rms(window(s, t, t + 0.05));
    EXPECT_LT(level, previous) << "release at " << t;
    previous = level;
  }
  EXPECT_LT(std::abs(s.back()), 1e-6 * peak(s));
  // A last sample under a millionth of the peak is at most 0.03 on the 16-bit scale, which rounds
  // to zero.
  EXPECT_EQ(toSamples(s).back(), 0);
}

// The tone's 220 Hz lies below both non-zero cutoffs, so its fundamental is left to measure in
// each case.
INSTANTIATE_TEST_SUITE_P(AtEveryRate, SynthShape, testing::Values(0.0, 4000.0, 1000.0));

// A plain TEST can share the name of the parameterised fixture because those tests run under the
// prefix AtEveryRate.
TEST(SynthShape, TremoloTakesItsDepthAtTheTrough) {
  Effect e = tone(Wave::Sine, 1000, 2.0);
  e.tremoloHz = 4, e.tremoloDepth = 0.5;
  const std::vector<float> s = render(e);
  double quietest = 1, loudest = 0;
  // Each 10 ms window holds ten cycles of the tone but only a twenty-fifth of a tremolo period, so
  // its peak follows the tremolo. The first and last 0.1 s are skipped, or the fades would count
  // as the quietest place.
  for (double t = 0.1; t < 1.9; t += 0.01) {
    quietest = std::min(quietest, peak(window(s, t, t + 0.01)));
    loudest = std::max(loudest, peak(window(s, t, t + 0.01)));
  }
  EXPECT_NEAR(quietest / loudest, 0.5, 0.03);
}

// ---- Pitch

struct PitchCase {
  const char* what;
  Effect effect;
  double hz;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.what; }

class SynthPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(SynthPitch, ZeroCrossingsCountTheFrequency) {
  const std::vector<float> s = render(GetParam().effect);
  EXPECT_NEAR(crossingsPerSecond(s), GetParam().hz, 2);
}

// The expected pitch is the effect's frequency times the layer's ratio, so 220 Hz with ratio 2
// must measure 440.
INSTANTIATE_TEST_SUITE_P(
    Tones, SynthPitch,
    testing::Values(
        PitchCase{"sine 440", tone(Wave::Sine, 440), 440}, PitchCase{"sine 110", tone(Wave::Sine, 110), 110},
        PitchCase{"sine 3000", tone(Wave::Sine, 3000), 3000}, PitchCase{"triangle 440", tone(Wave::Triangle, 440), 440},
        PitchCase{"square 250", tone(Wave::Square, 250), 250},
        PitchCase{"a layer an octave up",
                  Effect{.duration = 1, .fromHz = 220, .layers = {{.wave = Wave::Sine, .ratio = 2}}}, 440},
        PitchCase{"at quarter rate",
                  Effect{.duration = 1, .fromHz = 200, .layers = {{.wave = Wave::Sine}}, .lowPass = {.fromHz = 800}},
                  200}));

TEST(SynthPitch, PlainSineIsPure) {
  // The index counts from the start of the sound, so the phase is checked as well as the shape: a
  // shift of one sample is 0.063 radians at 440 Hz, far more than the tolerance of 0.002.
  const std::vector<float> s = render(tone(Wave::Sine, 440));
  // A tenth of a second in, past the attack, for a tenth of a second.
  for (std::size_t n = 4410; n < 8820; ++n)
    ASSERT_NEAR(s[n], std::sin(2 * std::numbers::pi * 440 * static_cast<double>(n) / kSampleRate), 2e-3) << n;
}

TEST(SynthPitch, SlidesFromStartToEndAlongTheirCurve) {
  for (const Slide slide : {Slide::Linear, Slide::Exponential}) {
    Effect e = tone(Wave::Sine, 200, 2.0);
    e.toHz = 800, e.slide = slide;
    // Both curves run from 200 to 800 Hz in 2 s but differ between: after 1 s the linear one is at
    // 500 Hz and the exponential one at 400, well beyond the tolerance of 12.
    const auto hzAt = [slide](double t) { return slide == Slide::Linear ? 200 + 300 * t : 200 * std::pow(4.0, t / 2); };
    const std::vector<float> s = render(e);
    // Each 0.1 s window is compared with the curve at its middle; the last one ends exactly with
    // the sound.
    for (double t : {0.0, 0.5, 0.95, 1.45, 1.9})
      EXPECT_NEAR(crossingsPerSecond(window(s, t, t + 0.1)), hzAt(t + 0.05), 12)
          << (slide == Slide::Linear ? "linear" : "exponential") << " at " << t;
  }
}

TEST(SynthPitch, VibratoSwingsAroundThePitch) {
  Effect e = tone(Wave::Sine, 1000, 2.0);
  e.vibratoHz = 2, e.vibratoSemitones = 1;
  const std::vector<float> s = render(e);
  double lowest = 1e9, highest = 0;
  // A window is a tenth of the 0.5 s vibrato period, short enough to catch the extremes.
  for (double t = 0; t < 2; t += 0.05) {
    lowest = std::min(lowest, crossingsPerSecond(window(s, t, t + 0.05)));
    highest = std::max(highest, crossingsPerSecond(window(s, t, t + 0.05)));
  }
  // One semitone up from 1000 Hz is 1059.5 and one down is 943.9, while the average over whole
  // periods stays close to the centre.
  EXPECT_NEAR(highest, 1000 * std::exp2(1.0 / 12), 30);
  EXPECT_NEAR(lowest, 1000 * std::exp2(-1.0 / 12), 30);
  EXPECT_NEAR(crossingsPerSecond(s), 1000, 10);
}

class SynthString : public testing::TestWithParam<double> {};  // the low-pass cutoff, choosing the rate

TEST_P(SynthString, IsInTuneBetweenWholeSampleDelays) {
  for (double hz : {110.0, 196.0, 261.63, 440.0, 659.26}) {
    Effect e = tone(Wave::Pluck, hz, 0.6);
    e.lowPass.fromHz = GetParam();
    const std::vector<float> s = render(e);
    // A string's period is seldom a whole number of samples. At half rate 659.26 Hz takes 33.45
    // samples, and rounding to 33 would put it 1.4% sharp, outside the 1% allowed. The search
    // range stays within an octave on either side, so that pitchOf cannot settle on the octave.
    EXPECT_NEAR(pitchOf(window(s, 0.05, 0.5), hz / 1.5, hz * 1.5) / hz, 1, 0.01) << hz << " Hz";
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryRate, SynthString, testing::Values(0.0, 4000.0, 2000.0));

TEST(SynthString, RingsDown) {
  Effect e = tone(Wave::Pluck, 220, 2.0);
  // The layer's decay is the time it takes to fall by 60 dB, so after 0.5 s the level is near a
  // thousandth; the test asks for less than a hundredth.
  e.layers[0].decay = 0.5;
  const std::vector<float> s = render(e);
  EXPECT_LT(rms(window(s, 0.5, 0.6)), 0.01 * rms(window(s, 0, 0.1)));
}

// ---- Filters, saturation, layers

TEST(SynthFilter, LowPassTakesTheHighsOutOfNoise) {
  Effect filtered = noise();
  filtered.lowPass.fromHz = 1000;
  const double raw = brightness(render(noise())), low = brightness(render(filtered));
  // Unfiltered noise must first measure near 2 on the brightness scale, which gives the comparison
  // after it a known starting point.
  EXPECT_NEAR(raw, 2, 0.1);
  EXPECT_LT(low, 0.1 * raw);
}

TEST(SynthFilter, HighPassTakesTheLowsOutOfPinkNoise) {
  // Pink noise is strongest in the lows, so taking them out shifts its balance much further than
  // it would for white noise.
  Effect raw = tone(Wave::PinkNoise, 440), filtered = raw;
  filtered.highPass.fromHz = 4000;
  EXPECT_GT(brightness(render(filtered)), 3 * brightness(render(raw)));
}

TEST(SynthFilter, PassesTonesWellInsideAndStopsTonesWellOutside) {
  struct Case {
    double toneHz;
    Filter lowPass, highPass;
    bool passes;
  };
  // An empty Filter leaves that side unfiltered, so each case tests one filter. The stopped tones
  // lie a factor of ten beyond the cutoff.
  for (const Case c : {Case{4000, {.fromHz = 400}, {}, false}, Case{200, {.fromHz = 2000}, {}, true},
                       Case{100, {}, {.fromHz = 1000}, false}, Case{5000, {}, {.fromHz = 500}, true},
                       Case{2000, {.fromHz = 8000}, {}, true}, Case{9000, {.fromHz = 900}, {}, false}}) {
    Effect plain = tone(Wave::Sine, c.toneHz, 0.5), filtered = plain;
    filtered.lowPass = c.lowPass, filtered.highPass = c.highPass;
    // The ratio to the same tone without filters gives the gain alone. The window starts after the
    // filter has settled and ends before the release.
    const double gainDb =
        20 * std::log10(rms(window(render(filtered), 0.2, 0.45)) / rms(window(render(plain), 0.2, 0.45)));
    if (c.passes)
      EXPECT_NEAR(gainDb, 0, 1) << c.toneHz << " Hz";
    else
      EXPECT_LT(gainDb, -30) << c.toneHz << " Hz";
  }
}

TEST(SynthFilter, HighPassFallsTwelveDecibelsAnOctave) {
  Effect plain = tone(Wave::Sine, 125, 0.5), filtered = plain;
  filtered.highPass.fromHz = 1000;  // three octaves up
  const double gainDb =
      20 * std::log10(rms(window(render(filtered), 0.2, 0.45)) / rms(window(render(plain), 0.2, 0.45)));
  // From 125 to 1000 Hz is a factor of eight, three octaves, and three times 12 dB makes 36.
  EXPECT_NEAR(gainDb, -36, 1.5);
}

TEST(SynthFilter, ASweptLowPassOpensUp) {
  Effect e = noise(2.0);
  e.lowPass = {.fromHz = 300, .toHz = 8000};
  const std::vector<float> s = render(e);
  // The first and last 0.2 s are compared, where the cutoff is nearest to its two ends.
  EXPECT_GT(brightness(window(s, 1.8, 2.0)), 10 * brightness(window(s, 0, 0.2)));
}

TEST(SynthDrive, SaturationSquaresOffASine) {
  Effect clean = tone(Wave::Sine, 440), driven = clean;
  driven.drive = 6;
  // Peak over rms is the square root of 2 for a sine and 1 for a square wave, so it drops towards
  // 1 as the tops flatten, whatever the loudness.
  const auto crest = [](const std::vector<float>& s) { return peak(s) / rms(s); };
  EXPECT_NEAR(crest(render(clean)), std::sqrt(2.0), 0.01);
  EXPECT_LT(crest(render(driven)), 1.15);
  // Saturation has to bound the output as well; without that bound a drive of 6 could lift the
  // peak far above 1.
  EXPECT_LE(peak(render(driven)), 1.0 + 1e-6);
}

TEST(SynthLayers, AreSummedEachWithItsGain) {
  Effect a = tone(Wave::Sine, 300), b = tone(Wave::Sine, 300), both = a;
  a.layers[0].gain = 0.7;
  // A ratio of 2.5 puts this layer at 750 Hz, so the two differ in pitch as well as in gain.
  b.layers[0] = {.wave = Wave::Sine, .ratio = 2.5, .gain = 0.2};
  both.layers = {a.layers[0], b.layers[0]};
  const std::vector<float> sa = render(a), sb = render(b), sum = render(both);
  // The sum is plain addition: scaling by the number of layers would fail here. Every 97th sample
  // is enough to show it.
  for (std::size_t i = 0; i < sum.size(); i += 97) ASSERT_NEAR(sum[i], sa[i] + sb[i], 1e-5) << i;
}

TEST(SynthLayers, ALayerWithADecayFadesByItself) {
  Effect e = tone(Wave::Sine, 440, 1.0);
  // The envelope holds at full level, so the fall measured below comes from the layer's own decay.
  e.layers = {{.wave = Wave::Sine, .decay = 0.3}};
  const std::vector<float> s = render(e);
  // 60 dB over 0.3 s: a thousandth of the level 0.3 s earlier.
  EXPECT_NEAR(rms(window(s, 0.39, 0.41)) / rms(window(s, 0.09, 0.11)), 0.001, 0.0002);
}

// ---- Mixing and rates

TEST(SynthMix, GrowsToTakeTheSound) {
  std::vector<float> into = {1, 1};
  // The sound starts at index 1 with gain 2: the second element becomes 1 + 2 * 1, and the vector
  // grows from two to four elements to take 2 * 2 and 2 * 3.
  mix(into, std::vector<float>{1, 2, 3}, 1, 2);
  EXPECT_EQ(into, (std::vector<float>{1, 1 + 2, 4, 6}));
}

TEST(SynthMix, ALoopTakesWhatRunsPastItsEndAtItsStart) {
  std::vector<float> loop(5, 0.0f);
  // Starting at index 3, the values 1 and 2 fill the end, 3 to 5 wrap to the start, and 6 and 7
  // land on the end again.
  mixLooped(loop, std::vector<float>{1, 2, 3, 4, 5, 6, 7}, 3);
  EXPECT_EQ(loop, (std::vector<float>{3, 4, 5, 1 + 6, 2 + 7}));
  std::vector<float> again(5, 0.0f);
  // The start of 7 lies past the loop's five samples and wraps to 2. Twelve ones go round twice
  // and leave two over, which fall on indices 2 and 3.
  mixLooped(again, std::vector<float>(12, 1.0f), 7);  // longer than the loop: wraps more than once
  EXPECT_EQ(again, (std::vector<float>{2, 2, 3, 3, 2}));
}

TEST(SynthUpsample, KeepsALevelAndLeadsALoopBackToItsStart) {
  const std::vector<float> slow(10, 1.0f);
  std::vector<float> once(40, 0.0f), looped(40, 0.0f);
  upsample(slow, 4, once, false);
  upsample(slow, 4, looped, true);
  // The edges are left out for the sound that is not a loop, as interpolation there reaches past
  // its samples.
  for (std::size_t n = 4; n < 32; ++n) ASSERT_NEAR(once[n], 1, 1e-6) << n;
  // In a loop the last slow sample is followed by the first, so the level holds right up to both
  // ends.
  for (std::size_t n = 0; n < 40; ++n) ASSERT_NEAR(looped[n], 1, 1e-6) << n;
  EXPECT_LT(once.back(), 0.5f) << "a sound that is not a loop fades past its last sample";
}

TEST(SynthUpsample, FollowsASlowSineClosely) {
  std::vector<float> slow(1000), full(4000, 0.0f);
  for (std::size_t m = 0; m < slow.size(); ++m)
    slow[m] = static_cast<float>(std::sin(2 * std::numbers::pi * m / 100.0));
  // The 1000 slow samples are ten whole periods of 100, so looping joins the sine to itself
  // without a jump; at four times the rate a period is 400 samples.
  upsample(slow, 4, full, true);
  for (std::size_t n = 0; n < full.size(); ++n)
    ASSERT_NEAR(full[n], std::sin(2 * std::numbers::pi * n / 400.0), 0.01) << n;
}

}  // namespace
}  // namespace rt::synth
