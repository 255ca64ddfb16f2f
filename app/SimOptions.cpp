/*
 * Turns the headless runner's arguments and its input script text into plain structs, and single
 * events back into script lines. Both parsers read front to back and stop at the first error; what
 * they stored before it stays in out, so out is complete only when the returned message is empty.
 * They check form alone: whether a room, type or field exists is left to the caller, though key
 * names are looked up here.
 */
#include "app/SimOptions.h"

#include <array>
#include <charconv>
#include <sstream>

#include "app/TextNumbers.h"

namespace app {
namespace {
// The shortest text that reads back as the same number.
std::string numberText(double v) {
  // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24 characters,
  // so 32 are enough. std::to_chars writes no terminating zero, hence the string is built from the
  // end pointer.
  std::array<char, 32> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return ec == std::errc() ? std::string(buf.data(), end) : "nan";
}

// "FRAME:rest" -> frame and rest
bool splitFrame(const std::string& s, std::uint64_t& frame, std::string& rest) {
  // Only the first colon splits, so 5:C:/a.png gives frame 5 and C:/a.png.
  const auto colon = s.find(':');
  if (colon == std::string::npos) return false;
  rest = s.substr(colon + 1);
  // Both outputs may already be changed when this is false.
  return wholeNumber(s.substr(0, colon), frame) && frame >= 1 && !rest.empty();
}
}  // namespace

std::string simUsage() {
  return "usage: zudoz-sim [--room NAME|INDEX | --room-file FILE.tmj] [--saves DIR] [--seed S] [--frames N]\n"
         "                 [--every K] [--slot 1|2|3] [--input FILE | --pilot ROUTE [--record FILE]]\n"
         "                 [--watch TYPE]... [--watch-slot 1|2|3] [--create FRAME:TYPE@X,Y]...\n"
         "                 [--set FRAME:TYPE.FIELD=VALUE]... [--shot FRAME:FILE.png]...\n";
}

std::string parseSimOptions(const std::vector<std::string>& args, SimOptions& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: --room --seed makes the room "--seed".
    // Advancing i keeps the loop from reading the value as an option.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--room") {
      if (!value(v) || v.empty()) return "--room needs a room name or index";
      out.room = v;
    } else if (a == "--room-file") {
      if (!value(v) || v.empty()) return "--room-file needs a room file";
      out.roomFile = v;
    } else if (a == "--saves") {
      if (!value(v) || v.empty()) return "--saves needs a folder";
      out.saves = v;
    } else if (a == "--seed") {
      if (!value(v) || !wholeNumber(v, out.seed)) return "--seed needs a whole number";
    } else if (a == "--frames") {
      std::uint64_t n = 0;
      if (!value(v) || !wholeNumber(v, n)) return "--frames needs a whole number";
      // The runner counts from frame 1 and stops when the count equals this number, which 0 would
      // never do.
      if (n < 1) return "--frames must be at least 1";
      out.frames = n;
    } else if (a == "--every") {
      if (!value(v) || !wholeNumber(v, out.every)) return "--every needs a whole number";
    } else if (a == "--slot" || a == "--watch-slot") {
      std::uint64_t s = 0;
      // The range is checked before the cast to int, and the runner indexes a three-key array with
      // slot - 1.
      if (!value(v) || !wholeNumber(v, s) || s < 1 || s > 3) return a + " needs 1, 2 or 3";
      (a == "--slot" ? out.slot : out.watchSlot) = static_cast<int>(s);
    } else if (a == "--input") {
      if (!value(v) || v.empty()) return "--input needs a file";
      out.inputFile = v;
    } else if (a == "--pilot") {
      if (!value(v) || v.empty()) return "--pilot needs a route file";
      out.pilotRoute = v;
    } else if (a == "--record") {
      if (!value(v) || v.empty()) return "--record needs a file";
      out.recordFile = v;
    } else if (a == "--watch") {
      if (!value(v) || v.empty()) return "--watch needs a type name";
      out.watch.push_back(v);
    } else if (a == "--set") {
      FieldSet fs;
      std::string rest;
      if (!value(v) || !splitFrame(v, fs.frame, rest)) return "--set needs FRAME:TYPE.FIELD=VALUE, not \"" + v + "\"";
      // For 10:Door.open=1 rest is Door.open=1, with dot 4 and eq 9, so the field is the 4
      // characters from position 5. The first dot must precede the first equals sign; a dot after
      // that sign belongs to the value, as in Door.speed=1.5. An empty type or field is refused,
      // an empty value is accepted.
      const auto dot = rest.find('.'), eq = rest.find('=');
      if (dot == std::string::npos || eq == std::string::npos || dot > eq || dot == 0 || eq == dot + 1)
        return "--set needs FRAME:TYPE.FIELD=VALUE, not \"" + v + "\"";
      fs.type = rest.substr(0, dot);
      fs.field = rest.substr(dot + 1, eq - dot - 1);
      fs.value = rest.substr(eq + 1);
      out.sets.push_back(fs);
    } else if (a == "--create") {
      Create c;
      std::string rest;
      const bool framed = value(v) && splitFrame(v, c.frame, rest);
      // The comma is sought from the @ on, so the length comma - at - 1 cannot wrap. The tests
      // below run left to right and reach substr only once both positions are known: Door@32,48.5
      // has at 4 and comma 7, giving x 32 and y 48.5.
      const auto at = rest.find('@'), comma = rest.find(',', at == std::string::npos ? 0 : at);
      if (!framed || at == std::string::npos || at == 0 || comma == std::string::npos ||
          !realNumber(rest.substr(at + 1, comma - at - 1), c.x) || !realNumber(rest.substr(comma + 1), c.y))
        return "--create needs FRAME:TYPE@X,Y, not \"" + v + "\"";
      c.type = rest.substr(0, at);
      out.creates.push_back(c);
    } else if (a == "--shot") {
      Shot s;
      if (!value(v) || !splitFrame(v, s.frame, s.file)) return "--shot needs FRAME:FILE.png, not \"" + v + "\"";
      out.shots.push_back(s);
    } else {
      return "unknown argument " + a;
    }
  }
  // Checked after the loop, so the order of the options does not matter.
  if (out.room && !out.roomFile.empty()) return "--room and --room-file both name the first room: give one";
  if (!out.pilotRoute.empty() && !out.inputFile.empty()) return "--input and --pilot both give the input: give one";
  if (!out.recordFile.empty() && out.pilotRoute.empty())
    return "--record writes what the pilot sends: it needs --pilot";
  return {};
}

