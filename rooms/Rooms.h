#pragma once
// The game's room table: every room by index and name with its layout and set-up script.
#include <string>

#include "runtime/core/Room.h"

namespace rooms {

const rt::RoomTable& table();

// Every problem of the room files (unknown types, fields, sprites, files no room uses), one per line.
std::string check();

}  // namespace rooms
