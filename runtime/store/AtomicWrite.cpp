#include "runtime/store/AtomicWrite.h"

#include <chrono>
#include <cstdint>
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

// "write-<process>-<count>", the id replaceFile gives (AtomicWritePlatform.h); nothing else is ours.
constexpr std::string_view kWriteIdMark = "write-";

bool isNumber(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

bool isWriteId(std::string_view id) {
  if (!id.starts_with(kWriteIdMark)) return false;
  id.remove_prefix(kWriteIdMark.size());
  const std::size_t dash = id.find('-');
  return dash != std::string_view::npos && isNumber(id.substr(0, dash)) && isNumber(id.substr(dash + 1));
}

// A name temporaryName gives with a write id of ours.
bool isTemporaryOf(std::string_view name, std::string_view entry) {
  if (!entry.starts_with(name) || !entry.ends_with(".tmp")) return false;
  entry.remove_prefix(name.size());
  entry.remove_suffix(4);
  return entry.starts_with('.') && isWriteId(entry.substr(1));
}

}  // namespace

fs::path temporaryName(const fs::path& target, std::uint64_t process, std::uint64_t count) {
  std::string name = target.filename().string();
  name += '.';
  name += kWriteIdMark;
  name += std::to_string(process);
  name += '-';
  name += std::to_string(count);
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

// Only the save folder is looked through: a slot that is a link leaves the folder it leads to alone.
void removeLeftoverTemporaries(const fs::path& file) {
  const std::string name = file.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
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
