#include "runtime/core/RoomFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "runtime/assets/Sprite.h"
#include "runtime/assets/SpriteSheet.h"
#include "runtime/core/Instance.h"

namespace rt {
namespace {
using nlohmann::json;

// Tiled keeps three flip flags in the top bits of a tile number.
constexpr long long kGidBits = 0x1FFFFFFF;
constexpr long long kLargestCell = 0xFFFFFFFF;
constexpr long long kLargestCount = std::numeric_limits<int>::max();

// The custom property that holds an object's set-up steps; every other one sets a field.
constexpr const char* kSetupProperty = "setup";
// The custom property that makes a tile layer a wall layer: the object type of its cells.
constexpr const char* kWallTypeProperty = "type";

// What is wrong with a room file, naming the file and the object; parseRoomFile returns it.
struct BadRoom {
  std::string message;
};

// A real as text, every digit kept.
std::string realText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// A custom property's value as text, the way set-up steps carry it.
std::string propertyText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number_integer()) return v.dump();  // exact, for every 64-bit value
  if (v.is_number()) return realText(v.get<double>());
  return v.dump();
}

// The steps of a set-up text: separated by semicolons or line breaks, blanks round them dropped.
std::vector<std::string> setupSteps(const std::string& source) {
  std::vector<std::string> steps;
  std::string step;
  auto flush = [&] {
    const size_t from = step.find_first_not_of(" \t\r"), to = step.find_last_not_of(" \t\r");
    if (from != std::string::npos) steps.push_back(step.substr(from, to - from + 1));
    step.clear();
  };
  for (char c : source) {
    if (c == ';' || c == '\n')
      flush();
    else
      step += c;
  }
  flush();
  return steps;
}

