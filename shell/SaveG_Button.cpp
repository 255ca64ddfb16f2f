#include "shell/SaveG_Button.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/texts/SlotMenu.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SlotFile.h"
#include "shell/SlotRecords.h"

RT_REGISTER(SaveG_Button1)
RT_REGISTER(SaveG_Button2)
RT_REGISTER(SaveG_Button3)

namespace {

const SlotConstants kSlotButtons[] = {
    {1, rt::Key::Num1, "First Self", "Erstes Ich", &SaveG_Button1::typeInfo},
    {2, rt::Key::Num2, "Second Self", "Zweites Ich", &SaveG_Button2::typeInfo},
    {3, rt::Key::Num3, "Third Self", "Drittes Ich", &SaveG_Button3::typeInfo},
};

constexpr rt::Color kDeathCountColor = rt::Color::rgb(0xFF0000);
constexpr rt::Color kUnreadableColor = rt::Color::rgb(0x9098A8);

void destroyEvery(const rt::TypeInfo& type) {
  const std::vector<rt::Instance*> list = rt::world().listOf(type);
  for (rt::Instance* i : list) i->destroy();
}

}  // namespace

SaveG_Button1::SaveG_Button1() : SlotButton(kSlotButtons[0]) {}
SaveG_Button2::SaveG_Button2() : SlotButton(kSlotButtons[1]) {}
SaveG_Button3::SaveG_Button3() : SlotButton(kSlotButtons[2]) {}

void SlotButton::onCreate() {
  sprite = rt::sprite("spr_SaveG_Button");
  frameSpeed = 0;
  frameIndex = 0;
  name = k_.english;
  shell::SlotFile file(k_.slot);
  unreadable_ = file.unreadable();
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
    frameIndex = k_.slot;
  else if (rt::realEq(used, 0))
    frameIndex = 0;
  shell::SlotFile file(k_.slot);
  used = file.read("STATS", "used", 0);
  mySoulx = file.read("LOC", "mySoulx", 0);
  mySouly = file.read("LOC", "mySouly", 0);
}

void SlotButton::onKeyReleased(rt::Key key) {
  if (key == k_.key) choose();
}

void SlotButton::onTapReleased() { choose(); }

void SlotButton::choose() {
  if (chosen_ || unreadable_ || !shell::inMenu()) return;
  chosen_ = true;
  for (const SlotConstants& other : kSlotButtons)
    if (&other != &k_) destroyEvery(other.type());
  GameMaster* master = rt::first<GameMaster>();
  if (master) {
    master->activeSavegame = k_.slot;
    master->myPlaythrough = myPlaythrough;
  }
  double letterRead = 0;
  if (!rt::realEq(used, 1)) {
    {
      shell::SlotFile file(k_.slot);
      shell::writeNewGameRecord(file);
      letterRead = file.read("LOC", "LETTERREAD", 0);
    }
    if (master) master->letterRead = letterRead;
    used = 1;
    rt::world().gotoRoom(shell::kIntroRoomName);
    return;
  }
  {
    shell::SlotFile file(k_.slot);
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
  name = master && rt::realEq(master->language, 1) ? k_.german : k_.english;
  shell::SlotFile file(k_.slot);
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
  if (!shell::inMenu()) return;
  drawSelf();
  rt::drawText(x + 50, y - 15, name,
               {.font = "f_StageName", .color = unreadable_ ? kUnreadableColor : shell::deathTint(myDeaths)});
  if (unreadable_) {
    const GameMaster* master = rt::first<GameMaster>();
    rt::drawText(x + 52, y + 17, texts::kSlotUnreadable.in(master ? master->language : 0),
                 {.font = "font_Damamge", .color = kUnreadableColor});
  } else if (rt::realEq(used, 1)) {
    rt::drawText(x + 52, y + 17, rt::numberText(std::round(myDeaths)),
                 {.font = "font_Damamge", .color = kDeathCountColor});
  }
}

namespace shell {

SlotButton* slotButton(double slot) {
  for (const SlotConstants& k : kSlotButtons)
    if (slot == k.slot) return static_cast<SlotButton*>(rt::world().first(k.type()));
  return nullptr;
}

void eachSlotButton(double slot, const std::function<void(SlotButton&)>& fn) {
  for (const SlotConstants& k : kSlotButtons) {
    if (slot != k.slot) continue;
    const std::vector<rt::Instance*> list = rt::world().listOf(k.type());
    for (rt::Instance* i : list)
      if (i->alive()) fn(static_cast<SlotButton&>(*i));
  }
}

SlotButton* liveSlotCopy() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? slotButton(master->activeSavegame) : nullptr;
}

void destroySlotButtons() {
  for (const SlotConstants& k : kSlotButtons) destroyEvery(k.type());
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
