#pragma once
// New folders of one's own under the system's temporary folder.
#include <filesystem>
#include <string_view>

namespace rt {

// Makes a new, empty folder named `prefix` and a few random characters, that only this user may enter.
// Returns an empty path when none could be made.
std::filesystem::path makeTempFolder(std::string_view prefix);

}  // namespace rt
