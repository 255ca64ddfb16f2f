/*
 * Turns route text into a list of steps, one line at a time, and stops at the first line it can't
 * accept. A table gives each step word its kind, the arguments it takes and whether it may carry a
 * limit; parseRoute looks the word up, takes off a trailing limit and hands the remaining words to
 * readArguments. Errors travel as strings, empty meaning success, and parseRoute puts the line
 * number in front. Type and field names are checked here too, against the runtime's type registry.
 */
#include "app/Route.h"

#include <sstream>

#include "app/TextNumbers.h"
#include "runtime/core/Type.h"

namespace app {
namespace {

using Kind = RouteStep::Kind;

// What follows a step's name: the words each kind takes, and whether it may end in "within N".
enum class Takes { Count, Key, KeyAndCount, Point, Type, TypeAndFacing, Room, Condition };
// One row of the step table; `limited` governs only the "within N" ending, not the counts that
// wait and hold take as arguments.
struct Form {
  const char* word;
  Kind kind;
  Takes takes;
  bool limited;
};
constexpr Form kForms[] = {
    {"wait", Kind::Wait, Takes::Count, false},        {"press", Kind::Press, Takes::Key, false},
    {"hold", Kind::Hold, Takes::KeyAndCount, false},  {"tap", Kind::Tap, Takes::Point, false},
    {"tap-on", Kind::TapOn, Takes::Type, false},      {"walk", Kind::Walk, Takes::Point, true},
    {"walk-to", Kind::WalkTo, Takes::Type, true},     {"strike", Kind::Strike, Takes::Type, true},
    {"push", Kind::Push, Takes::TypeAndFacing, true}, {"fight", Kind::Fight, Takes::Type, true},
    {"exit", Kind::Exit, Takes::Room, true},          {"until-room", Kind::UntilRoom, Takes::Room, true},
    {"until", Kind::Until, Takes::Condition, true},
};

// Zero is refused, so a count given in a route is at least one frame.
bool frameCount(const std::string& s, std::uint64_t& out) { return wholeNumber(s, out) && out >= 1; }

// The facings by name, in Zudoz's numbering (1 right, 2 up, 3 left, 4 down).
constexpr const char* kFacings[] = {"right", "up", "left", "down"};

// Reads the words of `form` into the step; an empty string or what is wrong.
std::string readArguments(const Form& form, std::vector<std::string>& words, RouteStep& step) {
  auto type = [&](const std::string& name) -> std::string {
    step.type = rt::Types::find(name);
    return step.type ? "" : "unknown type " + name;
  };
  auto key = [&](const std::string& name) -> std::string {
    const auto k = rt::keyFromName(name);
    if (!k) return "unknown key " + name;
    step.key = *k;
    return {};
  };
  // The count must match exactly, which is why the step's name and any "within N" have to be gone
  // from `words` by now.
  const size_t wanted =
      form.takes == Takes::Point || form.takes == Takes::KeyAndCount || form.takes == Takes::TypeAndFacing ? 2 : 1;
  if (words.size() != wanted) return std::string(form.word) + " takes " + std::to_string(wanted) + " word(s)";
  switch (form.takes) {
    case Takes::Count:
      return frameCount(words[0], step.frames) ? "" : "a count of frames from 1, not " + words[0];
    case Takes::Key:
      return key(words[0]);
    case Takes::KeyAndCount:
      if (!frameCount(words[1], step.frames)) return "a count of frames from 1, not " + words[1];
      return key(words[0]);
    case Takes::Point:
      return realNumber(words[0], step.x) && realNumber(words[1], step.y) ? "" : "X Y must be numbers";
    case Takes::Type:
      return type(words[0]);
    case Takes::TypeAndFacing:
      // Facings count from 1 while the array counts from 0, so "up" at index 1 gives 2, and a
      // facing still at 0 means no name matched.
      for (int f = 1; f <= 4; ++f)
        if (words[1] == kFacings[f - 1]) step.facing = f;
      if (!step.facing) return "a facing (right, up, left or down), not " + words[1];
      return type(words[0]);
    case Takes::Room:
      step.name = words[0];
      return {};
    case Takes::Condition: {
      // Splits at the first dot and the first equals sign: "Door.open=1" has them at 4 and 9,
      // giving type "Door", field "open" and value "1". The test against dot + 2 demands at least
      // one character of field name; the value may be empty.
      const auto dot = words[0].find('.'), eq = words[0].find('=');
      if (dot == std::string::npos || eq == std::string::npos || dot == 0 || eq < dot + 2)
        return "until needs TYPE.FIELD=VALUE";
      if (std::string err = type(words[0].substr(0, dot)); !err.empty()) return err;
      step.name = words[0].substr(dot + 1, eq - dot - 1);
      step.value = words[0].substr(eq + 1);
      const rt::FieldInfo* field = step.type->findField(step.name);
      if (!field) return "type " + step.type->name() + " has no field " + step.name;
      // Only a Real field fills `number`; for other kinds the value stays as text.
      if (field->kind == rt::FieldInfo::Kind::Real && !realNumber(step.value, step.number))
        return step.name + " is a number, not " + step.value;
      return {};
    }
  }
  return {};
}

}  // namespace

std::string parseRoute(const std::string& text, std::vector<RouteStep>& out) {
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // Cut before splitting, so a line holding only a comment yields no words and is skipped, yet
    // still counts in the line numbers.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream split(line);
    std::vector<std::string> words;
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) continue;
    const std::string where = "route line " + std::to_string(lineNo) + ": ";
    const Form* form = nullptr;
    for (const Form& f : kForms)
      if (words[0] == f.word) form = &f;
    if (!form) return where + "unknown step " + words[0];
    RouteStep step;
    step.kind = form->kind;
    step.line = lineNo;
    // Set before the arguments are read, so that "within N" or a step's own count can overwrite
    // it.
    step.frames = form->kind == Kind::Fight ? kFightLimit : kDefaultLimit;
    for (size_t i = 0; i < words.size(); ++i) step.text += (i ? " " : "") + words[i];
    words.erase(words.begin());
    // For "walk 10 20 within 300" the words here are 10, 20, within, 300: the limit becomes 300
    // and two words remain for readArguments.
    if (words.size() >= 2 && words[words.size() - 2] == "within") {
      if (!form->limited) return where + form->word + " takes no limit";
      if (!frameCount(words.back(), step.frames)) return where + "within needs a count of frames from 1";
      words.resize(words.size() - 2);
    }
    if (std::string err = readArguments(*form, words, step); !err.empty()) return where + err;
    // Steps are appended as they are read, so after an error `out` still holds those from the
    // lines before it.
    out.push_back(std::move(step));
  }
  return {};
}

}  // namespace app
