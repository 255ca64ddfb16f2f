/*
 * Lets mkdtemp fill in the six X's in place and create the folder in the same step, so pattern
 * ends up holding the real path.
 */
#include <stdlib.h>

#include <string>
#include <system_error>

#include "runtime/os/TempFolder.h"

namespace rt {

std::filesystem::path makeTempFolder(std::string_view prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  std::string pattern = (base / prefix).string() + "XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace rt
