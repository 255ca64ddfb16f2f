#include "shell/RoomChange.h"

#include <cmath>

#include "runtime/core/World.h"

namespace shell {

bool inMenu() { return rt::world().roomIndex() == kMenuRoom; }

bool isPlayRoom(double index) {
  if (!std::isfinite(index) || index != std::floor(index) || std::fabs(index) > 1e9) return false;
  const rt::RoomDef* room = rt::world().rooms().byIndex(static_cast<int>(index));
  return room && room->index != kMenuRoom && room->name != kIntroRoomName;
}

}  // namespace shell
