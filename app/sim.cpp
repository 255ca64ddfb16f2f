// zudoz-sim: the game headless, for tests and checks. It starts the game as the game executable does, on
// null video and audio, runs a number of frames with scripted input and prints the state of chosen
// instances as JSON lines.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "app/Launch.h"
#include "app/SimOptions.h"
#include "rooms/Rooms.h"
#include "runtime/assets/Image.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/os/Stdout.h"
#include "runtime/os/TempFolder.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlVideo.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "zudoz-sim: " << message << "\n";
  return 2;
}

nlohmann::ordered_json describe(const rt::Instance& inst) {
  nlohmann::ordered_json j;
  j["type"] = inst.type().name();
  j["id"] = inst.id();
  for (const rt::FieldInfo* f : inst.type().allFields()) {
    if (f->kind == rt::FieldInfo::Kind::Real)
      j[f->name] = f->getReal(inst);  // not finite: written as null
    else
      j[f->name] = f->getText(inst);
  }
  return j;
}

// The slot folder of a run given none: made in the temporary folder, removed with all it holds when main
// returns, after a whole run and after an error alike.
class OwnSaves {
 public:
  OwnSaves() : path_(rt::makeTempFolder("zudoz-sim-").string()) {}
  ~OwnSaves() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  OwnSaves(const OwnSaves&) = delete;
  OwnSaves& operator=(const OwnSaves&) = delete;

  const std::string& path() const { return path_; }  // empty when it could not be made

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  rt::useBinaryStdout();  // JSON lines end in "\n" on every platform
  app::SimOptions opt;
  if (std::string err = app::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), opt); !err.empty())
    return fail(err + "\n" + app::simUsage());

  app::InputScript script;
  if (!opt.inputFile.empty()) {
    std::ifstream in(opt.inputFile);
    if (!in) return fail("cannot read " + opt.inputFile);
    std::stringstream text;
    text << in.rdbuf();
    if (std::string err = app::parseInputScript(text.str(), script); !err.empty()) return fail(err);
  }

  std::vector<const rt::TypeInfo*> watched;
  for (const std::string& name : opt.watch) {
    const rt::TypeInfo* t = rt::Types::find(name);
    if (!t) return fail("unknown type " + name);
    watched.push_back(t);
  }
  for (const app::FieldSet& s : opt.sets) {
    const rt::TypeInfo* t = rt::Types::find(s.type);
    if (!t) return fail("unknown type " + s.type);
    if (!t->findField(s.field)) return fail("type " + s.type + " has no field " + s.field);
  }

  int room = app::kFirstRoom;
  if (opt.room) {
    const rt::RoomDef* byName = rooms::table().byName(*opt.room);
    char* end = nullptr;
    const long index = std::strtol(opt.room->c_str(), &end, 10);
    if (byName)
      room = byName->index;
    else if (end && *end == 0 && rooms::table().byIndex(static_cast<int>(index)))
      room = static_cast<int>(index);
    else
      return fail("unknown room " + *opt.room);
  }

  std::optional<OwnSaves> ownSaves;  // outlives the store and the world
  if (opt.saves.empty()) {
    ownSaves.emplace();
    if (ownSaves->path().empty()) return fail("cannot make a temporary slot folder");
    opt.saves = ownSaves->path();
  }
  rt::Store store(opt.saves);
  rt::NullAudio audio;
  rt::NullVideo nullVideo;
  std::unique_ptr<rt::SdlVideo> shotVideo;
  if (!opt.shots.empty()) {
    shotVideo = rt::SdlVideo::offscreen();
    if (!shotVideo) return fail("cannot make the offscreen target for screenshots");
  }
  rt::Video* video = shotVideo ? static_cast<rt::Video*>(shotVideo.get()) : &nullVideo;
  // A slot is chosen in the menu as its key does it, down in frame 1 and up in frame 2, before the script's
  // input; a room asked for as well follows once the choice has left the menu.
  std::optional<int> roomAfterSlot;
  if (opt.slot) {
    if (opt.room) roomAfterSlot = room;
    room = app::kFirstRoom;
    const rt::Key key = std::array{rt::Key::Num1, rt::Key::Num2, rt::Key::Num3}[static_cast<size_t>(*opt.slot - 1)];
    auto& down = script[1];
    down.insert(down.begin(), rt::InputEvent{rt::InputEvent::Kind::KeyDown, key});
    auto& up = script[2];
    up.insert(up.begin(), rt::InputEvent{rt::InputEvent::Kind::KeyUp, key});
  }

  auto world = app::startGame(rt::Services{video, &audio, &store}, opt.seed, room);

  for (std::uint64_t frame = 1; frame <= opt.frames && !world->ended(); ++frame) {
    if (roomAfterSlot && world->roomIndex() != app::kFirstRoom) {
      world->gotoRoom(*roomAfterSlot);
      roomAfterSlot.reset();
    }
    for (const app::FieldSet& s : opt.sets) {
      if (s.frame != frame) continue;
      const std::vector<rt::Instance*> list = world->listOf(*rt::Types::find(s.type));
      for (rt::Instance* inst : list) {
        if (!inst->alive()) continue;
        if (std::string err = rt::World::setField(*inst, s.field, s.value); !err.empty()) return fail(err);
      }
    }
    static const std::vector<rt::InputEvent> none;
    auto events = script.find(frame);
    world->step(events == script.end() ? none : events->second);

    for (const app::Shot& s : opt.shots)
      if (s.frame == frame && !rt::writePng(video->capture(), s.file)) return fail("cannot write " + s.file);

    const bool last = frame == opt.frames || world->ended();
    if (last || (opt.every > 0 && frame % opt.every == 0)) {
      nlohmann::ordered_json line;
      line["frame"] = frame;
      line["room"] = world->roomName();
      line["roomIndex"] = world->roomIndex();
      line["view"] = {{"x", world->view().x}, {"y", world->view().y}};
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      std::set<std::uint64_t> printed;  // a type and its parent may both be watched
      for (const rt::TypeInfo* t : watched)
        for (const rt::Instance* inst : world->listOf(*t))
          if (inst->alive() && printed.insert(inst->id()).second) list.push_back(describe(*inst));
      line["instances"] = list;
      std::cout << line.dump() << "\n";
    }
  }
  return 0;
}
