/*
 * Turns a line of text into samples in two stages: a plan of short segments, then one pass of
 * sound over that plan. The text is reduced to plain letters and marks, then cut into phrases,
 * words and syllables, and Planner turns these into segments holding target levels, formants and
 * pitch. render drives a saw wave and filtered noise along the plan, gliding towards each
 * segment's targets so that neighbouring sounds run together. The random parts are seeded from
 * text and language, so the same line gives the same samples.
 */
#include "runtime/assets/Voice.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "runtime/assets/Synth.h"

namespace rt::voice {
namespace {

// At speed 1 an English stressed vowel lasts 0.10 * 1.6 = 0.16 s and an unstressed one 0.075 s; in
// German it is 0.144 s against 0.114 s.
struct Prosody {
  double hz;              // the middle of the voice
  double range;           // semitones the melody moves over
  double vowel;           // seconds of a vowel
  double stressed;        // vowel length of a stressed syllable, as a factor
  double unstressed;      // and of an unstressed one
  double burst;           // level of a plosive's burst
  double aspiration;      // seconds of breath after an unvoiced plosive
  double wordGap;         // seconds of silence between words
  bool catchBeforeVowel;  // a glottal stop before a word that starts with a vowel
};

// Indexed by Language.
constexpr Prosody kProsody[] = {
    {132, 5.0, 0.10, 1.6, 0.75, 0.6, 0.03, 0.012, false},
    {114, 3.0, 0.12, 1.2, 0.95, 0.9, 0.02, 0.03, true},
};

// Seconds. The first two go through Planner::add and shrink with speed; the tail is appended by
// render and keeps its length.
constexpr double kCommaPause = 0.14, kPhrasePause = 0.28, kTail = 0.08;

// A segment without formants leaves the filters heading for the last ones given, so a plosive or a
// pause does not pull the vowel colour away.
struct Formants {
  float f1 = 0, f2 = 0, f3 = 0;  // f1 of 0: no formants of its own
};

struct Vowel {
  char letter;  // '1' '2' '3' stand for ä ö ü
  Formants formants;
};

constexpr Vowel kVowels[] = {
    {'a', {730, 1090, 2440}}, {'e', {530, 1840, 2480}}, {'i', {270, 2290, 3010}}, {'o', {570, 840, 2410}},
    {'u', {300, 870, 2240}},  {'1', {660, 1700, 2400}}, {'2', {400, 1600, 2300}}, {'3', {280, 1700, 2200}},
};

Formants vowelFormants(char letter) {
  for (const Vowel& v : kVowels)
    if (v.letter == letter) return v.formants;
  // Falls back to the first row, so that row should stay a plain vowel.
  return kVowels[0].formants;
}

enum class Manner { Plosive, Fricative, Nasal, Liquid };

struct Consonant {
  char symbol;
  Manner manner;
  bool voiced;
  float noiseHz, noiseQ, noise;  // the burst or hiss
  Formants formants;             // nasals and liquids
  float seconds;                 // a plosive's closure; the whole sound of the others
};

// The symbols are letters, and S Z X T R for sh, the voiced sh, German ch, English th, German r.
constexpr Consonant kConsonants[] = {
    {'p', Manner::Plosive, false, 800, 1.0f, 1.0f, {}, 0.035f},
    {'b', Manner::Plosive, true, 700, 1.0f, 0.6f, {}, 0.03f},
    {'t', Manner::Plosive, false, 4000, 1.2f, 1.0f, {}, 0.035f},
    {'d', Manner::Plosive, true, 3500, 1.2f, 0.6f, {}, 0.03f},
    {'k', Manner::Plosive, false, 1800, 1.5f, 1.0f, {}, 0.04f},
    {'g', Manner::Plosive, true, 1600, 1.5f, 0.6f, {}, 0.035f},
    {'f', Manner::Fricative, false, 6500, 0.4f, 0.30f, {}, 0.08f},
    {'v', Manner::Fricative, true, 6000, 0.4f, 0.20f, {}, 0.06f},
    {'s', Manner::Fricative, false, 6000, 2.0f, 0.55f, {}, 0.09f},
    {'z', Manner::Fricative, true, 5500, 2.0f, 0.35f, {}, 0.07f},
    {'S', Manner::Fricative, false, 3000, 1.5f, 0.55f, {}, 0.09f},
    {'Z', Manner::Fricative, true, 3000, 1.5f, 0.35f, {}, 0.07f},
    {'X', Manner::Fricative, false, 2200, 1.2f, 0.40f, {}, 0.08f},
    {'T', Manner::Fricative, false, 6500, 0.5f, 0.20f, {}, 0.07f},
    {'h', Manner::Fricative, false, 1200, 0.5f, 0.12f, {}, 0.06f},
    {'R', Manner::Fricative, true, 900, 1.5f, 0.25f, {}, 0.06f},
    {'m', Manner::Nasal, true, 0, 0, 0, {250, 1100, 2300}, 0.07f},
    {'n', Manner::Nasal, true, 0, 0, 0, {250, 1500, 2500}, 0.065f},
    {'l', Manner::Liquid, true, 0, 0, 0, {360, 1300, 2700}, 0.05f},
    {'r', Manner::Liquid, true, 0, 0, 0, {420, 1300, 1600}, 0.05f},
    {'w', Manner::Liquid, true, 0, 0, 0, {300, 700, 2200}, 0.045f},
    {'j', Manner::Liquid, true, 0, 0, 0, {270, 2200, 3000}, 0.045f},
};

// Null for a symbol without a row; consonants() then leaves that sound out.
const Consonant* consonant(char symbol) {
  for (const Consonant& c : kConsonants)
    if (c.symbol == symbol) return &c;
  return nullptr;
}

// One stretch of sound with constant targets. Levels, formants and pitch are approached gradually
// by render, while the noise filter is retuned at once when the segment starts.
struct Segment {
  double seconds = 0;
  float voice = 0, noise = 0;  // levels of the buzz and of the hiss
  Formants formants{};
  float noiseHz = 1500, noiseQ = 0.7f;
  // Relative to the speaker's base pitch: 12 doubles the frequency, -12 halves it.
  float semitones = 0;
};

// What follows 0xC3 in UTF-8 for ä ö ü ß and Ä Ö Ü; the umlauts become 1 2 3.
struct Umlaut {
  unsigned char second;
  std::string_view letters;
};
constexpr Umlaut kUmlauts[] = {{0xA4, "1"}, {0x84, "1"}, {0xB6, "2"}, {0x96, "2"},
                               {0xBC, "3"}, {0x9C, "3"}, {0x9F, "ss"}};

// Lower-case letters, ä ö ü as 1 2 3, and the marks that shape the melody; everything else is a word break.
std::string lettersOf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || c == ',' || c == '.' || c == '!' || c == '?') {
      out += c;
    } else if (c == ';' || c == ':') {
      out += ',';
    } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < text.size()) {
      // Steps over the second byte as well, or it would be read as a character of its own. A lone
      // 0xC3 at the end of the text falls through to the word break.
      const unsigned char second = static_cast<unsigned char>(text[++i]);
      const auto found = std::find_if(std::begin(kUmlauts), std::end(kUmlauts),
                                      [second](const Umlaut& u) { return u.second == second; });
      out += found != std::end(kUmlauts) ? found->letters : " ";
    } else if (c != '\'') {  // don't, it's
      out += ' ';
    }
  }
  return out;
}

