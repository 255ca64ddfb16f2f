// The main menu's slot buttons and erase buttons over the real game: what they show, the new-game and
// continue roads, erasing, and the live slot copy.
#include <gtest/gtest.h>

#include <optional>

#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/core/Mask.h"
#include "runtime/core/NumberText.h"
#include "shell/Erase_SG.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "tests/shell/GameFixture.h"

namespace {

using testing_support::GameFixture;
using testing_support::iniEntries;

// Starts the real game on prepared slot files, sends keys and taps to the main menu, and then
// looks at the drawn texts, the live buttons, the controller and the files. The slot table feeds
// the loops and the parameterised tests, so the same rules are checked for each slot. Files are
// written before the start when a test is about what the menu shows or chooses. The last fixture
// builds its own small room table instead, to try saved room numbers the game's own table could
// not tell apart.
struct Slot {
  int slot;
  rt::Key key;
  const char* file;
  const char* english;
  const char* german;
  double x, y;  // where the menu places its button
  friend void PrintTo(const Slot& c, std::ostream* os) { *os << "slot " << c.slot; }
};
const Slot kSlots[] = {
    {1, rt::Key::Num1, "savegame1.ini", "First Self", "Erstes Ich", 110, 200},
    {2, rt::Key::Num2, "savegame2.ini", "Second Self", "Zweites Ich", 110, 300},
    {3, rt::Key::Num3, "savegame3.ini", "Third Self", "Drittes Ich", 110, 400},
};

class SlotMenu : public GameFixture {
 protected:
  // Finds a text by its exact wording among the drawn ones and returns a copy, which stays valid
  // when later frames draw anew. The result is empty when nothing drew that text.
  std::optional<rt::TextDraw> textOf(const std::string& text) const {
    for (const rt::TextDraw& t : texts())
      if (t.text == text) return t;
    return std::nullopt;
  }
  // Recognises a death count by its font alone, whatever its number; each comparison adds 0 or 1.
  int deathCountDraws() const {
    int n = 0;
    for (const rt::TextDraw& t : texts()) n += t.font == "font_Damamge";
    return n;
  }
  // Counts the live erase buttons of one slot. Dead ones are left out, so a button destroyed in
  // the current frame already counts as gone.
  int erasers(double place) const {
    int n = 0;
    // The list is asked for by the type info of Erase_SG, which is what the static_cast below
    // rests on.
    for (const rt::Instance* i : world_->listOf(Erase_SG::typeInfo()))
      n += i->alive() && static_cast<const Erase_SG*>(i)->place == place;
    return n;
  }
};

TEST_F(SlotMenu, WithoutFilesThreeEmptySlotsShowInEnglish) {
  start();
  steps(2);
  for (const Slot& s : kSlots) {
    SCOPED_TRACE(s.english);
    const SlotButton* button = shell::slotButton(s.slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x, s.x);
    EXPECT_EQ(button->y, s.y);
    EXPECT_EQ(button->frameIndex, 0);
    const auto name = textOf(s.english);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->colorTop, rt::kWhite);
    EXPECT_EQ(name->font, "f_StageName");
    // The name is placed relative to its button: for slot 1 at 110 + 50 = 160 and 200 - 15 = 185.
    EXPECT_EQ(name->x, s.x + 50);
    EXPECT_EQ(name->y, s.y - 15);
    EXPECT_EQ(erasers(s.slot), 0);
  }
  EXPECT_EQ(deathCountDraws(), 0);
  const GameMaster* master = rt::first<GameMaster>();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->language, 0);
  EXPECT_EQ(master->sound, 1);
  EXPECT_EQ(master->vibration, 0);
  EXPECT_EQ(master->activeSavegame, 0);
  EXPECT_TRUE(playing("snd_introFanfare"));
  // Comes after the steps, so files created by the start or by the first frames would both be
  // noticed.
  for (const Slot& s : kSlots) EXPECT_FALSE(fileExists(s.file)) << "the menu alone writes nothing";
}

