#pragma once
// The game's drawing on an SDL renderer: either a window showing the 800 x 480 screen scaled to fit, or an
// offscreen software surface that needs no display (screenshots, benchmarks).
//
// The window draws each frame into an 800 x 480 texture and copies that onto the letterboxed window, smoothly
// scaled, so capture() reads back exactly the last finished frame on either target. Into that frame, sprites
// that are not turned and filled rectangles land on whole pixels: abutting tiles meet without a seam at any
// view position, and both targets show the same picture. Every sprite is cut to the source pixels that can
// reach the target before SDL sees it, so a cover scaled far beyond the screen costs what the screen does; a
// cover of one colour is filled over the target instead of copied. A sprite drawn pixel for pixel (unturned,
// unscaled) is cut further to the box of its sub-image's pixels that are not wholly transparent, and an opaque
// sub-image so drawn at full strength is copied without blending: the same pixels for less work.
#include <SDL.h>

#include <memory>

#include "runtime/video/SdlHandles.h"
#include "runtime/video/SdlText.h"
#include "runtime/video/SpriteTextures.h"
#include "runtime/video/Video.h"
#include "runtime/video/WindowSize.h"

namespace rt {

class SdlVideo final : public Video {
 public:
  // Both say why on stderr and return nullptr when they fail. window() needs SDL's video subsystem;
  // offscreen() works without SDL_Init.
  // Shortened copies are the game's; Whole copies blend every sprite over its whole image, the picture the
  // shortened ones must give pixel for pixel (the tests compare the two).
  enum class Copies { Shortened, Whole };
  static std::unique_ptr<SdlVideo> window();
  static std::unique_ptr<SdlVideo> offscreen(Copies copies = Copies::Shortened);

  void beginFrame() override;
  void sprite(const SpriteDraw& d) override;
  void spritePart(const SpritePartDraw& d) override;
  void rect(const RectDraw& d) override;
  void text(const TextDraw& d) override;
  void endFrame() override;
  Image capture() override;  // call between frames

  void toggleFullscreen();                                 // desktop fullscreen; nothing offscreen
  SDL_Window* sdlWindow() const { return window_.get(); }  // nullptr offscreen
  SDL_Renderer* renderer() const { return renderer_.get(); }

  struct Quad;  // one textured rectangle on its way to SDL (SdlVideo.cpp)

 private:
  SdlVideo(SdlPtr<SDL_Window> window, SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer,
           SdlPtr<SDL_Texture> canvas, Copies copies);
  void draw(Quad q);
  void copy(const Quad& q, const SpriteTextures::Cell& cell, SDL_BlendMode mode, Color colorMod);
  bool copyOntoSurface(const Quad& q);
  void copyByBlocks(const Quad& q, const SpriteTextures::Cell& cell);
  void subtractByMultiplying(const Quad& q, const SpriteTextures::Cell& plain);
  void fillTarget(std::uint32_t argb, const Quad& q);

  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Surface> surface_;  // the offscreen target
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> canvas_;   // the window's frame; offscreen draws straight onto surface_
  SdlPtr<SDL_Texture> scratch_;  // made on the first emulated subtraction
  SDL_BlendMode subtract_;
  // False where the renderer has no custom blend modes (the software renderer). Subtraction is then
  // emulated by multiplying: dst * (1 - src * alpha) instead of dst - src * alpha. Both agree on white and
  // black screens and for full-strength sources; mid-grey darkens less than it should.
  bool nativeSubtract_ = false;
  SpriteTextures sprites_;
  SdlText text_;
};

}  // namespace rt
