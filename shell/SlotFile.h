#pragma once
// One opening of a slot file (savegame1.ini to savegame3.ini), closed again when it goes out of scope, so
// that no handler can leave a file open. A slot outside 1 to 3 opens nothing: reads give their defaults and
// writes go nowhere. It reads and writes the keys of the one table, shell/SlotKeys.h.
#include <string>
#include <string_view>

#include "shell/SlotKeys.h"

namespace shell {

constexpr int kSlotCount = 3;

// "savegame1.ini" for slot 1 and so on; empty for anything but a whole 1, 2 or 3.
std::string slotFileName(double slot);

class SlotFile {
 public:
  explicit SlotFile(double slot);
  ~SlotFile();
  SlotFile(const SlotFile&) = delete;
  SlotFile& operator=(const SlotFile&) = delete;

  // A missing key reads as the table's default; a reader whose default differs names its own.
  double read(const NumberKey& key) { return read(key, key.fallback); }
  double read(const NumberKey& key, double fallback);
  std::string read(const TextKey& key);
  void write(const NumberKey& key, double value);
  void write(const TextKey& key, std::string_view value);
  // The file is there but cannot be read: it reads as empty and takes no writes (rt::Store::isUnreadable).
  bool unreadable() const;
  // The file cannot be written: its last write failed (rt::Store::isUnwritable). Play goes on with what the
  // game holds, but a crash or the end of the game loses it.
  bool unwritable() const;

 private:
  bool open_ = false;
};

}  // namespace shell
