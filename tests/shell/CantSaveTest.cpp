// A slot file the game cannot write (grown by hand to the largest size a slot file may have, so that the
// first change would make it larger): play goes on, the player is told once in his language, and back in the
// menu the slot is refused as an unreadable one is.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/store/Store.h"
#include "shell/CantSave.h"
#include "shell/Erase_SG.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "tests/shell/GameFixture.h"

namespace {

constexpr const char* kEnglish = "Your journey can not be saved:#the save file can not be written.";
constexpr const char* kGerman =
    "Deine Reise kann nicht gespeichert werden:#die Spielstanddatei ist nicht beschreibbar.";

// In play in the desert by its fire, the letter read, without carried hearts (the first save sync writes
// them), padded with a comment to the largest size the store reads.
std::string fullSlot() {
  std::string text = "[STATS]\nused=1\n[LOC]\nmyRoom=2\nmySoulx=860\nmySouly=880\nLETTERREAD=1\n;";
  text.resize(rt::Store::kMaxFileBytes - 1, 'x');
  return text + "\n";
}

class CantSaveNotice : public testing_support::GameFixture {
 protected:
  std::optional<rt::TextDraw> textOf(const std::string& text) const {
    for (const rt::TextDraw& t : texts())
      if (t.text == text) return t;
    return std::nullopt;
  }
};

TEST_F(CantSaveNotice, IsToldOnceInPlayAndTheMenuRefusesTheSlot) {
  std::ofstream(folder_ / "savegame1.ini", std::ios::binary) << fullSlot();  // its line ends as they are
  start();
  steps(2);
  testing::internal::CaptureStderr();
  pressAndRelease(rt::Key::Num1);
  steps(3);
  ASSERT_EQ(world_->roomName(), "r_Desert");
  EXPECT_EQ(rt::count<CantSave>(), 1);
  const auto told = textOf(kEnglish);
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(told->x, 400);
  rt::first<GameMaster>()->language = 1;
  step();
  EXPECT_TRUE(textOf(kGerman).has_value());
  EXPECT_FALSE(textOf(kEnglish).has_value());

  // It stands for six seconds and is not made again, however often the writes fail.
  steps(180);
  EXPECT_EQ(rt::count<CantSave>(), 0);
  steps(30);
  EXPECT_EQ(rt::count<CantSave>(), 0);
  EXPECT_FALSE(textOf(kGerman).has_value());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(fileText("savegame1.ini"), fullSlot()) << "the file is left whole";

  rt::first<GameMaster>()->language = 0;
  pressAndRelease(rt::Key::Escape);
  steps(3);
  ASSERT_EQ(world_->roomName(), "r_MainMenu");
  const auto note = textOf("save file cannot be written");
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->colorTop, rt::Color::rgb(0x9098A8));
  EXPECT_EQ(textOf("First Self")->colorTop, rt::Color::rgb(0x9098A8));
  EXPECT_EQ(textOf("Second Self")->colorTop, rt::kWhite);
  EXPECT_EQ(rt::count<Erase_SG>(), 0) << "no erasing is offered, as for an unreadable slot";
  pressAndRelease(rt::Key::Num1);
  step();
  EXPECT_EQ(world_->roomName(), "r_MainMenu") << "a slot that cannot be kept is not played";
  EXPECT_EQ(rt::count<CantSave>(), 0) << "the menu is no play screen";
}

}  // namespace
