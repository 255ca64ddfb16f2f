// The return bell's button (made here as the bag's items panel will make it): a ring warps Zudoz to the room
// of his last checkpoint for a third of his carried hearts, writes the checkpoint's respawn point as the
// re-entry point there and rests the bell for 1000 frames, drawn faint; a tap while it rests, while he is
// dead or while play is being left does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/checkpoint/ReturnBell_Button.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

// Where Zudoz stands at the end of every frame; made after him, its end of frame runs after his.
class TestBellWitness : public rt::Instance {
  RT_OBJECT(TestBellWitness, rt::Instance)
 public:
  static std::vector<double>& xs() {
    static std::vector<double> seen;
    return seen;
  }
  void onEndFrame() override {
    if (const Zudoz* z = rt::first<Zudoz>()) xs().push_back(z->x);
  }
};
RT_REGISTER(TestBellWitness)

// In play in the field, the bell owned, the last checkpoint in the fire room.
const std::string kBellSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=9\nbell=1\n"
    "[LOC]\nmyRoom=4\nmySoulx=400\nmySouly=300\nmySoulfireRoom=5\nmySoulfirex=700\nmySoulfirey=520\n";

class TheReturnBell : public CheckpointFixture {
 protected:
  void SetUp() override {
    CheckpointFixture::SetUp();
    video_ = &video;
  }
  // In the room with the button beside him, after a frame of play.
  ReturnBell_Button& button(const std::string& slot = kBellSlot, int room = kFieldRoom) {
    Zudoz& z = enter(slot, room);
    step();
    return *rt::create<ReturnBell_Button>(z.x + 150, z.y - 100);
  }
  const rt::SpriteDraw* bellDrawn() {
    video.clear();
    step();
    static std::vector<rt::SpriteDraw> draws;
    draws = video.draws<rt::SpriteDraw>();
    for (const rt::SpriteDraw& d : draws)
      if (d.sprite == rt::sprite("spr_ReturnBell")) return &d;
    return nullptr;
  }
  rt::RecordingVideo video;
};

