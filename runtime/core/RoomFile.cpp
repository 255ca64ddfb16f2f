#include "runtime/core/RoomFile.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Type.h"

namespace rt {
namespace {
using nlohmann::json;

// Tiled keeps three flip flags in the top bits of a cell's tile number.
constexpr long long kGidBits = 0x1FFFFFFF;
constexpr long long kLargestCell = 0xFFFFFFFF;
constexpr long long kLargestCount = std::numeric_limits<int>::max();

// The custom property that holds an object's set-up steps; every other one sets a field.
constexpr const char* kSetupProperty = "setup";

// What is wrong with a room file, naming the file and the object; parseRoomFile returns it.
struct BadRoom {
  std::string message;
};

// A custom property's value as text, the way set-up steps carry it.
std::string propertyText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number_integer()) return v.dump();  // exact, for every 64-bit value
  if (v.is_number()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v.get<double>());
    return buf;
  }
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

// The layer's property "depth", else the default.
double layerDepth(const json& layer, double fallback) {
  if (auto props = layer.find("properties"); props != layer.end() && props->is_array())
    for (const json& p : *props)
      if (text(p, "name") == "depth" && p.contains("value") && p["value"].is_number()) return p["value"].get<double>();
  return fallback;
}

struct Tileset {
  long long firstGid = 1;
  std::string sprite;
};

std::vector<Tileset> readTilesets(const json& map, const std::string& file) {
  std::vector<Tileset> tilesets;
  if (auto ts = map.find("tilesets"); ts != map.end() && ts->is_array())
    for (const json& t : *ts) {
      Tileset set;
      set.sprite = text(t, "name");  // tilesets are named after the sprite whose sheet they show
      if (set.sprite.empty()) throw BadRoom{file + ": a tileset without a name (name it after its sprite)"};
      set.firstGid = whole(t, "firstgid", 1, 1, kGidBits, file + " tileset " + set.sprite);
      tilesets.push_back(set);
    }
  return tilesets;
}

TileGrid readFloor(const json& map, const json& layer, const std::vector<Tileset>& tilesets, const std::string& file) {
  const std::string where = file + " tile layer " + text(layer, "name");
  auto data = layer.find("data");
  if (data == layer.end() || !data->is_array()) throw BadRoom{where + " is not stored as a plain array"};
  const double tileWidth = number(map, "tilewidth", 32), tileHeight = number(map, "tileheight", 32);
  TileGrid grid;
  grid.columns = static_cast<int>(whole(layer, "width", 0, 0, kLargestCount, where));
  grid.rows = static_cast<int>(whole(layer, "height", 0, 0, kLargestCount, where));
  grid.x = number(layer, "x", 0) * tileWidth + number(layer, "offsetx", 0);
  grid.y = number(layer, "y", 0) * tileHeight + number(layer, "offsety", 0);
  grid.tileWidth = tileWidth;
  grid.tileHeight = tileHeight;
  if (data->size() != static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows))
    throw BadRoom{where + " has " + std::to_string(data->size()) + " cells, not width x height"};
  for (std::size_t i = 0; i < data->size(); ++i) {
    const long long gid = whole((*data)[i], 0, kLargestCell, where + ": cell " + std::to_string(i)) & kGidBits;
    if (gid == 0) {
      grid.frames.push_back(-1);
      continue;
    }
    const Tileset* owner = nullptr;
    for (const Tileset& t : tilesets)
      if (t.firstGid <= gid && (!owner || t.firstGid > owner->firstGid)) owner = &t;
    if (!owner) throw BadRoom{where + " uses a tile of no tileset"};
    if (!grid.sprite.empty() && grid.sprite != owner->sprite)
      throw BadRoom{where + " mixes tilesets (one sprite per layer)"};
    grid.sprite = owner->sprite;
    grid.frames.push_back(static_cast<int>(gid - owner->firstGid));  // both within kGidBits
  }
  return grid;
}

void readObjects(const json& layer, const std::string& file, RoomLayout& out) {
  auto objects = layer.find("objects");
  if (objects == layer.end() || !objects->is_array()) return;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const json& o = (*objects)[i];
    PlacedInstance p;
    p.type = text(o, "class");
    if (p.type.empty()) p.type = text(o, "type");  // older Tiled writes the class as "type"
    p.x = number(o, "x", 0) + number(layer, "offsetx", 0);
    p.y = number(o, "y", 0) + number(layer, "offsety", 0);
    const std::string nth = file + " layer " + text(layer, "name") + " object number " + std::to_string(i + 1);
    p.label = file + " object " + std::to_string(whole(o, "id", 0, 0, kLargestCount, nth));
    if (!text(o, "name").empty()) p.label += " \"" + text(o, "name") + "\"";
    if (p.type.empty()) throw BadRoom{p.label + ": has no class (its object type)"};
    if (auto props = o.find("properties"); props != o.end() && props->is_array())
      for (const json& prop : *props) {
        if (!prop.contains("value")) throw BadRoom{p.label + ": property " + text(prop, "name") + " has no value"};
        if (text(prop, "name") == kSetupProperty) {
          if (!prop["value"].is_string()) throw BadRoom{p.label + ": its " + kSetupProperty + " is not a text"};
          p.setup = setupSteps(prop["value"].get<std::string>());
          continue;
        }
        p.fields.emplace_back(text(prop, "name"), propertyText(prop["value"]));
      }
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
    const std::vector<Tileset> tilesets = readTilesets(map, file);
    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) return file + ": no layers";
    double floorDepth = 1000000;
    for (const json& layer : *layers) {
      const std::string type = text(layer, "type");
      if (type == "tilelayer") {
        TileGrid grid = readFloor(map, layer, tilesets, file);
        grid.depth = layerDepth(layer, floorDepth);
        floorDepth -= 1;  // later layers lie over earlier ones
        if (!grid.sprite.empty()) out.floors.push_back(std::move(grid));
      } else if (type == "objectgroup") {
        readObjects(layer, file, out);
      }
    }
  } catch (const BadRoom& bad) {
    out = RoomLayout{};
    return bad.message;
  }
  return {};
}

std::string checkRoomLayout(const RoomLayout& layout, const SetupCheck& checkSetup) {
  std::string problems;
  for (const TileGrid& g : layout.floors) {
    const Sprite* s = Sprites::find(g.sprite);
    if (!s) {
      problems += "a floor names the unknown sprite " + g.sprite + "\n";
      continue;
    }
    for (int f : g.frames)
      if (f < -1 || f >= s->frames) {  // -1 is an empty cell
        problems += "a floor of " + g.sprite + " uses sub-image " + std::to_string(f) + " of " +
                    std::to_string(s->frames) + "\n";
        break;
      }
  }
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
      } else if (name == "sprite" && !value.empty() && !Sprites::find(value)) {
        problems += p.label + ": unknown sprite " + value + "\n";
      }
    }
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
