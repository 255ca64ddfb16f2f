// Fuzzes the room loader: any text is a layout or an error naming the file, and a layout it gives is whole (every
// floor has width x height cells, each a sub-image or -1; every reference names an instance placed before or
// itself; every tile is a sub-image of its tileset) and goes through the start-up check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Instance.h"
#include "runtime/core/RoomFile.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "room_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

// What the fuzzer's rooms may name besides what the check must call unknown: a type with a field of every kind
// that shows the sprite "s" (a block with its origin at its centre), and the sprite "t" (tall, its origin near
// its foot), both registered before the first input.
class FuzzThing : public rt::Instance {
  RT_OBJECT(FuzzThing, rt::Instance)
 public:
  double power = 0;
  std::string label;
  rt::Target myAim;
  FuzzThing() { sprite = rt::Sprites::find("s"); }
  static void describe(rt::TypeBuilder<FuzzThing>& t) { RT_FIELDS(t, power, label, myAim); }
};
RT_REGISTER(FuzzThing)

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rt::Sprites::add(rt::wholeSprite("s", 32, 32, 16, 16, 4, [](rt::Image&, int) {}));
  rt::Sprites::add(rt::wholeSprite("t", 20, 50, 3.5, 47, 2, [](rt::Image&, int) {}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::RoomLayout layout;
  const std::string error =
      rt::parseRoomFile(std::string(reinterpret_cast<const char*>(data), size), "rooms/r_Fuzz.tmj", layout);
  if (!error.empty()) {
    require(error.starts_with("rooms/r_Fuzz.tmj"), "an error that does not name the file");
    require(layout.floors.empty() && layout.instances.empty() && layout.tilesets.empty(),
            "an error that leaves a layout");
    return 0;
  }
  for (const rt::TileGrid& floor : layout.floors) {
    require(floor.columns >= 0 && floor.rows >= 0, "a floor of negative size");
    require(floor.frames.size() == static_cast<std::size_t>(floor.columns) * static_cast<std::size_t>(floor.rows),
            "a floor whose cells are not width x height");
    for (const int frame : floor.frames) require(frame >= -1, "a floor cell below -1");
  }
  for (std::size_t i = 0; i < layout.instances.size(); ++i) {
    const rt::PlacedInstance& p = layout.instances[i];
    require(!p.type.empty() && !p.label.empty(), "an instance without a type or a label");
    require(p.tileFrame >= 0, "a tile before its tileset's first");
    for (const auto& [field, index] : p.references)
      require(index >= -1 && index <= static_cast<int>(i), "a reference to an instance placed after it");
  }
  rt::checkRoomLayout(layout);  // it names every type, sprite and tileset but these
  return 0;
}
