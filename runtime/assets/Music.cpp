/*
 * Turns a song's text patterns into samples. Both check and render go through read, which
 * validates the song and has readPart parse each track into strikes placed on steps. render then
 * walks the strikes, gets each one's sound from a StrikeCache and mixes it into a bus for the rate
 * it was made at; the buses are brought to full rate and summed last. The later stages lean on
 * what read has refused: they divide by tempo, pitch and part length without testing them again.
 */
#include "runtime/assets/Music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>

namespace rt::music {
namespace {

// Lies below every note readNote can produce (the lowest, Cb0, is 11), so it cannot be mistaken
// for one.
constexpr int kPitchOfX = -1;

struct Pitch {
  int midi = kPitchOfX;
  float velocity = 1;
  // The order lets StrikeCache sort a chord and use it in a map key.
  auto operator<=>(const Pitch&) const = default;
};

// The notes struck together at a step; they sound as one.
struct Strike {
  std::size_t step = 0;
  std::size_t held = 1;  // steps
  std::vector<Pitch> pitches;
};

struct Part {
  std::vector<Strike> strikes;
  std::size_t steps = 0;
  std::string error;  // where and what, without the song and track
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string position(std::string_view text, std::size_t offset, std::size_t step) {
  const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  return "step " + std::to_string(step) + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

// One note of a chord, "C#4" or "x", with an optional ":velocity".
bool readNote(std::string_view text, Pitch& pitch) {
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    // Exactly one digit must follow the colon, so "C4:" and "C4:10" both fail. The length is
    // tested first, which keeps text[colon + 1] in range.
    if (colon + 2 != text.size() || text[colon + 1] < '1' || text[colon + 1] > '9') return false;
    pitch.velocity = static_cast<float>(text[colon + 1] - '0') / 10;
    text = text.substr(0, colon);
  }
  if (text == "x") return true;
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return false;
  int semitone = kSemitone[text[0] - 'A'];
  if (text.size() == 3) {
    if (text[1] == '#')
      ++semitone;
    else if (text[1] == 'b')
      --semitone;
    else
      return false;
  }
  const char octave = text.back();
  if (octave < '0' || octave > '9') return false;
  // C4 gives 12 * 5 + 0 = 60 and A4 gives 69. An accidental may cross the octave: Cb4 is 59, the
  // same as B3.
  pitch.midi = 12 * (octave - '0' + 1) + semitone;
  return true;
}

// Parses one track and stops at the first error, which is left in the part for read to prefix with
// song and track.
Part readPart(std::string_view text) {
  Part part;
  bool sounding = false;  // whether a '-' has a strike to hold on
  std::size_t barSteps = 0, firstBarSteps = 0, bar = 0;
  const auto endBar = [&](std::size_t offset) {
    // A bar line with no steps before it, at the start or doubled, counts as no bar. The first bar
    // with steps sets the length for the rest.
    if (barSteps == 0) return;
    ++bar;
    if (firstBarSteps == 0)
      firstBarSteps = barSteps;
    else if (barSteps != firstBarSteps)
      part.error = position(text, offset, part.steps) + ": bar " + std::to_string(bar) + " has " +
                   std::to_string(barSteps) + " steps, bar 1 has " + std::to_string(firstBarSteps);
    barSteps = 0;
  };

  std::size_t at = 0;
  while (part.error.empty()) {
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at == text.size()) break;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const std::string_view token = text.substr(at, end - at);
    const auto where = [&] { return position(text, at, part.steps + 1); };
    if (token == "|") {
      endBar(at);
    } else if (token == ".") {
      sounding = false;
    } else if (token == "-") {
      // A bar line leaves `sounding` alone, so a note can be held across it; after a rest there is
      // nothing to hold.
      if (!sounding)
        part.error = where() + ": '-' holds nothing, no note sounds before it";
      else
        ++part.strikes.back().held;
    } else {
      Strike strike{.step = part.steps, .pitches = {}};
      // The <= lets a trailing '+' be seen: "C4+" leaves an empty last note, which readNote
      // refuses. After a proper last note `from` is size + 1 and the loop ends.
      for (std::size_t from = 0; from <= token.size() && part.error.empty();) {
        const std::size_t plus = std::min(token.find('+', from), token.size());
        Pitch pitch;
        if (!readNote(token.substr(from, plus - from), pitch))
          part.error = where() + ": \"" + std::string(token) +
                       "\" is not a note (a letter A-G, an optional # or b, an octave 0-9; or x; then :1-9 for "
                       "velocity)";
        strike.pitches.push_back(pitch);
        from = plus + 1;
      }
      part.strikes.push_back(std::move(strike));
      sounding = true;
    }
    if (token != "|") {
      ++part.steps;
      ++barSteps;
    }
    at = end;
  }
  // The last bar needs no closing bar line, so its length is checked here.
  if (part.error.empty()) endBar(text.size());
  if (part.error.empty() && part.steps == 0) part.error = "no steps";
  return part;
}

struct Score {
  std::vector<Part> parts;
  std::vector<std::size_t> instrument;  // per track, into the song's instruments
  std::size_t steps = 0;
  std::string error;
};

// Returns at the first problem with `error` set; the parts are complete only when it is empty.
Score read(const Song& song) {
  Score score;
  const std::string songName = "song \"" + song.name + "\"";
  const auto fail = [&](const std::string& what) {
    score.error = songName + ": " + what;
    return score;
  };
  // Written as a negation so that a tempo that is not a number fails too. This and the next test
  // must precede stepSamples, which divides by both values.
  if (!(song.bpm > 0)) return fail("the tempo must be above 0 bpm");
  if (song.stepsPerBeat < 1) return fail("a beat must have at least one step");
  if (stepSamples(song) == 0) return fail("the tempo is too fast to make steps of whole samples");
  if (song.tracks.empty()) return fail("no tracks");
  for (std::size_t i = 0; i < song.instruments.size(); ++i) {
    const Instrument& instrument = song.instruments[i];
    // StrikeCache divides by this pitch to move the instrument to a note.
    if (!(instrument.tone.fromHz > 0)) return fail("instrument " + instrument.name + " has no pitch");
    for (std::size_t j = 0; j < i; ++j)
      if (song.instruments[j].name == instrument.name) return fail("two instruments are called " + instrument.name);
  }
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    const std::string trackName = "track " + std::to_string(t + 1) + " (" + track.instrument + ")";
    const auto found = std::find_if(song.instruments.begin(), song.instruments.end(),
                                    [&](const Instrument& i) { return i.name == track.instrument; });
    if (found == song.instruments.end()) return fail(trackName + ": no instrument of that name");
    Part part = readPart(track.notes);
    if (!part.error.empty()) return fail(trackName + ", " + part.error);
    score.steps = std::max(score.steps, part.steps);
    score.parts.push_back(std::move(part));
    score.instrument.push_back(static_cast<std::size_t>(found - song.instruments.begin()));
  }
  // Needs the longest track, hence a second pass. With 32 steps in the song, a track of 16 fits
  // and one of 12 does not. No part has 0 steps here, as readPart reports that as an error.
  for (std::size_t t = 0; t < score.parts.size(); ++t)
    if (score.steps % score.parts[t].steps != 0)
      return fail("track " + std::to_string(t + 1) + " (" + song.tracks[t].instrument + ") has " +
                  std::to_string(score.parts[t].steps) + " steps, which do not divide the song's " +
                  std::to_string(score.steps));
  return score;
}

// Equal temperament from A4, note 69, at 440 Hz: twelve notes down, 57 gives 220.
double hzOf(int midi) { return 440 * std::exp2((midi - 69) / 12.0); }

// Repeated strikes are rendered once: the same instrument, pitches and length always sound the same.
class StrikeCache {
 public:
  // Keeps a reference, so the song must outlive the cache and stay unchanged while it is used.
  explicit StrikeCache(const Song& song) : song_(song), step_(stepSamples(song)) {}

