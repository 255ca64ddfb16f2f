/*
 * Takes hold of an existing file in the constructor and lets go in the destructor; a failed hold
 * shows only in held_.
 */
#include "tests/support/HeldFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace testing_support {

#ifdef _WIN32
HeldFile::HeldFile(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  held_ = file != INVALID_HANDLE_VALUE;
}

HeldFile::~HeldFile() {
  if (held_) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}
#else
HeldFile::HeldFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  handle_ = fd;
  // Without LOCK_NB this waits until another holder of the lock lets go.
  held_ = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
}

HeldFile::~HeldFile() {
  // Tests the descriptor and not held_, since a file opened but not locked must be closed too;
  // closing also drops the lock.
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}
#endif

}  // namespace testing_support
