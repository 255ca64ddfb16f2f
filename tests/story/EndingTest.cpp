// The closing room over the real game: the slot put back at the start, the ending's heading and line by the
// playthrough and their fades to the frame, the return to the menu after 701 frames; and the Adjuster.
#include <gtest/gtest.h>

#include <optional>

#include "assets/texts/Ending.h"
#include "shell/Adjuster.h"
#include "shell/Ending.h"
#include "tests/story/StoryFixture.h"

namespace {

using testing_support::StoryFixture;

constexpr int kEndRoom = 11;

class ClosingRoom : public StoryFixture {
 protected:
  // Continues slot 1 in the desert and goes on to r_End; the ending's first frame is the next step.
  void reachTheEnd(const std::string& slot) {
    writeFile("savegame1.ini", slot);
    start();
    pressAndRelease(rt::Key::Num1);
    world_->gotoRoom(kEndRoom);
    step();
    ASSERT_EQ(world_->roomIndex(), kEndRoom);
  }
  std::optional<rt::TextDraw> heading() const {
    const std::vector<rt::TextDraw> t = textsIn("f_StageName");
    if (t.empty()) return std::nullopt;
    EXPECT_EQ(t.size(), 1u);
    return t[0];
  }
  std::optional<rt::TextDraw> line() const {
    const std::vector<rt::TextDraw> t = textsIn("font_Intro");
    if (t.empty()) return std::nullopt;
    EXPECT_EQ(t.size(), 1u);
    return t[0];
  }
};

const std::string kFinished =
    "[STATS]\nused=1\nplayThrough=2\nlanguage=0\n[LOC]\nmyRoom=2\nLETTERREAD=1\nmySoulx=250\nmySouly=102\n"
    "mySoulfirex=40\nmySoulfirey=50\nmySoulfireRoom=9\n";

TEST_F(ClosingRoom, PutsTheSlotBackAtTheStartOfTheJourney) {
  reachTheEnd(kFinished);
  const auto e = entries("savegame1.ini");
  EXPECT_EQ(e.at("LOC/mySoulx"), "860");
  EXPECT_EQ(e.at("LOC/mySouly"), "820");
  EXPECT_EQ(e.at("LOC/mySoulfirex"), "860");
  EXPECT_EQ(e.at("LOC/mySoulfirey"), "820");
  EXPECT_EQ(e.at("LOC/myRoom"), "2");
  EXPECT_EQ(e.at("LOC/mySoulfireRoom"), "2");
  EXPECT_EQ(e.at("STATS/playThrough"), "2");
  step();
  EXPECT_TRUE(playing("snd_DesertIntro")) << "its music, number 7";
}

// The heading is full up to frame 400 and fades out to 600, the line full up to 500 and fades out to 600; then
// neither shows, and in frame 701 the menu follows.
TEST_F(ClosingRoom, FadesHeadingAndLineAndReturnsToTheMenuInFrame701) {
  reachTheEnd(kFinished);
  const std::uint64_t controller = rt::first<GameMaster>()->id();
  struct Fade {
    int frame;
    double heading, line;
  };
  const Fade kFades[] = {{1, 1, 1},        {400, 1, 1},        {401, 0.995, 1}, {500, 0.5, 1}, {501, 0.495, 0.99},
                         {550, 0.25, 0.5}, {599, 0.005, 0.01}, {600, 0, 0},     {650, 0, 0},   {700, 0, 0}};
  int frame = 0;
  for (const Fade& f : kFades) {
    while (frame < f.frame) {
      step();
      ++frame;
    }
    SCOPED_TRACE(f.frame);
    ASSERT_EQ(world_->roomIndex(), kEndRoom);
    ASSERT_TRUE(heading() && line());
    EXPECT_NEAR(heading()->alpha, f.heading, 1e-9);
    EXPECT_NEAR(line()->alpha, f.line, 1e-9);
    EXPECT_EQ(spritesNamed("spr_Ending").size(), 1u);
  }
  step();
  EXPECT_EQ(world_->roomIndex(), 0);
  ASSERT_NE(rt::first<GameMaster>(), nullptr);
  EXPECT_EQ(rt::first<GameMaster>()->id(), controller) << "the controller stays; no fanfare again";
  EXPECT_EQ(rt::count<SaveG_Button1>() + rt::count<SaveG_Button2>() + rt::count<SaveG_Button3>(), 3)
      << "the menu's own three buttons, the live slot copy gone";
}

struct LineCase {
  double playthrough;
  int line;  // -1: neither heading nor line
  friend void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "playthrough " << c.playthrough << ", line " << c.line;
  }
};
class ClosingLine : public ClosingRoom, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ClosingLine, TellsWhomTheMedicineCuredByThePlaythrough) {
  const LineCase c = GetParam();
  reachTheEnd(kFinished);
  rt::first<GameMaster>()->myPlaythrough = c.playthrough;
  step();
  EXPECT_EQ(spritesNamed("spr_Ending").size(), 1u) << "its own picture always";
  if (c.line < 0) {
    EXPECT_FALSE(heading());
    EXPECT_FALSE(line());
    return;
  }
  ASSERT_TRUE(heading() && line());
  EXPECT_EQ(heading()->text, "THE END ...?");
  EXPECT_EQ(heading()->colorTop, rt::kBlack);
  EXPECT_EQ(heading()->halign, rt::HAlign::Left);
  EXPECT_EQ(heading()->x, 56);
  EXPECT_EQ(heading()->y, 94);
  EXPECT_EQ(line()->text, texts::kEndingLines[c.line].english);
  EXPECT_EQ(line()->colorTop, rt::kWhite);
  EXPECT_EQ(line()->halign, rt::HAlign::Center);
  EXPECT_EQ(line()->x, 400);
  EXPECT_EQ(line()->y, 450);
}

