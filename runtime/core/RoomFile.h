#pragma once
// Room files: Tiled JSON maps (.tmj), laid out so that Tiled shows the room as the game draws it.
//
// Tilesets are embedded, each named after the sprite whose sheet it shows (image ../build/sheets/<sprite>.png,
// the sub-images left to right, tiles of the sprite's size: zudoz-sheets writes the sheet and a <sprite>.tsj to
// add and embed). A tile's number within its tileset (gid - firstgid) is the sub-image.
//
// Layers, in order, give the layout's placed instances in order:
// - An object layer places an instance for each object: the object's class (older Tiled: "type") is its type.
//   A point object (no "gid") stands at the object's (x, y). A tile object (a "gid") stands where its sprite's
//   origin falls in the image Tiled draws, its bottom-left corner at (x, y), stretched to width x height:
//   x + xOrigin * sx, y - height + yOrigin * sy, where sx = width / the sprite's width, sy likewise; a stretch
//   other than 1 sets xScale / yScale, a tile other than the first sets frameIndex, before the object's own
//   properties. A flipped or turned tile object is an error.
// - A tile layer with the custom text property "type" is a wall layer: each non-empty cell, row by row, places
//   an instance of that type where Tiled draws the tile (its bottom-left corner at the cell's, so a tile larger
//   than the grid rises from it): (cell left + xOrigin, cell bottom - the sprite's height + yOrigin); a tile
//   other than the first sets frameIndex. A flipped wall tile is an error. It makes no floor.
// - Any other tile layer is a floor of one sprite (a flipped tile lies unflipped), drawn far behind, later
//   layers over earlier ones; its property "depth" sets its depth.
// An object's custom properties set its fields, in order, but for two kinds: the text property "setup" holds its
// set-up steps, separated by semicolons or line breaks; a property of Tiled's type "object" sets a target field
// (rt::Target) to the instance placed from that object, which is the object itself or one placed before it
// (0: nothing; any other is an error). A text property on a target field names an object type. Offsets of
// layers move what they hold; Tiled's visibility is the editor's alone.
#include <string>
#include <vector>

#include "runtime/core/Room.h"

namespace rt {

// Reads a room file's text. Returns an empty string, or what is wrong, naming the file and the object, and
// leaves `out` empty.
std::string parseRoomFile(const std::string& json, const std::string& file, RoomLayout& out);

// Checks that every placed instance names a known type, known fields and values of the right kind (a known type
// for a target), that its set-up steps pass `checkSetup` (the game's), that its tile shows the sprite the game
// draws it with (the one its fields give, else its type's by default; a type without one may show any) and is a
// sub-image of it, that every floor names a known sprite, and that every tileset cuts its sprite's sheet as the
// game paints it. Returns an empty string, or every problem found, one per line, each naming the file and the
// object.
std::string checkRoomLayout(const RoomLayout& layout, const SetupCheck& checkSetup = {});

}  // namespace rt