TEST_F(TheReturnBell, ARingTakesAThirdOfTheCarriedHearts) {
  struct Case {
    double hearts, after;
  };
  const Case cases[] = {{9, 6}, {10, 20.0 / 3}, {3, 2}, {1, 2.0 / 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    ReturnBell_Button& b = button();
    zudoz().curHearts = c.hearts;
    tap(b);
    ASSERT_EQ(world_->roomIndex(), kFireRoom);
    EXPECT_DOUBLE_EQ(zudoz().curHearts, c.after);
    EXPECT_DOUBLE_EQ(std::stod(slotEntries().at("STATS/curHearts")), c.after);
  }
}

TEST_F(TheReturnBell, ItWarpsToTheCheckpointsRoomAtItsRespawnPoint) {
  TestBellWitness::xs().clear();
  ReturnBell_Button& b = button();
  const double leftX = zudoz().x;
  rt::create<TestBellWitness>(0, 0);
  tap(b);
  ASSERT_FALSE(TestBellWitness::xs().empty());
  EXPECT_EQ(TestBellWitness::xs().back(), leftX) << "not moved in the room he leaves";
  ASSERT_EQ(world_->roomIndex(), kFireRoom);
  const auto file = slotEntries();
  EXPECT_EQ(file.at("LOC/mySoulx"), "700");
  EXPECT_EQ(file.at("LOC/mySouly"), "520");
  EXPECT_EQ(zudoz().x, 700) << "the checkpoint's room makes him there";
  EXPECT_EQ(zudoz().y, 520);
  EXPECT_EQ(rt::count<Zudoz>(), 1);
  EXPECT_EQ(master().bellTimer, 499.5) << "500, less the half its controller takes in that frame";
}

// Rung away from the checkpoint's room: at the end of every frame the file names one room with a point of that
// room and the hearts of that moment, the field before the ring, the checkpoint's room from the ring's frame
// on. (The ring's frame used to publish the field with the checkpoint's point and the paid hearts.)
TEST_F(TheReturnBell, EveryFrameLeavesTheFileNamingOneRoomWithItsOwnPoint) {
  ReturnBell_Button& b = button();
  struct Snapshot {
    std::string room, x, y, hearts;
    bool operator==(const Snapshot&) const = default;
  };
  const Snapshot inTheField{"4", "400", "300", "9"}, atTheCheckpoint{"5", "700", "520", "6"};
  const auto published = [&] {
    const auto file = slotEntries();
    return Snapshot{file.at("LOC/myRoom"), file.at("LOC/mySoulx"), file.at("LOC/mySouly"), file.at("STATS/curHearts")};
  };
  const rt::InputEvent down = pointer(Kind::PointerDown, b);
  step({down});
  EXPECT_EQ(published(), inTheField);
  step({{Kind::PointerUp, rt::Key::Any, down.x, down.y}});
  ASSERT_EQ(world_->roomIndex(), kFireRoom);
  EXPECT_EQ(published(), atTheCheckpoint) << "the ring's frame";
  for (int frame = 0; frame < 5; ++frame) {
    step();
    EXPECT_EQ(published(), atTheCheckpoint);
  }
}

TEST_F(TheReturnBell, InTheCheckpointsOwnRoomItReEntersThatRoom) {
  ReturnBell_Button& b = button(kBellSlot, kFireRoom);
  const rt::Handle fireBefore = fire().handle();
  tap(b);
  EXPECT_EQ(world_->roomIndex(), kFireRoom);
  EXPECT_EQ(world_->get(fireBefore), nullptr) << "the room made anew";
  EXPECT_EQ(zudoz().x, 700);
  EXPECT_EQ(zudoz().y, 520);
}

TEST_F(TheReturnBell, RestsForAThousandFramesDrawnFaint) {
  ReturnBell_Button& first = button();
  tap(first);
  ReturnBell_Button& b = *rt::create<ReturnBell_Button>(zudoz().x + 150, zudoz().y - 100);
  const rt::SpriteDraw* bell = bellDrawn();
  ASSERT_NE(bell, nullptr);
  EXPECT_EQ(bell->alpha, 0.4);
  EXPECT_EQ(bell->angle, 320);
  zudoz().curHearts = 9;
  tap(b);
  EXPECT_EQ(zudoz().curHearts, 9) << "a tap while it rests does nothing";
  EXPECT_EQ(slotEntries().at("LOC/mySoulx"), "700");
  // The ring's frame, one drawn, two of the tap: 4 frames of the rest are over. A tap let go in the 1000th
  // frame still finds it resting; from the 1001st it rings.
  for (int frame = 5; frame < 999; ++frame) step();
  const rt::InputEvent down = pointer(Kind::PointerDown, b);
  step({down});
  EXPECT_EQ(master().bellTimer, 0.5);
  step({{Kind::PointerUp, rt::Key::Any, down.x, down.y}});
  EXPECT_EQ(master().bellTimer, 0);
  EXPECT_EQ(zudoz().curHearts, 9);
  EXPECT_EQ(bellDrawn()->alpha, 1);
  tap(b);
  EXPECT_EQ(zudoz().curHearts, 6);
}

TEST_F(TheReturnBell, ItsLabelIsInThePlayersLanguage) {
  for (const auto& [language, label] : {std::pair{0.0, "Bell"}, std::pair{1.0, "Glocke"}}) {
    const ReturnBell_Button& b = button();
    master().language = language;
    video.clear();
    step();
    bool found = false;
    for (const rt::TextDraw& t : video.draws<rt::TextDraw>())
      if (t.text == label) {
        found = true;
        EXPECT_EQ(t.x, screenX(b.x));
        EXPECT_EQ(t.y, screenY(b.y - 38));
      }
    EXPECT_TRUE(found) << label;
  }
}

TEST_F(TheReturnBell, ACheckpointRoomThatIsNoPlayRoomSendsItToTheDesert) {
  for (const char* room : {"0", "1", "77", "2.5"}) {
    SCOPED_TRACE(room);
    ReturnBell_Button& b = button(
        "[STATS]\nused=1\ncurHearts=9\nbell=1\n[LOC]\nmyRoom=4\nmySoulx=400\nmySouly=300\n"
        "mySoulfirex=700\nmySoulfirey=520\nmySoulfireRoom=" +
        std::string(room) + "\n");
    tap(b);
    EXPECT_EQ(world_->roomIndex(), kDesertRoom);
  }
}

TEST_F(TheReturnBell, NoRingWhileHeIsDead) {
  ReturnBell_Button& b = button();
  zudoz().dead = 1;
  step();  // his death is in the file
  const auto died = slotEntries();
  tap(b);
  EXPECT_EQ(world_->roomIndex(), kFieldRoom);
  EXPECT_EQ(zudoz().curHearts, 9);
  EXPECT_EQ(master().bellTimer, 0);
  EXPECT_EQ(slotEntries(), died);
}

// Escape has written the quit save, where he stands; a ring in the frames before the menu would put the
// checkpoint's point and a third fewer hearts into it, for a room he is not in.
TEST_F(TheReturnBell, NoRingWhilePlayIsBeingLeftForTheMenu) {
  ReturnBell_Button& b = button();
  keyDown({rt::Key::Escape});
  const rt::InputEvent down = pointer(Kind::PointerDown, b);
  step({{Kind::KeyUp, rt::Key::Escape}, down});
  step({{Kind::PointerUp, rt::Key::Any, down.x, down.y}});
  ASSERT_EQ(master().timerActive, 1);
  const auto file = slotEntries();
  EXPECT_EQ(file.at("LOC/mySoulx"), "400");
  EXPECT_EQ(file.at("LOC/myRoom"), "4");
  EXPECT_EQ(file.at("STATS/curHearts"), "9");
  EXPECT_EQ(master().bellTimer, 0);
}

}  // namespace
