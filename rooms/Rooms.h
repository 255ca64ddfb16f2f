#pragma once
// The game's room table: every room by index and name with its layout and set-up script.
#include "runtime/core/Room.h"

namespace rooms {

const rt::RoomTable& table();

}  // namespace rooms
