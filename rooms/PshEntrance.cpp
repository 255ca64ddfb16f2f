#include "rooms/RoomScripts.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

namespace rooms {

// The soup halls greet whoever comes in, with the voice of the halls; with sound off nobody hears it, though
// a placed object of the hall starts it whatever the setting: the stop of all sound cuts that one.
void pshEntrance() {
  createZudoz();
  rt::audio().stopAll();
  static const rt::Sound& voice = rt::Sounds::get("snd_Voice");
  shell::playSound(voice);
}

}  // namespace rooms
