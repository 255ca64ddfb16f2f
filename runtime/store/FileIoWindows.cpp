#include <windows.h>

#include <algorithm>
#include <system_error>

#include "runtime/store/FileIo.h"

namespace rt {
namespace {

std::string failure(const char* step) {
  return std::string(step) + ": " + std::system_category().message(static_cast<int>(GetLastError()));
}

bool writeAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    if (!WriteFile(file, text.data(), chunk, &written, nullptr)) return false;
    text.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
  // Others may read, replace or delete the file meanwhile, as on POSIX; a folder does not open at all.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char chunk[4096];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &n, nullptr)) {
      text.clear();
      break;
    }
    if (n == 0) break;
    text.append(chunk, n);
  }
  CloseHandle(file);
  return text;
}

std::string writeSynced(const std::filesystem::path& file, std::string_view text) {
  const HANDLE handle =
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return failure("creating the temporary file");
  std::string error;
  if (!writeAll(handle, text))
    error = failure("writing the temporary file");
  else if (!FlushFileBuffers(handle))
    error = failure("syncing the temporary file");
  if (!CloseHandle(handle) && error.empty()) error = failure("closing the temporary file");
  return error;
}

// rename() will not replace an existing file on Windows; this move does, and returns once it is on the disk.
std::string moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? ""
             : failure("replacing the file");
}

// Windows has no sync of a folder; the write-through move above already waited for the disk.
std::string syncFolder(const std::filesystem::path&) { return ""; }

}  // namespace rt
