#include "shell/Teleporter.h"

#include <cmath>

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/Darkness.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"

RT_REGISTER(Teleporter)
RT_REGISTER(CaveStairsDown)

namespace {
constexpr double kStairsFront = 10000;  // stairs lower on the screen are drawn in front, as the scenery is
}  // namespace

void Teleporter::describe(rt::TypeBuilder<Teleporter>& t) {
  RT_FIELDS(t, destination, mySoulx, mySouly, active).collision(&Teleporter::touch);
}

void Teleporter::onCreate() {
  sprite = rt::sprite("spr_Teleporter");
  destination = 10;
  mySoulx = 0;
  mySouly = 0;
  active = 0;
}

// From the touch on, the file names the destination with its arrival point (his save sync writes the room he
// is told): a game ended during the fade goes on there, not at the arrival point in this room.
void Teleporter::touch(Zudoz& zudoz) {
  const GameMaster* master = rt::first<GameMaster>();
  const double slot = master ? master->activeSavegame : 0;
  if (!shell::slotFileName(slot).empty()) {
    shell::SlotFile file(slot);
    file.write(shell::key::mySoulx, mySoulx);
    file.write(shell::key::mySouly, mySouly);
    const double soulX = file.read(shell::key::mySoulx), soulY = file.read(shell::key::mySouly);
    rt::each<SlotButton>([&](SlotButton& live) {
      if (live.slot() != slot) return;
      live.mySoulx = soulX;
      live.mySouly = soulY;
    });
    if (leadsSomewhere()) zudoz.reEnterIn(destination);
  }
  active = 1;
}

bool Teleporter::leadsSomewhere() const {
  return std::isfinite(destination) && destination == std::floor(destination) && std::fabs(destination) < 1e9 &&
         rt::world().rooms().byIndex(static_cast<int>(destination));
}

void Teleporter::onEndFrame() {
  if (!rt::realEq(active, 1)) return;
  bool black = false;
  rt::each<LevelSwitchDarkness>([&](const LevelSwitchDarkness& fade) { black = black || fade.wasBlack(); });
  if (black) return;
  const rt::View& view = rt::world().view();
  rt::create<LevelSwitchDarkness>(view.x + rt::View::width / 2, view.y + rt::View::height / 2);
}

void Teleporter::leave() const {
  if (leadsSomewhere()) rt::world().gotoRoom(static_cast<int>(destination));
}

void CaveStairsDown::onCreate() {
  Teleporter::onCreate();
  sprite = rt::sprite("spr_CaveStairsDown");
  depthi = kStairsFront - y;
  depth = depthi;
}
