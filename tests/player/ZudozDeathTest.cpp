// Death and respawn: the frame the hearts run out, from which on the file holds the new life at the checkpoint
// with three hearts and one death more, the death voice by language and sound, the hundred dead frames, and the
// respawn there; a game ended in the dead frames continues as that one death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

constexpr int kDeadFrames = 100;

class ZudozDeath : public PlayerFixture {
 protected:
  // Enters with the slot and lets him die in the next frame, as an enemy's touch in the collision phase would,
  // with so many hearts banked.
  Zudoz& dieIn(const std::string& slot, double heartsLeft = -0.5, int room = kFieldRoom, double banked = 8) {
    Zudoz& z = enter(slot, room);
    step();
    z.storedHearts = banked;
    z.curHearts = heartsLeft;
    step();
    return z;
  }
  // The game ends now, as a kill would end it: the disk holds what the last frame handed over. It goes on
  // from the file as the player would: in the room the file names.
  Zudoz& killAndContinue() {
    const auto file = slotEntries();
    std::string text = "[STATS]\n";
    for (const auto& [key, value] : file)
      if (key.starts_with("STATS/")) text += key.substr(6) + "=" + value + "\n";
    text += "[LOC]\n";
    for (const auto& [key, value] : file)
      if (key.starts_with("LOC/")) text += key.substr(4) + "=" + value + "\n";
    return enter(text, std::stoi(file.at("LOC/myRoom")));
  }
};

// The file of the death frame, as the respawn will find it; also with no hearts at all left.
TEST_F(ZudozDeath, FromTheDeathFrameOnTheFileHoldsTheNewLife) {
  for (const double left : {-0.5, 0.0}) {
    SCOPED_TRACE(left);
    const Zudoz& z = dieIn(testing_support::kNewSlot, left);
    EXPECT_EQ(z.dead, 1);
    EXPECT_EQ(z.curHearts, 0);
    EXPECT_EQ(z.sprite, rt::sprite("spr_BloodFloor"));
    EXPECT_GE(z.frameIndex, 0);
    EXPECT_LE(z.frameIndex, 4);
    EXPECT_EQ(z.frameSpeed, 0);
    EXPECT_EQ(z.speed, 0);
    const auto file = slotEntries();
    EXPECT_EQ(file.at("STATS/curHearts"), "3");
    EXPECT_EQ(file.at("STATS/myDeaths"), "1");
    EXPECT_EQ(file.at("STATS/myStoredHearts"), "8");
    EXPECT_EQ(file.at("LOC/myRoom"), "5");
    EXPECT_EQ(file.at("LOC/mySoulx"), "640");
    EXPECT_EQ(file.at("LOC/mySouly"), "360");
    EXPECT_EQ(file.at("LOC/dieRoom"), "4");
  }
}

// Killed in any of the dead frames beside the fire: he wakes at the checkpoint with three hearts and that one
// death, which counts no more. (The file used to keep his hearts of the death frame and the death count before
// it, and he went on where he entered the room, on the fire, which healed him before his death test.)
TEST_F(ZudozDeath, AGameEndedInTheDeadFramesContinuesAsThatOneDeath) {
  const std::string enteredOnTheFire =
      "[STATS]\nused=1\ncurHearts=3\nmyDeaths=4\n[LOC]\nmyRoom=5\nmySoulx=640\nmySouly=418\n"
      "mySoulfireRoom=5\nmySoulfirex=640\nmySoulfirey=360\n";
  for (const int deadFrames : {1, 2, 50, kDeadFrames - 1}) {
    SCOPED_TRACE(deadFrames);
    Zudoz& z = enter(enteredOnTheFire, kFireRoom);
    z.x = kFireX + 60;  // beside the fire, out of its touch
    step();
    z.curHearts = -0.5;
    step();
    steps(deadFrames - 1);
    ASSERT_EQ(zudoz().dead, 1);
    const Zudoz& woken = killAndContinue();
    EXPECT_EQ(woken.x, 640);
    EXPECT_EQ(woken.y, 360);
    steps(kDeadFrames + 20);
    EXPECT_EQ(zudoz().dead, 0);
    EXPECT_EQ(zudoz().curHearts, 3);
    EXPECT_EQ(zudoz().myDeaths, 5);
    EXPECT_EQ(slotEntries().at("STATS/myDeaths"), "5");
  }
}

