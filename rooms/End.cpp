#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SlotFile.h"

namespace rooms {

// The journey is over: continuing the slot starts the next one in r_Desert, as a new game does.
void end() {
  if (const GameMaster* master = rt::first<GameMaster>()) {
    shell::SlotFile file(master->activeSavegame);
    file.write("LOC", "mySoulx", 860);
    file.write("LOC", "mySouly", 820);
    file.write("LOC", "mySoulfirex", 860);
    file.write("LOC", "mySoulfirey", 820);
    file.write("LOC", "myRoom", shell::kDesertRoom);
    file.write("LOC", "mySoulfireRoom", shell::kDesertRoom);
  }
  rt::audio().stopAll();
}

}  // namespace rooms
