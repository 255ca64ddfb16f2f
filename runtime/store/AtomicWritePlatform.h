#pragma once
// What the atomic write asks of the platform; AtomicWrite.cpp holds the rest.
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// "<file name>.<id>.tmp" beside `target`.
std::filesystem::path temporaryName(const std::filesystem::path& target, std::string_view id);

// Writes `text` into a new temporary file (temporaryName with an id no other write uses, in this process or
// another), syncs it and renames it over `target`, then syncs the folder. While the temporary file exists
// under its name, the write holds it (isInUse). Returns why it failed, or "" on success.
std::string replaceFile(const std::filesystem::path& target, std::string_view text);

// Whether a write may still be using `temporary`; true also when that cannot be told.
bool isInUse(const std::filesystem::path& temporary);

}  // namespace rt
