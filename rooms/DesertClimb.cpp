#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/SaveG_Button.h"

namespace rooms {

// No checkpoint fire stands here, so the room makes the player itself, at the slot's re-entry point.
void desertClimb() {
  if (const SlotButton* live = shell::liveSlotCopy()) rt::create<Zudoz>(live->mySoulx, live->mySouly);
  rt::audio().stopAll();
}

}  // namespace rooms
