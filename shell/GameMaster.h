#pragma once
// The game controller: which slot is played, the playthrough, the settings, the return bell's cool-down, and
// the two ways out. Escape or Back in play writes the quit save and returns to the menu three frames later
// (the frame of the release counts as the first); in the menu they store the settings and end the game.
// Closing the window saves as those keys would where they would be heard (the quit save in play, the
// settings in the menu); the game then ends whatever was written.
#include "runtime/core/Instance.h"

class Zudoz;

class GameMaster : public rt::Instance {
  RT_OBJECT(GameMaster, rt::Instance)
 public:
  double activeSavegame = 0;
  double myPlaythrough = 0;
  double language = 0;
  double sound = 1;
  double vibration = 0;
  double letterRead = 0;
  double bellTimer = 0;
  double timerActive = 0;
  double timer = 0;

  static void describe(rt::TypeBuilder<GameMaster>& t);

  GameMaster() { persistent = true; }
  void onCreate() override;
  void onKeyReleased(rt::Key key) override;
  void onQuitRequest() override;
  void onEndFrame() override;

  // From the accepted release until the menu starts, including the rest of the frame in which the
  // controller asks for the menu and ends itself.

 private:
  // Play may be left: no return under way, exactly one Zudoz, alive and no danger near him.
  bool mayLeavePlay() const;
  void writeQuitSave(Zudoz& zudoz) const;
  void storeSettings() const;
  void tellIfUnsaved();

  bool toldUnsaved_ = false;  // the player was told that his slot cannot be saved
};

namespace shell {

// Whether the sound setting is on: every sound of play asks this first (shell/PlaySound.h). Without a controller
// it is off.
bool soundOn();
// The language setting as texts::Bilingual takes it: 1 German, anything else English. Without a controller, 0.
double language();

}  // namespace shell
