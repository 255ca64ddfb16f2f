#include "player/checkpoint/ReturnBell_Button.h"

#include "assets/texts/Checkpoint.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SlotFile.h"

RT_REGISTER(ReturnBell_Button)

namespace {

constexpr double kRest = 500;  // GameMaster takes half of it a frame
constexpr double kRestingOpacity = 0.4;
constexpr double kSwung = 320;
constexpr double kLabelAbove = 38;
constexpr int kSlotTile = 2;  // sub-image of spr_StatsSymbol

}  // namespace

ReturnBell_Button::ReturnBell_Button() { sprite = rt::sprite("spr_ReturnBell_Button"); }

// The warp leaves him where he stands: the checkpoint's room places him from the re-entry point written here,
// so nothing of this room acts on him at the checkpoint's coordinates. The file names that room with the
// point from this frame on (his save sync writes the room he is told). A return to the menu under way has
// written its quit save and drops the room change; a ring then would put the re-entry point of another room
// into that save.
void ReturnBell_Button::onTapReleased() {
  GameMaster* master = rt::first<GameMaster>();
  Zudoz* zudoz = rt::first<Zudoz>();
  if (!master || master->bellTimer > 0 || rt::realEq(master->timerActive, 1) || !zudoz || !rt::realEq(zudoz->dead, 0))
    return;
  const int room =
      shell::isPlayRoom(zudoz->mySoulfireRoom) ? static_cast<int>(zudoz->mySoulfireRoom) : shell::kDesertRoom;
  rt::world().gotoRoom(room);
  zudoz->curHearts -= zudoz->curHearts / 3;
  master->bellTimer = kRest;
  if (shell::slotFileName(master->activeSavegame).empty()) return;
  zudoz->reEnterIn(room);
  shell::SlotFile file(master->activeSavegame);
  file.write(shell::key::myRoom, room);
  file.write(shell::key::mySoulx, zudoz->mySoulfirex);
  file.write(shell::key::mySouly, zudoz->mySoulfirey);
  file.write(shell::key::curHearts, zudoz->curHearts);
}

// Its own sprite is only where it is tapped: it draws the bag's slot and the bell swung on it.
void ReturnBell_Button::onDraw() {
  const GameMaster* master = rt::first<GameMaster>();
  opacity = master && master->bellTimer > 0 ? kRestingOpacity : 1;
  static const rt::Sprite* const tile = rt::sprite("spr_StatsSymbol");
  static const rt::Sprite* const bell = rt::sprite("spr_ReturnBell");
  rt::drawSprite(tile, kSlotTile, x, y);
  rt::drawSprite(bell, 0, x, y, {.angle = kSwung, .opacity = opacity});
  rt::drawText(x, y - kLabelAbove, texts::kBell.in(shell::language()),
               {.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite});
}
