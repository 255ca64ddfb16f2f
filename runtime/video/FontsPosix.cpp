// On Linux the fonts are the system's, found through fontconfig.
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "runtime/video/Fonts.h"

namespace rt {
namespace {
// A configuration of our own: fontconfig's implicit default one is never released, which the leak checker
// rightly reports.
FcConfig* config() {
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> owned(FcInitLoadConfigAndFonts(),
                                                                           &FcConfigDestroy);
  return owned.get();
}
}  // namespace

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
