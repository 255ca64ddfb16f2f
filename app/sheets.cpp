// zudoz-sheets OUTDIR: writes every sprite of the game to OUTDIR/<name>.png as a strip of its sub-images, to
// look at the art, and beside it OUTDIR/<name>.tsj, the Tiled tileset that cuts the strip into the sprite's
// sub-images: a room designer adds it to a room and embeds it (room files hold only embedded tilesets).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "runtime/assets/SpriteSheet.h"

namespace {

bool writeTileset(const rt::Sprite& sprite, const std::filesystem::path& path) {
  nlohmann::ordered_json tileset = {{"type", "tileset"},
                                    {"version", "1.8"},
                                    {"tiledversion", "1.8.2"},
                                    {"name", sprite.name},
                                    {"image", rt::sheetFileName(sprite)}};
  for (const auto& [key, value] : rt::sheetTilesetNumbers(sprite)) tileset[key] = value;
  std::ofstream out(path, std::ios::binary);
  out << tileset.dump(1) << "\n";
  if (out.flush()) return true;
  std::fprintf(stderr, "zudoz-sheets: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zudoz-sheets OUTDIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "zudoz-sheets: cannot make %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }
  const std::vector<const rt::Sprite*> sprites = rt::Sprites::all();
  if (sprites.empty()) {
    std::fprintf(stderr, "zudoz-sheets: no sprites registered: the game's sprite files are not linked in\n");
    return 1;
  }
  int failed = 0;
  for (const rt::Sprite* sprite : sprites) {
    const std::string path = (folder / rt::sheetFileName(*sprite)).string();
    if (!rt::writeSpriteSheet(*sprite, path) || !writeTileset(*sprite, folder / (sprite->name + ".tsj"))) {
      ++failed;
      continue;
    }
    std::printf("%s %dx%d x%d -> %s\n", sprite->name.c_str(), sprite->width, sprite->height, sprite->frames,
                path.c_str());
  }
  return failed ? 1 : 0;
}
