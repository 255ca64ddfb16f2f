#include "shell/SaveG_Button.h"

#include <algorithm>
#include <cmath>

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

const SlotButtonRow kSlotButtons[] = {
    {1, rt::Key::Num1, "First Self", "Erstes Ich", &SaveG_Button1::typeInfo},
    {2, rt::Key::Num2, "Second Self", "Zweites Ich", &SaveG_Button2::typeInfo},
    {3, rt::Key::Num3, "Third Self", "Drittes Ich", &SaveG_Button3::typeInfo},
};

constexpr rt::Color kDeathCountColor = rt::Color::rgb(0xFF0000);

}  // namespace

SaveG_Button1::SaveG_Button1() : SlotButton(kSlotButtons[0]) {}
SaveG_Button2::SaveG_Button2() : SlotButton(kSlotButtons[1]) {}
SaveG_Button3::SaveG_Button3() : SlotButton(kSlotButtons[2]) {}

void SlotButton::describe(rt::TypeBuilder<SlotButton>& t) {
  RT_FIELDS(t, myPlaythrough, used, myDeaths, mySoulx, mySouly, equipOne, equipTwo, sword, bomerang, zippo, dogtoy,
            fuel, keeperAlive, mySoulfireHearts, myRoom, mySoulfireRoom, playTimer, name);
}

void SlotButton::onCreate() {
  sprite = rt::sprite("spr_SaveG_Button");
  frameSpeed = 0;
  frameIndex = 0;
  name = row_.english;
  shell::SlotFile file(row_.slot);
  myPlaythrough = file.read("STATS", "playThrough", 1);
  used = file.read("STATS", "used", 0);
  myDeaths = file.read("STATS", "myDeaths", 0);
  mySoulfireHearts = file.read("STATS", "mySoulfireHearts", 0);
  mySoulx = file.read("LOC", "mySoulx", 0);
  mySouly = file.read("LOC", "mySouly", 0);
  keeperAlive = file.read("LOC", "KEEPERALIVE", 0);
  equipOne = file.readText("STATS", "equipOne", "nothing");
  equipTwo = file.readText("STATS", "equipTwo", "nothing");
}

void SlotButton::onBeginFrame() {
  // The frame follows what the previous frame left in `used`; an erase shows as frame 0 one frame later.
  if (rt::realEq(used, 1))
    frameIndex = row_.slot;
  else if (rt::realEq(used, 0))
    frameIndex = 0;
  shell::SlotFile file(row_.slot);
  used = file.read("STATS", "used", 0);
  mySoulx = file.read("LOC", "mySoulx", 0);
  mySouly = file.read("LOC", "mySouly", 0);
}

void SlotButton::onKeyReleased(rt::Key key) {
  if (key == row_.key) choose();
}

void SlotButton::onTapReleased() { choose(); }

void SlotButton::choose() {
  if (chosen_ || !shell::inMenu()) return;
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
      shell::SlotFile file(row_.slot);
      shell::writeNewGameRecord(file);
      letterRead = file.read("LOC", "LETTERREAD", 0);
    }
    if (master) master->letterRead = letterRead;
    used = 1;
    rt::world().gotoRoom(shell::kIntroRoomName);
    return;
  }
  {
    shell::SlotFile file(row_.slot);
    letterRead = file.read("LOC", "LETTERREAD", 0);
    myRoom = file.read("LOC", "myRoom", 0);
  }
  if (master) master->letterRead = letterRead;
  // A room that is no play room (missing, the menu, unknown, broken) would strand the player: the journey
  // goes on in the desert instead.
  rt::world().gotoRoom(shell::isPlayRoom(myRoom) ? static_cast<int>(myRoom) : shell::kDesertRoom);
}

void SlotButton::onEndFrame() {
  const GameMaster* master = rt::first<GameMaster>();
  name = master && rt::realEq(master->language, 1) ? row_.german : row_.english;
  shell::SlotFile file(row_.slot);
  myDeaths = file.read("STATS", "myDeaths", 0);
  used = file.read("STATS", "used", 0);
  mySoulx = file.read("LOC", "mySoulx", 0);
  mySouly = file.read("LOC", "mySouly", 0);
  equipOne = file.readText("STATS", "equipOne", "nothing");
  equipTwo = file.readText("STATS", "equipTwo", "nothing");
  sword = file.read("STATS", "sword", 0);
  bomerang = file.read("STATS", "bomerang", 0);
  zippo = file.read("STATS", "zippo", 0);
  dogtoy = file.read("STATS", "dogtoy", 0);
  fuel = file.read("STATS", "fuel", 0);
  keeperAlive = file.read("LOC", "KEEPERALIVE", 0);
}

void SlotButton::onDraw() {
  // Later drawers that set no text state of their own write in what the slot buttons leave, in every room.
  rt::setFont("font3");
  rt::setHAlign(rt::HAlign::Left);
  if (!shell::inMenu()) return;
  drawSelf();
  rt::setFont("f_StageName");
  rt::setColor(shell::deathTint(myDeaths));
  rt::drawText(x + 50, y - 15, name);
  if (rt::realEq(used, 1)) {
    rt::setFont("font_Damamge");
    rt::setColor(kDeathCountColor);
    rt::drawText(x + 52, y + 17, rt::numberText(std::round(myDeaths)));
  }
}

namespace shell {

SlotButton* slotButton(double slot) {
  for (const SlotButtonRow& row : kSlotButtons)
    if (slot == row.slot) return static_cast<SlotButton*>(rt::world().first(row.type()));
  return nullptr;
}

SlotButton* liveSlotCopy() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? slotButton(master->activeSavegame) : nullptr;
}

rt::Color deathTint(double deaths) {
  auto whole = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0, 255.0)); };
  if (deaths <= 25) {
    const std::uint8_t fade = whole(255 - 10 * deaths);
    return {255, fade, fade};
  }
  if (deaths <= 50) return {whole(255 - 2.5 * deaths), 0, 0};
  return {255, 0, 0};
}

}  // namespace shell
