#include "shell/GameMaster.h"

#include "player/Zudoz.h"
#include "player/touch/Stopper_Parent.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/CantSave.h"
#include "shell/PlaySound.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"

RT_REGISTER(GameMaster)

namespace {
constexpr double kQuitFrames = 3;
}  // namespace

void GameMaster::describe(rt::TypeBuilder<GameMaster>& t) {
  RT_FIELDS(t, activeSavegame, myPlaythrough, language, sound, vibration, letterRead, bellTimer, timerActive, timer);
}

void GameMaster::onCreate() {
  {
    shell::SlotFile settings(1);
    language = settings.read(shell::key::language);
    sound = settings.read(shell::key::sound);
    vibration = settings.read(shell::key::vibration);
  }
  // The menu stops all sound before it makes a controller, so every new one is heard.
  shell::playSound(rt::Sounds::get("snd_introFanfare"));
}

void GameMaster::onEndFrame() {
  tellIfUnsaved();
  if (bellTimer > 0) bellTimer -= 0.5;
  if (rt::realEq(timerActive, 1)) timer += 1;
  if (timer >= kQuitFrames) {
    rt::audio().stopAll();
    shell::goToMenu();
    destroy();
  }
}

// The store finds a write failed at the end of a frame; the first time the active slot's file could not be
// written, the player is told, once (the menu then shows the slot refused).
void GameMaster::tellIfUnsaved() {
  if (toldUnsaved_ || shell::inMenu()) return;
  const shell::SlotFile file(activeSavegame);
  if (!file.unwritable()) return;
  toldUnsaved_ = true;
  rt::create<CantSave>(0, 0);
}

// A return already under way stands as it is: its quit save is the one kept. A dead player's file already
// holds his death; a quit save would put his hearts of that moment and the death count before it back.
bool GameMaster::mayLeavePlay() const {
  const Zudoz* zudoz = rt::first<Zudoz>();
  return !rt::realEq(timerActive, 1) && rt::count<Zudoz>() == 1 && zudoz->canRest();
}

void GameMaster::onKeyReleased(rt::Key key) {
  if (key != rt::Key::Escape && key != rt::Key::Backspace) return;
  if (mayLeavePlay()) {
    // WAITS FOR GateKeeper: every GateKeeper is destroyed here too.
    rt::each<Stopper_Parent>([](Stopper_Parent& s) { s.destroy(); });
    if (!shell::inMenu()) {
      writeQuitSave(*rt::first<Zudoz>());
      rt::each<SlotButton>([](SlotButton& b) { b.destroy(); });
    }
    timerActive = 1;
    // Whoever asks for another room until the menu starts, the quit's change wins.
    rt::world().reserveRoomChange(shell::kMenuRoomName);
  }
  if (shell::inMenu()) {
    storeSettings();
    rt::world().endGame();
  }
}

// Near danger or while he is dead nothing is written: his own saves keep what they keep.
void GameMaster::onQuitRequest() {
  if (shell::inMenu())
    storeSettings();
  else if (mayLeavePlay())
    writeQuitSave(*rt::first<Zudoz>());
}

void GameMaster::storeSettings() const {
  shell::SlotFile settings(1);
  settings.write(shell::key::language, language);
  settings.write(shell::key::sound, sound);
  settings.write(shell::key::vibration, vibration);
}

void GameMaster::writeQuitSave(Zudoz& zudoz) const {
  const SlotButton* live = shell::liveSlotCopy();
  shell::SlotFile file(activeSavegame);
  file.write(shell::key::myDeaths, zudoz.myDeaths);
  if (live) file.write(shell::key::mySoulfireHearts, live->mySoulfireHearts);
  file.write(shell::key::mySoullevel, zudoz.mySoullevel);
  file.write(shell::key::myHeartsToLevel, zudoz.myHeartsToLevel);
  file.write(shell::key::myStoredHearts, zudoz.storedHearts);
  file.write(shell::key::myRoom, rt::world().roomIndex());
  file.write(shell::key::mySoulx, zudoz.x);
  file.write(shell::key::mySouly, zudoz.y);
  zudoz.reEnterIn(rt::world().roomIndex());
  file.write(shell::key::equipOne, zudoz.equipOne);
  file.write(shell::key::equipTwo, zudoz.equipTwo);
  if (!live) return;
  file.write(shell::key::sword, live->sword);
  file.write(shell::key::bomerang, live->bomerang);
  file.write(shell::key::zippo, live->zippo);
  file.write(shell::key::dogtoy, live->dogtoy);
  file.write(shell::key::fuel, live->fuel);
}

namespace shell {

bool soundOn() {
  const GameMaster* master = rt::first<GameMaster>();
  return master && rt::realEq(master->sound, 1);
}

double language() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->language : 0;
}

}  // namespace shell
