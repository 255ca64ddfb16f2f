#pragma once
// The headless runner's command line and input script, parsed apart from running so tests can check them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/input/Input.h"

namespace app {

struct FieldSet {
  std::uint64_t frame = 0;
  std::string type, field, value;
};

struct Shot {
  std::uint64_t frame = 0;
  std::string file;
};

struct SimOptions {
  std::optional<std::string> room;  // name or index; room 0 when missing
  std::string saves;                // slot folder
  std::uint64_t seed = 1;
  std::uint64_t frames = 1;
  std::uint64_t every = 0;         // print every K frames (and the last); 0: only the last
  std::optional<int> slot;         // choose a slot as its key in the menu does
  std::vector<std::string> watch;  // types whose instances are printed
  std::vector<FieldSet> sets;
  std::vector<Shot> shots;
  std::string inputFile;
};

// Input events by frame (frames counted from 1): lines "FRAME key down|up NAME", "FRAME tap down|up|move X Y" and
// "FRAME quit" (the window is closed).
using InputScript = std::map<std::uint64_t, std::vector<rt::InputEvent>>;

// Both return an empty string on success, else a message naming what is wrong.
std::string parseSimOptions(const std::vector<std::string>& args, SimOptions& out);
std::string parseInputScript(const std::string& text, InputScript& out);

std::string simUsage();

}  // namespace app
