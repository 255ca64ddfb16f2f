#pragma once
// The file operations the store is built on, one implementation per platform (FileIoPosix.cpp,
// FileIoWindows.cpp). Paths are the platform's own; the writes return why they failed, or "" on success.
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// The file's bytes as they are on disk. A missing or unreadable file (a folder in its place, say) reads as
// empty.
std::string readWholeFile(const std::filesystem::path& path);

// Creates or empties `file`, writes `text` and waits until it is on the disk.
std::string writeSynced(const std::filesystem::path& file, std::string_view text);

// Puts `from` in the place of `to` in one step: a reader sees the old file or the new one, never neither.
std::string moveOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Waits until the folder's entries (a move into it) are on the disk.
std::string syncFolder(const std::filesystem::path& folder);

}  // namespace rt