struct TintCase {
  double deaths;
  // The expected colour of the name, with red in the highest byte: 0xFF9B9B is red 255, green 155,
  // blue 155.
  std::uint32_t rgb;
  friend void PrintTo(const TintCase& c, std::ostream* os) {
    *os << "deaths " << c.deaths << ", tint " << std::hex << c.rgb << std::dec;
  }
};
class DeathTint : public SlotMenu, public ::testing::WithParamInterface<TintCase> {};

// A used slot shows its count even at 0 deaths, where the name is still white. The count itself
// keeps one fixed red, whatever the tint of the name.
TEST_P(DeathTint, ColoursTheNameAndShowsTheCountBelowIt) {
  const TintCase c = GetParam();
  writeFile("savegame1.ini", "[STATS]\nused=1\nmyDeaths=" + rt::numberText(c.deaths) + "\n");
  start();
  steps(2);
  const auto name = textOf("First Self");
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->colorTop, rt::Color::rgb(c.rgb));
  // The same number formatting wrote the file, so the text searched for matches the stored number
  // digit for digit.
  const auto count = textOf(rt::numberText(c.deaths));
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(count->font, "font_Damamge");
  EXPECT_EQ(count->colorTop, rt::Color::rgb(0xFF0000));
  EXPECT_EQ(count->x, 110 + 52);
  EXPECT_EQ(count->y, 200 + 17);
  EXPECT_EQ(deathCountDraws(), 1) << "only the slot in use shows a count";
  EXPECT_EQ(shell::slotButton(1)->frameIndex, 1);
  EXPECT_EQ(erasers(1), 1);
}

// The cases sit on both sides of each change of rule. Up to 25 they fit green and blue falling by
// 10 per death: 255 - 10 * 10 = 155 (0x9B), and 5 at 25. From 26 to 50 only red is left, falling
// by 2.5 per death: 190 (0xBE) at 26 and 190 - 24 * 2.5 = 130 (0x82) at 50. At 51 it is full red.
INSTANTIATE_TEST_SUITE_P(Deaths, DeathTint,
                         ::testing::Values(TintCase{0, 0xFFFFFF}, TintCase{10, 0xFF9B9B}, TintCase{25, 0xFF0505},
                                           TintCase{26, 0xBE0000}, TintCase{50, 0x820000}, TintCase{51, 0xFF0000}));

// Both halves must go up. Cutting off the fraction would give 187 and 252, and rounding halves to
// even would give 188 but 252, so it takes the second case to rule that out. At -3 the fall of 10
// per death would lead to 285, past the range of a component, so plain white is expected.
TEST(DeathTintRule, RoundsHalfwayComponentsToTheNearestWhole) {
  EXPECT_EQ(shell::deathTint(27), (rt::Color{188, 0, 0}));        // 187.5
  EXPECT_EQ(shell::deathTint(0.25), (rt::Color{255, 253, 253}));  // 252.5
  EXPECT_EQ(shell::deathTint(-3), rt::kWhite);
}

// The frame of a used slot is its own number, and 0 stands for an empty one. Slot 3 has no death
// count in its file, which must not make it look empty.
TEST_F(SlotMenu, UsedSlotsShowTheirFrame) {
  writeFile("savegame2.ini", "[STATS]\nused=1\nmyDeaths=4\n");
  writeFile("savegame3.ini", "[STATS]\nused=1\n");
  start();
  steps(2);
  EXPECT_EQ(shell::slotButton(1)->frameIndex, 0);
  EXPECT_EQ(shell::slotButton(2)->frameIndex, 2);
  EXPECT_EQ(shell::slotButton(3)->frameIndex, 3);
  EXPECT_EQ(erasers(1), 0);
  EXPECT_EQ(erasers(2), 1);
  EXPECT_EQ(erasers(3), 1);
}

