/*
 * Turns a slot number into a file name and keeps that file open in the runtime's store for the
 * object's lifetime. The store calls name no file, so they go to the one it has open.
 */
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
  // open_ stays false here, so the destructor does not close a file this object never opened.
  if (name.empty()) return;
  rt::store().open(name);
  open_ = true;
}

SlotFile::~SlotFile() {
  if (open_) rt::store().close();
}

double SlotFile::read(const NumberKey& key, double fallback) {
  return open_ ? rt::store().readReal(key.section, key.name, fallback) : fallback;
}

std::string SlotFile::read(const TextKey& key) {
  return open_ ? rt::store().readText(key.section, key.name, key.fallback) : std::string(key.fallback);
}

void SlotFile::write(const NumberKey& key, double value) {
  if (open_) rt::store().writeReal(key.section, key.name, value);
}

void SlotFile::write(const TextKey& key, std::string_view value) {
  if (open_) rt::store().writeText(key.section, key.name, value);
}

bool SlotFile::unreadable() const { return open_ && rt::store().isUnreadable(); }

bool SlotFile::unwritable() const { return open_ && rt::store().isUnwritable(); }

}  // namespace shell
