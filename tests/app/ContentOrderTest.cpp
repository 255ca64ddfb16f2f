// The order the game makes its content in: played from a new game's menu through the intro into the desert,
// on into the climb (walking, striking, the bag, a death) and to the ending, no sprite is first drawn and no
// sound first played in a room before the stage that makes it, so the game never makes one in the middle of
// play. Every sprite and sound is in exactly one stage.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/Launch.h"
#include "player/Zudoz.h"
#include "runtime/audio/NullAudio.h"
#include "tests/shell/GameFixture.h"

namespace {

// Where each sprite and sound was first used: the room the world was in as it was drawn or played.
struct FirstUses {
  std::map<const rt::Sprite*, std::string> sprites;
  std::map<const rt::Sound*, std::string> sounds;
};
FirstUses& firstUses() {
  static FirstUses uses;
  return uses;
}
std::string roomNow() {
  const rt::World* w = rt::World::currentOrNull();
  return w ? w->roomName() : "";
}

class UseNotingVideo final : public rt::Video {
 public:
  void beginFrame() override {}
  void sprite(const rt::SpriteDraw& d) override { firstUses().sprites.emplace(d.sprite, roomNow()); }
  void spritePart(const rt::SpritePartDraw& d) override { firstUses().sprites.emplace(d.sprite, roomNow()); }
  void rect(const rt::RectDraw&) override {}
  void text(const rt::TextDraw&) override {}
  void endFrame() override {}
  rt::Image capture() override { return rt::Image(rt::kScreenWidth, rt::kScreenHeight); }
};

class UseNotingAudio final : public rt::NullAudio {
 public:
  void play(const rt::Sound& sound, bool loop) override {
    firstUses().sounds.emplace(&sound, roomNow());
    NullAudio::play(sound, loop);
  }
  void playAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override {
    firstUses().sounds.emplace(&sound, roomNow());
    NullAudio::playAt(sound, x, y, nearDistance, farDistance, loop);
  }
};

class ContentOrder : public testing_support::GameFixture {
 protected:
  void play() {
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = app::startGame(rt::Services{&video_, &audio_, store_.get()}, 1);
  }
  void frames(int n, const std::vector<rt::InputEvent>& first = {}) {
    for (int k = 0; k < n; ++k) world_->step(k == 0 ? first : std::vector<rt::InputEvent>{});
  }
  // Each of the four keys held in turn, then a stroke of each hand.
  void walkAbout(int framesEach) {
    rt::Key last = rt::Key::Any;
    for (const rt::Key k : {rt::Key::Right, rt::Key::Down, rt::Key::Left, rt::Key::Up}) {
      std::vector<rt::InputEvent> change{{rt::InputEvent::Kind::KeyDown, k}};
      if (last != rt::Key::Any) change.push_back({rt::InputEvent::Kind::KeyUp, last});
      frames(framesEach, change);
      last = k;
    }
    frames(1, {{rt::InputEvent::Kind::KeyUp, last}});
    for (const rt::Key k : {rt::Key::Space, rt::Key::Ctrl}) {
      frames(1, {{rt::InputEvent::Kind::KeyDown, k}});
      frames(20, {{rt::InputEvent::Kind::KeyUp, k}});
    }
  }
  // The stage that makes a sprite or sound, and the stage of a room: their places in the order.
  template <class Asset>
  static std::size_t stageOf(const Asset* asset) {
    const std::vector<app::ContentStage>& stages = app::contentStages();
    for (std::size_t k = 0; k < stages.size(); ++k) {
      if constexpr (std::is_same_v<Asset, rt::Sprite>) {
        if (std::count(stages[k].sprites.begin(), stages[k].sprites.end(), asset)) return k;
      } else {
        if (std::count(stages[k].sounds.begin(), stages[k].sounds.end(), asset)) return k;
      }
    }
    return stages.size();
  }
  static std::size_t stageOfRoom(const std::string& room) {
    const std::vector<app::ContentStage>& stages = app::contentStages();
    for (std::size_t k = 0; k < stages.size(); ++k)
      if (stages[k].room == room) return k;
    return stages.size();
  }
  template <class Asset>
  static void expectMadeInTime(const std::map<const Asset*, std::string>& uses) {
    for (const auto& [asset, room] : uses) {
      EXPECT_LT(stageOfRoom(room), app::contentStages().size()) << room << " has no stage of its own";
      EXPECT_LE(stageOf(asset), stageOfRoom(room)) << asset->name << " is first used in " << room;
    }
  }

  UseNotingVideo video_;
  UseNotingAudio audio_;
};

TEST_F(ContentOrder, NothingIsFirstUsedInARoomBeforeItsStage) {
  firstUses() = {};
  writeFile("savegame2.ini", "[STATS]\nused=1\nplayThrough=1\ncurHearts=4\n");  // the menu shows its erase mark
  play();
  frames(5);
  frames(1, {{rt::InputEvent::Kind::KeyDown, rt::Key::Num1}});
  frames(1, {{rt::InputEvent::Kind::KeyUp, rt::Key::Num1}});
  ASSERT_EQ(world_->roomName(), "r_Intro");
  for (int k = 0; k < 2100 && world_->roomName() == "r_Intro"; ++k) frames(1);
  ASSERT_EQ(world_->roomName(), "r_Desert");
  frames(60);
  frames(1, {{rt::InputEvent::Kind::KeyDown, rt::Key::Space}});  // the letter put away
  frames(1, {{rt::InputEvent::Kind::KeyUp, rt::Key::Space}});
  walkAbout(40);

  world_->gotoRoom("r_Desert_Climb");
  frames(2);
  ASSERT_EQ(world_->roomName(), "r_Desert_Climb");
  walkAbout(45);
  for (const rt::Key k : {rt::Key::I, rt::Key::J, rt::Key::K, rt::Key::L}) {
    frames(1, {{rt::InputEvent::Kind::KeyDown, k}});
    frames(10, {{rt::InputEvent::Kind::KeyUp, k}});
  }
  frames(1, {{rt::InputEvent::Kind::KeyDown, rt::Key::I}});
  frames(1, {{rt::InputEvent::Kind::KeyUp, rt::Key::I}});
  ASSERT_NE(rt::first<Zudoz>(), nullptr);
  rt::first<Zudoz>()->curHearts = 0;
  frames(40);

  world_->gotoRoom("r_End");
  frames(200);

  expectMadeInTime(firstUses().sprites);
  expectMadeInTime(firstUses().sounds);
  EXPECT_GT(firstUses().sprites.size(), 30u) << "the play drew the rooms' sprites";
}

TEST(ContentStages, HoldEverySpriteAndSoundOnce) {
  std::map<const rt::Sprite*, int> sprites;
  std::map<const rt::Sound*, int> sounds;
  for (const app::ContentStage& stage : app::contentStages()) {
    for (const rt::Sprite* s : stage.sprites) ++sprites[s];
    for (const rt::Sound* s : stage.sounds) ++sounds[s];
  }
  for (const rt::Sprite* s : rt::Sprites::all()) EXPECT_EQ(sprites[s], 1) << s->name;
  for (const rt::Sound* s : rt::Sounds::all()) EXPECT_EQ(sounds[s], 1) << s->name;
  EXPECT_EQ(sprites.size(), rt::Sprites::all().size());
  EXPECT_EQ(sounds.size(), rt::Sounds::all().size());
  EXPECT_EQ(app::contentStages().front().room, "r_MainMenu");
  EXPECT_EQ(app::contentStages()[1].room, "r_Intro");
}

}  // namespace