double number(const json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// `v` as a whole number from `min` to `max`; anything else is an error naming `what`.
long long whole(const json& v, long long min, long long max, const std::string& what) {
  if (v.is_number()) {
    const double d = v.get<double>();  // every bound is exact as a double
    if (std::trunc(d) == d && d >= static_cast<double>(min) && d <= static_cast<double>(max))
      return static_cast<long long>(d);
  }
  std::string shown = v.is_array() ? "an array" : v.is_object() ? "an object" : v.dump();
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  throw BadRoom{what + " is " + shown + ", not a whole number from " + std::to_string(min) + " to " +
                std::to_string(max)};
}

// The whole number under `key`, or `fallback` when there is none.
long long whole(const json& j, const char* key, long long fallback, long long min, long long max,
                const std::string& where) {
  auto it = j.find(key);
  return it == j.end() ? fallback : whole(*it, min, max, where + ": " + key);
}

std::string text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The value of a layer's custom property, or nullptr when it has none of that name.
const json* propertyValue(const json& layer, const char* name) {
  if (auto props = layer.find("properties"); props != layer.end() && props->is_array())
    for (const json& p : *props)
      if (text(p, "name") == name)
        if (auto value = p.find("value"); value != p.end()) return &*value;
  return nullptr;
}

struct Tileset {
  long long firstGid = 1;
  std::string sprite;
};

std::vector<Tileset> readTilesets(const json& map, const std::string& file, std::vector<RoomTileset>& out) {
  std::vector<Tileset> tilesets;
  if (auto ts = map.find("tilesets"); ts != map.end() && ts->is_array())
    for (const json& t : *ts) {
      Tileset set;
      set.sprite = text(t, "name");  // tilesets are named after the sprite whose sheet they show
      if (!text(t, "source").empty())
        throw BadRoom{file + ": the tileset " + text(t, "source") + " is not embedded (embed it in the map)"};
      if (set.sprite.empty()) throw BadRoom{file + ": a tileset without a name (name it after its sprite)"};
      RoomTileset shown{set.sprite, text(t, "image"), {}, file + " tileset " + set.sprite};
      set.firstGid = whole(t, "firstgid", 1, 1, kGidBits, shown.label);
      if (t.is_object())
        for (const auto& [key, value] : t.items())
          if (value.is_number()) shown.numbers.emplace_back(key, value.get<double>());
      tilesets.push_back(set);
      out.push_back(std::move(shown));
    }
  return tilesets;
}

// The tileset a tile number (without its flags) belongs to: the one with the largest first number not above it.
const Tileset* tilesetOf(const std::vector<Tileset>& tilesets, long long gid) {
  const Tileset* owner = nullptr;
  for (const Tileset& t : tilesets)
    if (t.firstGid <= gid && (!owner || t.firstGid > owner->firstGid)) owner = &t;
  return owner;
}

// Places `p` where the sprite's origin falls in its tile's image as Tiled draws it: the bottom-left corner at
// (left, bottom), stretched to the width and height of `box` (a tile object; the sprite's own size without one).
// A stretch is the instance's scale and the tile's number within its tileset its sub-image, both set before the
// fields the file gives.
void placeByTile(PlacedInstance& p, const Tileset& set, long long gid, double left, double bottom,
                 const json* box = nullptr) {
  p.tileSprite = set.sprite;
  p.tileFrame = static_cast<int>(gid - set.firstGid);  // both within kGidBits
  const Sprite* sprite = Sprites::find(set.sprite);
  if (!sprite) {  // the start-up check names the tileset
    p.x = left;
    p.y = bottom;
    return;
  }
  const double width = box ? number(*box, "width", sprite->width) : sprite->width;
  const double height = box ? number(*box, "height", sprite->height) : sprite->height;
  const double xScale = width / sprite->width, yScale = height / sprite->height;
  p.x = left + sprite->xOrigin * xScale;
  p.y = bottom - height + sprite->yOrigin * yScale;
  if (xScale != 1) p.fields.emplace_back("xScale", realText(xScale));
  if (yScale != 1) p.fields.emplace_back("yScale", realText(yScale));
  if (p.tileFrame > 0) p.fields.emplace_back("frameIndex", std::to_string(p.tileFrame));
}

// A tile layer's grid of cells: where it lies and its tile numbers, row-major.
struct Cells {
  std::string where;
  double x = 0, y = 0, tileWidth = 32, tileHeight = 32;
  int columns = 0, rows = 0;
  const json* data = nullptr;

  long long at(std::size_t i) const {
    return whole((*data)[i], 0, kLargestCell, where + ": cell " + std::to_string(i));
  }
};

Cells readCells(const json& map, const json& layer, const std::string& file) {
  Cells cells;
  cells.where = file + " tile layer " + text(layer, "name");
  auto data = layer.find("data");
  if (data == layer.end() || !data->is_array()) throw BadRoom{cells.where + " is not stored as a plain array"};
  cells.data = &*data;
  cells.tileWidth = number(map, "tilewidth", 32);
  cells.tileHeight = number(map, "tileheight", 32);
  cells.columns = static_cast<int>(whole(layer, "width", 0, 0, kLargestCount, cells.where));
  cells.rows = static_cast<int>(whole(layer, "height", 0, 0, kLargestCount, cells.where));
  cells.x = number(layer, "x", 0) * cells.tileWidth + number(layer, "offsetx", 0);
  cells.y = number(layer, "y", 0) * cells.tileHeight + number(layer, "offsety", 0);
  if (data->size() != static_cast<size_t>(cells.columns) * static_cast<size_t>(cells.rows))
    throw BadRoom{cells.where + " has " + std::to_string(data->size()) + " cells, not width x height"};
  return cells;
}

TileGrid readFloor(const Cells& cells, const std::vector<Tileset>& tilesets) {
  TileGrid grid;
  grid.x = cells.x;
  grid.y = cells.y;
  grid.columns = cells.columns;
  grid.rows = cells.rows;
  grid.tileWidth = cells.tileWidth;
  grid.tileHeight = cells.tileHeight;
  grid.label = cells.where;
  for (std::size_t i = 0; i < cells.data->size(); ++i) {
    const long long gid = cells.at(i) & kGidBits;  // a floor's flipped tile lies unflipped
    if (gid == 0) {
      grid.frames.push_back(-1);
      continue;
    }
    const Tileset* owner = tilesetOf(tilesets, gid);
    if (!owner) throw BadRoom{cells.where + " uses a tile of no tileset"};
    if (!grid.sprite.empty() && grid.sprite != owner->sprite)
      throw BadRoom{cells.where + " mixes tilesets (one sprite per layer)"};
    grid.sprite = owner->sprite;
    grid.frames.push_back(static_cast<int>(gid - owner->firstGid));  // both within kGidBits
  }
  return grid;
}

// A wall layer: an instance of `type` for every tile laid, row by row, standing where Tiled draws the tile (its
// image's bottom-left corner at the cell's, as a tile larger than the grid is drawn).
void readWalls(const Cells& cells, const std::string& type, const std::vector<Tileset>& tilesets, RoomLayout& out) {
  for (int row = 0; row < cells.rows; ++row)
    for (int column = 0; column < cells.columns; ++column) {
      const std::size_t i =
          static_cast<std::size_t>(row) * static_cast<std::size_t>(cells.columns) + static_cast<std::size_t>(column);
      const long long cell = cells.at(i);
      if (cell == 0) continue;
      PlacedInstance p;
      p.type = type;
      p.label = cells.where + " column " + std::to_string(column) + " row " + std::to_string(row);
      if (cell & ~kGidBits) throw BadRoom{p.label + ": its tile is flipped or turned, which a wall cannot be"};
      const Tileset* owner = tilesetOf(tilesets, cell);
      if (!owner) throw BadRoom{p.label + ": uses a tile of no tileset"};
      placeByTile(p, *owner, cell, cells.x + column * cells.tileWidth, cells.y + (row + 1) * cells.tileHeight);
      out.instances.push_back(std::move(p));
    }
}

// Reads an object's custom properties into `p`: its fields, its set-up steps and its references (an object
// property names the instance placed from that object, which is `p` itself or one placed before it).
void readProperties(const json& o, const std::map<long long, int>& placedObjects, PlacedInstance& p) {
  auto props = o.find("properties");
  if (props == o.end() || !props->is_array()) return;
  for (const json& prop : *props) {
    const std::string name = text(prop, "name");
    if (!prop.contains("value")) throw BadRoom{p.label + ": property " + name + " has no value"};
    const json& value = prop["value"];
    if (name == kSetupProperty) {
      if (!value.is_string()) throw BadRoom{p.label + ": its " + kSetupProperty + " is not a text"};
      p.setup = setupSteps(value.get<std::string>());
    } else if (text(prop, "type") == "object") {
      const long long id = whole(value, 0, kLargestCount, p.label + ": property " + name);
      const auto named = placedObjects.find(id);
      if (id != 0 && named == placedObjects.end())
        throw BadRoom{p.label + ": property " + name + " names object " + std::to_string(id) +
                      ", which is not placed before it (an object property names the object itself or one before it)"};
      p.references.emplace_back(name, id == 0 ? -1 : named->second);
    } else {
      p.fields.emplace_back(name, propertyText(value));
    }
  }
}

// An object layer: a point object places an instance where it stands; a tile object (one with a tile, "gid")
// places it where the sprite's origin falls in the tile's image as Tiled draws it.
void readObjects(const json& layer, const std::string& file, const std::vector<Tileset>& tilesets,
                 std::map<long long, int>& placedObjects, RoomLayout& out) {
  auto objects = layer.find("objects");
  if (objects == layer.end() || !objects->is_array()) return;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const json& o = (*objects)[i];
    PlacedInstance p;
    p.type = text(o, "class");
    if (p.type.empty()) p.type = text(o, "type");  // older Tiled writes the class as "type"
    const double x = number(o, "x", 0) + number(layer, "offsetx", 0);
    const double y = number(o, "y", 0) + number(layer, "offsety", 0);
    const std::string nth = file + " layer " + text(layer, "name") + " object number " + std::to_string(i + 1);
    const long long id = whole(o, "id", 0, 0, kLargestCount, nth);
    p.label = file + " object " + std::to_string(id);
    if (!text(o, "name").empty()) p.label += " \"" + text(o, "name") + "\"";
    if (p.type.empty()) throw BadRoom{p.label + ": has no class (its object type)"};
    if (auto gid = o.find("gid"); gid != o.end()) {
      const long long tile = whole(*gid, 1, kLargestCell, p.label + ": gid");
      if (tile & ~kGidBits) throw BadRoom{p.label + ": its tile is flipped, which the game does not do"};
      if (number(o, "rotation", 0) != 0) throw BadRoom{p.label + ": is turned, which the game does not do"};
      const Tileset* owner = tilesetOf(tilesets, tile);
      if (!owner) throw BadRoom{p.label + ": uses a tile of no tileset"};
      placeByTile(p, *owner, tile, x, y, &o);
    } else {
      p.x = x;
      p.y = y;
    }
    if (id != 0 && !placedObjects.emplace(id, static_cast<int>(out.instances.size())).second)
      throw BadRoom{p.label + ": another object has the same id"};
    readProperties(o, placedObjects, p);
    out.instances.push_back(std::move(p));
  }
}

}  // namespace