std::string parseInputScript(const std::string& text, InputScript& out) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // std::getline leaves the \r of a Windows line end; without this a blank line there would
    // count as text and fail for want of a frame number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] == '#') continue;
    std::istringstream words(line);
    std::string frameText, what, action, extra;
    words >> frameText >> what >> action;
    const std::string where = "input line " + std::to_string(lineNo) + ": ";
    std::uint64_t frame = 0;
    if (!wholeNumber(frameText, frame) || frame < 1) return where + "a frame number from 1 comes first";
    rt::InputEvent e;
    if (what == "quit") {
      if (!action.empty()) return where + "unexpected \"" + action + "\"";
      out.events[frame].push_back({.kind = rt::InputEvent::Kind::Quit});
      continue;
    }
    if (what == "end") {
      if (!action.empty()) return where + "unexpected \"" + action + "\"";
      if (out.end) return where + "the script ends twice";
      out.end = frame;
      continue;
    }
    const bool moves = what == "tap" && action == "move";
    if (action != "down" && action != "up" && !moves)
      return where + "expected down, up (or a tap's move), not \"" + action + "\"";
    if (what == "key") {
      std::string name;
      words >> name;
      const auto key = rt::keyFromName(name);
      if (!key) return where + "unknown key \"" + name + "\"";
      e.kind = action == "down" ? rt::InputEvent::Kind::KeyDown : rt::InputEvent::Kind::KeyUp;
      e.key = *key;
    } else if (what == "tap") {
      std::string xs, ys;
      words >> xs >> ys;
      if (!realNumber(xs, e.x) || !realNumber(ys, e.y)) return where + "a tap needs X Y";
      e.kind = moves              ? rt::InputEvent::Kind::PointerMove
               : action == "down" ? rt::InputEvent::Kind::PointerDown
                                  : rt::InputEvent::Kind::PointerUp;
    } else {
      return where + "expected key, tap, quit or end, not \"" + what + "\"";
    }
    // Succeeds only when a word is left over, so a comment after an event is refused too.
    if (words >> extra) return where + "unexpected \"" + extra + "\"";
    // Frames may come in any order, since the map sorts them; events of one frame keep their line
    // order.
    out.events[frame].push_back(e);
  }
  return {};
}

std::string inputLine(std::uint64_t frame, const rt::InputEvent& e) {
  const std::string at = std::to_string(frame) + " ";
  const std::string point = numberText(e.x) + " " + numberText(e.y);
  switch (e.kind) {
    case rt::InputEvent::Kind::KeyDown:
      // This reads back only if rt::keyFromName accepts the name rt::keyName gives.
      return at + "key down " + std::string(rt::keyName(e.key));
    case rt::InputEvent::Kind::KeyUp:
      return at + "key up " + std::string(rt::keyName(e.key));
    case rt::InputEvent::Kind::PointerDown:
      return at + "tap down " + point;
    case rt::InputEvent::Kind::PointerUp:
      return at + "tap up " + point;
    case rt::InputEvent::Kind::PointerMove:
      return at + "tap move " + point;
    case rt::InputEvent::Kind::Quit:
      return at + "quit";
    case rt::InputEvent::Kind::FocusLost:
      break;
  }
  // The leading # makes parseInputScript skip this line, so a recording that holds it still
  // parses.
  return "# " + at + "the window lost the focus, which no script can say";
}

}  // namespace app
