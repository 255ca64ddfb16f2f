/*
 * Turns one frame's raw events into key and pointer states that the queries then read. beginFrame
 * clears the per-frame flags, replays the events in order, and only then works out the key areas
 * from the last pointer position. Key states sit in arrays indexed by slot(), with area keys kept
 * apart from keyboard keys. One name table feeds the key list and both directions of name lookup.
 */
#include "runtime/input/Input.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace rt {
namespace {
struct KeyNameEntry {
  Key key;
  std::string_view name;
};
// A key missing here is named "?", cannot be found by name, and is not seen by the Any queries,
// which walk allKeys().
constexpr KeyNameEntry kKeyNames[] = {
    {Key::Backspace, "Backspace"},
    {Key::Ctrl, "Ctrl"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Left, "Left"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
    {Key::Num1, "1"},
    {Key::Num2, "2"},
    {Key::Num3, "3"},
    {Key::A, "A"},
    {Key::D, "D"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::O, "O"},
    {Key::S, "S"},
    {Key::U, "U"},
    {Key::W, "W"},
};
}  // namespace

const std::vector<Key>& allKeys() {
  static const std::vector<Key> keys = [] {
    std::vector<Key> k;
    for (const auto& e : kKeyNames) k.push_back(e.key);
    // Sorting keeps the promised code order wherever a new entry is put in the table.
    std::sort(k.begin(), k.end(), [](Key a, Key b) { return static_cast<int>(a) < static_cast<int>(b); });
    return k;
  }();
  return keys;
}

std::string_view keyName(Key key) {
  if (key == Key::Any) return "Any";
  for (const auto& e : kKeyNames)
    if (e.key == key) return e.name;
  return "?";
}

std::ostream& operator<<(std::ostream& out, Key key) { return out << keyName(key); }

std::optional<Key> keyFromName(std::string_view name) {
  auto lower = [](std::string_view s) {
    std::string r(s);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
  };
  const std::string want = lower(name);
  for (const auto& e : kKeyNames)
    if (lower(e.name) == want) return e.key;
  return std::nullopt;
}

// The mask works because kSlots is a power of two: W (87) stays 87, while a code of 130 would
// share slot 2, so codes must stay below 128.
int InputState::slot(Key key) { return static_cast<int>(key) & (kSlots - 1); }

void InputState::beginFrame(const std::vector<InputEvent>& events) {
  std::fill(std::begin(wentDown_), std::end(wentDown_), false);
  std::fill(std::begin(wentUp_), std::end(wentUp_), false);
  pointerPressed_ = pointerReleased_ = quitRequested_ = false;
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        // Only a change from up to down counts, so a repeated KeyDown is no second press. A down
        // and an up in one frame set both wentDown_ and wentUp_.
        if (!down_[slot(e.key)]) wentDown_[slot(e.key)] = true;
        down_[slot(e.key)] = true;
        break;
      case InputEvent::Kind::KeyUp:
        if (down_[slot(e.key)]) wentUp_[slot(e.key)] = true;
        down_[slot(e.key)] = false;
        break;
      case InputEvent::Kind::PointerDown:
        if (!pointerDown_) pointerPressed_ = true;
        pointerDown_ = true;
        px_ = e.x;
        py_ = e.y;
        break;
      case InputEvent::Kind::PointerUp:
        if (pointerDown_) pointerReleased_ = true;
        pointerDown_ = false;
        px_ = e.x;
        py_ = e.y;
        break;
      case InputEvent::Kind::PointerMove:
        px_ = e.x;
        py_ = e.y;
        break;
      case InputEvent::Kind::FocusLost:
        // Ups that happen while another window has the focus may not arrive, so everything held is
        // released here.
        for (int i = 0; i < kSlots; ++i) {
          if (down_[i]) wentUp_[i] = true;
          down_[i] = false;
        }
        if (pointerDown_) pointerReleased_ = true;
        pointerDown_ = false;
        break;
      case InputEvent::Kind::Quit:
        quitRequested_ = true;
        break;
    }
  }
  // Key areas: a key is held by an area while the pointer is down inside it.
  std::copy(std::begin(areaDown_), std::end(areaDown_), std::begin(areaWasDown_));
  std::fill(std::begin(areaDown_), std::end(areaDown_), false);
  // pointerPressed_ lets a tap that began and ended within this frame hold its area for one frame.
  if (pointerDown_ || pointerPressed_) {
    for (const KeyArea& a : areas_)
      if (px_ >= a.left && px_ < a.right && py_ >= a.top && py_ < a.bottom) areaDown_[slot(a.key)] = true;
  }
}

bool InputState::held(Key key) const {
  if (key == Key::Any) return anyHeld();
  // wentDown_ makes a tap shorter than a frame count as held once.
  return down_[slot(key)] || wentDown_[slot(key)];
}
bool InputState::pressed(Key key) const {
  if (key == Key::Any) return anyPressed();
  return wentDown_[slot(key)];
}
bool InputState::released(Key key) const {
  if (key == Key::Any) return anyReleased();
  return wentUp_[slot(key)];
}
bool InputState::anyHeld() const {
  for (Key k : allKeys())
    if (held(k)) return true;
  return false;
}
bool InputState::anyPressed() const {
  for (Key k : allKeys())
    if (pressed(k)) return true;
  return false;
}
bool InputState::anyReleased() const {
  for (Key k : allKeys())
    if (released(k)) return true;
  return false;
}

std::uint64_t InputState::addKeyArea(KeyArea area) {
  // Ids come from a counter that removal does not reset, so none is given twice.
  area.id = ++lastAreaId_;
  areas_.push_back(area);
  return area.id;
}
void InputState::removeKeyAreasOf(std::uint64_t owner) {
  std::erase_if(areas_, [owner](const KeyArea& a) { return a.owner == owner; });
}
void InputState::clearKeyAreas() { areas_.clear(); }
bool InputState::areaHeld(Key key) const { return areaDown_[slot(key)]; }
// Compares two frames, so sliding the held pointer onto an area presses its key too.
bool InputState::areaPressed(Key key) const { return areaDown_[slot(key)] && !areaWasDown_[slot(key)]; }
bool InputState::areaReleased(Key key) const { return !areaDown_[slot(key)] && areaWasDown_[slot(key)]; }

}  // namespace rt
