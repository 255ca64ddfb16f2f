#include "runtime/store/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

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

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& folder, std::string_view name, std::string_view text) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "creating the folder: " + ec.message();

  const std::filesystem::path target = folder / name;
  const std::filesystem::path temp = folder / (std::string(name) + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failure("creating the temporary file");
  std::string error;
  if (!writeAll(fd, text))
    error = failure("writing the temporary file");
  else if (::fsync(fd) != 0)
    error = failure("syncing the temporary file");
  if (::close(fd) != 0 && error.empty()) error = failure("closing the temporary file");
  if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) error = failure("replacing the file");
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }

  // The rename itself is durable only once the folder is synced.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return failure("opening the folder");
  if (::fsync(dir) != 0) error = failure("syncing the folder");
  ::close(dir);
  return error;
}

}  // namespace rt
