#include "player/bag/Bag.h"

#include "player/Zudoz.h"
#include "player/bag/BagPanels.h"
#include "runtime/core/World.h"

namespace player {

bool bagOpen() { return rt::count<Stats>() == 1; }

// The panels take their values themselves; opening needs Zudoz, whom they stand by.
void toggleBag() {
  const int panels = rt::count<Stats>();
  if (panels == 1) {
    rt::each<BagPanel>([](BagPanel& p) { p.destroy(); });
  } else if (panels == 0 && rt::count<Zudoz>() > 0) {
    rt::create<Stats>(0, 0)->pinToView();
    rt::create<Inventory>(0, 0)->pinToView();
    rt::create<Items>(0, 0)->pinToView();
  }
}

}  // namespace player
