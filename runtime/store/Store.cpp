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
  File(std::filesystem::path where, const FileRead& read)
      : path(std::move(where)),
        ini(IniFile::parse(read.text)),
        onDisk(ini.serialize()),
        unreadable(read.status == FileRead::Status::Unreadable) {}

  std::filesystem::path path;
  IniFile ini;
  // The content last handed to the writer, as the disk will hold it: a rewrite to the same text is skipped.
  // Emptied by a failed write, so that the next change writes it all again.
  std::string onDisk;
  bool unreadable;          // reads as empty, takes no writes
  bool unwritable = false;  // the last write that ended failed
  bool touched = false;     // a write changed the content since the last end of frame
};

Store::Files::~Files() { clear(); }

void Store::Files::clear() {
  for (auto& [name, file] : byName) delete file;
  byName.clear();
}

Store::Store(std::filesystem::path folder) : folder_(std::move(folder)) {}

Store::~Store() { waitForWrites(); }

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
    auto file = std::make_unique<File>(path, read);
    it = files_.byName.emplace(std::string(fileName), file.get()).first;
    file.release();
  }
  current_ = it->second;
}

void Store::close() { current_ = nullptr; }

bool Store::isOpen() const { return current_ != nullptr; }

bool Store::isUnreadable() const { return current_ && current_->unreadable; }

bool Store::isUnwritable() const { return current_ && current_->unwritable; }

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
  takeOutcomes();
  for (auto& [name, file] : files_.byName) {
    if (!file->touched) continue;
    file->touched = false;
    std::string text = file->ini.serialize();
    if (text == file->onDisk) continue;  // changed and changed back within the frame
    // A larger file would not be read back.
    if (text.size() > kMaxFileBytes) {
      failed(*file, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
      continue;
    }
    file->onDisk = text;
    writer_.hand(file->path, std::move(text));
  }
  if (waitAtFrameEnd_) {
    waitAtFrameEnd_ = false;
    waitForWrites();
  }
}

void Store::waitForWrites() {
  writer_.wait();
  takeOutcomes();
}

void Store::takeOutcomes() {
  for (WriteBehind::Outcome& outcome : writer_.takeOutcomes()) {
    File* file = nullptr;
    for (auto& [name, f] : files_.byName)
      if (f->path == outcome.file) file = f;
    if (!file) continue;  // dropped from the cache meanwhile
    if (outcome.error.empty())
      file->unwritable = false;
    else
      failed(*file, outcome.error);
  }
}

// The memory copy stays: the game goes on with it and the next change tries the disk again.
void Store::failed(File& file, const std::string& why) {
  file.unwritable = true;
  file.onDisk.clear();
  if (reportedFailure_) return;
  reportedFailure_ = true;
  std::fprintf(stderr, "store: cannot write %s: %s\n", file.path.string().c_str(), why.c_str());
}

// Unwritten changes of the current frame are forgotten too.
void Store::dropCache() {
  waitForWrites();
  current_ = nullptr;
  files_.clear();
}

}  // namespace rt
