#pragma once
// The player fixture's fire room for checkpoint tests: its Soulfire makes Zudoz at the slot's re-entry point,
// 240 px north of the fire, out of its reach. Zudoz is put anywhere round the fire by hand, and taps go to
// where an instance stands on the screen as the next frame sees it.
#include <string>
#include <vector>

#include "player/checkpoint/Soulfire.h"
#include "tests/player/PlayerFixture.h"

namespace testing_support {

// A slot in play in the fire room, its checkpoint elsewhere.
inline const std::string kFireSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmyStoredHearts=0\nmySoullevel=1\nmyHeartsToLevel=3\n"
    "maxAttackPower=1\nmyProtection=1\nmaxStamina=100\nmyCleverness=1\nmyDeaths=0\n"
    "[LOC]\nmyRoom=5\nmySoulx=640\nmySouly=200\nmySoulfireRoom=4\nmySoulfirex=400\nmySoulfirey=300\n";

class CheckpointFixture : public PlayerFixture {
 protected:
  using Kind = rt::InputEvent::Kind;

  Zudoz& enterTheFireRoom(const std::string& slot = kFireSlot) { return enter(slot, kFireRoom); }
  Soulfire& fire() { return *rt::first<Soulfire>(); }

  // Puts Zudoz, standing still, at this offset from the fire's foot.
  void stand(double dx, double dy) {
    Zudoz& z = zudoz();
    z.x = kFireX + dx;
    z.y = kFireY + dy;
    z.speed = 0;
  }
  // Lights the fire by his approach from below, which does not touch it, and leaves him there.
  void light() {
    stand(0, kBelowTheFire);
    step();
  }
  // Enters the fire room, lights the fire and leaves him within reach of its menu, off the fire.
  Zudoz& atTheLitFire(const std::string& slot = kFireSlot) {
    enterTheFireRoom(slot);
    light();
    stand(0, kBeside);
    step();
    return zudoz();
  }

  // Screen coordinates of a room point, by the view the next frame's taps see.
  double screenX(double roomX) const { return roomX - world_->view().x; }
  double screenY(double roomY) const { return roomY - world_->view().y; }
  rt::InputEvent pointer(Kind kind, const rt::Instance& at) const {
    return {kind, rt::Key::Any, screenX(at.x), screenY(at.y)};
  }
  void tap(const rt::Instance& at) {
    const rt::InputEvent down = pointer(Kind::PointerDown, at);
    step({down});
    step({{Kind::PointerUp, rt::Key::Any, down.x, down.y}});
  }

  static constexpr double kBelowTheFire = 19;  // within 20 px, his box clear of the fire's foot
  static constexpr double kBeside = 60;        // below the fire, within its menu's reach
};

}  // namespace testing_support
