#pragma once
// The three slot buttons of the main menu, one family: SaveG_Button1, SaveG_Button2 and SaveG_Button3 differ
// only in their constants. A tap on a button or the release of its key in the menu chooses the slot: the
// other two go, and the chosen one lives on through play as the live slot copy, re-reading its file at the
// start and the end of every frame.
#include <functional>
#include <string>

#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

struct SlotConstants {
  int slot;  // also the frame shown while the slot is in use
  rt::Key key;
  const char* english;
  const char* german;
  rt::TypeGetter type;
};

class SlotButton : public rt::Instance {
 public:
  double myPlaythrough = 1;
  double used = 0;
  double myDeaths = 0;
  double mySoulx = 0, mySouly = 0;
  std::string equipOne = "nothing", equipTwo = "nothing";
  double sword = 0, bomerang = 0, zippo = 0, dogtoy = 0, fuel = 0;
  double keeperAlive = 0;
  double mySoulfireHearts = 0;
  double myRoom = 0;
  double mySoulfireRoom = 0;
  double playTimer = 0;
  std::string name;

  const SlotConstants& constants() const { return k_; }

  void onCreate() override;
  void onBeginFrame() override;
  void onKeyReleased(rt::Key key) override;
  void onTapReleased() override;
  void onEndFrame() override;
  void onDraw() override;

 protected:
  explicit SlotButton(const SlotConstants& k) : k_(k) { persistent = true; }

  template <class Self>
  static void describeFields(rt::TypeBuilder<Self>& t) {
    t.field("myPlaythrough", &Self::myPlaythrough)
        .field("used", &Self::used)
        .field("myDeaths", &Self::myDeaths)
        .field("mySoulx", &Self::mySoulx)
        .field("mySouly", &Self::mySouly)
        .field("equipOne", &Self::equipOne)
        .field("equipTwo", &Self::equipTwo)
        .field("sword", &Self::sword)
        .field("bomerang", &Self::bomerang)
        .field("zippo", &Self::zippo)
        .field("dogtoy", &Self::dogtoy)
        .field("fuel", &Self::fuel)
        .field("keeperAlive", &Self::keeperAlive)
        .field("mySoulfireHearts", &Self::mySoulfireHearts)
        .field("myRoom", &Self::myRoom)
        .field("mySoulfireRoom", &Self::mySoulfireRoom)
        .field("playTimer", &Self::playTimer)
        .field("name", &Self::name);
  }

 private:
  void choose();

  const SlotConstants& k_;
  bool chosen_ = false;  // a key and a tap in one frame choose once
  // Its file is there but cannot be read: the menu shows so, and the slot cannot be chosen.
  bool unreadable_ = false;
};

class SaveG_Button1 final : public SlotButton {
  RT_OBJECT(SaveG_Button1, rt::Instance)
 public:
  SaveG_Button1();
  static void describe(rt::TypeBuilder<SaveG_Button1>& t) { describeFields(t); }
};

class SaveG_Button2 final : public SlotButton {
  RT_OBJECT(SaveG_Button2, rt::Instance)
 public:
  SaveG_Button2();
  static void describe(rt::TypeBuilder<SaveG_Button2>& t) { describeFields(t); }
};

class SaveG_Button3 final : public SlotButton {
  RT_OBJECT(SaveG_Button3, rt::Instance)
 public:
  SaveG_Button3();
  static void describe(rt::TypeBuilder<SaveG_Button3>& t) { describeFields(t); }
};

namespace shell {

// The button of a slot (1 to 3), while one exists.
SlotButton* slotButton(double slot);
// Every button of a slot, as a write through its type name reaches them.
void eachSlotButton(double slot, const std::function<void(SlotButton&)>& fn);
// The button of the active slot of GameMaster, while one exists.
SlotButton* liveSlotCopy();
void destroySlotButtons();

// The colour of a slot's name by its death count: white fading to red up to 25, then darkening red up to 50,
// bright red beyond.
rt::Color deathTint(double deaths);

}  // namespace shell
