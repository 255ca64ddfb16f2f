/*
 * Answers room questions from the runtime's world.
 */
#include "shell/RoomChange.h"

#include <cmath>

#include "runtime/core/World.h"
#include "runtime/store/Store.h"

namespace shell {

bool inMenu() { return rt::world().roomIndex() == kMenuRoom; }

void goToMenu() {
  rt::world().gotoRoom(kMenuRoom);
  rt::store().waitAtFrameEnd();
}

bool isPlayRoom(double index) {
  // These tests come before the cast, since converting a NaN or an oversized double to int is
  // undefined; 2.5 fails the floor comparison.
  if (!std::isfinite(index) || index != std::floor(index) || std::fabs(index) > 1e9) return false;
  const rt::RoomDef* room = rt::world().rooms().byIndex(static_cast<int>(index));
  return room && room->index != kMenuRoom && room->name != kIntroRoomName;
}

}  // namespace shell