// The slot buttons draw before the title, the third one last, in a red death count when its slot is in use:
// the version text keeps its own look whatever they drew.
class TitleVersion : public SlotMenu, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleVersion, WritesInItsOwnStyleWhateverTheSlotsDrew) {
  if (*GetParam()) writeFile("savegame3.ini", GetParam());
  start();
  steps(2);
  const auto version = textOf("V1.1.11");
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->x, 40 + 20);
  EXPECT_EQ(version->y, 16 + 90);
  EXPECT_EQ(version->font, "f_StageName");
  EXPECT_EQ(version->colorTop, rt::kWhite);
  // Checked apart from the top colour, since a text carries two colours and a leftover in either
  // would tint it.
  EXPECT_EQ(version->colorBottom, rt::kWhite);
  EXPECT_EQ(version->halign, rt::HAlign::Left);
  EXPECT_EQ(version->valign, rt::VAlign::Top);
  EXPECT_EQ(version->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, TitleVersion,
                         ::testing::Values("", "[STATS]\nused=1\n", "[STATS]\nused=1\nmyDeaths=30\n",
                                           "[STATS]\nused=0\nmyDeaths=12\n"));

// If the two masks shared a point, one tap there could both choose a slot and erase one. Each
// erase button is compared with all three slot buttons, not just with its neighbour.
TEST_F(SlotMenu, NoTapReachesASlotButtonAndAnEraseButton) {
  for (const Slot& s : kSlots) writeFile(s.file, "[STATS]\nused=1\n");
  start();
  step();
  int erase = 0;
  for (const rt::Instance* e : world_->listOf(Erase_SG::typeInfo())) {
    ++erase;
    for (const Slot& s : kSlots)
      EXPECT_FALSE(rt::overlaps(rt::maskOf(*e), rt::maskOf(*shell::slotButton(s.slot))))
          << "erase button of place " << static_cast<const Erase_SG*>(e)->place << " and slot " << s.slot;
  }
  // Without this count the loop would pass when it found no erase button at all.
  EXPECT_EQ(erase, 3);
}

class NewGame : public SlotMenu, public ::testing::WithParamInterface<Slot> {};

TEST_P(NewGame, WritesTheNewGameRecordAndGoesToTheIntro) {
  const Slot s = GetParam();
  // An empty slot that remembers an older journey: its playthrough reaches the controller, the record then
  // starts over, and keys the record does not name stay.
  writeFile(s.file, "[STATS]\nused=0\nplayThrough=4\nmedicine=2\nplayTimer=7\n[LOC]\nLETTERREAD=3\n");
  start();
  keyDown(s.key);
  keyUp(s.key);
  EXPECT_EQ(world_->roomName(), "r_Intro");
  const GameMaster* master = rt::first<GameMaster>();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->activeSavegame, s.slot);
  EXPECT_EQ(master->myPlaythrough, 4);
  EXPECT_EQ(master->letterRead, 3);
  // The full content of the file after the choice. The last three entries are the old ones the
  // record does not name; playThrough is named and so falls from 4 to 1.
  const std::map<std::string, std::string> expected = {
      {"STATS/used", "1"},
      {"STATS/playThrough", "1"},
      {"STATS/curHearts", "3"},
      {"STATS/mySoulfireHearts", "0"},
      {"STATS/myStoredHearts", "0"},
      {"STATS/mySoullevel", "1"},
      {"STATS/myHeartsToLevel", "3"},
      {"STATS/maxAttackPower", "1"},
      {"STATS/myProtection", "1"},
      {"STATS/myCleverness", "1"},
      {"STATS/myFireAdd", "1"},
      {"STATS/myWaterAdd", "1"},
      {"STATS/myEarthAdd", "1"},
      {"STATS/myAirAdd", "1"},
      {"STATS/myLifeAdd", "1"},
      {"STATS/maxStamina", "100"},
      {"LOC/myRoom", "2"},
      {"LOC/mySoulfireRoom", "2"},
      {"LOC/mySoulx", "860"},
      {"LOC/mySoulfirex", "860"},
      {"LOC/mySouly", "820"},
      {"LOC/mySoulfirey", "820"},
      {"LOC/myActivatedGates", "0"},
      {"LOC/KEEPERALIVE", "0"},
      {"STATS/sword", "0"},
      {"STATS/bomerang", "0"},
      {"STATS/dogtoy", "0"},
      {"STATS/zippo", "0"},
      {"STATS/fuel", "0"},
      {"STATS/cbomb", "0"},
      {"STATS/hammer", "0"},
      {"STATS/spear", "0"},
      {"STATS/bow", "0"},
      {"STATS/pistol", "0"},
      {"STATS/staff", "0"},
      {"STATS/bell", "0"},
      {"STATS/egg", "0"},
      {"STATS/choco", "0"},
      {"STATS/cigs", "0"},
      {"STATS/medicine", "2"},
      {"STATS/playTimer", "7"},
      {"LOC/LETTERREAD", "3"},
  };
  // Whole maps are compared, so a key too many fails as surely as a missing or wrong one.
  EXPECT_EQ(entries(s.file), expected);
  // The chosen button lives on as the live slot copy; the other two are gone.
  for (const Slot& other : kSlots) {
    // Only the chosen slot may still have a button; for the other two the lookup must return null.
    EXPECT_EQ(shell::slotButton(other.slot) != nullptr, other.slot == s.slot) << other.slot;
    if (other.slot != s.slot) {
      EXPECT_FALSE(fileExists(other.file));
    }
  }
  // Compares pointers: the live copy is the button itself, not a second object with the same
  // values.
  EXPECT_EQ(shell::liveSlotCopy(), shell::slotButton(s.slot));
  EXPECT_EQ(shell::liveSlotCopy()->used, 1);
}

