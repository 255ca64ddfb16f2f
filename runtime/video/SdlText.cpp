/*
 * Draws text by laying it out into lines, turning each line into a texture and copying that to the
 * renderer. draw() gets the opened face from font() and the texture from line(), and both keep
 * what they made, so a repeated line costs a lookup and a copy. Colours are baked into the texture
 * and therefore belong to the cache key; alpha is set on the texture at each copy and does not. A
 * font that failed to open is remembered as null, whereas a line that failed to render is tried
 * again at the next draw.
 */
#include "runtime/video/SdlText.h"

#include <cmath>
#include <cstdio>

#include "runtime/core/Reals.h"
#include "runtime/video/Alpha.h"
#include "runtime/video/TextLayout.h"

namespace rt {
namespace {
constexpr size_t kCachedLines = 256;
// A line placed farther off the screen than this is placed here, still off it, so that no position, however
// large, leaves the range of a whole number.
constexpr int kFarOff = 1 << 24;

// Blends per channel for t in 0..1: from 200 to 100 at 0.5 gives 150. The top byte stays zero, so
// the caller can combine the result with a pixel's alpha.
std::uint32_t mix(Color a, Color b, double t) {
  auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint32_t>(std::lround(from + (to - from) * t));
  };
  return channel(a.r, b.r) << 16 | channel(a.g, b.g) << 8 | channel(a.b, b.b);
}

// The font's name also stands for its size and outline, since each name has a single FontSpec. Any
// new property that changes the rendered pixels must join the key, or stale textures would be
// found.
std::string cacheKey(const FontSpec& spec, const std::string& text, Color top, Color bottom) {
  char colours[16];
  std::snprintf(colours, sizeof colours, "%02x%02x%02x%02x%02x%02x", top.r, top.g, top.b, bottom.r, bottom.g, bottom.b);
  std::string key(spec.name);
  key += '\n';
  key += colours;
  key += '\n';
  key += text;
  return key;
}

// White glyphs with their coverage in alpha.
SdlPtr<SDL_Surface> glyphs(TTF_Font* font, const std::string& text) {
  SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  // The loops over pixels read 32-bit values with alpha in the top byte, so any other format is
  // converted first.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return surface;
}

// The stroke around the glyphs less the glyphs themselves: what lies outside them, `width` deep. The stroked
// text is `width` larger on every side.
SdlPtr<SDL_Surface> ring(TTF_Font* font, const std::string& text, int width) {
  TTF_SetFontOutline(font, width);
  SdlPtr<SDL_Surface> stroke = glyphs(font, text);
  // The outline is a setting of the shared font. It must return to 0 even if the stroke failed,
  // because the inner glyphs and later measurements need the plain font.
  TTF_SetFontOutline(font, 0);
  const SdlPtr<SDL_Surface> inside = glyphs(font, text);
  if (!stroke || !inside) return nullptr;
  SDL_LockSurface(stroke.get());
  SDL_LockSurface(inside.get());
  for (int y = 0; y < inside->h && y + width < stroke->h; ++y) {
    const auto* in =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(inside->pixels) + y * inside->pitch);
    auto* out =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(stroke->pixels) + (y + width) * stroke->pitch) +
        width;
    for (int x = 0; x < inside->w && x + width < stroke->w; ++x) {
      const std::uint32_t covered = in[x] >> 24, stroked = out[x] >> 24;
      // The values are unsigned, so the difference is held at 0: stroke 255 over glyph 100 leaves
      // 155, while 90 over 100 leaves 0.
      out[x] = (stroked > covered ? stroked - covered : 0) << 24 | (out[x] & 0xFFFFFF);
    }
  }
  SDL_UnlockSurface(inside.get());
  SDL_UnlockSurface(stroke.get());
  return stroke;
}
}  // namespace

SdlText::Library::Library() : ready(TTF_Init() == 0) {
  if (!ready) std::fprintf(stderr, "cannot start SDL_ttf, no text: %s\n", TTF_GetError());
}

