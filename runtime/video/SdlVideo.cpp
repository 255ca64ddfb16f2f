#include "runtime/video/SdlVideo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "runtime/core/Reals.h"
#include "runtime/video/Alpha.h"

namespace rt {
namespace {
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;  // ARGB

void setRenderHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces itself
}

std::nullptr_t fail(const char* what) {
  std::fprintf(stderr, "video: %s: %s\n", what, SDL_GetError());
  return nullptr;
}

// One axis of a quad: the source pixels it shows (`count` from `first`, read backwards when mirrored) and
// the stretch of the target they cover, with the point it turns about.
struct Axis {
  int first = 0, count = 0;
  double start = 0, length = 0;
  double pivot = 0;  // from start
  bool mirrored = false;
};

// The axis of `count` source pixels from `first` drawn with their origin at pos. A negative scale mirrors
// them about the origin.
Axis span(double pos, double origin, int first, int count, double scale) {
  const double size = std::abs(scale);
  const double pivot = (scale >= 0 ? origin : count - origin) * size;
  return {first, count, pos - pivot, count * size, pivot, scale < 0};
}

double nearestWhole(double v) { return std::floor(v + 0.5); }

// Both ends on whole pixels, each rounded alone: where one tile ends the next begins, whatever the view's
// fraction, and at scale 1 every pixel shows exactly one source pixel.
void snap(Axis& a) {
  const double start = nearestWhole(a.start), end = nearestWhole(a.start + a.length);
  a.pivot += a.start - start;
  a.start = start;
  a.length = end - start;
}

// Keeps the source pixels that reach [from, to), and one more on either side so that smoothing along a cut
// reads the neighbours it read before. False when none is left.
bool cut(Axis& a, double from, double to) {
  if (a.count <= 0 || !(a.length > 0) || !std::isfinite(a.start + a.length) || !(from <= to)) return false;
  const double perPixel = a.length / a.count, count = a.count;
  const int lo = static_cast<int>(std::clamp(std::floor((from - a.start) / perPixel) - 1, 0.0, count));
  const int hi = static_cast<int>(std::clamp(std::ceil((to - a.start) / perPixel) + 1, 0.0, count));
  if (hi <= lo) return false;
  a.first += a.mirrored ? a.count - hi : lo;
  a.count = hi - lo;
  a.start += lo * perPixel;
  a.pivot -= lo * perPixel;
  a.length = a.count * perPixel;
  return true;
}

// Keeps only the source pixels from..to (exclusive) of an axis drawn pixel for pixel. False when none is left.
bool keep(Axis& a, int from, int to) {
  const int lo = std::max(a.first, from), hi = std::min(a.first + a.count, to);
  if (hi <= lo) return false;
  const double perPixel = a.length / a.count;
  const int leftOut = a.mirrored ? a.first + a.count - hi : lo - a.first;  // before the kept ones, on the target
  a.start += leftOut * perPixel;
  a.pivot -= leftOut * perPixel;
  a.first = lo;
  a.count = hi - lo;
  a.length = a.count * perPixel;
  return true;
}

// The box around a rectangle turned about a point by `degrees` (clockwise on the screen).
struct Extent {
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
};
Extent turnedBox(double left, double top, double width, double height, double pivotX, double pivotY, double degrees) {
  const double rad = degrees * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
  Extent e;
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
    const double dx = left + cx * width - pivotX, dy = top + cy * height - pivotY;
    const double x = pivotX + dx * c - dy * s, y = pivotY + dx * s + dy * c;
    e = {std::min(e.left, x), std::max(e.right, x), std::min(e.top, y), std::max(e.bottom, y)};
  }
  return e;
}
}  // namespace

struct SdlVideo::Quad {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Axis x, y;
  double clockwise = 0;  // degrees, about the pivot
  Color tint = kWhite;
  std::uint8_t alpha = 255;
  Blend blend = Blend::Normal;

