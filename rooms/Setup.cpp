#include "rooms/Setup.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "assets/texts/PlacedTexts.h"
#include "player/pickups/Hearts.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "world/hazards/DangerZone.h"
#include "world/speech/PlacedTexts.h"

namespace rooms {
namespace {

constexpr double kTutorialDeaths = 3;  // a tutorial marker goes once the player has died more often
// The built-ins a step may draw; the others (position, motion, depth) are the layout's and the type's.
constexpr const char* kDrawnBuiltins[] = {"xScale", "yScale", "frameIndex"};
// The largest whole numbers a double holds exactly.
constexpr double kLargestWhole = 9007199254740992.0;

// The instance a step works on, as far as the steps have brought it.
struct Placing {
  rt::Instance* inst;               // none once removed
  std::vector<rt::Handle> markers;  // the DangerZones its creation (or its change) made
  Standing at;

  bool firstPlaythrough() const { return rt::realEq(at.playthrough, 1); }
};

// What a step names and counts, read by its rule's form.
struct Args {
  std::vector<double> numbers;
  const rt::TypeInfo* type = nullptr;
  const rt::FieldInfo* field = nullptr;
  const rt::Sound* sound = nullptr;
  const Ladder* ladder = nullptr;
  const texts::Speech* text = nullptr;
};

std::vector<rt::Handle> markersAmong(const std::vector<rt::Instance*>& made) {
  std::vector<rt::Handle> markers;
  for (const rt::Instance* i : made)
    if (i->alive() && i->is<DangerZone>()) markers.push_back(i->handle());
  return markers;
}

void dropMarkers(Placing& p) {
  for (rt::Handle h : p.markers)
    if (rt::Instance* marker = rt::world().get(h)) marker->destroy();
  p.markers.clear();
}

void remove(Placing& p) {
  p.inst->destroy();
  dropMarkers(p);
  p.inst = nullptr;
}

void removeIf(Placing& p, bool removed) {
  if (removed) remove(p);
}

// As rt::changeType with handlers: the old type's onDestroy, then the new type's onCreate on the same
// instance. The two halves run apart so that the markers the new type leaves are told from whatever the old
// one left as it went (an enemy's drops, each with its own marker).
void change(Placing& p, const rt::TypeInfo& type) {
  dropMarkers(p);
  rt::World& world = rt::world();
  p.inst->onDestroy();
  if (!p.inst->alive()) {  // its destroy handler destroyed it
    p.inst = nullptr;
    return;
  }
  const std::size_t before = world.instances().size();
  p.inst = world.changeType(*p.inst, type, false);
  p.inst->onCreate();
  const std::vector<rt::Instance*>& all = world.instances();
  p.markers = markersAmong({all.begin() + static_cast<std::ptrdiff_t>(before), all.end()});
  if (!p.inst->alive()) p.inst = nullptr;
}

void climb(Placing& p, const Ladder& ladder) {
  if (!p.firstPlaythrough()) return;
  const double d = p.at.deaths;
  if (d < ladder.heart1From)
    remove(p);
  else if (d < ladder.asPlacedFrom)
    change(p, Heart_1::typeInfo());
  else if (d >= ladder.heart5From)
    change(p, Heart_5::typeInfo());
}

// One rule of the vocabulary: its form as a designer writes it (lower-case words as they stand; N, K, A and
// B numbers, TYPE, FIELD, SOUND and LADDER names) and what it does.
struct Rule {
  const char* form;
  void (*apply)(Placing& p, const Args& a);
  bool wholeNumbers = false;
};

// The vocabulary. Where two forms begin alike, the longer comes first.
const Rule kRules[] = {
    {"gate N", [](Placing& p, const Args& a) { removeIf(p, p.at.playthrough < a.numbers[0]); }},
    {"first playthrough", [](Placing& p, const Args&) { removeIf(p, p.at.playthrough > 1); }},
    {"tutorial", [](Placing& p, const Args&) { removeIf(p, p.at.playthrough > 1 || p.at.deaths > kTutorialDeaths); }},
    {"remove above K",
     [](Placing& p, const Args& a) { removeIf(p, p.firstPlaythrough() && p.at.deaths > a.numbers[0]); }},
    {"hint from K",
     [](Placing& p, const Args& a) { removeIf(p, !(p.firstPlaythrough() && p.at.deaths >= a.numbers[0])); }},
    {"become TYPE above K",
     [](Placing& p, const Args& a) {
       if (p.firstPlaythrough() && p.at.deaths > a.numbers[0]) change(p, *a.type);
     }},
    {"ladder LADDER", [](Placing& p, const Args& a) { climb(p, *a.ladder); }},
    {"random whole FIELD A B",
     [](Placing& p, const Args& a) {
       const auto drawn =
           rt::world().random().whole(static_cast<std::int64_t>(a.numbers[0]), static_cast<std::int64_t>(a.numbers[1]));
       a.field->setReal(*p.inst, static_cast<double>(drawn));
     },
     true},
    {"random FIELD A B",
     [](Placing& p, const Args& a) {
       a.field->setReal(*p.inst, rt::world().random().realRange(a.numbers[0], a.numbers[1]));
     }},
    {"sound SOUND", [](Placing&, const Args& a) { rt::audio().play(*a.sound, false); }},
    {"text TEXT", [](Placing& p, const Args& a) { speech::giveText(*p.inst, *a.text); }},
};

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool isPlaceholder(const std::string& word) {
  return !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
}

bool readNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, out);
  return error == std::errc() && stop == end && std::isfinite(out);
}