SdlText::Library::~Library() {
  // SDL_ttf counts its starts, so only a start that succeeded may be matched by a stop.
  if (ready) TTF_Quit();
}

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer), lines_(kCachedLines) {}

void SdlText::draw(const TextDraw& d) {
  const std::uint8_t alpha = alphaByte(d.alpha);
  if (alpha == 0 || d.text.empty()) return;
  const FontSpec& spec = resolveFont(d.font);
  TTF_Font* f = font(spec);
  if (!f) return;

  TextMeasure measure{[f](std::string_view s) {
                        int w = 0, h = 0;
                        TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
                        return static_cast<double>(w);
                      },
                      static_cast<double>(TTF_FontLineSkip(f))};
  for (const TextLine& l : layoutText(d.text, d.wrapWidth, d.lineSeparation, d.halign, d.valign, measure)) {
    if (l.text.empty()) continue;
    // The pointer leads into the cache and may dangle after the next insertion, so it is used up
    // before the next line is asked for.
    const Line* rendered = line(spec, f, l.text, d.colorTop, d.colorBottom);
    if (!rendered) continue;
    SDL_SetTextureAlphaMod(rendered->texture.get(), alpha);
    // A ring reaches `outline` beyond the plain glyphs on every side.
    const SDL_Rect at{clampedWhole(std::round(d.x + l.dx), -kFarOff, kFarOff) - spec.outline,
                      clampedWhole(std::round(d.y + l.dy), -kFarOff, kFarOff) + spec.drop - spec.outline,
                      rendered->width, rendered->height};
    SDL_RenderCopy(renderer_, rendered->texture.get(), nullptr, &at);
  }
}

TTF_Font* SdlText::font(const FontSpec& spec) {
  // Keyed by address, which works because resolveFont() returns entries of a static table. A null
  // found here is returned too, so a failure is reported once.
  if (auto it = fonts_.find(&spec); it != fonts_.end()) return it->second.get();
  SdlPtr<TTF_Font> opened;
  if (library_.ready) {
    if (std::optional<FontFile> file = locateFont(spec.pattern)) {
      opened.reset(TTF_OpenFontIndex(file->path.c_str(), spec.pixelSize, file->index));
      if (!opened) std::fprintf(stderr, "cannot open %s: %s\n", file->path.c_str(), TTF_GetError());
    } else {
      std::fprintf(stderr, "no installed font matches %.*s\n", static_cast<int>(spec.pattern.size()),
                   spec.pattern.data());
    }
  }
  return fonts_.emplace(&spec, std::move(opened)).first->second.get();
}

const SdlText::Line* SdlText::line(const FontSpec& spec, TTF_Font* font, const std::string& text, Color top,
                                   Color bottom) {
  const std::string key = cacheKey(spec, text, top, bottom);
  if (const Line* cached = lines_.find(key)) return cached;

  SdlPtr<SDL_Surface> surface = spec.outline > 0 ? ring(font, text, spec.outline) : glyphs(font, text);
  if (!surface) {
    std::fprintf(stderr, "cannot render text \"%s\": %s\n", text.c_str(), TTF_GetError());
    return nullptr;
  }

  // The glyphs come out white with their coverage in alpha; each row takes its share of the gradient.
  SDL_LockSurface(surface.get());
  for (int y = 0; y < surface->h; ++y) {
    // With 21 rows, row 0 takes the top colour, row 10 the halfway mix and row 20 the bottom one.
    // A single row would divide by zero and takes the top colour.
    const std::uint32_t rgb = mix(top, bottom, surface->h > 1 ? static_cast<double>(y) / (surface->h - 1) : 0);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) row[x] = (row[x] & 0xFF000000) | rgb;
  }
  SDL_UnlockSurface(surface.get());

  Line made;
  made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!made.texture) {
    std::fprintf(stderr, "cannot upload text \"%s\": %s\n", text.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
  made.width = surface->w;
  made.height = surface->h;
  return &lines_.insert(key, std::move(made));
}

}  // namespace rt