  // The target turned back into the quad's own frame, where its source pixels lie in rows and columns.
  Extent target() const {
    return turnedBox(0, 0, kScreenWidth, kScreenHeight, x.start + x.pivot, y.start + y.pivot, -clockwise);
  }
  // Only the source pixels that can reach the target are drawn, whatever the scale. False when none can.
  bool cutTo(const Extent& t) { return cut(x, t.left, t.right) && cut(y, t.top, t.bottom); }
  // Unturned and unscaled: every target pixel shows exactly one source pixel, no smoothing reads a neighbour.
  bool pixelForPixel() const { return clockwise == 0 && x.length == x.count && y.length == y.count; }
  // Only the source pixels within the box are drawn (pixel for pixel). False when none are.
  bool keepWithin(const SDL_Rect& box) { return keep(x, box.x, box.x + box.w) && keep(y, box.y, box.y + box.h); }
  // Reaching beyond the whole target by half a source pixel: smoothing reads only the sub-image there.
  bool covers(const Extent& t) const {
    auto spans = [](const Axis& a, double from, double to) {
      const double half = a.length / a.count / 2;
      return a.start + half <= from && a.start + a.length - half >= to;
    };
    return spans(x, t.left, t.right) && spans(y, t.top, t.bottom);
  }
  // The target pixels the quad may touch, turning and smoothing included.
  SDL_Rect bounds() const {
    const Extent e = turnedBox(x.start, y.start, x.length, y.length, x.start + x.pivot, y.start + y.pivot, clockwise);
    const SDL_Rect loose{static_cast<int>(std::floor(e.left)) - 1, static_cast<int>(std::floor(e.top)) - 1,
                         static_cast<int>(std::ceil(e.right) - std::floor(e.left)) + 2,
                         static_cast<int>(std::ceil(e.bottom) - std::floor(e.top)) + 2};
    const SDL_Rect screen{0, 0, kScreenWidth, kScreenHeight};
    SDL_Rect clipped{};
    return SDL_IntersectRect(&loose, &screen, &clipped) ? clipped : SDL_Rect{};
  }
};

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
  // Every draw leaves the frame opaque (cleared opaque, and no blend takes its alpha down), so it is copied
  // onto the window as it is, without blending.
  SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
  return std::unique_ptr<SdlVideo>(
      new SdlVideo(std::move(window), nullptr, std::move(renderer), std::move(canvas), Copies::Shortened));
}

std::unique_ptr<SdlVideo> SdlVideo::offscreen(Copies copies) {
  setRenderHints();
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail("cannot make the offscreen surface");
  SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail("cannot make the offscreen renderer");
  return std::unique_ptr<SdlVideo>(new SdlVideo(nullptr, std::move(surface), std::move(renderer), nullptr, copies));
}

SdlVideo::SdlVideo(SdlPtr<SDL_Window> window, SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer,
                   SdlPtr<SDL_Texture> canvas, Copies copies)
    : window_(std::move(window)),
      surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      canvas_(std::move(canvas)),
      // dst - src * alpha; alpha takes the same operation (with nothing to take away) because SDL's OpenGL
      // renderer refuses modes whose colour and alpha operations differ.
      subtract_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_REV_SUBTRACT)),
      sprites_(renderer_.get(), copies == Copies::Shortened),
      text_(renderer_.get()) {
  SdlPtr<SDL_Texture> probe(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  nativeSubtract_ = probe && SDL_SetTextureBlendMode(probe.get(), subtract_) == 0;
}

void SdlVideo::beginFrame() {
  if (surface_) {
    // SDL clears a software target with stores that bypass the caches, so every copy of the frame after it
    // would wait on memory. Plain stores keep the target in the cache. The last frame's present ran every
    // queued draw, so nothing waits to be drawn over the pixels written here.
    SDL_RenderFlush(renderer_.get());
    for (int y = 0; y < surface_->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
      std::fill_n(row, surface_->w, kOpaqueBlack);
    }
    return;
  }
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
  Quad q;
  q.sprite = d.sprite;
  q.frame = d.frame;
  q.x = span(d.x, d.sprite->xOrigin, 0, d.sprite->width, d.xScale);
  q.y = span(d.y, d.sprite->yOrigin, 0, d.sprite->height, d.yScale);
  q.clockwise = -d.angle;
  q.tint = d.tint;
  q.alpha = alphaByte(d.alpha);
  q.blend = d.blend;
  draw(q);
}

void SdlVideo::spritePart(const SpritePartDraw& d) {
  if (!d.sprite) return;
  // Only the part inside the sub-image is drawn; what is cut off on the left or top moves the rest along. A part
  // reaching farther than any sub-image is cut there first, so that no size leaves the range of a whole number.
  constexpr long kBeyondAnySprite = 1L << 24;
  const auto pixels = [](double v) { return clampedWhole(std::round(v), -kBeyondAnySprite, kBeyondAnySprite); };
  const long left = pixels(d.left), top = pixels(d.top);
  const long right = std::min<long>(left + pixels(d.width), d.sprite->width);
  const long bottom = std::min<long>(top + pixels(d.height), d.sprite->height);
  const long shownLeft = std::max(left, 0L), shownTop = std::max(top, 0L);
  if (right <= shownLeft || bottom <= shownTop) return;

  Quad q;
  q.sprite = d.sprite;
  q.frame = d.frame;
  q.x = span(d.x + (shownLeft - left) * d.xScale, 0, static_cast<int>(shownLeft), static_cast<int>(right - shownLeft),
             d.xScale);
  q.y = span(d.y + (shownTop - top) * d.yScale, 0, static_cast<int>(shownTop), static_cast<int>(bottom - shownTop),
             d.yScale);
  q.tint = d.tint;
  q.alpha = alphaByte(d.alpha);
  q.blend = d.blend;
  draw(q);
}

void SdlVideo::rect(const RectDraw& d) {
  const std::uint8_t alpha = alphaByte(d.alpha);
  if (alpha == 0) return;
  // Both corners are inside: (10, 22) to (12, 29) is 3 x 8 pixels. The edges land on whole pixels, as the
  // sprites' do, and what lies off the target is cut away.
  auto edges = [](double a, double b, int size) {
    const double from = nearestWhole(std::min(a, b)), to = nearestWhole(std::max(a, b) + 1);
    if (std::isnan(from) || std::isnan(to)) return std::pair{0, 0};
    return std::pair{static_cast<int>(std::clamp(from, -1.0, size + 1.0)),
                     static_cast<int>(std::clamp(to, -1.0, size + 1.0))};
  };
  const auto [left, right] = edges(d.x1, d.x2, kScreenWidth);
  const auto [top, bottom] = edges(d.y1, d.y2, kScreenHeight);
  if (right <= left || bottom <= top) return;
  const SDL_Rect area{left, top, right - left, bottom - top};
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), d.color.r, d.color.g, d.color.b, alpha);
  SDL_RenderFillRect(renderer_.get(), &area);
}

