#pragma once
// What the game and the headless runner share: the order in which the game is brought up, and the order in
// which the game makes its content.
#include <cstdint>
#include <latch>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "runtime/assets/Sound.h"
#include "runtime/assets/Sprite.h"
#include "runtime/core/World.h"

namespace app {

constexpr int kFirstRoom = 0;

// The sprites and sounds a room shows and plays before any later room does.
struct ContentStage {
  std::string_view room;  // empty for the last stage: everything no room lists
  std::vector<const rt::Sprite*> sprites;
  std::vector<const rt::Sound*> sounds;
};
// Room by room in the order the game reaches them (the menu, the intro, the desert, the climb, the ending),
// then the rest. Every sprite and sound is in exactly one stage.
const std::vector<ContentStage>& contentStages();

// Paints every sprite and synthesises every sound, stage by stage, spread over the machine's cores; returns
// when all is made.
void prepareContent();

// The game's making of its content, begun as it starts, so that the first frame waits only for its own: the
// menu's and the intro's content (and the room files' check and the font lookup) at once on a few threads of
// its own, while the window opens; the rest, room by room on every core, once the first frame is shown. The
// headless runner and the tests make each sprite and sound when it is first used, and so does the game with
// one not made yet: it is made then, by whichever thread asks first, the others waiting for it.
class ContentPreparation {
 public:
  ContentPreparation();
  ~ContentPreparation();  // lets the rest start if the first frame never came, and waits for it all
  ContentPreparation(const ContentPreparation&) = delete;
  ContentPreparation& operator=(const ContentPreparation&) = delete;

  void firstFrameShown();

 private:
  std::latch shown_{1};
  bool told_ = false;
  std::jthread worker_;
};

// The start-up check of the room files, made once by whoever asks first: empty when they are sound.
const std::string& roomFileProblems();

// Makes the world on the given services and enters `room`: on the game's rooms, or on a table of them that
// outlives the world (the headless runner's, which adds a room read from a file).
std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room = kFirstRoom);
std::unique_ptr<rt::World> startGame(const rt::RoomTable& table, rt::Services services, std::uint64_t seed, int room);

}  // namespace app
