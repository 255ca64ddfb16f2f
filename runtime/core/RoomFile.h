#pragma once
// Room files: Tiled JSON maps (.tmj). Object layers give the placed instances (the object's class is the type,
// its position the instance's, its custom properties the fields to set, in order, but for the text property
// "setup", which holds its set-up steps, separated by semicolons or line breaks); tile layers give floors,
// whose tilesets are named after the sprites they show.
#include <string>
#include <vector>

#include "runtime/core/Room.h"

namespace rt {

// Reads a room file's text. Returns an empty string, or what is wrong, naming the file and the object.
std::string parseRoomFile(const std::string& json, const std::string& file, RoomLayout& out);

// Checks that every placed instance names a known type, known fields and values of the right kind, that its
// set-up steps pass `checkSetup` (the game's), and that every floor names a known sprite. Returns an empty
// string, or every problem found, one per line, each naming the file and the object.
std::string checkRoomLayout(const RoomLayout& layout, const SetupCheck& checkSetup = {});

}  // namespace rt
