#pragma once
// One opening of a slot file (savegame1.ini to savegame3.ini), closed again when it goes out of scope, so
// that no handler can leave a file open. A slot outside 1 to 3 opens nothing: reads give their defaults and
// writes go nowhere.
#include <string>
#include <string_view>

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

  double read(std::string_view section, std::string_view key, double fallback);
  std::string readText(std::string_view section, std::string_view key, std::string_view fallback);
  void write(std::string_view section, std::string_view key, double value);
  void writeText(std::string_view section, std::string_view key, std::string_view value);
  // The file is there but cannot be read: it reads as empty and takes no writes (rt::Store::isUnreadable).
  bool unreadable() const;

 private:
  bool open_ = false;
};

}  // namespace shell
