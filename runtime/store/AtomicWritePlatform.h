#pragma once
// What the atomic write asks of the platform; AtomicWrite.cpp holds the rest.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// "<file name>.write-<process>-<count>.tmp" beside `target`: the process id tells copies of the game apart,
// the count the writes of one. The sweep of leftovers takes no other name for one of ours.
std::filesystem::path temporaryName(const std::filesystem::path& target, std::uint64_t process, std::uint64_t count);

// Writes `text` into a new temporary file (temporaryName with a count no other write of this process used),
// syncs it and renames it over `target`, then syncs the folder. While the temporary file exists
// under its name, the write holds it (isInUse). Returns why it failed, or "" on success.
std::string replaceFile(const std::filesystem::path& target, std::string_view text);

// Whether a write may still be using `temporary`; true also when that cannot be told.
bool isInUse(const std::filesystem::path& temporary);

}  // namespace rt