bool isVowelLetter(char c) { return std::string_view("aeiou123").find(c) != std::string_view::npos; }

// y is a vowel unless a vowel follows it (yes, ja).
bool isVowelAt(std::string_view word, std::size_t i) {
  if (word[i] == 'y') return i + 1 >= word.size() || !isVowelLetter(word[i + 1]);
  return isVowelLetter(word[i]);
}

struct Syllable {
  std::string onset{}, nucleus{}, coda{};
  bool stressed = false;
  bool wordStart = false;
  bool commaAfter = false;
};

// Each run of vowels is a syllable; of the consonants between two, the last begins the next syllable.
std::vector<Syllable> syllablesOf(std::string_view word) {
  std::vector<Syllable> out;
  std::string pending;
  for (std::size_t i = 0; i < word.size();) {
    if (!isVowelAt(word, i)) {
      pending += word[i++];
      continue;
    }
    std::size_t end = i;
    while (end < word.size() && isVowelAt(word, end)) ++end;
    if (!out.empty() && pending.size() > 1) {
      out.back().coda = pending.substr(0, pending.size() - 1);
      pending.erase(0, pending.size() - 1);
    }
    out.push_back({.onset = pending, .nucleus = std::string(word.substr(i, end - i))});
    pending.clear();
    i = end;
  }
  if (out.empty())
    out.push_back({.onset = pending});  // a word without vowels: hmm, psst
  else
    out.back().coda += pending;
  out.front().wordStart = true;
  // Only the first syllable can be stressed. A one-syllable word needs four letters for it, so
  // short words such as "the" stay weak.
  out.front().stressed = out.size() > 1 || word.size() >= 4;
  return out;
}

