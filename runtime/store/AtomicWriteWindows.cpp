// The atomic write with Win32 calls. A write keeps its temporary file open, shared with nothing but its own
// move, until the move, so that another copy of the game sweeping leftovers can tell it from one a killed
// write left: only an unopened file can be opened alone.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>

#include "runtime/store/AtomicWritePlatform.h"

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

// A name no other write uses now: the process id tells copies of the game apart, the count writes of one.
// A name left by a dead process of the same id is passed over.
HANDLE createTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  static std::atomic<std::uint64_t> serial{0};  // the writers of several stores may run at once
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = temporaryName(target, static_cast<std::uint64_t>(GetCurrentProcessId()), ++serial);
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string replaceFile(const std::filesystem::path& target, std::string_view text) {
  std::filesystem::path temp;
  const HANDLE file = createTemporary(target, temp);
  if (file == INVALID_HANDLE_VALUE) return failure("creating the temporary file");
  std::string error;
  if (!writeAll(file, text))
    error = failure("writing the temporary file");
  else if (!FlushFileBuffers(file))
    error = failure("syncing the temporary file");
  // rename() will not replace a file on Windows; this move does, and returns once the move is on the disk,
  // so the folder needs no sync of its own (Windows has none).
  else if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = failure("replacing the file");
  if (!error.empty()) DeleteFileW(temp.c_str());  // gone once the handle closes
  CloseHandle(file);
  return error;
}

bool isInUse(const std::filesystem::path& temporary) {
  const HANDLE file =
      CreateFileW(temporary.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return true;  // held by a write (a sharing violation), or not to be told
  CloseHandle(file);
  return false;
}

}  // namespace rt
