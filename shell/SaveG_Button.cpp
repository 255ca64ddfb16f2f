/*
 * Runs the slot buttons from table rows, each tying a slot number to a key, two names and a
 * concrete type. Creation loads the slot's file into the fields and the frame handlers reload part
 * of them, so a change written to the file elsewhere shows up here. A key and a tap both end in
 * choose(), which hands the slot to GameMaster and then either writes a new-game record and asks
 * for the intro, or goes on in the stored room. The functions at the end find a button by slot
 * number and tint its name.
 */
#include "shell/SaveG_Button.h"

#include <algorithm>
#include <cmath>

#include "assets/texts/SlotMenu.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SlotFile.h"
#include "shell/SlotRecords.h"

RT_REGISTER_FAMILY(SlotButton)
RT_REGISTER(SaveG_Button1)
RT_REGISTER(SaveG_Button2)
RT_REGISTER(SaveG_Button3)

namespace {

// The constructors below take their rows by position, so the order here must match them. The
// buttons keep a reference to their row, which holds because the table is static.
const SlotButtonRow kSlotButtons[] = {
    {1, rt::Key::Num1, "First Self", "Erstes Ich", &SaveG_Button1::typeInfo},
    {2, rt::Key::Num2, "Second Self", "Zweites Ich", &SaveG_Button2::typeInfo},
    {3, rt::Key::Num3, "Third Self", "Drittes Ich", &SaveG_Button3::typeInfo},
};

constexpr rt::Color kDeathCountColor = rt::Color::rgb(0xFF0000);
constexpr rt::Color kUnreadableColor = rt::Color::rgb(0x9098A8);

}  // namespace

SaveG_Button1::SaveG_Button1() : SlotButton(kSlotButtons[0]) {}
SaveG_Button2::SaveG_Button2() : SlotButton(kSlotButtons[1]) {}
SaveG_Button3::SaveG_Button3() : SlotButton(kSlotButtons[2]) {}

void SlotButton::describe(rt::TypeBuilder<SlotButton>& t) {
  RT_FIELDS(t, myPlaythrough, used, myDeaths, mySoulx, mySouly, equipOne, equipTwo, sword, bomerang, zippo, dogtoy,
            fuel, keeperAlive, mySoulfireHearts, myRoom, mySoulfireRoom, playTimer, name);
}

SlotButton::SlotButton(const SlotButtonRow& row) : row_(row) {
  // Persistent, so that the chosen button outlives the change from the menu into play.
  persistent = true;
  sprite = rt::sprite("spr_SaveG_Button");
}

void SlotButton::onCreate() {
  // The frame shows a state and is set by hand, so it must not advance by itself.
  frameSpeed = 0;
  frameIndex = 0;
  name = row_.english;
  shell::SlotFile file(row_.slot);
  // unreadable_ is settled here for the button's whole life, while unwritable_ is looked up again
  // at each end of frame.
  unreadable_ = file.unreadable();
  unwritable_ = file.unwritable();
  myPlaythrough = file.read(shell::key::playThrough);
  used = file.read(shell::key::used);
  myDeaths = file.read(shell::key::myDeaths);
  mySoulfireHearts = file.read(shell::key::mySoulfireHearts);
  mySoulx = file.read(shell::key::mySoulx);
  mySouly = file.read(shell::key::mySouly);
  keeperAlive = file.read(shell::key::keeperAlive);
  equipOne = file.read(shell::key::equipOne);
  equipTwo = file.read(shell::key::equipTwo);
}

void SlotButton::onBeginFrame() {
  // The frame follows what the previous frame left in `used`; an erase shows as frame 0 one frame later.
  if (rt::realEq(used, 1))
    frameIndex = row_.slot;
  else if (rt::realEq(used, 0))
    frameIndex = 0;
  shell::SlotFile file(row_.slot);
  used = file.read(shell::key::used);
  mySoulx = file.read(shell::key::mySoulx);
  mySouly = file.read(shell::key::mySouly);
}

void SlotButton::onKeyReleased(rt::Key key) {
  if (key == row_.key) choose();
}

void SlotButton::onTapReleased() { choose(); }

