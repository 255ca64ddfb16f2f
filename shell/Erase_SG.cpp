#include "shell/Erase_SG.h"

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "shell/SlotRecords.h"

RT_REGISTER(Erase_SG)

Erase_SG::Erase_SG() { sprite = rt::sprite("spr_Erase_SG"); }

void Erase_SG::onFrame() {
  // Once a choice has removed its slot button, it stays until the room changes. A slot refused (its file
  // cannot be read or written) is not offered for erasing.
  const SlotButton* button = shell::slotButton(place);
  if (button && (rt::realEq(button->used, 0) || button->refused())) destroy();
}

void Erase_SG::onTapReleased() {
  shell::SlotFile file(place);
  shell::writeEraseRecord(file);
  rt::each<SlotButton>([this](SlotButton& b) {
    if (b.slot() == place) b.used = 0;
  });
}
