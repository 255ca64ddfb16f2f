/*
 * On Zudoz's touch, works out the position to return to, writes it with his progress into the
 * active slot's file, then destroys the slot buttons and asks for the menu.
 */
#include "shell/FleePussyroad.h"

#include "player/Zudoz.h"
#include "player/checkpoint/Soulfire.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"

RT_REGISTER(FleePussyroad)

namespace {
constexpr double kBelowTheFire = 60;
}  // namespace

void FleePussyroad::onCreate() { sprite = rt::sprite("spr_FleePussyroad"); }

void FleePussyroad::touch(Zudoz& zudoz) {
  const GameMaster* master = rt::first<GameMaster>();
  const double slot = master ? master->activeSavegame : 0;
  // Without a controller the slot is 0. A slot that has no file name skips the saving, yet the
  // menu still follows.
  if (!shell::slotFileName(slot).empty()) {
    const SlotButton* live = shell::liveSlotCopy();
    // Without a checkpoint fire in the room the player comes back where he left.
    const Soulfire* fire = rt::first<Soulfire>();
    const double soulx = fire ? fire->x : zudoz.x;
    const double souly = fire ? fire->y + kBelowTheFire : zudoz.y;
    {
      // The file object's block ends before the slot buttons are destroyed: live points at one of
      // them, so everything read through it has to be read before that.
      shell::SlotFile file(slot);
      if (live) file.write(shell::key::mySoulfireHearts, live->mySoulfireHearts);
      file.write(shell::key::mySoullevel, zudoz.mySoullevel);
      file.write(shell::key::myHeartsToLevel, zudoz.myHeartsToLevel);
      file.write(shell::key::myRoom, rt::world().roomIndex());
      file.write(shell::key::mySoulx, soulx);
      file.write(shell::key::mySouly, souly);
      zudoz.reEnterIn(rt::world().roomIndex());
      if (live) {
        file.write(shell::key::equipOne, live->equipOne);
        file.write(shell::key::equipTwo, live->equipTwo);
        file.write(shell::key::sword, live->sword);
        file.write(shell::key::dogtoy, live->dogtoy);
      }
    }
    rt::each<SlotButton>([](SlotButton& b) { b.destroy(); });
  }
  shell::goToMenu();
}
