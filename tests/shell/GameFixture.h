#pragma once
// The real game headless for shell tests: the game's room table over a slot folder of the test's own, silent
// audio that still keeps track of what plays, and a recording video whose last frame the test can read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "runtime/assets/Sound.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/IniFile.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"

namespace testing_support {

// Every key of an INI text as "SECTION/key", with its value as the store reads it back.
inline std::map<std::string, std::string> iniEntries(const std::string& text) {
  const rt::IniFile ini = rt::IniFile::parse(text);
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (const rt::IniFile::Value* v = ini.find(section, key)) out[section + "/" + key] = v->text;
  }
  return out;
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests
    folder_ = std::filesystem::temp_directory_path() /
              ("zudoz-shell-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    world_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Before start: a slot file as the player left it.
  void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

  rt::World& start(int room = app::kFirstRoom) {
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = app::startGame(rt::Services{&video_, &audio_, store_.get()}, 1, room);
    return *world_;
  }

  // One frame; the video keeps only this frame's draws.
  void step(const std::vector<rt::InputEvent>& events = {}) {
    video_.clear();
    world_->step(events);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void keyDown(rt::Key k) { step({{rt::InputEvent::Kind::KeyDown, k}}); }
  void keyUp(rt::Key k) { step({{rt::InputEvent::Kind::KeyUp, k}}); }
  // Down in one frame, released in the next.
  void pressAndRelease(rt::Key k) {
    keyDown(k);
    keyUp(k);
  }
  void tap(double x, double y) {
    step({{rt::InputEvent::Kind::PointerDown, rt::Key::Any, x, y}});
    step({{rt::InputEvent::Kind::PointerUp, rt::Key::Any, x, y}});
  }

  // The disk as the game left it at the end of the last frame, once its writes have landed.
  bool fileExists(const std::string& name) const {
    landWrites();
    return std::filesystem::exists(folder_ / name);
  }
  std::string fileText(const std::string& name) const {
    landWrites();
    std::ifstream in(folder_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // What the disk holds, as the game left it at the end of the last frame.
  std::map<std::string, std::string> entries(const std::string& name) const { return iniEntries(fileText(name)); }

  void landWrites() const {
    if (store_) store_->waitForWrites();
  }

  bool playing(const char* sound) const { return audio_.isPlaying(rt::Sounds::get(sound)); }

  std::vector<rt::TextDraw> texts() const { return video_.draws<rt::TextDraw>(); }

  std::filesystem::path folder_;
  rt::NullAudio audio_;
  rt::RecordingVideo video_;
  std::unique_ptr<rt::Store> store_;
  std::unique_ptr<rt::World> world_;
};

}  // namespace testing_support
