#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"

namespace rooms {

// The deepest spot's Soulfire makes the player; the room only silences what came before it.
void basement() { rt::audio().stopAll(); }

}  // namespace rooms