// A number field of `type` that a step may draw; nullptr when there is none of the name.
const rt::FieldInfo* drawnField(const rt::TypeInfo& type, const std::string& name, std::string& problem) {
  const rt::FieldInfo* f = type.findField(name);
  if (!f) {
    problem = type.name() + " has no field " + name;
    return nullptr;
  }
  if (f->kind != rt::FieldInfo::Kind::Real) {
    problem = "the field " + name + " of " + type.name() + " is not a number";
    return nullptr;
  }
  if (rt::Instance::typeInfo().findField(name)) {
    bool drawn = false;
    for (const char* b : kDrawnBuiltins) drawn = drawn || name == b;
    if (!drawn) {
      problem = "a step draws no " + name + " (of the built-ins only xScale, yScale and frameIndex)";
      return nullptr;
    }
  }
  return f;
}

// Reads what the step's words give for the form's placeholders; an empty string, or what is wrong.
std::string readArgs(const Rule& rule, const std::vector<std::string>& form, const std::vector<std::string>& typed,
                     const rt::TypeInfo* placedType, Args& args) {
  for (std::size_t i = 0; i < form.size(); ++i) {
    const std::string &slot = form[i], &word = typed[i];
    if (!isPlaceholder(slot)) continue;
    if (slot == "TYPE") {
      args.type = rt::Types::find(word);
      if (!args.type) return "unknown type " + word;
      if (args.type->isFamily()) return word + " is a family's base: name one of its members";
    } else if (slot == "FIELD") {
      std::string problem;
      // A placed type the game does not know is the layout check's to report.
      if (placedType && !(args.field = drawnField(*placedType, word, problem))) return problem;
    } else if (slot == "SOUND") {
      args.sound = rt::Sounds::find(word);
      if (!args.sound) return "unknown sound " + word;
    } else if (slot == "TEXT") {
      args.text = texts::placedText(word);
      if (!args.text) return "unknown text " + word;
      if (std::string problem = placedType ? speech::textProblem(*placedType, *args.text) : ""; !problem.empty())
        return problem;
    } else if (slot == "LADDER") {
      for (const Ladder& l : kLadders)
        if (word == l.name) args.ladder = &l;
      if (!args.ladder) return "unknown heart ladder " + word + " (H1, H2 or H3)";
    } else {
      double v = 0;
      if (!readNumber(word, v)) return "\"" + word + "\" is not a number";
      if (rule.wholeNumbers && (v != std::floor(v) || std::fabs(v) > kLargestWhole))
        return "\"" + word + "\" is not a whole number";
      args.numbers.push_back(v);
    }
  }
  return {};
}

// The rule a step is written by, with its arguments; nullptr, with what is wrong, when it is none.
const Rule* parse(const std::string& step, const rt::TypeInfo* placedType, Args& args, std::string& problem) {
  const std::vector<std::string> typed = wordsOf(step);
  std::string forms;  // the forms of the rules of the step's first word
  for (const Rule& rule : kRules) {
    const std::vector<std::string> form = wordsOf(rule.form);
    if (typed.empty() || form[0] != typed[0]) continue;
    forms += (forms.empty() ? "\"" : " or \"") + std::string(rule.form) + "\"";
    bool shaped = form.size() == typed.size();
    for (std::size_t i = 0; shaped && i < form.size(); ++i) shaped = isPlaceholder(form[i]) || form[i] == typed[i];
    if (!shaped) continue;
    problem = readArgs(rule, form, typed, placedType, args);
    return problem.empty() ? &rule : nullptr;
  }
  problem = forms.empty() ? "unknown rule \"" + (typed.empty() ? step : typed[0]) + "\""
                          : "not written as its rule is: " + forms;
  return nullptr;
}

}  // namespace

Standing standing() {
  const GameMaster* master = rt::first<GameMaster>();
  const SlotButton* live = shell::liveSlotCopy();
  const double p = master ? master->myPlaythrough : 1, d = live ? live->myDeaths : 0;
  return {std::isfinite(p) ? p : 1, std::isfinite(d) ? d : 0};
}

void applySetup(rt::Instance& inst, const rt::PlacedInstance& placed, std::vector<rt::Instance*> madeWithIt) {
  Placing p{&inst, markersAmong(madeWithIt), standing()};
  for (const std::string& step : placed.setup) {
    if (!p.inst || !p.inst->alive()) return;  // removed: the steps that follow change nothing
    Args args;
    std::string problem;
    // A step the start-up check would refuse does nothing (a room of a test that skipped the check).
    if (const Rule* rule = parse(step, &p.inst->type(), args, problem)) rule->apply(p, args);
  }
}

std::string checkSetup(const rt::PlacedInstance& placed) {
  const rt::TypeInfo* type = rt::Types::find(placed.type);
  std::string problems;
  for (const std::string& step : placed.setup) {
    Args args;
    std::string problem;
    if (!parse(step, type, args, problem))
      problems += placed.label + ": set-up step \"" + step + "\": " + problem + "\n";
  }
  return problems;
}

}  // namespace rooms
