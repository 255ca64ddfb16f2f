// The reading of a file with POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/store/ReadFile.h"

namespace rt {
namespace {

FileRead unreadable(std::string why) { return {FileRead::Status::Unreadable, {}, std::move(why)}; }

// Missing also when a folder on the way is a file: nothing can stand under the name then.
FileRead failed() {
  if (errno == ENOENT || errno == ENOTDIR) return {};
  return unreadable(std::strerror(errno));
}

}  // namespace

FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // The kind is checked before the open, so that no FIFO or device is ever opened, and again on the open
  // file, in case something else took the name in between. O_NONBLOCK keeps that open from waiting.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return failed();
  if (!S_ISREG(st.st_mode)) return unreadable("not a regular file");
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed();
  FileRead result{FileRead::Status::Read, {}, {}};
  if (::fstat(fd, &st) != 0) {
    result = failed();
  } else if (!S_ISREG(st.st_mode)) {
    result = unreadable("not a regular file");
  } else {
    // The limit holds for what is read, not for the size the file claimed, so a file growing meanwhile stops too.
    char chunk[4096];
    while (result.status == FileRead::Status::Read) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = failed();
      } else if (n == 0) {
        break;
      } else if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
        result = unreadable("larger than " + std::to_string(maxBytes) + " bytes");
      } else {
        result.text.append(chunk, static_cast<std::size_t>(n));
      }
    }
  }
  ::close(fd);
  return result;
}

}  // namespace rt