// Unlike the test above, this one starts with no file, so the choice also has to create it.
TEST_P(NewGame, ATapOnTheButtonChoosesAsItsKeyDoes) {
  const Slot s = GetParam();
  start();
  tap(s.x, s.y);
  EXPECT_EQ(world_->roomName(), "r_Intro");
  EXPECT_EQ(rt::first<GameMaster>()->activeSavegame, s.slot);
  EXPECT_EQ(rt::first<GameMaster>()->myPlaythrough, 1) << "a missing file's playthrough is 1";
  EXPECT_EQ(entries(s.file).at("STATS/used"), "1");
}

INSTANTIATE_TEST_SUITE_P(EachSlot, NewGame, ::testing::ValuesIn(kSlots),
                         [](const auto& p) { return "Slot" + std::to_string(p.param.slot); });

// used=1 is what makes this a continue and not a new game. The playthrough 3 and the letter count
// 5 must reach the controller while the file stays byte for byte the same.
TEST_F(SlotMenu, ContinuingGoesToTheSavedRoomAndWritesNothing) {
  const std::string saved = "[STATS]\nused=1\nplayThrough=3\n[LOC]\nmyRoom=2\nLETTERREAD=5\n";
  writeFile("savegame3.ini", saved);
  start();
  pressAndRelease(rt::Key::Num3);
  EXPECT_EQ(world_->roomIndex(), 2);
  const GameMaster* master = rt::first<GameMaster>();
  EXPECT_EQ(master->activeSavegame, 3);
  EXPECT_EQ(master->myPlaythrough, 3);
  EXPECT_EQ(master->letterRead, 5);
  EXPECT_EQ(shell::liveSlotCopy()->myRoom, 2);
  EXPECT_EQ(fileText("savegame3.ini"), saved);
}

