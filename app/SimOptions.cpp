#include "app/SimOptions.h"

#include <charconv>
#include <sstream>

namespace app {
namespace {
bool parseCount(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseCoord(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "FRAME:rest" -> frame and rest
bool splitFrame(const std::string& s, std::uint64_t& frame, std::string& rest) {
  const auto colon = s.find(':');
  if (colon == std::string::npos) return false;
  rest = s.substr(colon + 1);
  return parseCount(s.substr(0, colon), frame) && frame >= 1 && !rest.empty();
}
}  // namespace

std::string simUsage() {
  return "usage: zudoz-sim [--room NAME|INDEX] [--saves DIR] [--seed S] [--frames N] [--every K]\n"
         "                 [--slot 1|2|3] [--input FILE] [--watch TYPE]... [--set FRAME:TYPE.FIELD=VALUE]...\n"
         "                 [--shot FRAME:FILE.png]...\n";
}

std::string parseSimOptions(const std::vector<std::string>& args, SimOptions& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--room") {
      if (!value(v) || v.empty()) return "--room needs a room name or index";
      out.room = v;
    } else if (a == "--saves") {
      if (!value(v) || v.empty()) return "--saves needs a folder";
      out.saves = v;
    } else if (a == "--seed") {
      if (!value(v) || !parseCount(v, out.seed)) return "--seed needs a whole number";
    } else if (a == "--frames") {
      if (!value(v) || !parseCount(v, out.frames)) return "--frames needs a whole number";
    } else if (a == "--every") {
      if (!value(v) || !parseCount(v, out.every)) return "--every needs a whole number";
    } else if (a == "--slot") {
      std::uint64_t s = 0;
      if (!value(v) || !parseCount(v, s) || s < 1 || s > 3) return "--slot needs 1, 2 or 3";
      out.slot = static_cast<int>(s);
    } else if (a == "--input") {
      if (!value(v) || v.empty()) return "--input needs a file";
      out.inputFile = v;
    } else if (a == "--watch") {
      if (!value(v) || v.empty()) return "--watch needs a type name";
      out.watch.push_back(v);
    } else if (a == "--set") {
      FieldSet fs;
      std::string rest;
      if (!value(v) || !splitFrame(v, fs.frame, rest)) return "--set needs FRAME:TYPE.FIELD=VALUE, not \"" + v + "\"";
      const auto dot = rest.find('.'), eq = rest.find('=');
      if (dot == std::string::npos || eq == std::string::npos || dot > eq || dot == 0 || eq == dot + 1)
        return "--set needs FRAME:TYPE.FIELD=VALUE, not \"" + v + "\"";
      fs.type = rest.substr(0, dot);
      fs.field = rest.substr(dot + 1, eq - dot - 1);
      fs.value = rest.substr(eq + 1);
      out.sets.push_back(fs);
    } else if (a == "--shot") {
      Shot s;
      if (!value(v) || !splitFrame(v, s.frame, s.file)) return "--shot needs FRAME:FILE.png, not \"" + v + "\"";
      out.shots.push_back(s);
    } else {
      return "unknown argument " + a;
    }
  }
  if (out.frames < 1) return "--frames must be at least 1";
  return {};
}

std::string parseInputScript(const std::string& text, InputScript& out) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] == '#') continue;
    std::istringstream words(line);
    std::string frameText, what, action, extra;
    words >> frameText >> what >> action;
    const std::string where = "input line " + std::to_string(lineNo) + ": ";
    std::uint64_t frame = 0;
    if (!parseCount(frameText, frame) || frame < 1) return where + "a frame number from 1 comes first";
    rt::InputEvent e;
    if (what == "quit") {
      if (!action.empty()) return where + "unexpected \"" + action + "\"";
      out[frame].push_back({.kind = rt::InputEvent::Kind::Quit});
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
      if (!parseCoord(xs, e.x) || !parseCoord(ys, e.y)) return where + "a tap needs X Y";
      e.kind = moves              ? rt::InputEvent::Kind::PointerMove
               : action == "down" ? rt::InputEvent::Kind::PointerDown
                                  : rt::InputEvent::Kind::PointerUp;
    } else {
      return where + "expected key, tap or quit, not \"" + what + "\"";
    }
    if (words >> extra) return where + "unexpected \"" + extra + "\"";
    out[frame].push_back(e);
  }
  return {};
}

}  // namespace app
