#include "runtime/video/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <set>

namespace rt {
namespace {
// Debian's fonts-dejavu-core has no serif italic; fontconfig then settles on the upright serif.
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

// A configuration of our own: fontconfig's implicit default one is never released, which the leak checker
// rightly reports.
FcConfig* config() {
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> owned(FcInitLoadConfigAndFonts(),
                                                                           &FcConfigDestroy);
  return owned.get();
}
}  // namespace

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

std::optional<FontFile> locateFont(std::string_view pattern) {
  FcConfig* fonts = config();
  if (!fonts) return std::nullopt;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str()));
  if (!wanted) return std::nullopt;
  FcConfigSubstitute(fonts, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(fonts, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = FontFile{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace rt
