/*
 * Places Zudoz for the room scripts, taking his position from the live slot copy.
 */
#include "rooms/RoomScripts.h"

#include "player/Zudoz.h"
#include "runtime/core/World.h"
#include "shell/SaveG_Button.h"

namespace rooms {

void createZudoz() {
  if (const SlotButton* live = shell::liveSlotCopy()) rt::create<Zudoz>(live->mySoulx, live->mySouly);
}

}  // namespace rooms
