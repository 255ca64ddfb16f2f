/*
 * Keeps the rooms in the order added and finds them by linear search, returning null when none
 * matches.
 */
#include "runtime/core/Room.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace rt {

void RoomTable::add(RoomDef room) {
  if (byIndex(room.index) || byName(room.name)) {
    std::fprintf(stderr, "room registered twice: %d %s\n", room.index, room.name.c_str());
    std::abort();
  }
  // May move the stored rooms, so pointers from byIndex or byName must not be kept across an add.
  rooms_.push_back(std::move(room));
}

void RoomTable::setSetup(SetupHook apply, SetupCheck check) {
  setupHook_ = std::move(apply);
  setupCheck_ = std::move(check);
}

const RoomDef* RoomTable::byIndex(int index) const {
  for (const RoomDef& r : rooms_)
    if (r.index == index) return &r;
  return nullptr;
}

const RoomDef* RoomTable::byName(const std::string& name) const {
  for (const RoomDef& r : rooms_)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace rt
