#include "runtime/video/Fonts.h"

#include <cstdio>
#include <set>

namespace rt {
namespace {
// Debian's fonts-dejavu-core has no serif italic; fontconfig, and the Windows build's lookup, then settle on the
// upright serif.
constexpr FontSpec kFonts[] = {
    {"f_StageName", "DejaVu Serif:bold", 26},
    {"font_Damamge", "DejaVu Sans:bold", 18},
    // Rings the digits of font_Damamge drawn 7 px lower, as the damage numbers draw the two.
    {"font_Damage_Out", "DejaVu Sans:bold", 18, 2, 7},
    {"font_Intro", "DejaVu Serif", 20},
    {"font_Letter", "DejaVu Serif:italic", 18},
    {"font_Status", "DejaVu Sans:bold", 14},
    {"font3", "DejaVu Sans", 16},
};
}  // namespace

void lookUpEveryFont() {
  for (const FontSpec& f : kFonts) locateFont(f.pattern);
}

const FontSpec* findFont(std::string_view name) {
  for (const FontSpec& f : kFonts)
    if (f.name == name) return &f;
  return nullptr;
}

const FontSpec& resolveFont(std::string_view name) {
  if (const FontSpec* f = findFont(name)) return *f;
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    std::fprintf(stderr, "unknown font %.*s, drawing it in %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(kDefaultFont.size()), kDefaultFont.data());
  return *findFont(kDefaultFont);
}

}  // namespace rt
