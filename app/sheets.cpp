// zudoz-sheets OUTDIR: writes every sprite of the game to OUTDIR/<name>.png as a strip of its sub-images, to
// look at the art and to give the room editor its tilesets.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "runtime/assets/SpriteSheet.h"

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
    const std::string path = (folder / (sprite->name + ".png")).string();
    if (!rt::writeSpriteSheet(*sprite, path)) {
      ++failed;
      continue;
    }
    std::printf("%s %dx%d x%d -> %s\n", sprite->name.c_str(), sprite->width, sprite->height, sprite->frames,
                path.c_str());
  }
  return failed ? 1 : 0;
}