std::vector<Syllable> syllablesOfPhrase(std::string_view text) {
  std::vector<Syllable> out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Without a further separator find_first_of gives npos, which min turns into the end of the
    // text. The loop's ++at then steps over the separator itself.
    const std::size_t end = std::min(text.find_first_of(" ,", at), text.size());
    if (end > at) {
      const std::vector<Syllable> word = syllablesOf(text.substr(at, end - at));
      out.insert(out.end(), word.begin(), word.end());
    }
    // The comma marks the last syllable so far, even with spaces before it. Several commas in a
    // row set the same flag and so make one pause; a leading comma has no syllable to mark and is
    // dropped.
    if (end < text.size() && text[end] == ',' && !out.empty()) out.back().commaAfter = true;
    at = end;
  }
  return out;
}

// How letters sound, where not as themselves; longer spellings first.
struct Spelling {
  std::string_view letters, english, german;
};
// The first match wins, so "ch" has to come before "c", which would otherwise take the c as k and
// leave an h behind. One spelling may give two sounds: English "ch" is t followed by S.
constexpr Spelling kSpellings[] = {
    {"sch", "S", "S"}, {"sh", "S", "S"}, {"ch", "tS", "X"}, {"th", "T", "t"},  {"ph", "f", "f"}, {"ck", "k", "k"},
    {"ng", "n", "n"},  {"c", "k", "k"},  {"q", "k", "k"},   {"x", "ks", "ks"}, {"z", "z", "ts"}, {"v", "v", "f"},
    {"w", "w", "v"},   {"j", "dZ", "j"}, {"y", "j", "j"},   {"r", "r", "R"},
};

