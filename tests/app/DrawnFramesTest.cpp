// The game's frames through the offscreen software target: each frame's draws, as the game made them, given to
// a target with the shortened copies and to one that copies every sprite whole and blended. The two pictures
// must be the same to the last bit: in the menu, the intro, the desert, the climb with Zudoz walking under his
// light, with the bag open over the HUD, and the ending's darkness.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "runtime/video/SdlVideo.h"
#include "tests/shell/GameFixture.h"
#include "tests/support/Environment.h"

namespace {

// A slot owning every item and weapon, whose player left off in the desert climb.
const char* const kClimbSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nzippo=1\nsword=1\nbell=1\nbomerang=1\nmedicine=1\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfirex=860\nmySoulfirey=820\n";

class DrawnFrames : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false);
    shortened_ = rt::SdlVideo::offscreen(rt::SdlVideo::Copies::Shortened);
    whole_ = rt::SdlVideo::offscreen(rt::SdlVideo::Copies::Whole);
    ASSERT_NE(shortened_, nullptr);
    ASSERT_NE(whole_, nullptr);
  }

  static rt::Image replay(const std::vector<rt::VideoCall>& calls, rt::SdlVideo& into) {
    for (const rt::VideoCall& c : calls) {
      if (c.kind == rt::VideoCall::Kind::BeginFrame) into.beginFrame();
      if (c.kind == rt::VideoCall::Kind::EndFrame) into.endFrame();
      if (const auto* d = std::get_if<rt::SpriteDraw>(&c.draw)) into.sprite(*d);
      if (const auto* d = std::get_if<rt::SpritePartDraw>(&c.draw)) into.spritePart(*d);
      if (const auto* d = std::get_if<rt::RectDraw>(&c.draw)) into.rect(*d);
      if (const auto* d = std::get_if<rt::TextDraw>(&c.draw)) into.text(*d);
    }
    return into.capture();
  }

  // The frame just run, drawn both ways; a sprite copy that is counted shows the frame drew something.
  void expectTheSamePicture(const std::string& where) {
    ASSERT_FALSE(video_.draws<rt::SpriteDraw>().empty()) << where;
    const rt::Image a = replay(video_.calls(), *shortened_), b = replay(video_.calls(), *whole_);
    int differing = 0;
    for (size_t k = 0; k < a.pixels.size(); ++k) differing += a.pixels[k] != b.pixels[k];
    EXPECT_EQ(differing, 0) << where << ", frame " << world_->frame() << " in " << world_->roomName();
  }
  // n frames, every third one compared.
  void play(int n, const std::string& where, const std::vector<rt::InputEvent>& first = {}) {
    for (int k = 0; k < n; ++k) {
      step(k == 0 ? first : std::vector<rt::InputEvent>{});
      if (k % 3 == 0) expectTheSamePicture(where);
    }
  }

  std::unique_ptr<rt::SdlVideo> shortened_, whole_;
};

TEST_F(DrawnFrames, ShortenedCopiesGiveTheWholeCopiesPixels) {
  writeFile("savegame1.ini", kClimbSlot);
  start();
  play(3, "the menu");
  world_->gotoRoom("r_Intro");
  play(6, "the intro");
  world_->gotoRoom("r_Desert");
  play(6, "the desert");

  // The slot continued into the climb: Zudoz walks right, then down, under his light.
  world_->gotoRoom(app::kFirstRoom);
  step();
  pressAndRelease(rt::Key::Num1);
  for (int k = 0; k < 10 && world_->roomName() != "r_Desert_Climb"; ++k) step();
  ASSERT_EQ(world_->roomName(), "r_Desert_Climb");
  play(12, "walking right in the climb", {{rt::InputEvent::Kind::KeyDown, rt::Key::Right}});
  play(12, "walking down in the climb",
       {{rt::InputEvent::Kind::KeyUp, rt::Key::Right}, {rt::InputEvent::Kind::KeyDown, rt::Key::Down}});
  step({{rt::InputEvent::Kind::KeyUp, rt::Key::Down}});
  for (const rt::Key tab : {rt::Key::I, rt::Key::K}) pressAndRelease(tab);
  play(3, "the bag open in the climb");

  world_->gotoRoom("r_End");
  play(6, "the ending");
}

}  // namespace
