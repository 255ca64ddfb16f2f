#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"

namespace rooms {

// Its Soulfire makes the player, at the slot's re-entry point; the room only silences what came before it.
void desert() { rt::audio().stopAll(); }

}  // namespace rooms