  // With its loudest note at full level; the caller scales by that note's velocity.
  const synth::Rendered& sound(std::size_t instrument, const Strike& strike) {
    const synth::Envelope& envelope = song_.instruments[instrument].tone.envelope;
    // The gate is how long the note is held, in samples; the length adds the release. When the
    // sustain is 0 both are replaced by attack plus decay, so strikes held for different times
    // share one cache entry.
    std::size_t gate = strike.held * step_;
    std::size_t length = gate + synth::samplesOf(envelope.release);
    // An instrument that dies away by itself does so however long it is held.
    if (envelope.sustain == 0) gate = length = synth::samplesOf(envelope.attack + envelope.decay);
    std::vector<Pitch> pitches = strike.pitches;
    // Velocities are made relative to the loudest, so C4:3 and C4:6 share one rendering, and
    // C4:4+E4:8 is stored as 0.5 and 1. Parsed velocities are at least 0.1, so the division is
    // sound.
    const float loudest = loudestOf(strike);
    for (Pitch& p : pitches) p.velocity /= loudest;
    // C4+E4 and E4+C4 become the same key and, as the seed is built in this order, the same sound.
    std::sort(pitches.begin(), pitches.end());
    Key key{instrument, pitches, gate};
    if (auto found = sounds_.find(key); found != sounds_.end()) return found->second;

    // A chord is one sound: the instrument's layers once for each of its notes, moved to that note's pitch.
    synth::Effect tone = song_.instruments[instrument].tone;
    tone.layers.clear();
    // The seed depends only on the instrument's seed, the gate and the pitches, so a song renders
    // alike each time. Unsigned overflow simply wraps.
    std::uint32_t seed = tone.seed ^ static_cast<std::uint32_t>(gate) * 40503u;
    for (const Pitch& p : pitches) {
      // An instrument made at 220 Hz gets ratio 2 for A4; `x` leaves it at its own pitch.
      const double ratio = p.midi == kPitchOfX ? 1 : hzOf(p.midi) / tone.fromHz;
      for (synth::Layer layer : song_.instruments[instrument].tone.layers) {
        layer.ratio *= ratio;
        layer.gain *= p.velocity;
        tone.layers.push_back(layer);
      }
      seed = seed * 31 + static_cast<std::uint32_t>(p.midi + 2) * 2654435761u;
    }
    tone.seed = seed;
    tone.duration = static_cast<double>(length) / kSampleRate;
    // Later insertions into a std::map do not move its elements, so references handed out earlier
    // stay valid.
    return sounds_.emplace(std::move(key), synth::renderAtOwnRate(tone, gate)).first->second;
  }

