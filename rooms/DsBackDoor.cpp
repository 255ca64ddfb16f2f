#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"

namespace rooms {

// The back door has no checkpoint fire: the silence first, then the player where the exit sent him.
void dsBackDoor() {
  rt::audio().stopAll();
  createZudoz();
}

}  // namespace rooms
