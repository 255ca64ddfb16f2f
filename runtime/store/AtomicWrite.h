#pragma once
// Replaces a file so that a crash or a failure at any step leaves either the old or the new file whole.
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Writes `text` to `folder`/`name` through a temporary file in the same folder (write, fsync, rename over the
// old file, fsync of the folder), creating the folder when missing. Returns why it failed, or "" on success.
std::string writeFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view text);

}  // namespace rt
