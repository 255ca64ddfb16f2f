#include "runtime/video/SdlVideo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "runtime/video/Alpha.h"

namespace rt {
namespace {
constexpr double kDesktopShare = 0.9;

void setRenderHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces itself
}

std::nullptr_t fail(const char* what) {
  std::fprintf(stderr, "video: %s: %s\n", what, SDL_GetError());
  return nullptr;
}

// One axis of a sprite drawn with its origin at pos: where the drawn rectangle starts, how long it is and
// where the origin lies inside it. A negative scale mirrors the image about the origin.
struct Span {
  float start, length, pivot;
};
Span span(double pos, double origin, int size, double scale) {
  const double length = size * std::abs(scale);
  const double pivot = (scale >= 0 ? origin : size - origin) * std::abs(scale);
  return {static_cast<float>(pos - pivot), static_cast<float>(length), static_cast<float>(pivot)};
}

// The screen pixels a quad may touch, rotation and smoothing included.
SDL_Rect bounds(const SDL_FRect& dst, SDL_FPoint pivot, double clockwise) {
  const double rad = clockwise * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
  const double px = dst.x + pivot.x, py = dst.y + pivot.y;
  double minX = px, maxX = px, minY = py, maxY = py;
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
    const double dx = dst.x + cx * dst.w - px, dy = dst.y + cy * dst.h - py;
    const double x = px + dx * c - dy * s, y = py + dx * s + dy * c;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  const SDL_Rect loose{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                       static_cast<int>(std::ceil(maxX) - std::floor(minX)) + 2,
                       static_cast<int>(std::ceil(maxY) - std::floor(minY)) + 2};
  const SDL_Rect screen{0, 0, kScreenWidth, kScreenHeight};
  SDL_Rect clipped{};
  return SDL_IntersectRect(&loose, &screen, &clipped) ? clipped : SDL_Rect{};
}
}  // namespace

WindowSize initialWindowSize(int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return {};
  double scale = kDesktopShare * std::min(static_cast<double>(usableWidth) / kScreenWidth,
                                          static_cast<double>(usableHeight) / kScreenHeight);
  if (scale < 1 && usableWidth >= kScreenWidth && usableHeight >= kScreenHeight) scale = 1;
  return {static_cast<int>(kScreenWidth * scale), static_cast<int>(kScreenHeight * scale)};
}

std::unique_ptr<SdlVideo> SdlVideo::window() {
  setRenderHints();
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) std::fprintf(stderr, "video: no desktop size: %s\n", SDL_GetError());
  const WindowSize size = initialWindowSize(usable.w, usable.h);

  SdlPtr<SDL_Window> window(SDL_CreateWindow("Zudoz", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                             size.height, SDL_WINDOW_RESIZABLE));
  if (!window) return fail("cannot open the window");
  SdlPtr<SDL_Renderer> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) {
    std::fprintf(stderr, "video: no accelerated renderer (%s), drawing in software\n", SDL_GetError());
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer) return fail("cannot make a renderer");
  if (SDL_RenderSetLogicalSize(renderer.get(), kScreenWidth, kScreenHeight) != 0)
    return fail("cannot set the logical size");
  SdlPtr<SDL_Texture> canvas(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               kScreenWidth, kScreenHeight));
  if (!canvas) return fail("cannot make the frame texture");
  return std::unique_ptr<SdlVideo>(new SdlVideo(std::move(window), nullptr, std::move(renderer), std::move(canvas)));
}

std::unique_ptr<SdlVideo> SdlVideo::offscreen() {
  setRenderHints();
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail("cannot make the offscreen surface");
  SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail("cannot make the offscreen renderer");
  return std::unique_ptr<SdlVideo>(new SdlVideo(nullptr, std::move(surface), std::move(renderer), nullptr));
}

SdlVideo::SdlVideo(SdlPtr<SDL_Window> window, SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer,
                   SdlPtr<SDL_Texture> canvas)
    : window_(std::move(window)),
      surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      canvas_(std::move(canvas)),
      // dst - src * alpha; alpha takes the same operation (with nothing to take away) because SDL's OpenGL
      // renderer refuses modes whose colour and alpha operations differ.
      subtract_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_REV_SUBTRACT)),
      sprites_(renderer_.get()),
      text_(renderer_.get()) {
  SdlPtr<SDL_Texture> probe(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  nativeSubtract_ = probe && SDL_SetTextureBlendMode(probe.get(), subtract_) == 0;
}

void SdlVideo::beginFrame() {
  SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
}

void SdlVideo::endFrame() {
  if (canvas_) {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

Image SdlVideo::capture() {
  Image image(kScreenWidth, kScreenHeight);
  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), kScreenWidth * 4) !=
      0)
    std::fprintf(stderr, "video: cannot read the frame back: %s\n", SDL_GetError());
  SDL_SetRenderTarget(renderer_.get(), drawingInto);
  for (std::uint32_t& p : image.pixels) p |= 0xFF000000;
  return image;
}

void SdlVideo::toggleFullscreen() {
  if (!window_) return;
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::fprintf(stderr, "video: cannot switch fullscreen: %s\n", SDL_GetError());
}

