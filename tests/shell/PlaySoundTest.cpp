// The one way sounds start: only while the sound setting is on, the once form never over itself, and the
// placed form at its room position with its fall-off, never looped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "tests/support/StartsAudio.h"

namespace {

using testing_support::StartsAudio;

// Runs one test body over a table of cases that pick a helper, the sound setting and whether the
// tune already plays. The fixture gives each case a world of one bare room, a store folder of its
// own and an audio object that records the starts. The body first brings the audio to a known
// state and empties the record. Then it calls one helper and compares the record with what the
// case expects.
enum class Helper { Play, Once, At };

struct Case {
  const char* name;
  Helper helper;
  // When false, no GameMaster is created and the case's sound value is never used.
  bool controller;
  double sound;  // the setting of the controller
  bool alreadyPlaying;
  bool starts;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class PlaySound : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    app::prepareContent();
    // The process id and the case name keep apart the folders of test runs that go on at the same
    // time.
    folder_ = std::filesystem::temp_directory_path() /
              ("zudoz-playsound-" + std::to_string(getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    store_ = std::make_unique<rt::Store>(folder_);
    rooms_.add(rt::RoomDef{0, "r_Test", {}, {}});
    world_ = std::make_unique<rt::World>(rooms_, rt::Services{nullptr, &audio_, store_.get()}, 1);
    world_->start(0);
  }
  void TearDown() override {
    // The world goes first because it was handed raw pointers to the store and the audio, so
    // neither may be gone while it still lives.
    world_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  StartsAudio audio_;
  rt::RoomTable rooms_;
  std::unique_ptr<rt::Store> store_;
  std::unique_ptr<rt::World> world_;
};

TEST_P(PlaySound, StartsOnlyWithSoundOnAndTheOnceFormNeverOverItself) {
  const Case& c = GetParam();
  const rt::Sound& tune = rt::Sounds::get("snd_DesertMusic");
  if (c.controller) rt::create<GameMaster>(0, 0)->sound = c.sound;
  audio_.stopAll();  // the controller's fanfare
  // Naming the base class calls its play directly, past any override in StartsAudio. Here the tune
  // is only meant to be running, not to count as a start.
  if (c.alreadyPlaying) audio_.NullAudio::play(tune, false);
  // Whatever the setup started is dropped here, so the count below belongs to the helper alone.
  audio_.starts.clear();

  if (c.helper == Helper::Play)
    shell::playSound(tune, true);
  else if (c.helper == Helper::Once)
    shell::playSoundOnce(tune, true);
  else
    shell::playSoundAt(tune, 120, 340, 20, 90);

  // An ASSERT and not an EXPECT, as starts[0] is read next and must not be touched in an empty
  // vector.
  ASSERT_EQ(audio_.starts.size(), c.starts ? 1u : 0u);
  if (c.starts) {
    const StartsAudio::Start& s = audio_.starts[0];
    // Compares addresses: the helper must hand on the very Sound object it was given.
    EXPECT_EQ(s.sound, &tune);
    // Play and Once were called with loop true and must pass it on; the placed form takes no such
    // argument and must report false.
    EXPECT_EQ(s.loop, c.helper != Helper::At);
    EXPECT_EQ(s.placed, c.helper == Helper::At);
    if (s.placed) {
      EXPECT_EQ(s.x, 120);
      EXPECT_EQ(s.y, 340);
      EXPECT_EQ(s.nearDistance, 20);
      EXPECT_EQ(s.farDistance, 90);
    }
  }
}

// The setting 0.5 tells a check for exactly 1 from a check for non-zero. OnceWhilePlaying is the
// only case with a controller and the setting at 1 that starts nothing; its partners
// PlayOverItself and AtOverItself do start.
INSTANTIATE_TEST_SUITE_P(Cases, PlaySound,
                         ::testing::Values(Case{"PlayOn", Helper::Play, true, 1, false, true},
                                           Case{"PlayOff", Helper::Play, true, 0, false, false},
                                           Case{"PlayNeitherOnNorOff", Helper::Play, true, 0.5, false, false},
                                           Case{"PlayWithoutController", Helper::Play, false, 1, false, false},
                                           Case{"PlayOverItself", Helper::Play, true, 1, true, true},
                                           Case{"OnceOn", Helper::Once, true, 1, false, true},
                                           Case{"OnceOff", Helper::Once, true, 0, false, false},
                                           Case{"OnceWhilePlaying", Helper::Once, true, 1, true, false},
                                           Case{"AtOn", Helper::At, true, 1, false, true},
                                           Case{"AtOverItself", Helper::At, true, 1, true, true},
                                           Case{"AtOff", Helper::At, true, 0, false, false},
                                           Case{"AtWithoutController", Helper::At, false, 1, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