void SdlVideo::text(const TextDraw& d) { text_.draw(d); }

void SdlVideo::draw(Quad q) {
  if (q.alpha == 0) return;
  if (q.clockwise == 0) {
    snap(q.x);
    snap(q.y);
  }
  const Extent target = q.target();
  if (!q.cutTo(target)) return;
  const SpriteTextures::Cell cell = sprites_.cell(*q.sprite, q.frame, SpriteTextures::Look::Plain);
  if (!cell.texture) return;
  // A cover of one colour (the darkness of a room change) is that colour filled over the target: no copy.
  if (q.blend != Blend::Subtractive && q.covers(target) && cell.solid) {
    fillTarget(*cell.solid, q);
    return;
  }
  // Drawn pixel for pixel, the wholly transparent pixels round what a sub-image shows change nothing in any
  // blend, and an opaque sub-image drawn at full strength replaces what lies under it exactly as blending would.
  const bool pixelForPixel = q.pixelForPixel();
  if (pixelForPixel && !q.keepWithin(cell.shown)) return;
  if (pixelForPixel && cell.blocks && q.blend != Blend::Subtractive) {
    copyByBlocks(q, cell);
    return;
  }
  switch (q.blend) {
    case Blend::Normal:
      if (!pixelForPixel || !cell.opaque || q.alpha != 255)
        copy(q, cell, SDL_BLENDMODE_BLEND, q.tint);
      else if (!copyOntoSurface(q))
        copy(q, cell, SDL_BLENDMODE_NONE, q.tint);
      break;
    case Blend::Additive:
      copy(q, cell, SDL_BLENDMODE_ADD, q.tint);
      break;
    case Blend::Subtractive:
      if (nativeSubtract_)
        copy(q, cell, subtract_, q.tint);
      else
        subtractByMultiplying(q, cell);
      break;
  }
}

void SdlVideo::fillTarget(std::uint32_t argb, const Quad& q) {
  auto times = [](std::uint32_t channel, std::uint8_t by) { return static_cast<std::uint8_t>(channel * by / 255); };
  SDL_SetRenderDrawBlendMode(renderer_.get(), q.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), times(argb >> 16 & 0xFF, q.tint.r), times(argb >> 8 & 0xFF, q.tint.g),
                         times(argb & 0xFF, q.tint.b), times(argb >> 24, q.alpha));
  SDL_RenderFillRect(renderer_.get(), nullptr);
}

