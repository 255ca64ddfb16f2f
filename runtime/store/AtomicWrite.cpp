#include "runtime/store/AtomicWrite.h"

#include <chrono>
#include <system_error>

#include "runtime/store/AtomicWritePlatform.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// A write holds its temporary file from just after making it; one younger than this may be in that gap.
constexpr auto kYoungestLeftover = std::chrono::minutes(1);

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The file a write of `file` replaces: `file` itself, or the end of the chain of links it is.
fs::path finalTarget(fs::path file) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) break;
    const fs::path link = fs::read_symlink(file, ec);
    if (ec) break;
    file = folderOf(file) / link;  // an absolute link replaces the folder
  }
  return file;
}

bool isWriteId(std::string_view id) {
  return !id.empty() && id.find_first_not_of("0123456789-") == std::string_view::npos;
}

// A name temporaryName gives, or "<name>.tmp", the one temporary name of earlier versions of the game.
bool isTemporaryOf(std::string_view name, std::string_view entry) {
  if (!entry.starts_with(name) || !entry.ends_with(".tmp")) return false;
  entry.remove_prefix(name.size());
  entry.remove_suffix(4);
  return entry.empty() || (entry.starts_with('.') && isWriteId(entry.substr(1)));
}

}  // namespace

fs::path temporaryName(const fs::path& target, std::string_view id) {
  std::string name = target.filename().string();
  name += '.';
  name += id;
  name += ".tmp";
  return folderOf(target) / name;
}

std::string writeFileAtomically(const fs::path& file, std::string_view text) {
  const fs::path target = finalTarget(file);
  std::error_code ec;
  fs::create_directories(folderOf(target), ec);
  if (ec) return "creating the folder: " + ec.message();
  return replaceFile(target, text);
}

void removeLeftoverTemporaries(const fs::path& file) {
  const fs::path target = finalTarget(file);
  const std::string name = target.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (!isTemporaryOf(name, entry.filename().string())) continue;
    std::error_code timeError;
    const auto written = fs::last_write_time(entry, timeError);
    if (timeError || fs::file_time_type::clock::now() - written < kYoungestLeftover || isInUse(entry)) continue;
    std::error_code removeError;
    fs::remove(entry, removeError);
  }
}

}  // namespace rt
