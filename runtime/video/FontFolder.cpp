/*
 * Picks a font by what the faces say of themselves, not by file name. The pattern is split into a
 * family and two style flags, the folder's font files are gathered and sorted, and each is then
 * opened, scored and closed in turn. A folder that cannot be opened gives an empty list and so no
 * result, as does a failed start of SDL_ttf.
 */
#include "runtime/video/FontFolder.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace rt {
namespace {

struct Wanted {
  std::string family;
  bool bold = false;
  bool italic = false;
};

Wanted parsePattern(std::string_view pattern) {
  Wanted w;
  std::size_t end = pattern.find(':');
  w.family = pattern.substr(0, end);
  while (end != std::string_view::npos) {
    const std::size_t start = end + 1;
    end = pattern.find(':', start);
    // For "DejaVu Serif:bold", end is 12 and start 13, which leaves "bold". Elements other than
    // the two styles are ignored.
    const std::string_view element = pattern.substr(start, end - start);  // to the end when there is no ':'
    w.bold |= element == "bold";
    w.italic |= element == "italic";
  }
  return w;
}

bool sameFamily(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::optional<FontFile> findFontInFolder(const std::filesystem::path& folder, std::string_view pattern) {
  const Wanted wanted = parsePattern(pattern);
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::filesystem::path ext = entry.path().extension();
    if (entry.is_regular_file(ec) && (ext == ".ttf" || ext == ".otf")) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting, with the strict comparison of scores below, makes
  // ties fall to the first name.
  std::sort(files.begin(), files.end());

  // The faces are read with SDL_ttf, which counts its starts and stops.
  if (TTF_Init() != 0) return std::nullopt;
  std::optional<FontFile> best;
  int bestScore = -1;
  for (const std::filesystem::path& file : files) {
    const std::string path = utf8(file);
    TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
    if (!font) continue;
    const char* family = TTF_FontFaceFamilyName(font);
    const int style = TTF_GetFontStyle(font);
    if (family && sameFamily(family, wanted.family)) {
      // Scores run from 0 to 3. For a wanted bold upright, a regular upright face gets 2 and a
      // bold italic one only 1.
      const int score =
          2 * (((style & TTF_STYLE_ITALIC) != 0) == wanted.italic) + (((style & TTF_STYLE_BOLD) != 0) == wanted.bold);
      if (score > bestScore) {
        bestScore = score;
        best = FontFile{path, 0};
      }
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return best;
}

}  // namespace rt