void SdlVideo::copy(const Quad& q, const SpriteTextures::Cell& cell, SDL_BlendMode mode, Color colorMod) {
  if (!cell.texture) return;
  const SDL_Rect src{cell.rect.x + q.x.first, cell.rect.y + q.y.first, q.x.count, q.y.count};
  const SDL_FRect dst{static_cast<float>(q.x.start), static_cast<float>(q.y.start), static_cast<float>(q.x.length),
                      static_cast<float>(q.y.length)};
  SDL_SetTextureBlendMode(cell.texture, mode);
  SDL_SetTextureColorMod(cell.texture, colorMod.r, colorMod.g, colorMod.b);
  SDL_SetTextureAlphaMod(cell.texture, q.alpha);
  const int flip = (q.x.mirrored ? SDL_FLIP_HORIZONTAL : 0) | (q.y.mirrored ? SDL_FLIP_VERTICAL : 0);
  if (q.clockwise == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_.get(), cell.texture, &src, &dst);
    return;
  }
  const SDL_FPoint pivot{static_cast<float>(q.x.pivot), static_cast<float>(q.y.pivot)};
  SDL_RenderCopyExF(renderer_.get(), cell.texture, &src, &dst, q.clockwise, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

// An opaque sub-image drawn pixel for pixel, untinted and unmirrored, onto the offscreen target: its rows go
// straight into the target's pixels, as SDL's copy without blending puts them there, but without SDL's work
// for every copy (a floor is hundreds of small tiles). What SDL still holds queued is drawn first.
bool SdlVideo::copyOntoSurface(const Quad& q) {
  if (!surface_ || q.tint != kWhite || q.x.mirrored || q.y.mirrored) return false;
  const Image& image = q.sprite->image(std::clamp(q.frame, 0, q.sprite->frames - 1));
  const int left = static_cast<int>(q.x.start), top = static_cast<int>(q.y.start);
  const int from = std::max(left, 0), to = std::min(left + q.x.count, surface_->w);
  const int firstRow = std::max(top, 0), endRow = std::min(top + q.y.count, surface_->h);
  if (to <= from || endRow <= firstRow) return true;
  SDL_RenderFlush(renderer_.get());
  for (int y = firstRow; y < endRow; ++y) {
    const std::uint32_t* source =
        &image.pixels[static_cast<size_t>(q.y.first + y - top) * image.width + q.x.first + from - left];
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
    std::copy_n(source, to - from, row + from);
  }
  return true;
}

// A sub-image drawn pixel for pixel that is judged by squares, a row of squares at a time: the wholly
// transparent squares are left out and each run of the others copied at once, the wholly opaque ones without
// blending where the draw is a plain one at full strength.
void SdlVideo::copyByBlocks(const Quad& q, const SpriteTextures::Cell& cell) {
  using Block = SpriteTextures::Block;
  constexpr int k = SpriteTextures::kBlock;
  const SpriteTextures::Blocks& blocks = *cell.blocks;
  const bool unblendOpaque = q.blend == Blend::Normal && q.alpha == 255;
  const SDL_BlendMode mode = q.blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  const int firstColumn = q.x.first / k, lastColumn = (q.x.first + q.x.count - 1) / k;
  for (int row = q.y.first / k; row <= (q.y.first + q.y.count - 1) / k; ++row) {
    Quad band = q;
    if (!keep(band.y, row * k, (row + 1) * k)) continue;
    const Block* kinds = &blocks.kinds[static_cast<size_t>(row) * blocks.columns];
    for (int column = firstColumn; column <= lastColumn;) {
      const Block kind = kinds[column];
      const auto together = [&](Block b) {
        return b == kind || (!unblendOpaque && b != Block::Empty && kind != Block::Empty);
      };
      int end = column + 1;
      while (end <= lastColumn && together(kinds[end])) ++end;
      Quad run = band;
      if (kind != Block::Empty && keep(run.x, column * k, end * k)) {
        if (unblendOpaque && kind == Block::Opaque) {
          if (!copyOntoSurface(run)) copy(run, cell, SDL_BLENDMODE_NONE, q.tint);
        } else {
          copy(run, cell, mode, q.tint);
        }
      }
      column = end;
    }
  }
}

// Builds the factor 1 - tint * alpha * colour * colourAlpha on white in a scratch target, then multiplies the
// screen by it. Blending the inverted copy on white at the draw's alpha gives 1 - alpha * colour; adding the
// plain sprite tinted by (1 - tint) puts back what the tint holds off.
void SdlVideo::subtractByMultiplying(const Quad& q, const SpriteTextures::Cell& plain) {
  const SDL_Rect area = q.bounds();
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
  copy(q, sprites_.cell(*q.sprite, q.frame, SpriteTextures::Look::Inverted), SDL_BLENDMODE_BLEND, kWhite);
  if (q.tint != kWhite)
    copy(q, plain, SDL_BLENDMODE_ADD,
         Color{static_cast<std::uint8_t>(255 - q.tint.r), static_cast<std::uint8_t>(255 - q.tint.g),
               static_cast<std::uint8_t>(255 - q.tint.b)});
  SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  SDL_RenderCopy(renderer_.get(), scratch_.get(), &area, &area);
}

}  // namespace rt
