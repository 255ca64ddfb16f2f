#pragma once
// The pilot's route file: one step a line, done in order; "#" starts a comment. Places are room positions of
// Zudoz's origin, taps are screen positions. A step that waits or walks may end in "within N": it fails when
// not done after N frames (default kDefaultLimit, kFightLimit for a fight). "The nearest" is nearest along the
// way he can walk; the ways keep off the enemies they do not go for.
//
//   wait N                 N frames with nothing held
//   press KEY              KEY down for one frame, then up
//   hold KEY N             KEY down for N frames, then up
//   tap X Y                the pointer down at (X, Y) for one frame, then up there
//   tap-on TYPE            a tap on the middle of the oldest instance of TYPE
//   walk X Y               walk to (X, Y) and stand still there
//   walk-to TYPE           walk until he touches the nearest instance of TYPE, or it is gone (taken)
//   strike TYPE            go up to the nearest instance of TYPE, face it and use the right hand once
//   push TYPE FACING       go up to the nearest instance of TYPE from the side FACING (right, up, left or down)
//                          points away from, face it and use the right hand once; done once it has moved and
//                          stands still again, or is gone
//   fight TYPE             face the nearest instance of TYPE and swing whenever it is in reach, until it is gone
//                          (between swings he keeps out of its way until his stamina is back)
//   exit ROOM              walk into the exit that leads to ROOM, and wait until ROOM runs
//   until-room ROOM        wait until ROOM runs
//   until TYPE.FIELD=VALUE wait until an instance of TYPE has FIELD at VALUE
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/input/Input.h"

namespace rt {
class TypeInfo;
}

namespace app {

struct RouteStep {
  enum class Kind { Wait, Press, Hold, Tap, TapOn, Walk, WalkTo, Strike, Push, Fight, Exit, UntilRoom, Until };
  Kind kind = Kind::Wait;
  int line = 0;       // in the route file
  std::string text;   // the line as written, for messages
  std::string name;   // the room; the field of until
  std::string value;  // until's value
  double number = 0;  // until's value when the field is a number
  const rt::TypeInfo* type = nullptr;
  rt::Key key = rt::Key::Any;
  int facing = 0;  // push's: 1 right, 2 up, 3 left, 4 down, as Zudoz faces
  double x = 0, y = 0;
  std::uint64_t frames = 0;  // wait's and hold's frames; else the limit
};

constexpr std::uint64_t kDefaultLimit = 900, kFightLimit = 1800;

// Returns an empty string, or what is wrong, naming the line.
std::string parseRoute(const std::string& text, std::vector<RouteStep>& out);

}  // namespace app
