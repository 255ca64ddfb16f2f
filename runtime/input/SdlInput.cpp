/*
 * Translates SDL's event queue into the game's raw events once per frame. collect drains the queue
 * and translate sorts each event by type, passing keys to translateKey and touches to
 * translateFinger. The mouse and one finger both end up as the same pointer events. pointerFinger_
 * is the state kept between events: it is set by the first finger down and cleared when that
 * finger lifts or the window loses focus.
 */
#include "runtime/input/SdlInput.h"

#include <utility>

#include "runtime/video/Video.h"

namespace rt {
namespace {
struct ScancodeKey {
  SDL_Scancode scancode;
  Key key;
};
// Scancodes name physical positions, so the W, A, S, D block stays in place on other keyboard
// layouts. Several scancodes may lead to one key, as both Ctrl keys do.
constexpr ScancodeKey kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_AC_BACK, Key::Backspace},  // Android's back key
    {SDL_SCANCODE_1, Key::Num1},
    {SDL_SCANCODE_2, Key::Num2},
    {SDL_SCANCODE_3, Key::Num3},
    {SDL_SCANCODE_KP_1, Key::Num1},
    {SDL_SCANCODE_KP_2, Key::Num2},
    {SDL_SCANCODE_KP_3, Key::Num3},
    {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_O, Key::O},
};

std::optional<Key> gameKey(SDL_Scancode scancode) {
  for (const ScancodeKey& k : kKeys)
    if (k.scancode == scancode) return k.key;
  return std::nullopt;
}

bool isFullscreenToggle(const SDL_Keysym& key) {
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT));
}
}  // namespace

SdlInput::SdlInput(SDL_Renderer* renderer, std::function<void()> toggleFullscreen)
    : renderer_(renderer), toggleFullscreen_(std::move(toggleFullscreen)) {}

void SdlInput::collect(std::uint64_t, std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) translate(event, out);
}

void SdlInput::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      translateKey(event.key, out);
      break;
    // A touch also arrives as a synthetic mouse; the finger events below already carry it.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons give no event. With a logical size set on the renderer, SDL has already
      // scaled mouse coordinates to it.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        out.push_back({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                       .x = static_cast<double>(event.button.x),
                       .y = static_cast<double>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        out.push_back({.kind = Kind::PointerMove,
                       .x = static_cast<double>(event.motion.x),
                       .y = static_cast<double>(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      translateFinger(event.tfinger, out);
      break;
    case SDL_QUIT:
      out.push_back({.kind = Kind::Quit});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back({.kind = Kind::FocusLost});
        // FocusLost makes InputState release the pointer, so later moves or the lift of this
        // finger must not count. A new touch is needed to start again.
        pointerFinger_.reset();
      }
      break;
    default:
      break;
  }
}

void SdlInput::translateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  // SDL marks auto-repeated downs; dropping them also keeps a held F11 from toggling over and
  // over.
  if (key.repeat) return;
  if (isFullscreenToggle(key.keysym)) {
    // Acts on the down only, but the up is swallowed as well. If Alt is let go before Enter, the
    // Enter up no longer matches, yet it gives no event because kKeys has no Enter.
    if (key.type == SDL_KEYDOWN && toggleFullscreen_) toggleFullscreen_();
    return;
  }
  if (std::optional<Key> k = gameKey(key.keysym.scancode))
    out.push_back({.kind = key.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = *k});
}

void SdlInput::translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  // Both ids are compared because a finger id is only meaningful together with its touch device.
  const bool isPointer =
      pointerFinger_ && pointerFinger_->touch == finger.touchId && pointerFinger_->finger == finger.fingerId;
  Kind kind;
  if (finger.type == SDL_FINGERDOWN) {
    // Further fingers are ignored while one is the pointer. One that is still down when the first
    // lifts does not take over, since only a new touch is adopted.
    if (pointerFinger_) return;
    pointerFinger_ = Finger{finger.touchId, finger.fingerId};
    kind = Kind::PointerDown;
  } else if (!isPointer) {
    return;
  } else if (finger.type == SDL_FINGERUP) {
    pointerFinger_.reset();
    kind = Kind::PointerUp;
  } else {
    kind = Kind::PointerMove;
  }

  // With a logical size, SDL has already made finger positions fractions of the letterboxed screen; without
  // one they are fractions of the window, which the renderer maps onto its drawing space.
  double x = finger.x * kScreenWidth, y = finger.y * kScreenHeight;
  // SDL reports 0 x 0 when no logical size is set. Otherwise the product above stands: on the 800
  // x 480 screen a finger at (0.25, 0.5) is at (200, 240).
  int logicalWidth = 0, logicalHeight = 0;
  if (renderer_) SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  if (renderer_ && logicalWidth == 0) {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer_), &width, &height);
    float logicalX = 0, logicalY = 0;
    // This call takes window coordinates, so the fractions are first scaled by the window size:
    // (0.25, 0.5) in a 1600 x 960 window becomes (400, 480), which the renderer's viewport and
    // scale then map to its drawing space.
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(finger.x * width), static_cast<int>(finger.y * height),
                              &logicalX, &logicalY);
    x = logicalX;
    y = logicalY;
  }
  out.push_back({.kind = kind, .x = x, .y = y});
}

}  // namespace rt