TEST_F(SlotMenu, ASlotKeyOutsideTheMenuDoesNothing) {
  // The family letter is read already, so no key of this test is taken for dismissing it.
  writeFile("savegame1.ini", "[STATS]\nused=1\n[LOC]\nmyRoom=2\nLETTERREAD=1\n");
  start();
  pressAndRelease(rt::Key::Num1);
  ASSERT_EQ(world_->roomIndex(), 2);
  step();  // the player's save sync has written what it writes in every frame
  const std::string before = fileText("savegame1.ini");
  // The file holds no playThrough, so choosing the slot again would load some other number over
  // this 9.
  rt::first<GameMaster>()->myPlaythrough = 9;
  pressAndRelease(rt::Key::Num1);
  step();
  EXPECT_EQ(world_->roomIndex(), 2);
  EXPECT_EQ(rt::first<GameMaster>()->myPlaythrough, 9);
  // A second choice that started a new game or saved anything would change this text.
  EXPECT_EQ(fileText("savegame1.ini"), before);
  // Nor does it draw anything there; it only leaves its text state behind. The only texts are the first
  // room's labels of the hand slots.
  for (const rt::TextDraw& t : texts()) EXPECT_EQ(t.font, "font_Status") << t.text;
}

TEST_F(SlotMenu, TheLiveSlotCopyFollowsItsFileInPlay) {
  writeFile("savegame2.ini", "[STATS]\nused=1\n[LOC]\nmyRoom=2\n");
  start();
  pressAndRelease(rt::Key::Num2);
  ASSERT_EQ(world_->roomIndex(), 2);
  // A pickup and an exit write the file during a frame; the copy has it by that frame's end.
  {
    // The inner block ends the life of this SlotFile before the step, so the copy can only learn
    // the values by reading the file itself.
    shell::SlotFile file(2);
    file.write(shell::key::sword, 1);
    file.write(shell::key::myDeaths, 6);
    file.write(shell::key::equipTwo, shell::item::sword);
    file.write(shell::key::mySoulx, 192);
    file.write(shell::key::keeperAlive, 1);
  }
  step();
  const SlotButton* live = shell::liveSlotCopy();
  ASSERT_NE(live, nullptr);
  // The five checks mix numbers with a text and the STATS with the LOC section, and each value
  // differs from what the file held before.
  EXPECT_EQ(live->sword, 1);
  EXPECT_EQ(live->myDeaths, 6);
  EXPECT_EQ(live->equipTwo, "sword");
  EXPECT_EQ(live->mySoulx, 192);
  EXPECT_EQ(live->keeperAlive, 1);
}

// No step stands between the tap and the checks, so a name that changed one frame late would fail.
TEST_F(SlotMenu, TheLanguageSwitchTurnsTheNamesGermanInTheSameFrame) {
  start();
  step();
  tap(730, 100);
  for (const Slot& s : kSlots) {
    EXPECT_TRUE(textOf(s.german).has_value()) << s.german;
    EXPECT_FALSE(textOf(s.english).has_value()) << s.english;
  }
}