  static float loudestOf(const Strike& strike) {
    float loudest = 0;
    for (const Pitch& p : strike.pitches) loudest = std::max(loudest, p.velocity);
    return loudest;
  }

 private:
  using Key = std::tuple<std::size_t, std::vector<Pitch>, std::size_t>;
  const Song& song_;
  std::size_t step_;
  std::map<Key, synth::Rendered> sounds_;
};

}  // namespace

std::string check(const Song& song) { return read(song).error; }

// Rounds to the nearest multiple of the slowest divisor. With a divisor of 4, an ideal step of
// 4410 samples is 1102.5 units, rounded to 1103, or 4412 samples. An ideal step under half the
// divisor gives 0, which read refuses.
std::size_t stepSamples(const Song& song) {
  const double slowest = synth::kSlowestDivisor;
  return synth::kSlowestDivisor *
         static_cast<std::size_t>(std::lround(60.0 * kSampleRate / (song.bpm * song.stepsPerBeat) / slowest));
}

std::vector<float> render(const Song& song) {
  const Score score = read(song);
  if (!score.error.empty()) {
    std::fprintf(stderr, "%s\n", score.error.c_str());
    std::abort();
  }
  // A bus for each rate the instruments are made at, added up at the end: a slow instrument is never
  // interpolated up note by note. Steps are whole multiples of the slowest rate, so the buses line up.
  const std::size_t step = stepSamples(song);
  const std::size_t length = score.steps * step;
  // Indexed by the divisor itself; a bus stays empty until a sound of its rate arrives.
  std::vector<float> buses[synth::kSlowestDivisor + 1];
  StrikeCache cache(song);
  for (std::size_t t = 0; t < score.parts.size(); ++t) {
    const Part& part = score.parts[t];
    const std::size_t instrument = score.instrument[t];
    const float volume = static_cast<float>(song.instruments[instrument].volume);
    // Repeats a shorter track: 8 steps in a song of 32 start at 0, 8, 16 and 24.
    for (std::size_t start = 0; start < score.steps; start += part.steps) {
      for (const Strike& strike : part.strikes) {
        const synth::Rendered& sound = cache.sound(instrument, strike);
        std::vector<float>& bus = buses[sound.divisor];
        if (bus.empty()) bus.resize(length / sound.divisor);
        const std::size_t at = (start + strike.step) * step / sound.divisor;
        // Puts back the velocity that the cache divided out.
        const float gain = volume * StrikeCache::loudestOf(strike);
        if (song.loop)
          synth::mixLooped(bus, sound.samples, at, gain);
        else
          synth::mix(bus, sound.samples, at, gain);
      }
    }
  }
  std::vector<float> out = std::move(buses[1]);
  // The full-rate bus is empty when no instrument is made at that rate, and is then filled with
  // silence up to the song's length; a longer one is kept whole.
  out.resize(std::max(out.size(), length));
  for (std::size_t divisor = 2; divisor <= synth::kSlowestDivisor; divisor *= 2) {
    // Makes room for a slow bus that runs past the end before it is added in.
    if (buses[divisor].size() * divisor > out.size()) out.resize(buses[divisor].size() * divisor);
    synth::upsample(buses[divisor], divisor, out, song.loop);
  }
  return out;
}

}  // namespace rt::music
