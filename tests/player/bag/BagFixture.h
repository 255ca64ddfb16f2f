#pragma once
// Bag tests: the player fixture in a room as large as the view, which keeps the view at the room's corner, so
// screen and room points are the same; a slot whose owned things a test names; taps and key releases of one
// frame each; and what the frame drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/bag/Bag.h"
#include "player/bag/BagPanels.h"
#include "player/bag/BagSlots.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/SpriteDraws.h"

namespace testing_support {

// A slot (or a panel) by what it holds and where it lies.
struct Placed {
  std::string item;
  double x, y;
  friend bool operator==(const Placed&, const Placed&) = default;
};
inline void PrintTo(const Placed& p, std::ostream* os) { *os << p.item << " at (" << p.x << ", " << p.y << ")"; }

class BagFixture : public PlayerFixture {
 protected:
  static constexpr int kScreenRoom = 6;
  using Kind = rt::InputEvent::Kind;

  void SetUp() override {
    PlayerFixture::SetUp();
    video_ = &video;
    rt::RoomDef room{kScreenRoom, "r_TestScreen", {}, rooms::desertClimb};
    room.layout.width = 800;
    room.layout.height = 480;
    rooms_.add(std::move(room));
  }

  // A new game's slot with these lines added to STATS and to LOC ("zippo=1\nbell=1\n").
  static std::string slotWith(const std::string& stats, const std::string& loc = "") {
    std::string text = kNewSlot;
    text.insert(text.find("[LOC]\n"), stats);
    return text + loc;
  }
  // Zudoz in the screen room, standing at (400, 300), his first frame run.
  Zudoz& open(const std::string& stats = "", const std::string& loc = "") {
    Zudoz& z = enter(slotWith(stats, loc), kScreenRoom);
    step();
    return z;
  }

  // A press in one frame, its release over the same point in the next.
  void tap(double x, double y) {
    step({{Kind::PointerDown, rt::Key::Any, x, y}});
    step({{Kind::PointerUp, rt::Key::Any, x, y}});
  }
  // A key down in one frame and up in the next, which is the frame a release handler hears it.
  void press(rt::Key key) {
    keyDown({key});
    keyUp({key});
  }
  void openBag() {
    press(rt::Key::I);
    ASSERT_TRUE(player::bagOpen());
  }

  // Every live slot as item and place, in creation order.
  template <class T>
  std::vector<Placed> slots() {
    std::vector<Placed> found;
    rt::each<T>([&found](const T& s) { found.push_back({s.myItem, s.x, s.y}); });
    return found;
  }

  std::vector<rt::SpriteDraw> spritesOf(const char* name) const { return testing_support::spritesOf(video, name); }
  std::vector<rt::TextDraw> texts() const { return video.draws<rt::TextDraw>(); }
  // The text drawn with its anchor at (x, y), or "" when none is.
  std::string textAt(double x, double y) const {
    for (const rt::TextDraw& t : texts())
      if (t.x == x && t.y == y) return t.text;
    return "";
  }

  rt::RecordingVideo video;
};

}  // namespace testing_support