// An FNV-1a hash with the language mixed into its start value. Pitch and speed stay out of it, so
// two speakers of the same line share its random variation.
std::uint32_t seedOf(const Line& line) {
  std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(line.language);
  for (char c : line.text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

class Planner {
 public:
  // The language indexes kProsody directly, so a new one needs a row there. The floor on speed
  // keeps add() from dividing by zero or by a negative number.
  explicit Planner(const Line& line)
      : prosody_(kProsody[static_cast<int>(line.language)]),
        german_(line.language == Language::German),
        speed_(std::max(line.speed, 0.1)),
        jitter_(seedOf(line)) {}

  // Marks in a row leave empty phrases between them, which add neither sound nor pause: "Really?!"
  // is one phrase with the melody of "?". Text without a closing mark ends like a statement. The
  // segments are moved out at the end, so a Planner serves for one call.
  std::vector<Segment> plan(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      const std::size_t end = std::min(text.find_first_of(".!?", at), text.size());
      const std::vector<Syllable> syllables = syllablesOfPhrase(text.substr(at, end - at));
      if (!syllables.empty()) {
        if (!segments_.empty()) silence(kPhrasePause);
        phrase(syllables, end < text.size() ? text[end] : '.');
      }
      at = end;
    }
    return std::move(segments_);
  }

 private:
  // The melody falls through a phrase, stressed syllables stand out, and the end rises for a question.
  void phrase(const std::vector<Syllable>& syllables, char mark) {
    const double range = prosody_.range;
    const double lift = mark == '!' ? 0.3 * range : 0;
    const double finalMove = mark == '?' ? 0.9 * range : mark == '!' ? -0.8 * range : -0.4 * range;
    // Needs at least one syllable, as size() - 1 would wrap around on an empty list; plan() checks
    // that.
    const std::size_t last = syllables.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
      const Syllable& s = syllables[i];
      // Runs from 0 at the first syllable to 1 at the last. A single syllable would give 0 / 0, so
      // it stays at the top of the fall.
      const double fallen = last == 0 ? 0 : static_cast<double>(i) / static_cast<double>(last);
      // In an English statement (range 5) a stressed first syllable starts at 2 + 1.75 = 3.75
      // semitones and an unstressed last one at -2.5, each before the random part. The final move
      // then takes that last one to -4.5, or to 2 in a question.
      const double pitch =
          lift + range * (0.4 - 0.9 * fallen) + (s.stressed ? 0.35 * range : 0) + 0.2 * range * jitter_.next();
      const float start = static_cast<float>(pitch), end = static_cast<float>(i == last ? pitch + finalMove : pitch);
      // No gap at the start of a phrase, where plan() has already put the longer pause if one is
      // due.
      if (s.wordStart && i > 0) silence(prosody_.wordGap);
      if (s.wordStart && prosody_.catchBeforeVowel && s.onset.empty()) silence(0.03);
      consonants(s.onset, start);
      if (!s.nucleus.empty()) vowel(s.nucleus, s.stressed, start, end);
      consonants(s.coda, end);
      if (s.commaAfter) silence(kCommaPause);
    }
  }

  // Gives the vowels a nucleus starts and ends on. Only the first two letters are compared with
  // the table; without a match the first and last letters are taken, so a single vowel starts and
  // ends on itself. The letters must not be empty.
  std::pair<char, char> nucleus(std::string_view letters) const {
    struct Glide {
      std::string_view letters;
      char from, to;
    };
    static constexpr Glide kEnglish[] = {{"ee", 'i', 'i'}, {"ea", 'i', 'i'}, {"ie", 'i', 'i'}, {"oo", 'u', 'u'},
                                         {"ou", 'a', 'u'}, {"ai", 'e', 'i'}, {"ay", 'e', 'i'}, {"ei", 'e', 'i'},
                                         {"ey", 'e', 'i'}, {"oa", 'o', 'u'}, {"oi", 'o', 'i'}, {"oy", 'o', 'i'}};
    static constexpr Glide kGerman[] = {{"ie", 'i', 'i'}, {"ei", 'a', 'i'}, {"ai", 'a', 'i'}, {"ey", 'a', 'i'},
                                        {"eu", 'o', 'i'}, {"1u", 'o', 'i'}, {"au", 'a', 'u'}};
    for (const Glide& g : german_ ? std::span<const Glide>(kGerman) : std::span<const Glide>(kEnglish))
      if (letters.substr(0, 2) == g.letters) return {g.from, g.to};
    const auto plain = [this](char c) { return c == 'y' ? (german_ ? '3' : 'i') : c; };
    return {plain(letters.front()), plain(letters.back())};
  }

  // Two equal halves, one per end of the glide; render's gradual formant movement joins them. The
  // final move of a phrase is heard from the second half on, because only that half takes
  // endPitch.
  void vowel(std::string_view letters, bool stressed, float pitch, float endPitch) {
    const auto [from, to] = nucleus(letters);
    const double half = prosody_.vowel * (stressed ? prosody_.stressed : prosody_.unstressed) / 2;
    const float level = stressed ? 1.0f : 0.8f;
    add({.seconds = half, .voice = level, .noise = 0.015f, .formants = vowelFormants(from), .semitones = pitch});
    add({.seconds = half, .voice = level, .noise = 0.015f, .formants = vowelFormants(to), .semitones = endPitch});
  }

  void consonants(std::string_view letters, float pitch) {
    for (std::size_t i = 0; i < letters.size();) {
      // Compares the letters as written, before any spelling is looked up, so the "ss" made from ß
      // also sounds once.
      if (i > 0 && letters[i] == letters[i - 1]) {  // a doubled letter sounds once
        ++i;
        continue;
      }
      std::string_view symbols = letters.substr(i, 1);
      std::size_t used = 1;
      for (const Spelling& s : kSpellings)
        if (letters.substr(i, s.letters.size()) == s.letters) {
          symbols = german_ ? s.german : s.english;
          used = s.letters.size();
          break;
        }
      for (char symbol : symbols)
        if (const Consonant* c = consonant(symbol)) sound(*c, pitch);
      i += used;
    }
  }

  // A plosive is a closure, a 12 ms burst and, if unvoiced, a breath: an English p lasts 0.035 +
  // 0.012 + 0.03 = 0.077 s at speed 1. A voiced one keeps a faint buzz through the closure.
  void sound(const Consonant& c, float pitch) {
    switch (c.manner) {
      case Manner::Plosive:
        add({.seconds = c.seconds, .voice = c.voiced ? 0.12f : 0.0f, .semitones = pitch});
        add({.seconds = 0.012,
             .voice = c.voiced ? 0.3f : 0.0f,
             .noise = c.noise * static_cast<float>(prosody_.burst),
             .noiseHz = c.noiseHz,
             .noiseQ = c.noiseQ,
             .semitones = pitch});
        if (!c.voiced)
          add({.seconds = prosody_.aspiration, .noise = 0.2f, .noiseHz = 1500, .noiseQ = 0.6f, .semitones = pitch});
        break;
      case Manner::Fricative:
        add({.seconds = c.seconds,
             .voice = c.voiced ? 0.3f : 0.0f,
             .noise = c.noise,
             .noiseHz = c.noiseHz,
             .noiseQ = c.noiseQ,
             .semitones = pitch});
        break;
      case Manner::Nasal:
      case Manner::Liquid:
        add({.seconds = c.seconds,
             .voice = c.manner == Manner::Nasal ? 0.5f : 0.75f,
             .formants = c.formants,
             .semitones = pitch});
        break;
    }
  }

  void silence(double seconds) {
    // Holds the last pitch, so that the melody does not drift towards 0 during a pause.
    add({.seconds = seconds, .semitones = segments_.empty() ? 0.0f : segments_.back().semitones});
  }

  void add(Segment segment) {
    // The one place where speed is applied; segments have to enter the plan through here to follow
    // it.
    segment.seconds /= speed_;
    segments_.push_back(segment);
  }

  const Prosody& prosody_;
  bool german_;
  double speed_;
  synth::Noise jitter_;
  std::vector<Segment> segments_;
};

}  // namespace

