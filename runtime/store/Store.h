#pragma once
// The INI key/value store behind the slot files. It behaves as if every access opened and closed the
// file: parsed files stay in memory, and at the end of a frame every file whose content changed is handed
// to a writer of its own thread as a whole snapshot, which it writes atomically; the frame never waits on
// the disk. Nothing is written in a frame that changed nothing.
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/store/WriteBehind.h"

namespace rt {

class Store {
 public:
  // No file the store writes is larger, and a larger one is not read.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // `folder` holds the files; it is created on the first write when missing.
  explicit Store(std::filesystem::path folder);
  // Waits until every snapshot handed over is on the disk.
  ~Store();

  const std::filesystem::path& folder() const { return folder_; }

  // Opens a file by its plain name ("savegame1.ini"). A name that is not a plain file name (empty, a path
  // separator, "." or "..") opens nothing: reads give their defaults and writes are ignored.
  void open(std::string_view fileName);
  void close();
  bool isOpen() const;
  // Whether the open file is there but cannot be read: no permission, an error while reading, not a regular
  // file, or larger than kMaxFileBytes. It reads as if empty and is never written over; the first open of it
  // says so once on stderr. A missing file is not unreadable: it reads as empty and a write makes it.
  bool isUnreadable() const;
  // Whether the open file cannot be written: the last write of it that ended failed (a full disk, a folder
  // the user may not write, a content larger than kMaxFileBytes). The memory copy keeps every change, and
  // the next change tries the disk again.
  bool isUnwritable() const;

  // Reads give `fallback` for a missing file, section or key, for a malformed line, and for a number that
  // does not parse or is not finite.
  double readReal(std::string_view section, std::string_view key, double fallback);
  std::string readText(std::string_view section, std::string_view key, std::string_view fallback);

  // Writes go to the open file only. A value is kept on one line of its key: no text can break a line or
  // add a section or key; it reads back exactly as written.
  void writeReal(std::string_view section, std::string_view key, double value);
  void writeText(std::string_view section, std::string_view key, std::string_view value);

  // End of frame: hands every changed file to the writer and returns (the writer writes a temporary file of
  // its own in the same folder, fsyncs it, renames it over the old file and fsyncs the folder). A write that
  // fails leaves the old file whole and is said once on stderr, at the end of a later frame.
  void endFrame();
  // Makes this frame's end wait until every file is on the disk: where play is left, a crash keeps all.
  void waitAtFrameEnd() { waitAtFrameEnd_ = true; }
  // Waits until every file handed over is written, or has failed.
  void waitForWrites();

  // Forgets the cached content of every file, so that the next open reads the disk again (once every write
  // handed over has ended).
  void dropCache();

 private:
  struct File;  // one parsed file and what its disk copy holds; defined in Store.cpp
  // Owns the parsed files by name. File is complete only in Store.cpp, so the owner's destructor lives there.
  struct Files {
    Files() = default;
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();
    void clear();
    std::map<std::string, File*, std::less<>> byName;
  };

  // Marks the files whose writes ended since the last look, and says the first failure on stderr.
  void takeOutcomes();
  void failed(File& file, const std::string& why);

  std::filesystem::path folder_;
  Files files_;
  File* current_ = nullptr;
  bool reportedFailure_ = false;
  bool waitAtFrameEnd_ = false;
  std::set<std::string, std::less<>> reportedUnreadable_;  // kept when the cache is dropped: said once
  WriteBehind writer_;                                     // last: it ends first, once every snapshot is written
};

}  // namespace rt
