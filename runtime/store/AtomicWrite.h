#pragma once
// Replaces a file so that a crash or a failure at any step leaves either the old or the new file whole, also
// while another copy of the game writes the same file.
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Writes `text` to `file` through a temporary file of its own beside it (write, fsync, rename over the old
// file, fsync of the folder), creating the folder when missing. A link stays a link: the write replaces the
// file it leads to. Returns why it failed, or "" on success.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that writes of `file` left behind when they were killed, and none that a
// running write still uses.
void removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace rt
