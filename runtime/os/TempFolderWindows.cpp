#include <random>
#include <string>
#include <system_error>

#include "runtime/os/TempFolder.h"

namespace rt {

// The temporary folder is the user's own on Windows; a name nobody took yet is claimed by creating it.
std::filesystem::path makeTempFolder(std::string_view prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const std::filesystem::path folder = base / name;
    if (std::filesystem::create_directory(folder, ec)) return folder;
    if (ec) return {};
  }
  return {};
}

}  // namespace rt
