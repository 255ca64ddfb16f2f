/*
 * Renders tiny songs and checks the samples and error texts that come out. song() joins text
 * tracks with three instruments at one step a second, so that a second of sound is a step of the
 * notation. render() turns such a song into samples, which the tests compare with each other or
 * measure over a time window. check() returns an empty string for a good song or a message naming
 * the mistake, and render() stops the program on a broken one. Songs loop unless told otherwise,
 * and sound past a loop's end is then added to its start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/assets/Music.h"
#include "tests/runtime/assets/SynthAnalysis.h"

namespace rt::music {
namespace {

using namespace synth_analysis;
using synth::Wave;

// At the full rate (no low-pass), so that loops can be compared sample for sample with one-offs.
Instrument sine(double releaseSeconds = 0.05) {
  // With decay 0 and sustain 1 a held note stays level until its release, so its length shows in
  // the samples. The 100 Hz is the pitch that an x plays; a named note sets its own.
  return {.name = "sine",
          .tone = {.fromHz = 100,
                   .envelope = {.attack = 0.005, .decay = 0, .sustain = 1, .release = releaseSeconds},
                   .layers = {{.wave = Wave::Sine}}}};
}

// Made at a quarter of the sample rate.
Instrument pad() {
  return {.name = "pad",
          .tone = {.fromHz = 100,
                   .envelope = {.attack = 0.3, .decay = 0, .sustain = 1, .release = 0.8},
                   .layers = {{.wave = Wave::Triangle}, {.wave = Wave::Saw, .ratio = 2, .gain = 0.2}},
                   .lowPass = {.fromHz = 600}}};
}

// Dies away by itself.
Instrument drum() {
  // Sustain 0 is what makes it die away: after about 0.3 s nothing is left, whether the step is
  // held or not.
  return {.name = "drum",
          .tone = {.fromHz = 120,
                   .toHz = 60,
                   .envelope = {.attack = 0.001, .decay = 0.3, .sustain = 0, .release = 0.01},
                   .layers = {{.wave = Wave::Sine}, {.wave = Wave::Noise, .gain = 0.3, .decay = 0.05}}}};
}

// One step a second.
Song song(std::vector<Track> tracks, bool loop = true) {
  return {.name = "test",
          .bpm = 60,
          .stepsPerBeat = 1,
          .loop = loop,
          .instruments = {sine(), pad(), drum()},
          .tracks = std::move(tracks)};
}

constexpr std::size_t kSecond = kSampleRate;

// ---- Timing

TEST(MusicTiming, AStepIsABeatDividedRoundedToFourSamples) {
  struct Case {
    double bpm;
    int stepsPerBeat;
    std::size_t samples;
  };
  for (const Case c :
       {Case{60, 1, 44100}, Case{100, 3, 8820}, Case{90, 4, 7352}, Case{120, 4, 5512}, Case{84, 2, 15752}}) {
    // A step is 44100 * 60 / (bpm * stepsPerBeat) samples, rounded to a multiple of 4 so that it
    // also holds a whole number of quarter-rate samples. 90 bpm with 4 steps gives 7350, halfway
    // between 7348 and 7352, and goes up.
    const Song s{.bpm = c.bpm, .stepsPerBeat = c.stepsPerBeat};
    EXPECT_EQ(stepSamples(s), c.samples) << c.bpm << " bpm, " << c.stepsPerBeat << " steps a beat";
  }
}

TEST(MusicTiming, ALoopIsExactlyItsLongestTrack) {
  struct Case {
    double bpm;
    int stepsPerBeat;
    std::vector<Track> tracks;
    std::size_t steps;
  };
  const std::vector<Case> cases = {
      {60, 1, {{"sine", "A4 . . ."}}, 4},
      {100, 3, {{"sine", "A4 - - - | C5 - - ."}, {"drum", "x ."}}, 8},
      {90, 4, {{"pad", "A2+E3 - - - - - - - - - - -"}, {"drum", "x . x"}, {"sine", ". . . . . A4"}}, 12},
      {84, 2, {{"sine", "A4 . . . . . . . | . . . . . . . . | . . . . . . . ."}}, 24},
  };
  for (const Case& c : cases) {
    Song s = song(c.tracks);
    s.bpm = c.bpm, s.stepsPerBeat = c.stepsPerBeat;
    EXPECT_EQ(render(s).size(), c.steps * stepSamples(s)) << c.tracks.front().notes;
  }
}

TEST(MusicTiming, AShorterTrackRepeats) {
  // The second track is all rests; its 12 steps set the length, so the 4-step drum track plays
  // three times.
  const std::vector<float> out = render(song({{"drum", "x . . ."}, {"sine", ". . . . . . . . . . . ."}}));
  ASSERT_EQ(out.size(), 12 * kSecond);
  const std::span<const float> first(out.data(), 4 * kSecond);
  for (std::size_t repeat = 1; repeat < 3; ++repeat) {
    const std::span<const float> again(out.data() + repeat * 4 * kSecond, 4 * kSecond);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin())) << "repeat " << repeat;
  }
  EXPECT_GT(rms(window(out, 0, 0.3)), 0.1);
  EXPECT_EQ(peak(window(out, 1, 4)), 0) << "a drum is done when its decay is";
}

// ---- The loop point

TEST(MusicLoop, WhatRingsPastTheEndIsHeardAtTheStart) {
  // A note on the last step, with a release far longer than what is left of the loop.
  Song looped = song({{"sine", ". . . A4"}});
  looped.instruments[0] = sine(0.5);
  Song once = looped;
  once.loop = false;
  const std::vector<float> loop = render(looped), oneOff = render(once);
  ASSERT_EQ(loop.size(), 4 * kSecond);
  ASSERT_GT(oneOff.size(), 4 * kSecond + kSecond / 4);
  EXPECT_GT(rms(window(loop, 0, 0.25)), 0.05);
  // The note sounds from 3 s to 4 s and its release runs to 4.5 s. The first step is a rest, so
  // the loop's first half second holds the wrapped release alone and can match the one-off's end
  // exactly.
  for (std::size_t n = 0; n < oneOff.size() - 4 * kSecond; ++n) ASSERT_EQ(loop[n], oneOff[4 * kSecond + n]) << n;
  EXPECT_EQ(peak(window(oneOff, 0, 2.9)), 0) << "a one-off does not wrap";
}

class MusicSeam : public testing::TestWithParam<std::string> {};  // the instrument, choosing the rate

TEST_P(MusicSeam, ANoteHeldOverTheEndGoesOnAtTheStartWithoutAJump) {
  // B2 does not fit a whole number of periods into the loop, so that the end is nowhere near a zero crossing:
  // without its tail at the start the loop would jump from there to the attack's silence.
  const std::vector<float> loop = render(song({{GetParam(), "B2 - - -"}}));
  // Checks the premise: an end close to zero would make the seam small even without the wrapped
  // tail.
  EXPECT_GT(std::abs(loop.back()), 0.1 * peak(loop));
  // Away from the ends: a slow instrument's interpolation would spread a jump over the samples next to it.
  const std::size_t away = kSampleRate / 100;
  // The seam may be no larger than an ordinary step of the wave itself, measured 441 samples in
  // from either end.
  EXPECT_LE(seamStep(loop), largestStep(std::span(loop).subspan(away, loop.size() - 2 * away)));
}

INSTANTIATE_TEST_SUITE_P(AtEveryRate, MusicSeam, testing::Values("sine", "pad"));

// ---- Notes

TEST(MusicNotes, NamesAndOctavesGiveThePitch) {
  struct Case {
    const char* note;
    double hz;
  };
  for (const Case c : {Case{"A4", 440}, Case{"A3", 220}, Case{"C5", 523.25}, Case{"C#5", 554.37}, Case{"Db5", 554.37},
                       Case{"Bb2", 116.54}, Case{"E4", 329.63}, Case{"x", 100}}) {
    const std::vector<float> out = render(song({{"sine", std::string(c.note) + " - ."}}));
    // The window leaves out the attack and the release. Counting whole crossings over 1.8 s is
    // good to about 0.6 Hz, within the tolerance of 2.
    EXPECT_NEAR(crossingsPerSecond(window(out, 0.1, 1.9)), c.hz, 2) << c.note;
  }
}

TEST(MusicNotes, VelocityScalesTheNote) {
  const double full = peak(render(song({{"sine", "A4 ."}}))), half = peak(render(song({{"sine", "A4:5 ."}})));
  EXPECT_NEAR(half / full, 0.5, 1e-4);
}

TEST(MusicNotes, AChordSoundsAsItsNotesTogether) {
  const std::vector<float> chord = render(song({{"pad", "A3+C#4:5+E4:8 - . ."}}));
  const std::vector<float> apart = render(song({{"pad", "A3 - . ."}, {"pad", "C#4:5 - . ."}, {"pad", "E4:8 - . ."}}));
  ASSERT_EQ(chord.size(), apart.size());
  // Float sums can round differently when the notes are added in another order, hence the
  // tolerance.
  for (std::size_t n = 0; n < chord.size(); n += 7) ASSERT_NEAR(chord[n], apart[n], 1e-4) << n;
}

TEST(MusicNotes, AHoldLengthensTheNote) {
  const std::vector<float> held = render(song({{"sine", "A4 - - ."}})), short_ = render(song({{"sine", "A4 . . ."}}));
  EXPECT_GT(rms(window(held, 2.5, 2.9)), 0.5);
  // The short note ends at 1 s plus 0.05 s of release, the held one at 3.05 s; both windows start
  // just after that.
  EXPECT_EQ(peak(window(short_, 1.2, 3.9)), 0);
  EXPECT_EQ(peak(window(held, 3.1, 3.9)), 0);
}

TEST(MusicNotes, AnInstrumentThatDiesAwayIgnoresTheHold) {
  EXPECT_EQ(render(song({{"drum", "x - - ."}})), render(song({{"drum", "x . . ."}})));
}

TEST(MusicNotes, AOneOffEndsWhenItsLastNoteHasRungOut) {
  // One second held, then the 0.05 s release.
  EXPECT_EQ(render(song({{"sine", ". A4"}}, false)).size(), 2 * kSecond + kSampleRate / 20);
  // The note is over at 1.05 s, but the written steps still count in full.
  EXPECT_EQ(render(song({{"sine", "A4 . . ."}}, false)).size(), 4 * kSecond);
}

TEST(MusicNotes, TheSameSongRendersTheSameSamples) {
  const Song s = song({{"pad", "A2+E3 - - ."}, {"drum", "x x:3"}, {"sine", ". C5 D5:4 ."}});
  EXPECT_EQ(render(s), render(s));
}

// ---- The notation, right and wrong

TEST(MusicNotation, ReadsWhatItShould) {
  for (const char* notes :
       {"C4", "C#4 Db4 B9 C0 x x:5 - - .", "C4+E4+G4:3 - . |", "| A4 . | B4 . |", "A4 .\n  . B4\n\t- ."}) {
    EXPECT_EQ(check(song({{"sine", notes}})), "") << notes;
  }
}

struct Mistake {
  const char* notes;
  const char* message;  // what the error says, after the song's name and the track
};

// GoogleTest finds this by its name and prints the notes with a failing case instead of the
// struct's bytes.
void PrintTo(const Mistake& m, std::ostream* os) { *os << '"' << m.notes << '"'; }

class MusicNotationError : public testing::TestWithParam<Mistake> {};

TEST_P(MusicNotationError, NamesTheSongTrackAndPlace) {
  // Track 1 is correct, so the 2 in the message shows that tracks count from 1. Some cases have 3
  // steps, which track 1's 2 do not divide; the notation mistake is reported instead.
  const std::string error = check(song({{"sine", "A4 ."}, {"sine", GetParam().notes}}));
  EXPECT_EQ(error, std::string("song \"test\": track 2 (sine), ") + GetParam().message);
}

// Steps are counted through the whole track, while columns start again on each line. For the
// uneven bar, step 5 is its last step (2 + 3) and column 15 is the bar line that closes it.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, MusicNotationError,
    testing::Values(
        Mistake{"C4 H4",
                "step 2 (line 1, column 4): \"H4\" is not a note (a letter A-G, an optional # or b, an octave "
                "0-9; or x; then :1-9 for velocity)"},
        Mistake{"C4 - C",
                "step 3 (line 1, column 6): \"C\" is not a note (a letter A-G, an optional # or b, an "
                "octave 0-9; or x; then :1-9 for velocity)"},
        Mistake{"c4",
                "step 1 (line 1, column 1): \"c4\" is not a note (a letter A-G, an optional # or b, an octave "
                "0-9; or x; then :1-9 for velocity)"},
        Mistake{"C4:0",
                "step 1 (line 1, column 1): \"C4:0\" is not a note (a letter A-G, an optional # or b, an "
                "octave 0-9; or x; then :1-9 for velocity)"},
        Mistake{"C4+ .",
                "step 1 (line 1, column 1): \"C4+\" is not a note (a letter A-G, an optional # or b, an "
                "octave 0-9; or x; then :1-9 for velocity)"},
        Mistake{"C4 .\n. Cb#4",
                "step 4 (line 2, column 3): \"Cb#4\" is not a note (a letter A-G, an optional # or "
                "b, an octave 0-9; or x; then :1-9 for velocity)"},
        Mistake{"- C4", "step 1 (line 1, column 1): '-' holds nothing, no note sounds before it"},
        Mistake{"C4 . -", "step 3 (line 1, column 6): '-' holds nothing, no note sounds before it"},
        Mistake{"C4 . | D4 . . | E4 .", "step 5 (line 1, column 15): bar 2 has 3 steps, bar 1 has 2"},
        Mistake{"", "no steps"}, Mistake{" | ", "no steps"}));

TEST(MusicNotationError, SongWideMistakesAreNamedToo) {
  EXPECT_EQ(check(song({{"flute", "A4"}})), "song \"test\": track 1 (flute): no instrument of that name");
  EXPECT_EQ(check(song({{"sine", "A4 . ."}, {"drum", "x ."}})),
            "song \"test\": track 2 (drum) has 2 steps, which do not divide the song's 3");
  Song noTempo = song({{"sine", "A4"}});
  // The step length is divided by the tempo, so a tempo of 0 gives none.
  noTempo.bpm = 0;
  EXPECT_EQ(check(noTempo), "song \"test\": the tempo must be above 0 bpm");
  EXPECT_EQ(check(song({})), "song \"test\": no tracks");
  Song twice = song({{"sine", "A4"}});
  twice.instruments.push_back(sine());
  EXPECT_EQ(check(twice), "song \"test\": two instruments are called sine");
}

TEST(MusicNotationDeathTest, RenderingABrokenSongStopsWithTheMessage) {
  Song broken = song({{"sine", "A4 . H4"}});
  broken.name = "broken";
  // EXPECT_DEATH runs render() in a child process and matches its error output against a regular
  // expression, so the message's parentheses are escaped.
  EXPECT_DEATH(render(broken),
               "song \"broken\": track 1 \\(sine\\), step 3 \\(line 1, column 6\\): \"H4\" is not a note");
}

}  // namespace
}  // namespace rt::music
