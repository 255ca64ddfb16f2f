#include "runtime/core/RoomFile.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Type.h"

namespace rt {
namespace {
using nlohmann::json;

// A custom property's value as text, the way set-up steps carry it.
std::string propertyText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v.get<double>());
    return buf;
  }
  return v.dump();
}

double number(const json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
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
}  // namespace

std::string parseRoomFile(const std::string& source, const std::string& file, RoomLayout& out) {
  json map = json::parse(source, nullptr, false);
  if (map.is_discarded() || !map.is_object()) return file + ": not a Tiled JSON map";
  out = RoomLayout{};
  const double tileWidth = number(map, "tilewidth", 32), tileHeight = number(map, "tileheight", 32);

  std::vector<Tileset> tilesets;
  if (auto ts = map.find("tilesets"); ts != map.end() && ts->is_array())
    for (const json& t : *ts) {
      Tileset set;
      set.firstGid = static_cast<long long>(number(t, "firstgid", 1));
      set.sprite = text(t, "name");  // tilesets are named after the sprite whose sheet they show
      if (set.sprite.empty()) return file + ": a tileset without a name (name it after its sprite)";
      tilesets.push_back(set);
    }

  auto layers = map.find("layers");
  if (layers == map.end() || !layers->is_array()) return file + ": no layers";
  double floorDepth = 1000000;
  for (const json& layer : *layers) {
    const std::string type = text(layer, "type"), name = text(layer, "name");
    if (type == "tilelayer") {
      auto data = layer.find("data");
      if (data == layer.end() || !data->is_array())
        return file + ": tile layer " + name + " is not stored as a plain array";
      TileGrid grid;
      grid.columns = static_cast<int>(number(layer, "width", 0));
      grid.rows = static_cast<int>(number(layer, "height", 0));
      grid.x = number(layer, "x", 0) * tileWidth + number(layer, "offsetx", 0);
      grid.y = number(layer, "y", 0) * tileHeight + number(layer, "offsety", 0);
      grid.tileWidth = tileWidth;
      grid.tileHeight = tileHeight;
      grid.depth = layerDepth(layer, floorDepth);
      floorDepth -= 1;  // later layers lie over earlier ones
      if (grid.columns < 0 || grid.rows < 0 || data->size() != static_cast<size_t>(grid.columns) * grid.rows)
        return file + ": tile layer " + name + " has " + std::to_string(data->size()) + " cells, not width x height";
      for (const json& cell : *data) {
        const long long gid = cell.is_number() ? cell.get<long long>() & 0x1FFFFFFF : 0;  // flip bits dropped
        if (gid == 0) {
          grid.frames.push_back(-1);
          continue;
        }
        const Tileset* owner = nullptr;
        for (const Tileset& t : tilesets)
          if (t.firstGid <= gid && (!owner || t.firstGid > owner->firstGid)) owner = &t;
        if (!owner) return file + ": tile layer " + name + " uses a tile of no tileset";
        if (!grid.sprite.empty() && grid.sprite != owner->sprite)
          return file + ": tile layer " + name + " mixes tilesets (one sprite per layer)";
        grid.sprite = owner->sprite;
        grid.frames.push_back(static_cast<int>(gid - owner->firstGid));
      }
      if (!grid.sprite.empty()) out.floors.push_back(std::move(grid));
    } else if (type == "objectgroup") {
      auto objects = layer.find("objects");
      if (objects == layer.end() || !objects->is_array()) continue;
      for (const json& o : *objects) {
        PlacedInstance p;
        p.type = text(o, "class");
        if (p.type.empty()) p.type = text(o, "type");  // older Tiled writes the class as "type"
        p.x = number(o, "x", 0) + number(layer, "offsetx", 0);
        p.y = number(o, "y", 0) + number(layer, "offsety", 0);
        p.label = file + " object " + std::to_string(static_cast<long long>(number(o, "id", 0)));
        if (!text(o, "name").empty()) p.label += " \"" + text(o, "name") + "\"";
        if (p.type.empty()) return p.label + ": has no class (its object type)";
        if (auto props = o.find("properties"); props != o.end() && props->is_array())
          for (const json& prop : *props) {
            if (!prop.contains("value")) return p.label + ": property " + text(prop, "name") + " has no value";
            p.fields.emplace_back(text(prop, "name"), propertyText(prop["value"]));
          }
        out.instances.push_back(std::move(p));
      }
    }
  }
  return {};
}

std::string checkRoomLayout(const RoomLayout& layout) {
  std::string problems;
  for (const TileGrid& g : layout.floors) {
    const Sprite* s = Sprites::find(g.sprite);
    if (!s) {
      problems += "a floor names the unknown sprite " + g.sprite + "\n";
      continue;
    }
    for (int f : g.frames)
      if (f >= s->frames) {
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
  }
  return problems;
}

}  // namespace rt