std::string parseRoomFile(const std::string& source, const std::string& file, RoomLayout& out) {
  json map = json::parse(source, nullptr, false);
  if (map.is_discarded() || !map.is_object()) return file + ": not a Tiled JSON map";
  out = RoomLayout{};
  try {
    const double tileWidth = number(map, "tilewidth", 32), tileHeight = number(map, "tileheight", 32);
    out.width = static_cast<double>(whole(map, "width", 0, 0, kLargestCount, file)) * tileWidth;
    out.height = static_cast<double>(whole(map, "height", 0, 0, kLargestCount, file)) * tileHeight;
    const std::vector<Tileset> tilesets = readTilesets(map, file, out.tilesets);
    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) throw BadRoom{file + ": no layers"};
    std::map<long long, int> placedObjects;  // object id: its instance's place in the layout
    double floorDepth = 1000000;
    for (const json& layer : *layers) {
      const std::string type = text(layer, "type");
      if (type == "tilelayer") {
        const Cells cells = readCells(map, layer, file);
        if (const json* wallType = propertyValue(layer, kWallTypeProperty)) {
          if (!wallType->is_string() || wallType->get<std::string>().empty())
            throw BadRoom{cells.where + ": its property " + kWallTypeProperty + " is not an object type's name"};
          readWalls(cells, wallType->get<std::string>(), tilesets, out);
          continue;
        }
        TileGrid grid = readFloor(cells, tilesets);
        const json* depth = propertyValue(layer, "depth");
        grid.depth = depth && depth->is_number() ? depth->get<double>() : floorDepth;
        floorDepth -= 1;  // later layers lie over earlier ones
        if (!grid.sprite.empty()) out.floors.push_back(std::move(grid));
      } else if (type == "objectgroup") {
        readObjects(layer, file, tilesets, placedObjects, out);
      }
    }
  } catch (const BadRoom& bad) {
    out = RoomLayout{};
    return bad.message;
  }
  return {};
}