void SlotButton::choose() {
  // chosen_ is never set back, so a button chooses at most once in its life, though it still hears
  // its key during play.
  if (chosen_ || refused() || !shell::inMenu()) return;
  chosen_ = true;
  rt::each<SlotButton>([this](SlotButton& other) {
    if (other.slot() != slot()) other.destroy();
  });
  GameMaster* master = rt::first<GameMaster>();
  if (master) {
    master->activeSavegame = row_.slot;
    master->myPlaythrough = myPlaythrough;
  }
  double letterRead = 0;
  if (!rt::realEq(used, 1)) {
    {
      // The inner block closes the file before the room change is asked for.
      shell::SlotFile file(row_.slot);
      shell::writeNewGameRecord(file);
      // The new-game record does not name letterRead, so this gives what the file already held, or
      // 0 when it lacks the key.
      letterRead = file.read(shell::key::letterRead);
    }
    if (master) master->letterRead = letterRead;
    used = 1;
    rt::world().gotoRoom(shell::kIntroRoomName);
    return;
  }
  {
    shell::SlotFile file(row_.slot);
    letterRead = file.read(shell::key::letterRead);
    myRoom = file.read(shell::key::myRoom);
  }
  if (master) master->letterRead = letterRead;
  // A room that is no play room (missing, the menu, unknown, broken) would strand the player: the journey
  // goes on in the desert instead.
  rt::world().gotoRoom(shell::isPlayRoom(myRoom) ? static_cast<int>(myRoom) : shell::kDesertRoom);
}

void SlotButton::onEndFrame() {
  const GameMaster* master = rt::first<GameMaster>();
  // Only a language of 1 gives the German name; another value, or no GameMaster, gives the English
  // one.
  name = master && rt::realEq(master->language, 1) ? row_.german : row_.english;
  shell::SlotFile file(row_.slot);
  unwritable_ = file.unwritable();  // a settings switch may find it so in the menu
  myDeaths = file.read(shell::key::myDeaths);
  used = file.read(shell::key::used);
  mySoulx = file.read(shell::key::mySoulx);
  mySouly = file.read(shell::key::mySouly);
  equipOne = file.read(shell::key::equipOne);
  equipTwo = file.read(shell::key::equipTwo);
  sword = file.read(shell::key::sword);
  bomerang = file.read(shell::key::bomerang);
  zippo = file.read(shell::key::zippo);
  dogtoy = file.read(shell::key::dogtoy);
  fuel = file.read(shell::key::fuel);
  keeperAlive = file.read(shell::key::keeperAlive);
}

void SlotButton::onDraw() {
  if (!shell::inMenu()) return;
  drawSelf();
  rt::drawText(x + 50, y - 15, name,
               {.font = "f_StageName", .color = refused() ? kUnreadableColor : shell::deathTint(myDeaths)});
  // A refusal takes the place of the death count, and an unused slot that is not refused shows its
  // name alone.
  if (refused()) {
    const texts::Bilingual& why = unreadable_ ? texts::kSlotUnreadable : texts::kSlotUnwritable;
    rt::drawText(x + 52, y + 17, why.in(shell::language()), {.font = "font_Damamge", .color = kUnreadableColor});
  } else if (rt::realEq(used, 1)) {
    rt::drawText(x + 52, y + 17, rt::numberText(std::round(myDeaths)),
                 {.font = "font_Damamge", .color = kDeathCountColor});
  }
}

namespace shell {

SlotButton* slotButton(double slot) {
  // The double is compared with whole slot numbers, so 0 or 1.5 matches no row and gives null. The
  // lookup goes by the row's own type, which derives from SlotButton, so the cast holds.
  for (const SlotButtonRow& row : kSlotButtons)
    if (slot == row.slot) return static_cast<SlotButton*>(rt::world().first(row.type()));
  return nullptr;
}

SlotButton* liveSlotCopy() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? slotButton(master->activeSavegame) : nullptr;
}

rt::Color deathTint(double deaths) {
  // Clamps before the cast, because a double outside the range of uint8_t has no defined
  // conversion; a negative count therefore still gives white.
  auto whole = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0, 255.0)); };
  if (deaths <= 25) {
    // Green and blue fall by 10 a death: 0 deaths give 255, 10 give 155 and 25 give 5.
    const std::uint8_t fade = whole(255 - 10 * deaths);
    return {255, fade, fade};
  }
  // Red drops at once from 255 at 25 deaths to 190 at 26, then sinks to 130 at 50. From 51 on it
  // is back at 255.
  if (deaths <= 50) return {whole(255 - 2.5 * deaths), 0, 0};
  return {255, 0, 0};
}

}  // namespace shell
