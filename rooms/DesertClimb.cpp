#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"

namespace rooms {

// No checkpoint fire stands here, so the room makes the player itself.
void desertClimb() {
  createZudoz();
  rt::audio().stopAll();
}

}  // namespace rooms
