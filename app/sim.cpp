// zudoz-sim: the game headless, for tests and checks. It starts the game as the game executable does, on
// null video and audio, runs a number of frames with scripted input, or with the pilot steering by a route,
// and prints the state of chosen instances as JSON lines.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "app/Launch.h"
#include "app/Pilot.h"
#include "app/Route.h"
#include "app/SimOptions.h"
#include "app/SoundLog.h"
#include "rooms/Rooms.h"
#include "runtime/assets/Image.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/RoomFile.h"
#include "runtime/os/Stdout.h"
#include "runtime/os/TempFolder.h"
#include "runtime/store/IniFile.h"
#include "runtime/store/ReadFile.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlVideo.h"
#include "shell/SlotFile.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "zudoz-sim: " << message << "\n";
  return 2;
}

// A whole file named on the command line; false with a message when it cannot be read.
bool readText(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  if (in) all << in.rdbuf();
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  text = all.str();
  return true;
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

// A slot file as it lies in the folder: every key as "SECTION/key" with its value as the game reads it back
// (the first line of a key that a hand-edited file repeats), or null when there is no file to read.
nlohmann::ordered_json slotFileEntries(const std::filesystem::path& file) {
  const rt::FileRead read = rt::readFile(file, rt::Store::kMaxFileBytes);
  if (read.status != rt::FileRead::Status::Read) return nullptr;
  const rt::IniFile ini = rt::IniFile::parse(read.text);
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  std::istringstream in(read.text);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), name = section + "/" + key;
    if (const rt::IniFile::Value* v = ini.find(section, key); v && !entries.contains(name)) entries[name] = v->text;
  }
  return entries;
}

// The room of --room-file, read and checked as the game's rooms are, added to the table under the file's base
// name and an index above every room of the game's. An empty string, or what is wrong.
std::string addRoomFile(const std::string& path, rt::RoomTable& table, int& index) {
  std::string text, error;
  if (!readText(path, text, error)) return error;
  rt::RoomDef room;
  room.name = std::filesystem::path(path).stem().string();
  if (room.name.empty()) return "the room file " + path + " has no name";
  if (table.byName(room.name))
    return room.name + " is a room of the game: the game holds its file, so start in it with --room " + room.name;
  if (std::string err = rt::parseRoomFile(text, path, room.layout); !err.empty()) return err;
  if (std::string problems = rt::checkRoomLayout(room.layout, table.setupCheck()); !problems.empty())
    return "the room file has problems:\n" + problems;
  room.index = 0;
  for (const rt::RoomDef& r : table.rooms()) room.index = std::max(room.index, r.index + 1);
  index = room.index;
  table.add(std::move(room));
  return {};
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

// The input of a script: its events frame by frame.
class ScriptInput : public rt::InputSource {
 public:
  explicit ScriptInput(const app::InputScript& script) : script_(script) {}
  void collect(std::uint64_t frame, std::vector<rt::InputEvent>& out) override {
    if (auto events = script_.events.find(frame); events != script_.events.end())
      out.insert(out.end(), events->second.begin(), events->second.end());
  }

 private:
  const app::InputScript& script_;
};

}  // namespace

