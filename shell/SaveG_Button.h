#pragma once
// The three slot buttons of the main menu, one family: SaveG_Button1, SaveG_Button2 and SaveG_Button3 are the
// rows of SlotButton's table. A tap on a button or the release of its key in the menu chooses the slot: the
// other two go, and the chosen one lives on through play as the live slot copy, re-reading its file at the
// start and the end of every frame.
#include <string>

#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"
#include "shell/SlotKeys.h"

// What one slot button differs in: its row of the family's table.
struct SlotButtonRow {
  int slot;  // also the frame shown while the slot is in use
  rt::Key key;
  const char* english;
  const char* german;
  rt::TypeGetter type;  // the member of this row
};

class SlotButton : public rt::Instance {
  RT_OBJECT(SlotButton, rt::Instance)
 public:
  double myPlaythrough = 1;
  double used = 0;
  double myDeaths = 0;
  double mySoulx = 0, mySouly = 0;
  std::string equipOne{shell::item::nothing}, equipTwo{shell::item::nothing};
  double sword = 0, bomerang = 0, zippo = 0, dogtoy = 0, fuel = 0;
  double keeperAlive = 0;
  double mySoulfireHearts = 0;
  double myRoom = 0;
  double mySoulfireRoom = 0;
  double playTimer = 0;
  std::string name;

  static void describe(rt::TypeBuilder<SlotButton>& t);

  int slot() const { return row_.slot; }
  // Its file cannot be read, or cannot be written: the menu shows so, offers no erasing, and it cannot be chosen.
  bool refused() const { return unreadable_ || unwritable_; }

  void onCreate() override;
  void onBeginFrame() override;
  void onKeyReleased(rt::Key key) override;
  void onTapReleased() override;
  void onEndFrame() override;
  void onDraw() override;

 protected:
  explicit SlotButton(const SlotButtonRow& row);

 private:
  void choose();

  const SlotButtonRow& row_;
  bool chosen_ = false;  // a key and a tap in one frame choose once
  // Its file is there but cannot be read, or cannot be written (refused): nothing is played that cannot be kept.
  bool unreadable_ = false;
  bool unwritable_ = false;
};

class SaveG_Button1 final : public SlotButton {
  RT_OBJECT(SaveG_Button1, SlotButton)
 public:
  SaveG_Button1();
};

class SaveG_Button2 final : public SlotButton {
  RT_OBJECT(SaveG_Button2, SlotButton)
 public:
  SaveG_Button2();
};

class SaveG_Button3 final : public SlotButton {
  RT_OBJECT(SaveG_Button3, SlotButton)
 public:
  SaveG_Button3();
};

namespace shell {

// The button of a slot (1 to 3), while one exists.
SlotButton* slotButton(double slot);
// The button of the active slot of GameMaster, while one exists.
SlotButton* liveSlotCopy();

// The colour of a slot's name by its death count: white fading to red up to 25, then darkening red up to 50,
// bright red beyond.
rt::Color deathTint(double deaths);

}  // namespace shell
