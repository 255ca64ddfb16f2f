// The checkpoint fire: it makes the tracker and Zudoz at the slot's re-entry point; it lights by approach
// (below 20 px, saving his own position, leaving other fires lit), by touch and by strike (unlighting every
// other fire); its first lighting writes the checkpoint; contact heals from a reservoir that heals only
// above 5; its menu comes within 100 px and goes beyond 140; the numbers show from the 90th frame near it and
// the labels from the 180th, in the player's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/checkpoint/EnergyDrop.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/LevelUp.h"
#include "player/checkpoint/StatLevelUp.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "shell/SaveG_Button.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

// Overlapping the fire's foot from its right, farther than 20 px from its position.
constexpr double kTouchDx = 25, kTouchDy = -10;

class TheSoulfire : public CheckpointFixture {};

TEST_F(TheSoulfire, EnteringItsRoomMakesTheTrackerAndZudozAtTheReEntryPoint) {
  Zudoz& z = enterTheFireRoom();
  EXPECT_EQ(rt::count<Zudoz>(), 1);
  EXPECT_EQ(rt::count<Camera>(), 1);
  EXPECT_EQ(z.x, 640);
  EXPECT_EQ(z.y, 200);
  const Soulfire& f = fire();
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(f.saved, 0);
  EXPECT_EQ(f.frameIndex, 0);
  EXPECT_EQ(f.frameSpeed, 0);
  EXPECT_FALSE(f.solid);
}

TEST_F(TheSoulfire, ASlotWithoutAReEntryPointPutsHimAtNoughtOnThatAxis) {
  Zudoz& z = enterTheFireRoom("[STATS]\nused=1\n[LOC]\nmySoulx=300\n");
  EXPECT_EQ(z.x, 300);
  EXPECT_EQ(z.y, 0);
}

