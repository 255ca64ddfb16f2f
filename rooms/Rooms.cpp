#include "rooms/Rooms.h"

namespace rooms {

const rt::RoomTable& table() {
  static const rt::RoomTable t = [] {
    rt::RoomTable rooms;
    rooms.add(rt::RoomDef{0, "r_MainMenu", {}, {}});
    return rooms;
  }();
  return t;
}

}  // namespace rooms