TEST_F(ZudozDeath, AFileLeftInTheDeadFramesKillsTheNextZudozAtOnce) {
  Zudoz& z = enter("[STATS]\ncurHearts=-0.5\n[LOC]\nmySoulx=400\nmySouly=300\n");
  step();
  EXPECT_EQ(z.dead, 1);
}

TEST_F(ZudozDeath, TheDeadDoNotSyncOrWalk) {
  Zudoz& z = dieIn(testing_support::kNewSlot);
  const auto saved = slotEntries();
  z.storedHearts = 40;
  z.equipTwo = "sword";
  keyDown({rt::Key::D});
  steps(10);
  EXPECT_EQ(slotEntries(), saved);
  EXPECT_EQ(z.x, 400);
  EXPECT_EQ(z.speed, 0);
}

struct VoiceCase {
  const char* name;
  double sound, language;
  std::vector<int> voices;  // one of them speaks
  friend void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozDeathVoice : public ZudozDeath, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(ZudozDeathVoice, OneVoiceOfTheLanguageSpeaksInTheDeathFrame) {
  const VoiceCase& c = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  master().sound = c.sound;
  master().language = c.language;
  step();
  z.curHearts = -1;
  step();
  int speaking = 0;
  for (int number = 23; number <= 26; ++number) {
    const bool expected = std::find(c.voices.begin(), c.voices.end(), number) != c.voices.end();
    if (playingNumber(number)) {
      EXPECT_TRUE(expected) << number;
      ++speaking;
    }
  }
  EXPECT_EQ(speaking, c.voices.empty() ? 0 : 1);
  step();
  int later = 0;
  for (int number = 23; number <= 26; ++number) later += playingNumber(number);
  EXPECT_EQ(later, speaking) << "once, not again in the dead frames";
}

INSTANTIATE_TEST_SUITE_P(Settings, ZudozDeathVoice,
                         ::testing::Values(VoiceCase{"English", 1, 0, {23, 24}}, VoiceCase{"German", 1, 1, {25, 26}},
                                           VoiceCase{"SoundOff", 0, 0, {}}, VoiceCase{"SoundOffGerman", 0, 1, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ZudozDeathVoices, AreFourDifferentCriesThatCanBeHeard) {
  std::set<std::vector<std::int16_t>> cries;
  for (int number = 23; number <= 26; ++number) {
    SCOPED_TRACE(number);
    const rt::Sound* voice = rt::Sounds::byNumber(number);
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->music);
    int peak = 0;
    for (std::int16_t v : voice->samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 8000);
    EXPECT_GT(voice->samples().size(), static_cast<size_t>(rt::kSampleRate / 3));
    EXPECT_LT(voice->samples().size(), static_cast<size_t>(rt::kSampleRate * 3));
    cries.insert(voice->samples());
  }
  EXPECT_EQ(cries.size(), 4u);
}

TEST_F(ZudozDeath, BothVoicesOfALanguageAreHeard) {
  std::set<int> heard;
  for (std::uint64_t seed = 1; seed <= 12 && heard.size() < 2; ++seed) {
    audio_.stopAll();
    enter(testing_support::kNewSlot, kFieldRoom, seed);
    step();
    zudoz().curHearts = 0;
    step();
    for (int number : {23, 24})
      if (playingNumber(number)) heard.insert(number);
  }
  EXPECT_EQ(heard, (std::set<int>{23, 24}));
}

TEST_F(ZudozDeath, AfterAHundredDeadFramesHeRespawnsAtTheCheckpoint) {
  Zudoz& z = dieIn(testing_support::kNewSlot);  // 8 banked: the death's record writes the field
  const double diedAtX = z.x, diedAtY = z.y;
  steps(kDeadFrames - 2);
  EXPECT_EQ(world_->roomIndex(), kFieldRoom) << "the 99th dead frame";
  EXPECT_EQ(z.deadCounter, 1);
  step();
  ASSERT_EQ(world_->roomIndex(), kFireRoom) << "the 100th";
  auto file = slotEntries();
  EXPECT_EQ(file.at("STATS/curHearts"), "3");
  EXPECT_EQ(file.at("STATS/myDeaths"), "1");
  EXPECT_EQ(file.at("STATS/myStoredHearts"), "8");
  EXPECT_EQ(file.at("STATS/mySoullevel"), "1");
  EXPECT_EQ(file.at("STATS/playTimer"), "0");
  EXPECT_EQ(file.at("LOC/mySoulx"), "640");
  EXPECT_EQ(file.at("LOC/mySouly"), "360");
  EXPECT_EQ(file.at("LOC/myRoom"), "5");
  EXPECT_EQ(file.at("LOC/dieRoom"), "4");
  EXPECT_EQ(std::stod(file.at("LOC/dieX")), diedAtX);
  EXPECT_EQ(std::stod(file.at("LOC/dieY")), diedAtY);
  const SlotButton& live = *rt::first<SaveG_Button1>();
  EXPECT_EQ(live.mySoulfireRoom, 5);
  EXPECT_EQ(live.myRoom, 5);
  EXPECT_EQ(live.playTimer, 0);

  ASSERT_EQ(rt::count<Zudoz>(), 1);
  const Zudoz& next = zudoz();
  EXPECT_EQ(next.x, 640);
  EXPECT_EQ(next.y, 360);
  EXPECT_EQ(next.curHearts, 3);
  EXPECT_EQ(next.storedHearts, 8);
  EXPECT_EQ(next.myDeaths, 1);
  EXPECT_EQ(next.dead, 0);
  step();
  EXPECT_EQ(slotEntries().at("LOC/myRoom"), "5");
}

TEST_F(ZudozDeath, EveryDeathCountsOnce) {
  dieIn(testing_support::kNewSlot);
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    steps(kDeadFrames - 1);
    ASSERT_EQ(world_->roomIndex(), kFireRoom);
    EXPECT_EQ(zudoz().myDeaths, death);
    step();
    zudoz().curHearts = -2;
    step();
    ASSERT_EQ(zudoz().dead, 1);
  }
}

TEST_F(ZudozDeath, WithoutACheckpointPositionHeWakesAtOneOne) {
  dieIn("[STATS]\nused=1\n[LOC]\nmySoulx=400\nmySouly=300\nmySoulfireRoom=5\n");
  steps(kDeadFrames - 1);
  ASSERT_EQ(world_->roomIndex(), kFireRoom);
  EXPECT_EQ(zudoz().x, 1);
  EXPECT_EQ(zudoz().y, 1);
}

TEST_F(ZudozDeath, ACheckpointRoomThatIsNoPlayRoomSendsHimToTheDesert) {
  for (const char* room : {"", "mySoulfireRoom=0\n", "mySoulfireRoom=77\n"}) {
    SCOPED_TRACE(room);
    dieIn(std::string("[LOC]\nmySoulx=400\nmySouly=300\nmySoulfirex=640\nmySoulfirey=360\n") + room);
    steps(kDeadFrames - 1);
    EXPECT_EQ(world_->roomIndex(), kDesertRoom);
    EXPECT_EQ(rt::count<Zudoz>(), 1);
  }
}

TEST_F(ZudozDeath, WithoutTheLiveSlotCopyHeStaysDead) {
  Zudoz& z = enter(testing_support::kNewSlot);
  step();
  rt::first<SaveG_Button1>()->destroy();
  z.curHearts = -0.5;
  step();
  ASSERT_EQ(z.dead, 1);
  const auto saved = slotEntries();
  EXPECT_EQ(saved.at("STATS/myDeaths"), "0") << "no death recorded";
  steps(kDeadFrames + 20);
  EXPECT_EQ(world_->roomIndex(), kFieldRoom);
  EXPECT_EQ(z.dead, 1);
  EXPECT_EQ(slotEntries(), saved);
}

}  // namespace
