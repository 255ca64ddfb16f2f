#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SlotFile.h"
#include "shell/SlotRecords.h"

namespace rooms {

// The journey is over: continuing the slot starts the next one in r_Desert, as a new game does.
void end() {
  if (const GameMaster* master = rt::first<GameMaster>()) {
    shell::SlotFile file(master->activeSavegame);
    file.write(shell::key::mySoulx, shell::kJourneyStartX);
    file.write(shell::key::mySouly, shell::kJourneyStartY);
    file.write(shell::key::mySoulfirex, shell::kJourneyStartX);
    file.write(shell::key::mySoulfirey, shell::kJourneyStartY);
    file.write(shell::key::myRoom, shell::kDesertRoom);
    file.write(shell::key::mySoulfireRoom, shell::kDesertRoom);
  }
  rt::audio().stopAll();
}

}  // namespace rooms
