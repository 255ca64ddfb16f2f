#pragma once
// Text through SDL2_ttf: the game's fonts opened on first use and rendered lines kept in a bounded cache.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "runtime/video/Fonts.h"
#include "runtime/video/LruCache.h"
#include "runtime/video/SdlHandles.h"
#include "runtime/video/Video.h"

namespace rt {

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer);
  void draw(const TextDraw& d);

 private:
  struct Library {
    Library();
    ~Library();
    bool ready;
  };
  struct Line {
    SdlPtr<SDL_Texture> texture;
    int width = 0, height = 0;
  };

  TTF_Font* font(const FontSpec& spec);
  const Line* line(const FontSpec& spec, TTF_Font* font, const std::string& text, Color top, Color bottom);

  Library library_;  // first member: fonts close before the library shuts down
  SDL_Renderer* renderer_;
  std::map<const FontSpec*, SdlPtr<TTF_Font>> fonts_;  // a null font could not be opened
  LruCache<Line> lines_;
};

}  // namespace rt