void SdlVideo::sprite(const SpriteDraw& d) {
  if (!d.sprite) return;
  const Span x = span(d.x, d.sprite->xOrigin, d.sprite->width, d.xScale);
  const Span y = span(d.y, d.sprite->yOrigin, d.sprite->height, d.yScale);
  Quad q;
  q.sprite = d.sprite;
  q.frame = d.frame;
  q.part = {0, 0, d.sprite->width, d.sprite->height};
  q.dst = {x.start, y.start, x.length, y.length};
  q.clockwise = -d.angle;
  q.pivot = {x.pivot, y.pivot};
  q.flip =
      static_cast<SDL_RendererFlip>((d.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yScale < 0 ? SDL_FLIP_VERTICAL : 0));
  q.tint = d.tint;
  q.alpha = alphaByte(d.alpha);
  q.blend = d.blend;
  draw(q);
}

void SdlVideo::spritePart(const SpritePartDraw& d) {
  if (!d.sprite) return;
  // Only the part inside the sub-image is drawn; what is cut off on the left or top moves the rest along.
  const long left = std::lround(d.left), top = std::lround(d.top);
  const long right = std::min<long>(left + std::lround(d.width), d.sprite->width);
  const long bottom = std::min<long>(top + std::lround(d.height), d.sprite->height);
  const long shownLeft = std::max(left, 0L), shownTop = std::max(top, 0L);
  if (right <= shownLeft || bottom <= shownTop) return;

  const Span x = span(d.x + (shownLeft - left) * d.xScale, 0, static_cast<int>(right - shownLeft), d.xScale);
  const Span y = span(d.y + (shownTop - top) * d.yScale, 0, static_cast<int>(bottom - shownTop), d.yScale);
  Quad q;
  q.sprite = d.sprite;
  q.frame = d.frame;
  q.part = {static_cast<int>(shownLeft), static_cast<int>(shownTop), static_cast<int>(right - shownLeft),
            static_cast<int>(bottom - shownTop)};
  q.dst = {x.start, y.start, x.length, y.length};
  q.flip =
      static_cast<SDL_RendererFlip>((d.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yScale < 0 ? SDL_FLIP_VERTICAL : 0));
  q.tint = d.tint;
  q.alpha = alphaByte(d.alpha);
  q.blend = d.blend;
  draw(q);
}

void SdlVideo::rect(const RectDraw& d) {
  const std::uint8_t alpha = alphaByte(d.alpha);
  if (alpha == 0) return;
  // Both corners are inside: (10, 22) to (12, 29) is 3 x 8 pixels.
  const double left = std::min(d.x1, d.x2), top = std::min(d.y1, d.y2);
  const SDL_FRect area{static_cast<float>(left), static_cast<float>(top), static_cast<float>(std::abs(d.x2 - d.x1) + 1),
                       static_cast<float>(std::abs(d.y2 - d.y1) + 1)};
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), d.color.r, d.color.g, d.color.b, alpha);
  SDL_RenderFillRectF(renderer_.get(), &area);
}

void SdlVideo::text(const TextDraw& d) { text_.draw(d); }

void SdlVideo::draw(const Quad& q) {
  if (q.alpha == 0 || q.dst.w <= 0 || q.dst.h <= 0) return;
  switch (q.blend) {
    case Blend::Normal:
      copy(q, SpriteTextures::Look::Plain, SDL_BLENDMODE_BLEND, q.tint);
      break;
    case Blend::Additive:
      copy(q, SpriteTextures::Look::Plain, SDL_BLENDMODE_ADD, q.tint);
      break;
    case Blend::Subtractive:
      if (nativeSubtract_)
        copy(q, SpriteTextures::Look::Plain, subtract_, q.tint);
      else
        subtractByMultiplying(q);
      break;
  }
}

void SdlVideo::copy(const Quad& q, SpriteTextures::Look look, SDL_BlendMode mode, Color colorMod) {
  const SpriteTextures::Cell cell = sprites_.cell(*q.sprite, q.frame, look);
  if (!cell.texture) return;
  const SDL_Rect src{cell.rect.x + q.part.x, cell.rect.y + q.part.y, q.part.w, q.part.h};
  SDL_SetTextureBlendMode(cell.texture, mode);
  SDL_SetTextureColorMod(cell.texture, colorMod.r, colorMod.g, colorMod.b);
  SDL_SetTextureAlphaMod(cell.texture, q.alpha);
  SDL_RenderCopyExF(renderer_.get(), cell.texture, &src, &q.dst, q.clockwise, &q.pivot, q.flip);
}

// Builds the factor 1 - tint * alpha * colour * colourAlpha on white in a scratch target, then multiplies the
// screen by it. Blending the inverted copy on white at the draw's alpha gives 1 - alpha * colour; adding the
// plain sprite tinted by (1 - tint) puts back what the tint holds off.
void SdlVideo::subtractByMultiplying(const Quad& q) {
  const SDL_Rect area = bounds(q.dst, q.pivot, q.clockwise);
  if (SDL_RectEmpty(&area)) return;
  if (!scratch_) {
    scratch_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                     kScreenHeight));
    if (!scratch_) {
      fail("cannot make the texture for subtractive drawing");
      return;
    }
    SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_MOD);
  }
  SDL_SetRenderTarget(renderer_.get(), scratch_.get());
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 255, 255, 255, 255);
  SDL_RenderFillRect(renderer_.get(), &area);
  copy(q, SpriteTextures::Look::Inverted, SDL_BLENDMODE_BLEND, kWhite);
  if (q.tint != kWhite)
    copy(q, SpriteTextures::Look::Plain, SDL_BLENDMODE_ADD,
         Color{static_cast<std::uint8_t>(255 - q.tint.r), static_cast<std::uint8_t>(255 - q.tint.g),
               static_cast<std::uint8_t>(255 - q.tint.b)});
  SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  SDL_RenderCopy(renderer_.get(), scratch_.get(), &area, &area);
}

}  // namespace rt