namespace {

// The file name at the end of a path, as a tileset's image names its sheet.
std::string fileName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A tileset that cuts its sprite's sheet as the game paints it.
std::string checkTileset(const RoomTileset& t) {
  const Sprite* sprite = Sprites::find(t.sprite);
  if (!sprite) return t.label + ": names no sprite of the game (a tileset is named after the sprite it shows)\n";
  std::string problems;
  if (!t.image.empty() && fileName(t.image) != sheetFileName(*sprite))
    problems += t.label + ": shows " + t.image + ", not its sprite's sheet " + sheetFileName(*sprite) + "\n";
  for (const auto& [key, value] : sheetTilesetNumbers(*sprite))
    for (const auto& [givenKey, given] : t.numbers)
      if (givenKey == key && given != static_cast<double>(value))
        problems += t.label + ": " + key + " is " + realText(given) + ", but its sprite's sheet has " +
                    std::to_string(value) + " (a tileset made before the sprite changed)\n";
  return problems;
}

// The sprite a type shows by default: that of an instance made of it, without a world, as any type can be.
// Made once per type.
const Sprite* defaultSprite(const TypeInfo& type, std::map<const TypeInfo*, const Sprite*>& known) {
  auto [it, added] = known.try_emplace(&type, nullptr);
  if (added) it->second = type.make()->sprite;
  return it->second;
}

// A placed instance's tile shows what the game draws: the sprite its fields give it, else its type's.
std::string checkTile(const PlacedInstance& p, const TypeInfo& type, std::map<const TypeInfo*, const Sprite*>& known) {
  const Sprite* tile = Sprites::find(p.tileSprite);
  if (!tile) return {};  // its tileset's problem
  if (p.tileFrame >= tile->frames)
    return p.label + ": its tile is sub-image " + std::to_string(p.tileFrame) + " of " + p.tileSprite + ", which has " +
           std::to_string(tile->frames) + "\n";
  std::string shown;
  if (const Sprite* s = defaultSprite(type, known)) shown = s->name;
  for (const auto& [name, value] : p.fields)
    if (name == "sprite") shown = value;
  if (shown.empty() || shown == p.tileSprite) return {};
  return p.label + ": its tile shows " + p.tileSprite + ", but the game draws " + p.type + " as " + shown + "\n";
}

}  // namespace

