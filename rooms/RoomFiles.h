#pragma once
// The room files (rooms/*.tmj), built into the game.
#include <string>
#include <vector>

namespace rooms {

struct RoomFile {
  const char* name;  // "r_MainMenu.tmj"
  const char* text;
};

const std::vector<RoomFile>& roomFiles();

}  // namespace rooms