int main(int argc, char** argv) {
  rt::useBinaryStdout();  // JSON lines end in "\n" on every platform
  app::SimOptions opt;
  if (std::string err = app::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), opt); !err.empty())
    return fail(err + "\n" + app::simUsage());

  std::string text, error;
  app::InputScript script;
  if (!opt.inputFile.empty()) {
    if (!readText(opt.inputFile, text, error)) return fail(error);
    if (std::string err = app::parseInputScript(text, script); !err.empty()) return fail(err);
  }
  std::vector<app::RouteStep> route;
  if (!opt.pilotRoute.empty()) {
    if (!readText(opt.pilotRoute, text, error)) return fail(error);
    if (std::string err = app::parseRoute(text, route); !err.empty()) return fail(opt.pilotRoute + ": " + err);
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
  for (const app::Create& c : opt.creates) {
    const rt::TypeInfo* t = rt::Types::find(c.type);
    if (!t) return fail("unknown type " + c.type);
    if (t->isFamily())
      return fail(c.type + " is a family of types and is never made itself: create one of its members");
  }

  // The game's rooms, and the room of --room-file; the world keeps the table.
  rt::RoomTable rooms = rooms::table();
  int room = app::kFirstRoom;
  bool roomAsked = false;
  if (!opt.roomFile.empty()) {
    if (std::string err = addRoomFile(opt.roomFile, rooms, room); !err.empty()) return fail(err);
    roomAsked = true;
  } else if (opt.room) {
    const rt::RoomDef* byName = rooms.byName(*opt.room);
    char* end = nullptr;
    const long index = std::strtol(opt.room->c_str(), &end, 10);
    if (byName)
      room = byName->index;
    else if (end && *end == 0 && rooms.byIndex(static_cast<int>(index)))
      room = static_cast<int>(index);
    else
      return fail("unknown room " + *opt.room);
    roomAsked = true;
  }

  std::optional<OwnSaves> ownSaves;  // outlives the store and the world
  if (opt.saves.empty()) {
    ownSaves.emplace();
    if (ownSaves->path().empty()) return fail("cannot make a temporary slot folder");
    opt.saves = ownSaves->path();
  }
  rt::Store store(opt.saves);
  rt::NullAudio nullAudio;
  app::SoundLog audio(nullAudio);
  rt::NullVideo nullVideo;
  std::unique_ptr<rt::SdlVideo> shotVideo;
  if (!opt.shots.empty()) {
    shotVideo = rt::SdlVideo::offscreen();
    if (!shotVideo) return fail("cannot make the offscreen target for screenshots");
  }
  rt::Video* video = shotVideo ? static_cast<rt::Video*>(shotVideo.get()) : &nullVideo;
  // A slot is chosen in the menu as its key does it, down in frame 1 and up in frame 2, before the frame's other
  // input; a room asked for as well follows once the choice has left the menu.
  std::optional<int> roomAfterSlot;
  std::optional<rt::Key> slotKey;
  if (opt.slot) {
    if (roomAsked) roomAfterSlot = room;
    room = app::kFirstRoom;
    slotKey = std::array{rt::Key::Num1, rt::Key::Num2, rt::Key::Num3}[static_cast<size_t>(*opt.slot - 1)];
  }

  auto world = app::startGame(rooms, rt::Services{video, &audio, &store}, opt.seed, room);
  ScriptInput scriptInput(script);
  std::optional<app::Pilot> pilot;
  if (!opt.pilotRoute.empty()) pilot.emplace(*world, route);
  rt::InputSource& input = pilot ? static_cast<rt::InputSource&>(*pilot) : scriptInput;
  // A script runs to its end, a route until it is done; --frames stops either sooner.
  const std::uint64_t lastFrame = opt.frames   ? *opt.frames
                                  : script.end ? *script.end
                                  : pilot      ? std::numeric_limits<std::uint64_t>::max()
                                               : 1;
  // What the pilot sent, written however the run ends.
  auto record = [&](std::uint64_t through) {
    if (opt.recordFile.empty()) return true;
    std::ofstream out(opt.recordFile, std::ios::binary);
    out << pilot->recording(through);
    return static_cast<bool>(out.flush());
  };

  std::vector<rt::InputEvent> events;
  for (std::uint64_t frame = 1; !world->ended(); ++frame) {
    if (roomAfterSlot && world->roomIndex() != app::kFirstRoom) {
      world->gotoRoom(*roomAfterSlot);
      roomAfterSlot.reset();
    }
    audio.frameBegins();
    for (const app::Create& c : opt.creates)
      if (c.frame == frame) world->create(*rt::Types::find(c.type), c.x, c.y);
    for (const app::FieldSet& s : opt.sets) {
      if (s.frame != frame) continue;
      const std::vector<rt::Instance*> list = world->listOf(*rt::Types::find(s.type));
      for (rt::Instance* inst : list) {
        if (!inst->alive()) continue;
        if (std::string err = rt::World::setField(*inst, s.field, s.value); !err.empty()) return fail(err);
      }
    }
    events.clear();
    if (slotKey && frame <= 2)
      events.push_back({frame == 1 ? rt::InputEvent::Kind::KeyDown : rt::InputEvent::Kind::KeyUp, *slotKey});
    input.collect(frame, events);
    if (pilot && !pilot->failure().empty()) {
      record(frame - 1);
      return fail(pilot->failure());
    }
    world->step(events);

    for (const app::Shot& s : opt.shots)
      if (s.frame == frame && !rt::writePng(video->capture(), s.file)) return fail("cannot write " + s.file);

    const bool last =
        frame == lastFrame || (script.end && frame == *script.end) || (pilot && pilot->finished()) || world->ended();
    if (last || (opt.every > 0 && frame % opt.every == 0)) {
      nlohmann::ordered_json line;
      line["frame"] = frame;
      line["room"] = world->roomName();
      line["roomIndex"] = world->roomIndex();
      line["view"] = {{"x", world->view().x}, {"y", world->view().y}};
      line["sounds"] = audio.frame();
      if (opt.watchSlot) {
        store.waitForWrites();  // the file as this frame left it, not as the writer has got so far
        line["slot"] = slotFileEntries(std::filesystem::path(opt.saves) / shell::slotFileName(*opt.watchSlot));
      }
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      std::set<std::uint64_t> printed;  // a type and its parent may both be watched
      for (const rt::TypeInfo* t : watched)
        for (const rt::Instance* inst : world->listOf(*t))
          if (inst->alive() && printed.insert(inst->id()).second) list.push_back(describe(*inst));
      line["instances"] = list;
      std::cout << line.dump() << "\n";
    }
    if (last) {
      if (!pilot) break;
      if (!record(frame)) return fail("cannot write " + opt.recordFile);
      if (pilot->finished()) break;
      return fail((world->ended() ? std::string("the game ended") : "--frames ended the run") +
                  " before the route was done; " + pilot->where());
    }
  }
  return 0;
}
