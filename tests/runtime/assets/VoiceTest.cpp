/*
 * Checks spoken lines by rendering text and measuring the sound: its length, its pitch, its
 * loudness and where its energy lies. Most comparisons are ratios between two renders that differ
 * in one setting or a few letters, so they do not depend on absolute levels. Where pitch or vowel
 * colour matters, voicedPart first finds the audible stretch, and the measurement is taken inside
 * it. Each line is rendered afresh, and no state passes between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/assets/Sound.h"
#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"
#include "tests/runtime/assets/SynthAnalysis.h"

namespace rt::voice {
namespace {

using namespace synth_analysis;

constexpr const char* kSentence = "Where is the medicine? The fortress keeps it, far beyond the desert.";

// Where the line is voiced loud enough to hear, in seconds: from the first to the last 10 ms that reach a fifth
// of the loudest.
struct Voiced {
  double from = 0, to = 0;
};
// Two passes: the first finds the loudest 10 ms step, the second the first and last steps above a
// fifth of it. In complete silence no step passes, and from stays at 1e9 with to at 0, so callers
// need a line that can be heard.
Voiced voicedPart(const std::vector<float>& s) {
  constexpr double kStep = 0.01;
  double loudest = 0;
  for (double t = 0; t < s.size() / double(kSampleRate); t += kStep)
    loudest = std::max(loudest, rms(window(s, t, t + kStep)));
  Voiced v{1e9, 0};
  for (double t = 0; t < s.size() / double(kSampleRate); t += kStep)
    if (rms(window(s, t, t + kStep)) > 0.2 * loudest) v.from = std::min(v.from, t), v.to = t + kStep;
  return v;
}

double lengthOf(const Line& line) { return render(line).size() / double(kSampleRate); }

TEST(Voice, EachLineAlwaysSoundsTheSame) {
  for (const Line& line : {Line{.text = kSentence}, Line{.text = kSentence, .language = Language::German},
                           Line{.text = "Grüße aus der Wüste!", .language = Language::German, .pitch = 0.7},
                           Line{.text = "Hm.", .pitch = 1.6, .speed = 1.4}}) {
    // The comparison is exact, sample by sample, so any randomness in the voice has to start from
    // the same point for each render.
    const std::vector<float> once = render(line);
    EXPECT_FALSE(once.empty()) << line.text;
    EXPECT_EQ(once, render(line)) << line.text;
  }
}

TEST(Voice, EnglishAndGermanOfOneTextSoundApart) {
  const std::vector<float> english = render({.text = kSentence}),
                           german = render({.text = kSentence, .language = Language::German});
  EXPECT_NE(english, german);
  // German is slower and more even, so the same letters take longer.
  EXPECT_GT(german.size(), english.size() * 1.1);
}

TEST(Voice, GermanIsLowerAndTheSpeakerMovesThePitch) {
  const auto pitch = [](const Line& line, double lowHz, double highHz) {
    const std::vector<float> s = render(line);
    const Voiced v = voicedPart(s);
    // The ends are trimmed because the voice is still swelling or fading there. Each search range
    // brackets the pitch expected of that line.
    return pitchOf(window(s, v.from + 0.01, v.to - 0.03), lowHz, highHz);
  };
  const double english = pitch({.text = "Aaaa."}, 100, 300);
  const double german = pitch({.text = "Aaaa.", .language = Language::German}, 80, 250);
  const double high = pitch({.text = "Aaaa.", .pitch = 1.5}, 150, 450);
  EXPECT_LT(german, english * 0.95);
  EXPECT_NEAR(high / english, 1.5, 0.08);
}

TEST(Voice, AQuestionRisesAtTheEnd) {
  const auto endPitch = [](const char* text) {
    const std::vector<float> s = render({.text = text});
    const Voiced v = voicedPart(s);
    // Only the last 50 to 10 ms of the voiced part are measured, where the rise of a question
    // shows.
    return pitchOf(window(s, v.to - 0.05, v.to - 0.01), 80, 500);
  };
  EXPECT_GT(endPitch("Jaaaa?"), 1.15 * endPitch("Jaaaa."));
}

TEST(Voice, SpeedAndSyllablesSetTheLength) {
  // Even an empty text has a short length, and it is taken off before lengths are compared;
  // otherwise double speed would not come out as half.
  const double tail = lengthOf({.text = ""});
  EXPECT_LT(tail, 0.1);
  EXPECT_NEAR((lengthOf({.text = kSentence, .speed = 2}) - tail) / (lengthOf({.text = kSentence}) - tail), 0.5, 0.01);
  const double syllables = (lengthOf({.text = "Ha ha ha ha."}) - tail) / (lengthOf({.text = "Ha."}) - tail);
  // Four syllables should last about four times as long as one; the upper bound leaves some room
  // for what lies between the words.
  EXPECT_GT(syllables, 3.9);
  EXPECT_LT(syllables, 4.6);
}

TEST(Voice, StartsAndEndsInSilence) {
  for (const Line& line : {Line{.text = kSentence}, Line{.text = "Uh!", .pitch = 1.35, .speed = 1.3},
                           Line{.text = "Psst", .language = Language::German}}) {
    const std::vector<float> s = render(line);
    // Without this a line that came out silent would pass the two checks that follow.
    EXPECT_GT(peak(s), 0.05) << line.text;
    EXPECT_EQ(s.back(), 0) << line.text;
    EXPECT_LT(std::abs(s.front()), 0.01 * peak(s)) << line.text;
  }
}

TEST(Voice, TextWithoutLettersIsSilent) {
  // The last text is not valid UTF-8 and breaks off inside a character, so it also checks that
  // damaged text is passed over in silence.
  for (const char* text : {"", "...", "?!, 123", "\xff\xfe\xc3"}) EXPECT_EQ(peak(render({.text = text})), 0) << text;
}

TEST(Voice, UmlautsAreVowelsOfTheirOwn) {
  // ä and ü have their second formant far higher than a and u: more of their sound is near 1700 Hz.
  const auto nearSecondFormant = [](const char* text) {
    std::vector<float> s = render({.text = text, .language = Language::German});
    const Voiced v = voicedPart(s);
    std::vector<float> band(s.begin() + static_cast<std::ptrdiff_t>(v.from * kSampleRate),
                            s.begin() + static_cast<std::ptrdiff_t>(v.to * kSampleRate));
    // Taken before the loop below overwrites the samples with the filter's output. Dividing by it
    // cancels loudness, so only the share near 1700 Hz counts.
    const double all = rms(band);
    // The filter carries its state from sample to sample, so each text gets a new one.
    synth::Svf filter;
    filter.tune(1700, 4);
    for (float& x : band) x = filter.process(x).band;
    return rms(band) / all;
  };
  EXPECT_GT(nearSecondFormant("Määäh"), 1.25 * nearSecondFormant("Maaah"));
  EXPECT_GT(nearSecondFormant("Müüüh"), 1.25 * nearSecondFormant("Muuuh"));
}

}  // namespace
}  // namespace rt::voice
