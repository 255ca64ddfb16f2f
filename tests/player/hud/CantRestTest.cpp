// The rest notice: Backspace with danger within 30 px makes one at the centre of the view, every press
// another; each rises 1 px a frame where it was made and ends after 80 frames, telling the player in his
// language that he cannot rest here.
#include <gtest/gtest.h>

#include <vector>

#include "player/hud/CantRest.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using rt::Key;
using testing_support::PlayerFixture;

class RestNotice : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    video_ = &video;
  }
  Zudoz& open() {
    Zudoz& z = enter(testing_support::kNewSlot);
    step();
    return z;
  }
  void pressBackspace() {
    keyDown({Key::Backspace});
    keyUp({Key::Backspace});
  }
  rt::RecordingVideo video;
};

TEST_F(RestNotice, BackspaceNearDangerShowsItAtTheCentreOfTheView) {
  struct Case {
    const char* name;
    double dangerDx;  // the marker's 32 px box, centred this far to his right
    int notices;
  };
  // The box's near edge 29 px away meets the circle; 31 px away it does not.
  for (const Case& c : {Case{"on him", 0, 1}, Case{"29 px off", 45, 1}, Case{"31 px off", 47, 0}}) {
    SCOPED_TRACE(c.name);
    Zudoz& z = open();
    rt::create<DangerZone>(z.x + c.dangerDx, z.y);
    const rt::View view = world_->view();
    keyDown({Key::Backspace});
    ASSERT_EQ(rt::count<CantRest>(), c.notices);
    if (c.notices == 0) continue;
    const CantRest& notice = *rt::first<CantRest>();
    EXPECT_EQ(notice.x, view.x + 400);
    EXPECT_EQ(notice.y, view.y + 240 - 1) << "made at the centre, it rose once in its first frame's motion";
  }
}

TEST_F(RestNotice, EveryPressMakesAnotherThatRisesForEightyFrames) {
  Zudoz& z = open();
  rt::create<DangerZone>(z.x, z.y);
  for (int press = 0; press < 3; ++press) pressBackspace();
  ASSERT_EQ(rt::count<CantRest>(), 3);
  std::vector<double> heights;
  rt::each<CantRest>([&](const CantRest& n) { heights.push_back(n.y); });
  EXPECT_EQ(heights[0], heights[1] - 2) << "two frames older, two pixels higher";
  EXPECT_EQ(heights[1], heights[2] - 2);
  steps(73);
  EXPECT_EQ(rt::count<CantRest>(), 3);
  step();
  EXPECT_EQ(rt::count<CantRest>(), 2) << "the first one has lived through its 80 frames";
  steps(4);
  EXPECT_EQ(rt::count<CantRest>(), 0);
}

TEST_F(RestNotice, StaysInTheRoomWhenTheViewMovesOn) {
  Zudoz& z = open();
  rt::create<DangerZone>(z.x, z.y);
  keyDown({Key::Backspace});
  const double madeAt = rt::first<CantRest>()->x;
  z.x += 300;
  steps(5);
  EXPECT_EQ(rt::first<CantRest>()->x, madeAt);
}

TEST_F(RestNotice, SaysSoInHisLanguage) {
  for (double language : {0.0, 1.0}) {
    Zudoz& z = open();
    master().language = language;
    rt::create<DangerZone>(z.x, z.y);
    keyDown({Key::Backspace});
    video.clear();
    step();
    const CantRest& notice = *rt::first<CantRest>();
    std::vector<rt::TextDraw> said;
    for (const rt::TextDraw& t : video.draws<rt::TextDraw>())
      if (t.text.find('#') != std::string::npos) said.push_back(t);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, language == 0 ? "You can not#rest here" : "Hier kannst#du nicht#Halt machen...");
    EXPECT_EQ(said[0].x, notice.x - world_->view().x);
    EXPECT_EQ(said[0].y, notice.y - world_->view().y);
    EXPECT_EQ(said[0].halign, rt::HAlign::Center);
    EXPECT_EQ(said[0].font, "font3");
    EXPECT_EQ(said[0].colorTop, rt::kWhite);
  }
}

TEST_F(RestNotice, BackspaceAwayFromDangerShowsNothing) {
  open();
  keyDown({Key::Backspace});
  EXPECT_EQ(rt::count<CantRest>(), 0);
}

}  // namespace
