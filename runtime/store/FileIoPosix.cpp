/*
 * Does whole-file reads and durable replacement with plain POSIX calls. A replacement goes in
 * order: writeSynced fills and fsyncs a file, moveOver renames it over the old one, and syncFolder
 * fsyncs the directory so that the rename itself survives a crash. Errors come back as errno text.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/store/FileIo.h"

namespace rt {
namespace {

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take fewer bytes than asked, so the loop goes on with the rest: 10 bytes with 4
    // taken leave 6.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      text.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      // Chunks read before the error are dropped, so a cut-off text is not taken for the whole
      // file.
      text.clear();
      break;
    }
  }
  ::close(fd);
  return text;
}

std::string writeSynced(const std::filesystem::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failure("creating the temporary file");
  std::string error;
  if (!writeAll(fd, text))
    error = failure("writing the temporary file");
  else if (::fsync(fd) != 0)
    error = failure("syncing the temporary file");
  // close can still report a failed write, but an earlier error keeps its own message.
  if (::close(fd) != 0 && error.empty()) error = failure("closing the temporary file");
  return error;
}

std::string moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? "" : failure("replacing the file");
}

std::string syncFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return failure("opening the folder");
  // The message is made before close, which may change errno.
  const std::string error = ::fsync(dir) == 0 ? "" : failure("syncing the folder");
  ::close(dir);
  return error;
}

}  // namespace rt
