// The atomic write with POSIX calls. A write holds an flock on its temporary file until the rename, so that
// another copy of the game sweeping leftovers can tell it from one a killed write left.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "runtime/store/AtomicWritePlatform.h"

namespace rt {
namespace {

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A name no other write uses now: the process id tells copies of the game apart, the count writes of one.
// A name left by a dead process of the same id is passed over.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  static std::atomic<std::uint64_t> serial{0};  // the writers of several stores may run at once
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = temporaryName(target, static_cast<std::uint64_t>(::getpid()), ++serial);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string replaceFile(const std::filesystem::path& target, std::string_view text) {
  std::filesystem::path temp;
  const int fd = createTemporary(target, temp);
  if (fd < 0) return failure("creating the temporary file");
  // Without locks (some network folders) a running write is known by its age alone.
  ::flock(fd, LOCK_EX);
  std::string error;
  if (!writeAll(fd, text))
    error = failure("writing the temporary file");
  else if (::fsync(fd) != 0)
    error = failure("syncing the temporary file");
  else if (::rename(temp.c_str(), target.c_str()) != 0)
    error = failure("replacing the file");
  if (!error.empty()) ::unlink(temp.c_str());
  ::close(fd);  // after fsync, closing has nothing left to lose
  if (!error.empty()) return error;

  // The rename itself is durable only once the folder is synced.
  const int dir = ::open(temp.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return failure("opening the folder");
  if (::fsync(dir) != 0) error = failure("syncing the folder");
  ::close(dir);
  return error;
}

bool isInUse(const std::filesystem::path& temporary) {
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace rt