std::vector<float> render(const Line& line) {
  std::vector<Segment> plan = Planner(line).plan(lettersOf(line.text));
  // Also makes sure the plan is never empty, which plan.front() below relies on; a line without
  // letters becomes just this silence.
  plan.push_back({.seconds = kTail, .semitones = plan.empty() ? 0.0f : plan.back().semitones});

  const Prosody& prosody = kProsody[static_cast<int>(line.language)];
  const double baseHz = prosody.hz * line.pitch;
  // Smaller speakers have smaller throats, but far less than their pitch says.
  const float formantScale = static_cast<float>(std::pow(line.pitch, 0.25));
  constexpr float kBandwidth[3] = {100, 180, 260};
  constexpr float kGain[3] = {1.0f, 0.8f, 0.45f};
  constexpr std::size_t kBlock = 32;
  // Shares of the remaining distance covered per step, with time constants of 4, 20 and 50 ms. The
  // level moves on every sample, the other two once per kBlock samples, which their exponents
  // account for.
  const float levelGlide = static_cast<float>(1 - std::exp(-1 / (0.004 * kSampleRate)));
  const float formantGlide = static_cast<float>(1 - std::exp(-double(kBlock) / (0.02 * kSampleRate)));
  const float pitchGlide = static_cast<float>(1 - std::exp(-double(kBlock) / (0.05 * kSampleRate)));

  // Starts on the first formants in the plan, so that the line does not open with a slide from the
  // neutral values; those serve only when no segment has formants.
  Formants now{500, 1500, 2500};
  for (const Segment& s : plan)
    if (s.formants.f1 > 0) {
      now = s.formants;
      break;
    }
  Formants target = now;
  float voice = 0, hissLevel = 0;
  float semitones = plan.front().semitones;
  double phase = 0, vibrato = 0, step = 0;
  synth::Noise noise(seedOf(line));
  synth::Svf formant[3], hiss;
  std::size_t total = 0;
  // Rounds each segment separately, just as the loop below does. Rounding the sum of the seconds
  // instead could leave the buffer shorter than what is written.
  for (const Segment& s : plan) total += synth::samplesOf(s.seconds);
  std::vector<float> out(total);
  std::size_t n = 0;
  for (const Segment& s : plan) {
    if (s.formants.f1 > 0) target = s.formants;
    hiss.tune(s.noiseHz, s.noiseQ);
    const std::size_t end = n + synth::samplesOf(s.seconds);
    while (n < end) {
      // Blocks are counted from the start of the line, not of the segment, so a new segment's
      // formants and pitch may wait up to 31 samples. At n = 0 this always runs, which tunes the
      // filters and sets step before the first sample.
      if (n % kBlock == 0) {
        now.f1 += (target.f1 - now.f1) * formantGlide;
        now.f2 += (target.f2 - now.f2) * formantGlide;
        now.f3 += (target.f3 - now.f3) * formantGlide;
        semitones += (s.semitones - semitones) * pitchGlide;
        const float hz[3] = {now.f1, now.f2, now.f3};
        // The Q comes from the unscaled frequency, so the bandwidth widens along with the shifted
        // formant.
        for (int k = 0; k < 3; ++k) formant[k].tune(hz[k] * formantScale, hz[k] / kBandwidth[k]);
        step = baseHz * std::exp2((semitones + 0.12 * synth::sine(static_cast<float>(vibrato))) / 12) / kSampleRate;
        vibrato += 5.5 * kBlock / kSampleRate;
        vibrato -= std::floor(vibrato);
      }
      // Copies for the block, so that the filters' state stays in registers.
      synth::Svf f0 = formant[0], f1 = formant[1], f2 = formant[2], h = hiss;
      synth::Noise white = noise;
      // Stops at the block's edge or the segment's end, whichever is first: from n = 40 with end =
      // 100 it runs to 64, where the tuning is due again.
      for (const std::size_t blockEnd = std::min(end, (n / kBlock + 1) * kBlock); n < blockEnd; ++n) {
        voice += (s.voice - voice) * levelGlide;
        hissLevel += (s.noise - hissLevel) * levelGlide;
        const float buzz = synth::saw(static_cast<float>(phase), static_cast<float>(step)) * voice;
        phase += step;
        if (phase >= 1) phase -= 1;
        out[n] = kGain[0] * f0.process(buzz).band + kGain[1] * f1.process(buzz).band +
                 kGain[2] * f2.process(buzz).band + h.process(white.next()).band * hissLevel;
      }
      // Carries the filter and noise state on to the next block; without this each one would start
      // again from old state and the sound would break up.
      formant[0] = f0, formant[1] = f1, formant[2] = f2, hiss = h;
      noise = white;
    }
  }
  // The filters ring on a little; the very end is faded so that the line stops on silence.
  const std::size_t fade = std::min<std::size_t>(out.size(), synth::samplesOf(0.01));
  // Counts back from the end, so i = 0 silences the very last sample.
  for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return out;
}

}  // namespace rt::voice
