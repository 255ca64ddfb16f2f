#pragma once
// The game's raw events from SDL: its keys, the left mouse button or the first finger as the pointer, focus
// loss, and the request to close the window. Alt+Enter and F11 belong to the window, not to the game.
#include <SDL.h>

#include <functional>
#include <optional>

#include "runtime/input/Input.h"

namespace rt {

class SdlInput : public InputSource {
 public:
  // `renderer` maps finger positions to screen space; without one the window is taken as 800 x 480.
  SdlInput(SDL_Renderer* renderer, std::function<void()> toggleFullscreen);

  void collect(std::uint64_t frame, std::vector<InputEvent>& out) override;

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
  };
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void translateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out);

  SDL_Renderer* renderer_;
  std::function<void()> toggleFullscreen_;
  std::optional<Finger> pointerFinger_;  // the finger that is the pointer while it stays down
};

}  // namespace rt