TEST_F(SlotMenu, ErasingRewritesThatSlotOnlyAndTheButtonGoesAtOnce) {
  // Slots 1 and 3 are in use too and have deaths of their own, so an erase that reached past its
  // slot would alter them.
  const std::string first = "[STATS]\nlanguage=1\nsound=0\nused=1\nmyDeaths=2\n";
  const std::string third = "[STATS]\nlanguage=1\nsound=0\nused=1\nmyDeaths=40\n";
  writeFile("savegame1.ini", first);
  writeFile("savegame3.ini", third);
  writeFile("savegame2.ini",
            "[STATS]\nlanguage=1\nsound=0\nvibration=1\nused=1\nplayThrough=3\nmyDeaths=12\nmedicine=1\n"
            "equipOne=zippo\nequipTwo=sword\nsword=1\nmaxStamina=130\nmyStoredHearts=8\nmySoulfireHearts=2\n"
            "mySoullevel=4\nmyHeartsToLevel=9\ncurHearts=11\n"
            "[LOC]\nmyRoom=5\nmySoulx=40\nLETTERREAD=3\nKEEPERALIVE=1\nGardenkey=1\nDS=1\nMV=1\nCO=1\n"
            "[OATH]\nFire=1\n[BOSS]\nPrince=2\nOld=1\n");
  // Starts from the file's own entries and overwrites only what an erase resets. Whatever is not
  // named below must survive, such as sword=1, maxStamina=130, curHearts=11, myRoom=5 and the
  // three settings.
  std::map<std::string, std::string> expected = iniEntries(fileText("savegame2.ini"));
  for (const char* key : {"used", "myDeaths", "mySoulfireHearts", "myStoredHearts", "medicine"})
    expected[std::string("STATS/") + key] = "0";
  expected["STATS/playThrough"] = "1";
  expected["STATS/myHeartsToLevel"] = "3";
  expected["STATS/mySoullevel"] = "1";
  expected["STATS/equipOne"] = expected["STATS/equipTwo"] = "nothing";
  // Several of these keys, PSH and CC among them, are not in the file. Indexing the map adds them,
  // so the erase must write the whole list and not just reset the keys it finds.
  for (const char* key : {"LETTERREAD", "KEEPERALIVE", "Gardenkey", "DS", "PSH", "CC", "OR", "RO", "USP", "OVG", "MW",
                          "SC", "CO", "IH", "MV"})
    expected[std::string("LOC/") + key] = "0";
  for (const char* key : {"Fire", "Water", "Earth", "Air", "Life"}) expected[std::string("OATH/") + key] = "0";
  // Here too only Prince and Old are in the file; the others must appear with 0.
  for (const char* key : {"Prince", "Jelmother", "Jelfather", "Jeltwins", "Jelhope", "Forgotten", "Cuty", "Rose",
                          "Fear", "Old", "Dragon"})
    expected[std::string("BOSS/") + key] = "0";

  start();
  step();
  ASSERT_EQ(erasers(2), 1);
  // The height of slot 2's button, but well to its right, where its erase button is.
  tap(560, 300);
  EXPECT_EQ(erasers(2), 0) << "the erase button goes in the frame of the erase";
  EXPECT_EQ(erasers(1), 1);
  EXPECT_EQ(erasers(3), 1);
  EXPECT_EQ(entries("savegame2.ini"), expected);
  EXPECT_EQ(fileText("savegame1.ini"), first);
  EXPECT_EQ(fileText("savegame3.ini"), third);
  // Already in that frame: a white name and no count; the empty frame follows a frame later.
  ASSERT_TRUE(textOf("Zweites Ich").has_value());
  // The name had a tint from 12 deaths, so white shows that the button already knows of the erase.
  EXPECT_EQ(textOf("Zweites Ich")->colorTop, rt::kWhite);
  EXPECT_FALSE(textOf("12").has_value());
  EXPECT_EQ(shell::slotButton(2)->frameIndex, 2);
  step();
  EXPECT_EQ(shell::slotButton(2)->frameIndex, 0);
  // A later choice of the erased slot starts a new game.
  pressAndRelease(rt::Key::Num2);
  EXPECT_EQ(world_->roomName(), "r_Intro");
}

