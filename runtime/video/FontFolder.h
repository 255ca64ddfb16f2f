#pragma once
// Finding a font by family and style among the font files of one folder, where no font service is (Windows:
// the fonts travel with the game).
#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/video/Fonts.h"

namespace rt {

// The face in `folder` (its .ttf and .otf files, by the family and style the faces name themselves) that a
// pattern such as "DejaVu Serif:bold" stands for. The family must match, case aside; then as fontconfig
// would, the slant (":italic") counts before the weight (":bold"), and the first file by name wins a tie.
std::optional<FontFile> findFontInFolder(const std::filesystem::path& folder, std::string_view pattern);

}  // namespace rt
