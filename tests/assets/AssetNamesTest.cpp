// Every sprite, sound and font the game's code and room files name is registered, so a missing asset fails
// here and never shows as an empty spot in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "rooms/RoomFiles.h"
#include "runtime/assets/Sound.h"
#include "runtime/assets/Sprite.h"
#include "runtime/video/Fonts.h"

namespace {

namespace fs = std::filesystem;

// Quoted names with an asset prefix in every source file of the game (tests excluded: they make their own).
std::set<std::string> namesInSources(const std::regex& pattern) {
  std::set<std::string> found;
  const fs::path root = ZUDOZ_SOURCE_DIR;
  for (const char* folder : {"app", "assets", "enemies", "player", "rooms", "shell", "world"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
    }
  }
  for (const rooms::RoomFile& f : rooms::roomFiles()) {
    const std::string s = f.text;
    for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
  }
  return found;
}

TEST(AssetNames, EverySpriteNamedIsRegistered) {
  std::set<std::string> missing;
  for (const std::string& name : namesInSources(std::regex("\"(spr_[A-Za-z0-9_]+)\"")))
    if (!rt::Sprites::find(name)) missing.insert(name);
  EXPECT_TRUE(missing.empty()) << "unregistered sprites: " << ::testing::PrintToString(missing);
}

TEST(AssetNames, EverySoundNamedIsRegistered) {
  std::set<std::string> missing;
  for (const std::string& name : namesInSources(std::regex("\"((?:snd|s)_[A-Za-z0-9_]+)\"")))
    if (!rt::Sounds::find(name)) missing.insert(name);
  EXPECT_TRUE(missing.empty()) << "unregistered sounds: " << ::testing::PrintToString(missing);
}

TEST(AssetNames, EveryFontNamedIsInTheFontTable) {
  std::set<std::string> missing;
  for (const std::string& name : namesInSources(std::regex("\"((?:font_|f_)[A-Za-z0-9_]+|font[0-9]+)\"")))
    if (!rt::findFont(name)) missing.insert(name);
  EXPECT_TRUE(missing.empty()) << "fonts missing from the table: " << ::testing::PrintToString(missing);
}

TEST(AssetNames, TheScanFindsNamesWhereTheyAre) {
  // The scan itself must see the game's files: the room files are there, and so are the floor sprites.
  EXPECT_FALSE(rooms::roomFiles().empty());
  EXPECT_FALSE(namesInSources(std::regex("\"(spr_[A-Za-z0-9_]+)\"")).empty());
}

}  // namespace
