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

struct Create {
  std::uint64_t frame = 0;
  std::string type;
  double x = 0, y = 0;
};

struct Shot {
  std::uint64_t frame = 0;
  std::string file;
};

struct SimOptions {
  std::optional<std::string> room;  // name or index; room 0 when missing
  std::string roomFile;             // a Tiled file to start in instead of a room of the game
  std::string saves;                // slot folder
  std::uint64_t seed = 1;
  std::optional<std::uint64_t> frames;  // frames to run; missing: one, or as far as the script or route goes
  std::uint64_t every = 0;              // print every K frames (and the last); 0: only the last
  std::optional<int> slot;              // choose a slot as its key in the menu does
  std::optional<int> watchSlot;         // print this slot's file in every printed line
  std::vector<std::string> watch;       // types whose instances are printed
  std::vector<Create> creates;
  std::vector<FieldSet> sets;
  std::vector<Shot> shots;
  std::string inputFile;
  std::string pilotRoute;  // steer by this route instead of reading input
  std::string recordFile;  // where the pilot writes the input it sends
};

// Input by frame (frames counted from 1): lines "FRAME key down|up NAME", "FRAME tap down|up|move X Y",
// "FRAME quit" (the window is closed) and "FRAME end" (the run ends with that frame).
struct InputScript {
  std::map<std::uint64_t, std::vector<rt::InputEvent>> events;
  std::optional<std::uint64_t> end;
};

// Both return an empty string on success, else a message naming what is wrong.
std::string parseSimOptions(const std::vector<std::string>& args, SimOptions& out);
std::string parseInputScript(const std::string& text, InputScript& out);

// One event as a line of an input script reads it, without the line end: parseInputScript gives it back
// exactly, coordinates included.
std::string inputLine(std::uint64_t frame, const rt::InputEvent& event);

std::string simUsage();

}  // namespace app
