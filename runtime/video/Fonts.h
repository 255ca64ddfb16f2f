#pragma once
// The game's font names and the fonts that stand in for them: the system's on Linux, those shipped beside
// the game on Windows.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The general UI font: for text that names no font, and for names the game never gave.
constexpr std::string_view kDefaultFont = "font3";

struct FontSpec {
  std::string_view name;     // as the game calls it
  std::string_view pattern;  // family and style as fontconfig writes them, e.g. "DejaVu Sans:bold"
  int pixelSize = 16;
  int outline = 0;  // above 0: only a ring this wide around the glyphs is drawn, where the plain glyphs stand
  int drop = 0;     // the glyphs stand this much lower than the text's position says
};

const FontSpec* findFont(std::string_view name);  // nullptr when the game never named it
// Unknown names get kDefaultFont; each is reported once on stderr.
const FontSpec& resolveFont(std::string_view name);

struct FontFile {
  std::string path;  // UTF-8
  int index = 0;     // face within a collection
};
// The font file that stands for a pattern: the one fontconfig picks (FontsPosix.cpp), or on Windows the best
// match among the game's own fonts/ folder (FontsWindows.cpp).
std::optional<FontFile> locateFont(std::string_view pattern);
// Looks up every font the game names, so that the system's font list is read once, here, and not by the first
// text drawn. Safe from any thread.
void lookUpEveryFont();

}  // namespace rt
