#include "runtime/store/AtomicWrite.h"

#include <system_error>

#include "runtime/store/FileIo.h"

namespace rt {

std::string writeFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view text) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "creating the folder: " + ec.message();

  const std::filesystem::path target = folder / name;
  const std::filesystem::path temp = folder / (std::string(name) + ".tmp");
  std::string error = writeSynced(temp, text);
  if (error.empty()) error = moveOver(temp, target);
  if (!error.empty()) {
    std::filesystem::remove(temp, ec);
    return error;
  }
  // The move itself is durable only once the folder is synced.
  return syncFolder(folder);
}

}  // namespace rt
