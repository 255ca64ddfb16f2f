#include "rooms/RoomScripts.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SettingSwitch.h"
#include "shell/VibraSwitch.h"

namespace rooms {

// A return from play finds no controller and makes a new one, whose fanfare is then heard from silence.
void mainMenu() {
  rt::audio().stopAll();
  if (!rt::first<GameMaster>()) rt::create<GameMaster>(0, 0);
  rt::create<LanguageSwitch>(730, 100);
  rt::create<SoundSwitch>(730, 200);
  rt::create<VibraSwitch>(730, 300);
}

}  // namespace rooms