// A slot file that is there but cannot be read (a folder in its place, as root reads every file) is never
// written over: the slot says so in both languages, dimmed, and neither its key nor a tap chooses it.
TEST_F(SlotMenu, AnUnreadableSlotSaysSoAndCannotBeChosen) {
  // The inner folder keeps savegame2.ini from being empty, so a plain remove cannot clear it away,
  // and it serves as a mark that is looked for again after the tries to choose the slot.
  std::filesystem::create_directories(folder_ / "savegame2.ini" / "inside");
  // Capturing begins before the start, because the file is first read there.
  testing::internal::CaptureStderr();
  start();
  steps(2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("savegame2.ini"), std::string::npos) << said;
  // One line break means one message, although two more frames have run since the start.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  const rt::Color dimmed = rt::Color::rgb(0x9098A8);
  const auto note = textOf("save file unreadable");
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->colorTop, dimmed);
  // The note takes the place where a used slot shows its death count: 110 + 52 = 162 and 300 + 17
  // = 317.
  EXPECT_EQ(note->x, 110 + 52);
  EXPECT_EQ(note->y, 300 + 17);
  ASSERT_TRUE(textOf("Second Self").has_value());
  EXPECT_EQ(textOf("Second Self")->colorTop, dimmed);
  EXPECT_EQ(textOf("First Self")->colorTop, rt::kWhite);
  // No erase button either, as erasing would mean writing to this file.
  EXPECT_EQ(erasers(2), 0);

  pressAndRelease(rt::Key::Num2);
  tap(110, 300);
  step();
  // Room 0 is the menu and activeSavegame 0 means no slot, so neither the key nor the tap had any
  // effect.
  EXPECT_EQ(world_->roomIndex(), 0);
  EXPECT_EQ(rt::first<GameMaster>()->activeSavegame, 0);
  // A choice takes away the buttons of the other slots, so slot 1's button would be gone had slot
  // 2 been chosen.
  EXPECT_NE(shell::slotButton(1), nullptr) << "a choice removed the other buttons";
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "savegame2.ini" / "inside"));

  tap(730, 100);
  EXPECT_TRUE(textOf("Spielstand nicht lesbar").has_value());
  EXPECT_FALSE(textOf("save file unreadable").has_value());
  pressAndRelease(rt::Key::Num1);
  EXPECT_EQ(world_->roomName(), "r_Intro") << "the other slots are chosen as ever";
}

// Continuing over a room table with more play rooms than the game has yet, so that a saved room other than
// the desert can be told apart from the fallback.
class Continue : public GameFixture, public ::testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  // Takes the place of the fixture's start(), with the real menu script but only the first slot's
  // button. Rooms 3 and 4 are left out on purpose of the numbering, so a saved 3 names no room,
  // while 5 is a play room apart from the fallback 2.
  void startMenu() {
    rt::RoomDef menu{0, "r_MainMenu", {}, rooms::mainMenu};
    menu.layout.instances.push_back(rt::PlacedInstance{"SaveG_Button1", 110, 200, {}, "test"});
    rooms_.add(std::move(menu));
    rooms_.add(rt::RoomDef{1, "r_Intro", {}, {}});
    rooms_.add(rt::RoomDef{2, "r_Desert", {}, {}});
    rooms_.add(rt::RoomDef{5, "r_Desert2", {}, {}});
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = std::make_unique<rt::World>(rooms_, rt::Services{&video_, &audio_, store_.get()}, 1);
    world_->start(0);
  }
  rt::RoomTable rooms_;
};

// The saved text goes into the file as it stands, so values that are no whole number reach the
// game's own reading of it.
TEST_P(Continue, GoesToASavedPlayRoomElseToTheDesert) {
  const auto [myRoom, expected] = GetParam();
  std::string file = "[STATS]\nused=1\n";
  if (*myRoom) file += std::string("[LOC]\nmyRoom=") + myRoom + "\n";
  writeFile("savegame1.ini", file);
  startMenu();
  pressAndRelease(rt::Key::Num1);
  EXPECT_EQ(world_->roomIndex(), expected) << "myRoom " << myRoom;
}

// Only 5 and 2 name play rooms. 0 and 1 exist but are the menu and the intro, and 3 is not in the
// table. 4.5 must not be rounded up to 5, nor may -5 lose its sign. An infinity, a NaN or 1e300
// does not fit an int, and converting one is undefined in C++, so such a value has to be turned
// away before any conversion.
INSTANTIATE_TEST_SUITE_P(SavedRooms, Continue,
                         ::testing::Values(std::pair{"5", 5}, std::pair{"2", 2}, std::pair{"", 2}, std::pair{"0", 2},
                                           std::pair{"1", 2}, std::pair{"3", 2}, std::pair{"-5", 2},
                                           std::pair{"4.5", 2}, std::pair{"inf", 2}, std::pair{"nan", 2},
                                           std::pair{"1e300", 2}, std::pair{"five", 2}));

}  // namespace