INSTANTIATE_TEST_SUITE_P(ClosingRoom, ClosingLine,
                         ::testing::Values(LineCase{1, -1}, LineCase{1.5, 0}, LineCase{2, 0}, LineCase{3, 1},
                                           LineCase{4, 2}, LineCase{5, 3}, LineCase{6, 4}, LineCase{9, 4},
                                           LineCase{0, -1}));

TEST_F(ClosingRoom, InGermanTheHeadingAndLineAreGerman) {
  reachTheEnd("[STATS]\nused=1\nplayThrough=3\nlanguage=1\n[LOC]\nmyRoom=2\nLETTERREAD=1\n");
  step();
  ASSERT_TRUE(heading() && line());
  EXPECT_EQ(heading()->text, "DAS ENDE ...?");
  EXPECT_EQ(line()->text, texts::kEndingLines[1].german);
}

// Without the medicine the ending shows only its picture, and the slot still starts over in the desert.
TEST_F(ClosingRoom, AfterTheEndingTheSameSlotContinuesInTheDesertAtTheStart) {
  reachTheEnd("[STATS]\nused=1\nplayThrough=1\n[LOC]\nmyRoom=5\nLETTERREAD=1\nmySoulx=250\nmySouly=102\n");
  steps(701);
  ASSERT_EQ(world_->roomIndex(), 0);
  step();
  pressAndRelease(rt::Key::Num1);
  EXPECT_EQ(world_->roomIndex(), 2);
  EXPECT_EQ(shell::liveSlotCopy()->mySoulx, 860);
  EXPECT_EQ(shell::liveSlotCopy()->mySouly, 820);
  EXPECT_EQ(rt::first<GameMaster>()->myPlaythrough, 1);
}

// ---- Adjuster ----

class AdjusterTrigger : public StoryFixture {};

// Every frame of contact copies the playthrough the player loaded into the controller.
TEST_F(AdjusterTrigger, SetsThePlaythroughBackToThePlayersOwn) {
  startIn({{3, "r_Room", {{"Adjuster", 300, 200, {}, "test"}}}});
  GameMaster& master = play(1);
  Zudoz& z = zudoz(100, 100);
  z.myPlaythrough = 2;
  master.myPlaythrough = 3;
  step();
  EXPECT_EQ(master.myPlaythrough, 3) << "no contact yet";
  z.x = 316;
  z.y = 216;
  step();
  EXPECT_EQ(master.myPlaythrough, 2);
  master.myPlaythrough = 5;
  step();
  EXPECT_EQ(master.myPlaythrough, 2);
  EXPECT_TRUE(spritesNamed("spr_Adjuster").empty()) << "never drawn";
}

}  // namespace
