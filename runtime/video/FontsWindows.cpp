// On Windows the fonts travel with the game, in the folder fonts/ beside the executable.
#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/video/FontFolder.h"
#include "runtime/video/Fonts.h"

namespace rt {

std::optional<FontFile> locateFont(std::string_view pattern) {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  if (!base) return std::nullopt;
  const std::string_view utf8(base.get());  // SDL speaks UTF-8
  return findFontInFolder(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())) / "fonts", pattern);
}

}  // namespace rt