TEST_F(TheSoulfire, ApproachLightsBelowTwentyPixelsAndSavesWhereHeStands) {
  struct Case {
    double dx, dy;
    bool lights;
  };
  const Case cases[] = {{0, 19.9, true}, {12, 15.9, true}, {0, 20, false}, {16, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Zudoz& z = enterTheFireRoom();
    z.curHearts = 2;
    z.poisonHits = 4;
    z.fireHits = 2;
    stand(c.dx, c.dy);
    const double power = fire().myPower;
    step();
    EXPECT_EQ(fire().active, c.lights ? 1 : 0);
    EXPECT_EQ(fire().saved, c.lights ? 1 : 0);
    if (!c.lights) continue;
    const auto file = slotEntries();
    EXPECT_EQ(std::stod(file.at("LOC/mySoulfirex")), kFireX + c.dx) << "his position, not the fire's";
    EXPECT_EQ(std::stod(file.at("LOC/mySoulfirey")), kFireY + c.dy);
    EXPECT_EQ(file.at("LOC/mySoulfireRoom"), "5");
    EXPECT_EQ(z.mySoulfirex, kFireX + c.dx) << "taken back by his save sync";
    EXPECT_EQ(z.mySoulfireRoom, 5);
    EXPECT_EQ(rt::first<SaveG_Button1>()->mySoulfireRoom, 5);
    EXPECT_EQ(z.poisonHits, 0);
    EXPECT_EQ(z.fireHits, 0);
    EXPECT_EQ(z.curHearts, 2) << "approach does not heal";
    EXPECT_EQ(fire().myPower, power + 0.5);
    step();
    EXPECT_EQ(fire().frameIndex, 1) << "lit from its next frame on";
  }
}

TEST_F(TheSoulfire, EachFireSavesOnceAndApproachLeavesTheOtherFiresLit) {
  enterTheFireRoom();
  Soulfire& other = *rt::create<Soulfire>(kFireX + 400, kFireY);
  other.active = 1;
  light();
  EXPECT_EQ(other.active, 1);
  EXPECT_EQ(fire().active, 1);
  stand(200, 200);
  steps(2);
  stand(3, kBelowTheFire);  // again within 20 px, elsewhere
  step();
  EXPECT_EQ(std::stod(slotEntries().at("LOC/mySoulfirex")), kFireX) << "the first lighting's point stays";
}

// A touch or a strike makes this fire the only lit one, saves it if it is not saved yet, and heals.
TEST_F(TheSoulfire, TouchAndStrikeUnlightTheOtherFiresSaveAndHeal) {
  for (const bool strike : {false, true}) {
    SCOPED_TRACE(strike ? "strike" : "touch");
    Zudoz& z = enterTheFireRoom();
    Soulfire& other = *rt::create<Soulfire>(kFireX + 400, kFireY);
    other.active = 1;
    z.curHearts = 2;
    z.bullets = 0;
    if (strike) {
      stand(200, 0);  // far from the fire: the sword reaches it alone
      rt::create<Sword>(kFireX, kFireY);
    } else {
      stand(kTouchDx, kTouchDy);
    }
    const double standingX = z.x, standingY = z.y;
    step();
    EXPECT_EQ(fire().active, 1);
    EXPECT_EQ(other.active, 0);
    EXPECT_EQ(fire().saved, 1);
    const auto file = slotEntries();
    EXPECT_EQ(std::stod(file.at("LOC/mySoulfirex")), standingX);
    EXPECT_EQ(std::stod(file.at("LOC/mySoulfirey")), standingY);
    EXPECT_EQ(z.curHearts, 3);
    EXPECT_EQ(z.bullets, 6);
  }
}

TEST_F(TheSoulfire, ATouchPushesHimAwayFromTheFire) {
  Zudoz& z = enterTheFireRoom();
  stand(kTouchDx, 0);
  step();
  EXPECT_NEAR(z.speed, 1, 1e-9);
  EXPECT_NEAR(z.direction, 0, 1e-9) << "to the right, away from the fire";
}

// One contact frame: the reservoir before it (it gains 0.5 first), his hearts and stamina; what heals. His
// own end of frame then adds his rest regeneration (0.625) below the limit or lets 0.1 of an excess go.
TEST_F(TheSoulfire, ContactHealsOnlyFromAReservoirAboveFive) {
  struct Case {
    double power, hearts, stamina;
    double heartsAfter, staminaAfter, powerSpent;
  };
  const Case cases[] = {
      {4.5, 2, 90, 2, 90.625, 0},   // 5 is not above 5
      {4.6, 2, 90, 3, 114.9, 2},    // 5.1 is: 90 + 25
      {1000, 2.5, 100, 3, 100, 1},  // hearts only
      {1000, 3, 90, 3, 114.9, 1},   // stamina only, past the limit
      {1000, 3, 100, 3, 100, 0},    // nothing to heal costs nothing
      {1000, 7, 100, 7, 100, 0},    // healing never lowers the hand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reservoir " << c.power << ", " << c.hearts << " hearts, stamina " << c.stamina);
    Zudoz& z = enterTheFireRoom();
    Soulfire& f = fire();
    f.saved = 1;  // the contact alone
    f.myPower = c.power;
    z.curHearts = c.hearts;
    z.curStamina = c.stamina;
    stand(kTouchDx, kTouchDy);
    step();
    EXPECT_EQ(z.curHearts, c.heartsAfter);
    EXPECT_NEAR(z.curStamina, c.staminaAfter, 1e-9);
    EXPECT_NEAR(f.myPower, c.power + 0.5 - c.powerSpent, 1e-9);
  }
}

TEST_F(TheSoulfire, TheMenuComesWithinAHundredPixelsAndGoesBeyondAHundredAndForty) {
  // Where he stands after the fire was lit, and whether the menu is there and its count runs after a frame.
  struct Case {
    double dy;
    bool menuBefore, menuAfter;
    double showBefore, showAfter;
  };
  const Case cases[] = {
      {99, false, true, 0, 1},   {100, false, false, 0, 0}, {120, true, true, 30, 30},
      {140, true, true, 30, 30}, {141, true, false, 30, 0}, {60, true, true, 30, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    Zudoz& z = enterTheFireRoom();
    z.storedHearts = 5;  // a level is affordable
    light();
    stand(0, 200);
    step();
    ASSERT_EQ(rt::count<PayHeart>(), 0);
    if (c.menuBefore) {
      stand(0, 60);
      step();
    }
    fire().show = c.showBefore;
    stand(0, c.dy);
    step();
    EXPECT_EQ(rt::count<PayHeart>(), c.menuAfter ? 1 : 0);
    EXPECT_EQ(rt::count<GetHeart>(), c.menuAfter ? 1 : 0);
    EXPECT_EQ(rt::count<LevelUp>(), c.menuAfter ? 1 : 0);
    EXPECT_EQ(fire().show, c.showAfter);
  }
}

TEST_F(TheSoulfire, AnUnlitFireOffersNoMenu) {
  enterTheFireRoom();
  fire().saved = 1;  // so that his approach does not light it
  stand(0, kBelowTheFire);
  steps(3);
  EXPECT_EQ(fire().active, 0);
  EXPECT_EQ(rt::count<PayHeart>(), 0);
  EXPECT_EQ(rt::count<EnergyDrop>(), 0);
}

TEST_F(TheSoulfire, TheToggleGoesWhenTheBankNoLongerCoversTheLevel) {
  Zudoz& z = atTheLitFire();
  z.storedHearts = 3;
  step();
  ASSERT_EQ(rt::count<LevelUp>(), 1);
  z.storedHearts = 2;
  step();
  EXPECT_EQ(rt::count<LevelUp>(), 0);
  EXPECT_EQ(rt::count<PayHeart>(), 1);
}

class TheSoulfireLabels : public CheckpointFixture {
 protected:
  void SetUp() override {
    CheckpointFixture::SetUp();
    video_ = &video;
  }
  // The texts of one frame drawn with the fire's count at `show` before it.
  std::vector<rt::TextDraw> frameAt(double show) {
    fire().show = show - 1;  // its frame adds one
    video.clear();
    step();
    return video.draws<rt::TextDraw>();
  }
  // The first draw of this text in the frame, or nothing.
  static const rt::TextDraw* find(const std::vector<rt::TextDraw>& texts, const std::string& text) {
    for (const rt::TextDraw& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  static bool drawn(const std::vector<rt::TextDraw>& texts, const std::string& text) {
    return find(texts, text) != nullptr;
  }
  rt::RecordingVideo video;
};

TEST_F(TheSoulfireLabels, TheNumbersShowFromTheNinetiethFrameAndTheLabelsFromTheHundredAndEightieth) {
  Zudoz& z = atTheLitFire();
  z.storedHearts = 7;
  z.myHeartsToLevel = 12;
  auto texts = frameAt(89);
  EXPECT_FALSE(drawn(texts, "7"));
  EXPECT_FALSE(drawn(texts, "12"));
  texts = frameAt(90);
  const rt::TextDraw* bank = find(texts, "7");
  const rt::TextDraw* cost = find(texts, "12");
  ASSERT_NE(bank, nullptr);
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(bank->x, screenX(kFireX - 60));
  EXPECT_EQ(bank->y, screenY(kFireY - 50));
  EXPECT_EQ(cost->x, screenX(kFireX + 60));
  EXPECT_EQ(cost->y, screenY(kFireY - 50));
  EXPECT_EQ(bank->halign, rt::HAlign::Center);
  EXPECT_EQ(bank->font, "font_Status");
  EXPECT_FALSE(drawn(texts, "Store"));
  int badges = 0;
  for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>())
    if (d.sprite == rt::sprite("spr_StatusSymbols")) {
      ++badges;
      EXPECT_TRUE(d.frame == 4 || d.frame == 5);
      EXPECT_EQ(d.y, screenY(kFireY - 40));
    }
  EXPECT_EQ(badges, 2);
  EXPECT_FALSE(drawn(frameAt(179), "Store"));
  EXPECT_TRUE(drawn(frameAt(180), "Store"));
  EXPECT_EQ(fire().depth, -12) << "in front of the room while its labels show";
  frameAt(250);
  EXPECT_EQ(fire().show, 180) << "held there by the drawing";
}

// The labels by language, where they stand from the fire, and when the conditional ones show.
TEST_F(TheSoulfireLabels, TheLabelsInBothLanguages) {
  struct Label {
    const char* english;
    const char* german;
    double dx, dy;
    enum { Always, Affordable, Open } when;
  };
  const Label labels[] = {
      {"Store", "Tresor", -60, 10, Label::Always},       {"Level Up", "Level Up", 60, 10, Label::Always},
      {"Give", "Einzahlen", -60, -180, Label::Always},   {"Regain", "Abheben", 60, -180, Label::Always},
      {"Level+", "Anstieg", 0, -128, Label::Affordable}, {"Power", "Kraft", -120, 60, Label::Open},
      {"Defense", "Abwehr", -60, 80, Label::Open},       {"Speed", "Hast", 120, 60, Label::Open},
      {"Skill", "Geschick", 60, 80, Label::Open},
  };
  for (const double language : {0.0, 1.0}) {
    SCOPED_TRACE(language);
    Zudoz& z = atTheLitFire();
    master().language = language;
    // Not affordable, then affordable, then with the choices open.
    for (const auto stage : {Label::Always, Label::Affordable, Label::Open}) {
      SCOPED_TRACE(stage);
      z.storedHearts = stage == Label::Always ? 0 : 3;
      if (stage == Label::Open) {
        ASSERT_EQ(rt::count<LevelUp>(), 1);
        tap(*rt::first<LevelUp>());
        ASSERT_EQ(rt::count<PowerLevelUp>(), 1);
      }
      const auto texts = frameAt(180);
      for (const Label& l : labels) {
        const std::string text = language == 0 ? l.english : l.german;
        const rt::TextDraw* t = find(texts, text);
        if (l.when > stage) {
          EXPECT_EQ(t, nullptr) << text;
          continue;
        }
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->x, screenX(kFireX + l.dx)) << text;
        EXPECT_EQ(t->y, screenY(kFireY + l.dy)) << text;
      }
    }
  }
}

TEST_F(TheSoulfireLabels, ALanguageItDoesNotKnowShowsNoLabelsAndKeepsCounting) {
  atTheLitFire();
  master().language = 2;
  const auto texts = frameAt(200);
  EXPECT_FALSE(drawn(texts, "Store"));
  EXPECT_FALSE(drawn(texts, "Tresor"));
  EXPECT_EQ(fire().show, 200);
}

}  // namespace
