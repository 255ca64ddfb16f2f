/*
 * Asks the operating system for a file's number through a handle or stat, never touching the
 * contents, and turns every failure into 0.
 */
#include "tests/support/FileIdentity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace testing_support {

std::uint64_t fileIdentity(const std::filesystem::path& path) {
#ifdef _WIN32
  // Access 0 asks for metadata only; FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened too.
  const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  // Widened before the shift, which would otherwise overflow 32 bits: high 1 and low 2 give
  // 0x100000002.
  return known ? (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
#else
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
#endif
}

}  // namespace testing_support
