#include "shell/SlotFile.h"

#include "runtime/core/World.h"
#include "runtime/store/Store.h"

namespace shell {

std::string slotFileName(double slot) {
  for (int n = 1; n <= kSlotCount; ++n)
    if (slot == n) return "savegame" + std::to_string(n) + ".ini";
  return {};
}

SlotFile::SlotFile(double slot) {
  const std::string name = slotFileName(slot);
  if (name.empty()) return;
  rt::store().open(name);
  open_ = true;
}

SlotFile::~SlotFile() {
  if (open_) rt::store().close();
}

double SlotFile::read(std::string_view section, std::string_view key, double fallback) {
  return open_ ? rt::store().readReal(section, key, fallback) : fallback;
}

std::string SlotFile::readText(std::string_view section, std::string_view key, std::string_view fallback) {
  return open_ ? rt::store().readText(section, key, fallback) : std::string(fallback);
}

void SlotFile::write(std::string_view section, std::string_view key, double value) {
  if (open_) rt::store().writeReal(section, key, value);
}

void SlotFile::writeText(std::string_view section, std::string_view key, std::string_view value) {
  if (open_) rt::store().writeText(section, key, value);
}

bool SlotFile::unreadable() const { return open_ && rt::store().isUnreadable(); }

}  // namespace shell
