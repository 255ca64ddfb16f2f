#pragma once
// What the benchmarks of play share: slot 1, as `slot` holds it, chosen in a start room (room 0), then room 1
// of the caller's entered, whose script makes Zudoz; a slot folder of its own (in memory where there is
// /dev/shm), silent audio, and the video given or none.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"

namespace bench {

struct SlotField {
  std::filesystem::path saves;
  rt::RoomTable rooms;
  rt::NullAudio audio;
  std::unique_ptr<rt::Store> store;
  std::unique_ptr<rt::World> world;

  // `name` names the slot folder; `field` is room 1.
  SlotField(const std::string& name, const char* slot, rt::RoomDef field, rt::Video* video = nullptr) {
    namespace fs = std::filesystem;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    saves = base / ("zudoz-bench-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    std::ofstream(saves / "savegame1.ini") << slot;
    rooms.add(rt::RoomDef{0, "r_BenchStart", {}, [] {
                            GameMaster* master = rt::create<GameMaster>(0, 0);
                            master->activeSavegame = 1;
                            master->myPlaythrough = 1;
                            rt::create<SaveG_Button1>(0, 0);
                          }});
    rooms.add(std::move(field));
    store = std::make_unique<rt::Store>(saves);
    world = std::make_unique<rt::World>(rooms, rt::Services{video, &audio, store.get()}, 1);
    world->start(0);
    world->gotoRoom(1);
    world->step({});
  }
  SlotField(const SlotField&) = delete;
  SlotField& operator=(const SlotField&) = delete;
  ~SlotField() {
    world.reset();
    store.reset();  // its writer done, nothing more lands in the folder
    std::filesystem::remove_all(saves);
  }
};

}  // namespace bench
