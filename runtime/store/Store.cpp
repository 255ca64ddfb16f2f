#include "runtime/store/Store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "runtime/store/AtomicWrite.h"
#include "runtime/store/IniFile.h"
#include "runtime/store/ReadFile.h"

namespace rt {
namespace {

// Slot names come from outside the program; none may reach beyond the folder, on any platform (on Windows a
// colon names a drive or a stream of the file).
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

}  // namespace

struct Store::File {
  explicit File(const FileRead& read)
      : ini(IniFile::parse(read.text)),
        onDisk(ini.serialize()),
        unreadable(read.status == FileRead::Status::Unreadable) {}

  IniFile ini;
  std::string onDisk;    // the disk copy's content as we would write it: a rewrite to the same text is skipped
  bool unreadable;       // reads as empty, takes no writes
  bool touched = false;  // a write changed the content since the last end of frame
};

Store::Files::~Files() { clear(); }

void Store::Files::clear() {
  for (auto& [name, file] : byName) delete file;
  byName.clear();
}

Store::Store(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Store::open(std::string_view fileName) {
  current_ = nullptr;
  if (!isPlainFileName(fileName)) return;
  auto it = files_.byName.find(fileName);
  if (it == files_.byName.end()) {
    const std::filesystem::path path = folder_ / fileName;
    removeLeftoverTemporaries(path);
    const FileRead read = readFile(path, kMaxFileBytes);
    if (read.status == FileRead::Status::Unreadable && reportedUnreadable_.emplace(fileName).second)
      std::fprintf(stderr, "store: cannot read %s: %s; it is left as it is\n", path.string().c_str(), read.why.c_str());
    auto file = std::make_unique<File>(read);
    it = files_.byName.emplace(std::string(fileName), file.get()).first;
    file.release();
  }
  current_ = it->second;
}

void Store::close() { current_ = nullptr; }

bool Store::isOpen() const { return current_ != nullptr; }

bool Store::isUnreadable() const { return current_ && current_->unreadable; }

double Store::readReal(std::string_view section, std::string_view key, double fallback) {
  const IniFile::Value* value = current_ ? current_->ini.find(section, key) : nullptr;
  return value && value->number ? *value->number : fallback;
}

std::string Store::readText(std::string_view section, std::string_view key, std::string_view fallback) {
  const IniFile::Value* value = current_ ? current_->ini.find(section, key) : nullptr;
  return value ? value->text : std::string(fallback);
}

void Store::writeReal(std::string_view section, std::string_view key, double value) {
  // NaN and the infinities could not be read back, so they are never written: the old value stays.
  if (!std::isfinite(value)) return;
  char text[32];  // the shortest form that reads back as the same double, whole numbers without a point
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  writeText(section, key, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void Store::writeText(std::string_view section, std::string_view key, std::string_view value) {
  if (current_ && !current_->unreadable && current_->ini.set(section, key, value)) current_->touched = true;
}

void Store::endFrame() {
  for (auto& [name, file] : files_.byName) {
    if (!file->touched) continue;
    file->touched = false;
    std::string text = file->ini.serialize();
    if (text == file->onDisk) continue;  // changed and changed back within the frame
    // A larger file would not be read back.
    const std::string error = text.size() > kMaxFileBytes ? "larger than " + std::to_string(kMaxFileBytes) + " bytes"
                                                          : writeFileAtomically(folder_ / name, text);
    if (error.empty()) {
      file->onDisk = std::move(text);
    } else if (!reportedFailure_) {
      // The memory copy stays: the game goes on with it and the next change tries the disk again.
      reportedFailure_ = true;
      std::fprintf(stderr, "store: cannot write %s: %s\n", (folder_ / name).string().c_str(), error.c_str());
    }
  }
}

// Unwritten changes of the current frame are forgotten too.
void Store::dropCache() {
  current_ = nullptr;
  files_.clear();
}

}  // namespace rt
