#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"

namespace rooms {

// The desert's southern part has no checkpoint fire: the room makes the player where the exit sent him.
void desert2() {
  createZudoz();
  rt::audio().stopAll();
}

}  // namespace rooms
