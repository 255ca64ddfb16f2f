// Fuzzes the room loader: any text is a layout or an error naming the file, and a layout it gives is whole (every
// floor has width x height cells, each a sub-image or -1) and goes through the start-up check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/RoomFile.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "room_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::RoomLayout layout;
  const std::string error =
      rt::parseRoomFile(std::string(reinterpret_cast<const char*>(data), size), "rooms/r_Fuzz.tmj", layout);
  if (!error.empty()) {
    require(error.starts_with("rooms/r_Fuzz.tmj"), "an error that does not name the file");
    require(layout.floors.empty() && layout.instances.empty(), "an error that leaves a layout");
    return 0;
  }
  for (const rt::TileGrid& floor : layout.floors) {
    require(floor.columns >= 0 && floor.rows >= 0, "a floor of negative size");
    require(floor.frames.size() == static_cast<std::size_t>(floor.columns) * static_cast<std::size_t>(floor.rows),
            "a floor whose cells are not width x height");
    for (const int frame : floor.frames) require(frame >= -1, "a floor cell below -1");
  }
  rt::checkRoomLayout(layout);  // no type or sprite is registered here: it names every one
  return 0;
}
