#pragma once
// A frame's draws as the game made them, replayed through our video layer or, as a program on bare SDL makes
// them, through SDL's software renderer: what the drawing benchmarks hold our layer against.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/assets/Sprite.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlHandles.h"
#include "runtime/video/SdlVideo.h"

namespace bench {

// One frame's calls as the game made them.
using FrameDraws = std::vector<rt::VideoCall>;

inline void replay(const FrameDraws& frame, rt::SdlVideo& into) {
  for (const rt::VideoCall& c : frame) {
    if (c.kind == rt::VideoCall::Kind::BeginFrame) into.beginFrame();
    if (c.kind == rt::VideoCall::Kind::EndFrame) into.endFrame();
    if (const auto* d = std::get_if<rt::SpriteDraw>(&c.draw)) into.sprite(*d);
    if (const auto* d = std::get_if<rt::SpritePartDraw>(&c.draw)) into.spritePart(*d);
    if (const auto* d = std::get_if<rt::RectDraw>(&c.draw)) into.rect(*d);
  }
}

// The same draws as a program on bare SDL makes them: a texture per sub-image, each copy blended whole with
// its tint, strength and turn, flipped for a negative scale, the rectangles filled blended. SDL's software
// renderer has no subtracting mode: a subtractive copy multiplies instead, which costs as much.
class BareSdlTarget {
 public:
  BareSdlTarget()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenWidth, rt::kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {}
  bool ok() const { return renderer_ != nullptr; }
  void replay(const FrameDraws& frame) {
    for (const rt::VideoCall& c : frame) {
      if (c.kind == rt::VideoCall::Kind::BeginFrame) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
      }
      if (c.kind == rt::VideoCall::Kind::EndFrame) SDL_RenderPresent(renderer_.get());
      if (const auto* d = std::get_if<rt::SpriteDraw>(&c.draw)) sprite(*d);
      if (const auto* d = std::get_if<rt::SpritePartDraw>(&c.draw)) part(*d);
      if (const auto* d = std::get_if<rt::RectDraw>(&c.draw)) rect(*d);
    }
  }

 private:
  SDL_Texture* texture(const rt::Sprite& sprite, int frame, const rt::Color& tint, double alpha, rt::Blend blend) {
    const int sub = ((frame % sprite.frames) + sprite.frames) % sprite.frames;
    rt::SdlPtr<SDL_Texture>& t = textures_[{&sprite, sub}];
    if (!t) {
      const rt::Image& image = sprite.image(sub);
      t.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                image.height));
      if (t) SDL_UpdateTexture(t.get(), nullptr, image.pixels.data(), image.width * 4);
    }
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t.get(), blend == rt::Blend::Normal     ? SDL_BLENDMODE_BLEND
                                     : blend == rt::Blend::Additive ? SDL_BLENDMODE_ADD
                                                                    : SDL_BLENDMODE_MOD);
    SDL_SetTextureColorMod(t.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t.get(), static_cast<Uint8>(alpha * 255 + 0.5));
    return t.get();
  }
  static int flips(double xScale, double yScale) {
    return (xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yScale < 0 ? SDL_FLIP_VERTICAL : 0);
  }
  void sprite(const rt::SpriteDraw& d) {
    SDL_Texture* t = d.sprite ? texture(*d.sprite, d.frame, d.tint, d.alpha, d.blend) : nullptr;
    if (!t) return;
    const double w = d.sprite->width * std::abs(d.xScale), h = d.sprite->height * std::abs(d.yScale);
    const double ox = (d.xScale < 0 ? d.sprite->width - d.sprite->xOrigin : d.sprite->xOrigin) * std::abs(d.xScale);
    const double oy = (d.yScale < 0 ? d.sprite->height - d.sprite->yOrigin : d.sprite->yOrigin) * std::abs(d.yScale);
    const SDL_FRect dst{static_cast<float>(d.x - ox), static_cast<float>(d.y - oy), static_cast<float>(w),
                        static_cast<float>(h)};
    const SDL_FPoint pivot{static_cast<float>(ox), static_cast<float>(oy)};
    copy(t, nullptr, dst, -d.angle, &pivot, flips(d.xScale, d.yScale));
  }
  void part(const rt::SpritePartDraw& d) {
    SDL_Texture* t = d.sprite ? texture(*d.sprite, d.frame, d.tint, d.alpha, d.blend) : nullptr;
    if (!t) return;
    const SDL_Rect src{static_cast<int>(d.left), static_cast<int>(d.top), static_cast<int>(d.width),
                       static_cast<int>(d.height)};
    const SDL_FRect dst{static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.width * d.xScale),
                        static_cast<float>(d.height * d.yScale)};
    copy(t, &src, dst, 0, nullptr, flips(d.xScale, d.yScale));
  }
  // The plain copy where nothing turns or mirrors (SDL's software renderer turns through a scratch surface).
  void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, double clockwise, const SDL_FPoint* pivot,
            int flip) {
    if (clockwise == 0 && flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_.get(), t, src, &dst);
    else
      SDL_RenderCopyExF(renderer_.get(), t, src, &dst, clockwise, pivot, static_cast<SDL_RendererFlip>(flip));
  }
  void rect(const rt::RectDraw& d) {
    const SDL_FRect area{static_cast<float>(std::min(d.x1, d.x2)), static_cast<float>(std::min(d.y1, d.y2)),
                         static_cast<float>(std::abs(d.x2 - d.x1) + 1), static_cast<float>(std::abs(d.y2 - d.y1) + 1)};
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), d.color.r, d.color.g, d.color.b, static_cast<Uint8>(d.alpha * 255 + 0.5));
    SDL_RenderFillRectF(renderer_.get(), &area);
  }

  rt::SdlPtr<SDL_Surface> surface_;
  rt::SdlPtr<SDL_Renderer> renderer_;
  std::map<std::pair<const rt::Sprite*, int>, rt::SdlPtr<SDL_Texture>> textures_;
};

}  // namespace bench