std::string checkRoomLayout(const RoomLayout& layout, const SetupCheck& checkSetup) {
  std::string problems;
  for (const RoomTileset& t : layout.tilesets) problems += checkTileset(t);
  for (const TileGrid& g : layout.floors) {
    const std::string where = g.label.empty() ? std::string() : g.label + ": ";
    const Sprite* s = Sprites::find(g.sprite);
    if (!s) {
      problems += where + "a floor names the unknown sprite " + g.sprite + "\n";
      continue;
    }
    for (int f : g.frames)
      if (f < -1 || f >= s->frames) {  // -1 is an empty cell
        problems += where + "a floor of " + g.sprite + " uses sub-image " + std::to_string(f) + " of " +
                    std::to_string(s->frames) + "\n";
        break;
      }
  }
  std::map<const TypeInfo*, const Sprite*> defaultSprites;
  for (const PlacedInstance& p : layout.instances) {
    const TypeInfo* type = Types::find(p.type);
    if (!type) {
      problems += p.label + ": unknown object type " + p.type + "\n";
      continue;
    }
    if (type->isFamily()) {
      problems +=
          p.label + ": " + p.type + " is a family of types and is never placed itself: place one of its members\n";
      continue;
    }
    for (const auto& [name, value] : p.fields) {
      const FieldInfo* f = type->findField(name);
      if (!f) {
        problems += p.label + ": " + p.type + " has no field " + name + "\n";
        continue;
      }
      if (f->kind == FieldInfo::Kind::Real) {
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != 0 || !std::isfinite(v))
          problems += p.label + ": field " + name + " needs a number, not \"" + value + "\"\n";
      } else if (f->kind == FieldInfo::Kind::Target) {
        if (!value.empty() && !Types::find(value))
          problems += p.label + ": field " + name + " names the unknown object type " + value + "\n";
      } else if (name == "sprite" && !value.empty() && !Sprites::find(value)) {
        problems += p.label + ": unknown sprite " + value + "\n";
      }
    }
    for (const auto& [name, index] : p.references) {
      const FieldInfo* f = type->findField(name);
      if (!f)
        problems += p.label + ": " + p.type + " has no field " + name + "\n";
      else if (f->kind != FieldInfo::Kind::Target)
        problems += p.label + ": field " + name + " is no target, so no object property can set it\n";
    }
    if (!p.tileSprite.empty()) problems += checkTile(p, *type, defaultSprites);
    if (!p.setup.empty()) {
      if (!checkSetup)
        problems += p.label + ": has set-up steps, but the game reads none\n";
      else if (std::string bad = checkSetup(p); !bad.empty())
        problems += bad;
    }
  }
  return problems;
}

}  // namespace rt
