#pragma once
// The game in one of its rooms, continued from slot 1 as the runner's --slot 1 --room NAME does, with Zudoz
// walking to and fro; and which room of the game is the busiest. Shared by the frame and drawing benchmarks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "player/Zudoz.h"
#include "player/checkpoint/Soulfire.h"
#include "rooms/Rooms.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"

namespace bench {

// A slot whose player left off in the desert climb.
inline const char* const kClimbSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nmyStoredHearts=2\nmyDeaths=1\nmySoullevel=2\nmaxStamina=120\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfirex=860\nmySoulfirey=820\n";

// The room whose file places the most instances: the one whose frame has the most to do.
inline std::string busiestRoom() {
  const rt::RoomDef* busiest = nullptr;
  for (const rt::RoomDef& room : rooms::table().rooms())
    if (!busiest || room.layout.instances.size() > busiest->layout.instances.size()) busiest = &room;
  return busiest ? busiest->name : std::string();
}

struct InRoom {
  static constexpr double kHearts = 5;  // the slot's
  std::string room;
  std::filesystem::path saves;
  std::unique_ptr<rt::Store> store;
  rt::NullAudio audio;
  rt::NullVideo nullVideo;
  std::unique_ptr<rt::World> world;
  std::uint64_t frames = 0;

  // Drawn into `video`, or into nothing. In a room with a checkpoint fire Zudoz starts below it, where a player
  // coming to the fire stands.
  explicit InRoom(std::string name, rt::Video* video = nullptr, const char* slot = kClimbSlot) : room(std::move(name)) {
    namespace fs = std::filesystem;
    // The slot folder in memory where there is one, so the per-frame save sync costs no disk flush.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    saves = base / ("zudoz-bench-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    std::ofstream(saves / "savegame1.ini") << slot;
    store = std::make_unique<rt::Store>(saves);
    world = app::startGame(rt::Services{video ? video : &nullVideo, &audio, store.get()}, 1);
    step({{rt::InputEvent::Kind::KeyDown, rt::Key::Num1}});
    step({{rt::InputEvent::Kind::KeyUp, rt::Key::Num1}});
    for (int i = 0; i < 100 && world->roomIndex() == app::kFirstRoom; ++i) step({});
    if (world->roomName() != room) world->gotoRoom(room);
    for (int i = 0; i < 100 && !ready(); ++i) step({});
    const Soulfire* fire = rt::first<Soulfire>();
    if (Zudoz* z = rt::first<Zudoz>(); z && fire && room != "r_Desert_Climb") {
      z->x = fire->x;
      z->y = fire->y + 60;
    }
  }
  ~InRoom() {
    world.reset();
    store.reset();  // its writer finished: nothing more lands in the folder
    std::filesystem::remove_all(saves);
  }
  InRoom(const InRoom&) = delete;
  InRoom& operator=(const InRoom&) = delete;

  bool ready() const { return world->roomName() == room && rt::first<Zudoz>() != nullptr; }
  // After the timed frames: a run that timed another room, or him dead, says so instead of giving a figure.
  void checkStillThere(benchmark::State& state) const {
    const Zudoz* z = rt::first<Zudoz>();
    if (world->roomName() != room || !z || z->dead != 0)
      state.SkipWithError(("the frames ended in " + world->roomName() + ", not with Zudoz alive in " + room).c_str());
  }
  void step(const std::vector<rt::InputEvent>& events) {
    world->step(events);
    ++frames;
  }
  // Zudoz walks: each of the four keys in turn for a second, so he keeps meeting walls and sliding along them.
  // The enemies he meets take hearts: he gets his hearts back before every frame, so that he never dies and
  // wakes at the checkpoint in another room.
  void walkingFrame() {
    if (Zudoz* z = rt::first<Zudoz>()) z->curHearts = kHearts;
    static const rt::Key keys[] = {rt::Key::Right, rt::Key::Down, rt::Key::Left, rt::Key::Up};
    std::vector<rt::InputEvent> events;
    if (frames % 30 == 0) {
      const size_t k = (frames / 30) % 4;
      events.push_back({rt::InputEvent::Kind::KeyUp, keys[(k + 3) % 4]});
      events.push_back({rt::InputEvent::Kind::KeyDown, keys[k]});
    }
    step(events);
  }
};

}  // namespace bench
