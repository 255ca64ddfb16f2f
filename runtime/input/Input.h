#pragma once
// Keys, pointer and on-screen key areas as the game sees them: per-frame states built from raw events.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

// Key codes follow the desktop virtual-key numbering; the touch keys send 32 (Space) and 17 (Ctrl).
// Handlers see keys in ascending code order within a phase.
enum class Key : int {
  Any = 1,  // stands for "some key": dispatched once before the single keys of a phase
  Backspace = 8,
  Ctrl = 17,
  Escape = 27,
  Space = 32,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Num1 = 49,
  Num2 = 50,
  Num3 = 51,
  A = 65,
  D = 68,
  I = 73,
  J = 74,
  K = 75,
  L = 76,
  O = 79,
  S = 83,
  U = 85,
  W = 87,
};

// Every real key in ascending code order (Any excluded).
const std::vector<Key>& allKeys();
std::string_view keyName(Key key);                      // "W", "Left", "Space", "1", ...
std::optional<Key> keyFromName(std::string_view name);  // inverse of keyName, case-insensitive
std::ostream& operator<<(std::ostream& out, Key key);   // its name

// One raw event of a frame. Pointer coordinates are in 800 x 480 screen space. Quit: the platform asks the
// game to close (the window's close button).
struct InputEvent {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, FocusLost, Quit };
  Kind kind = Kind::KeyDown;
  Key key = Key::Any;
  double x = 0, y = 0;
};

// A rectangle of the screen that acts as a key while the pointer holds it.
struct KeyArea {
  double left = 0, top = 0, right = 0, bottom = 0;  // screen space, right/bottom exclusive
  Key key = Key::Space;
  std::uint64_t owner = 0;  // instance id; the area ends with its owner (0: with the world)
  std::uint64_t id = 0;     // given by addKeyArea
};

// Key and pointer states of the current frame.
class InputState {
 public:
  // Starts a new frame from the events that arrived since the last one, in arrival order.
  void beginFrame(const std::vector<InputEvent>& events);

  bool held(Key key) const;      // down now, or went down during this frame
  bool pressed(Key key) const;   // went down during this frame
  bool released(Key key) const;  // went up during this frame
  bool anyHeld() const;
  bool anyPressed() const;
  bool anyReleased() const;

  // Key areas: what the pointer holds this frame, as key states of their own.
  std::uint64_t addKeyArea(KeyArea area);  // returns the id it gives the area, from 1 on
  void removeKeyAreasOf(std::uint64_t owner);
  void clearKeyAreas();
  const std::vector<KeyArea>& keyAreas() const { return areas_; }
  bool areaHeld(Key key) const;
  bool areaPressed(Key key) const;
  bool areaReleased(Key key) const;

  // The one pointer (mouse or first finger). Its position stays where it was last seen.
  bool pointerDown() const { return pointerDown_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  double pointerX() const { return px_; }
  double pointerY() const { return py_; }

  bool quitRequested() const { return quitRequested_; }  // in this frame

 private:
  static int slot(Key key);
  static constexpr int kSlots = 128;
  bool down_[kSlots] = {};
  bool wentDown_[kSlots] = {};
  bool wentUp_[kSlots] = {};
  bool areaDown_[kSlots] = {};
  bool areaWasDown_[kSlots] = {};
  bool pointerDown_ = false, pointerPressed_ = false, pointerReleased_ = false;
  bool quitRequested_ = false;
  double px_ = -1e9, py_ = -1e9;
  std::vector<KeyArea> areas_;
  std::uint64_t lastAreaId_ = 0;
};

// Where a frame's raw events come from: the SDL window, or a script in tests and the runner.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events of the frame about to run.
  virtual void collect(std::uint64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace rt
