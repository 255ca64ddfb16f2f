#pragma once
// Which file a path names: an atomic rewrite puts a new file in the old one's place, so an unchanged identity
// proves that nothing was written.
#include <cstdint>
#include <filesystem>

namespace testing_support {

// The file's number on its volume (the inode on POSIX, the file index on Windows); 0 when there is none.
std::uint64_t fileIdentity(const std::filesystem::path& path);

}  // namespace testing_support
