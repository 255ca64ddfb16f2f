/*
 * Joins each kRooms entry with the layout parsed from its built-in file and hands the result out
 * as one shared table. table() builds it on the first call and returns the same object afterwards.
 * check() works on that finished table and collects problems as text instead of stopping.
 */
#include "rooms/Rooms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rooms/RoomFiles.h"
#include "rooms/RoomScripts.h"
#include "rooms/Setup.h"
#include "runtime/core/RoomFile.h"

namespace rooms {
namespace {

struct Entry {
  int index;
  const char* name;
  std::function<void()> script;
};

// The room table: index (the number saves and exits use), name, set-up script. Each room's layout is
// rooms/<name>.tmj.
const Entry kRooms[] = {
    {0, "r_MainMenu", mainMenu},
    {1, "r_Intro", {}},
    {2, "r_Desert", desert},
    {3, "r_Desert_Climb", desertClimb},
    {4, "r_PSH_4", {}},
    {5, "r_Desert2", desert2},
    {6, "r_OVG_E", {}},
    {7, "r_basement", basement},
    {8, "r_DS_BackDoor", dsBackDoor},
    {9, "r_PSH_Entrance", pshEntrance},
    {10, "r_TestRoom", testRoom},
    {11, "r_End", end},
    {12, "r_Desert3", {}},
    {13, "r_Desert_View", {}},
};

// Never returns without a layout: a name with no file, or text that does not parse, is reported on
// stderr and aborts.
rt::RoomLayout layoutOf(const std::string& name) {
  const std::string file = name + ".tmj";
  for (const RoomFile& f : roomFiles()) {
    if (file != f.name) continue;
    rt::RoomLayout layout;
    if (std::string err = rt::parseRoomFile(f.text, "rooms/" + file, layout); !err.empty()) {
      std::fprintf(stderr, "%s\n", err.c_str());
      std::abort();
    }
    return layout;
  }
  std::fprintf(stderr, "rooms/%s is missing\n", file.c_str());
  std::abort();
}

}  // namespace

// kRooms holds std::function and is filled at run time during start-up, so a static initializer in
// another file must not call this: the entries might not exist yet.
const rt::RoomTable& table() {
  static const rt::RoomTable t = [] {
    rt::RoomTable rooms;
    rooms.setSetup(applySetup, checkSetup);
    for (const Entry& e : kRooms) rooms.add(rt::RoomDef{e.index, e.name, layoutOf(e.name), e.script});
    return rooms;
  }();
  return t;
}

std::string check() {
  std::string problems;
  for (const rt::RoomDef& room : table().rooms())
    if (std::string p = rt::checkRoomLayout(room.layout, table().setupCheck()); !p.empty()) problems += p;
  // A room without a file has aborted in table() already, so what remains to find is a file
  // without a room.
  for (const RoomFile& f : roomFiles()) {
    bool listed = false;
    for (const Entry& e : kRooms) listed = listed || std::string(e.name) + ".tmj" == f.name;
    if (!listed) problems += std::string("rooms/") + f.name + " is in no room table entry\n";
  }
  return problems;
}

}  // namespace rooms
