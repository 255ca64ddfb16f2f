/*
 * Sorts a sprite's sub-images into grid textures the first time a sprite and look are asked for,
 * then answers later requests from a cache. cell() looks up the pair, has upload() build its
 * sheets when there are none, and works out texture and rectangle from the frame number. upload()
 * judges the source pixels of each sub-image while packing them. Grid shape and cell size must be
 * computed alike in both methods, or rectangles would point at the wrong pixels.
 */
#include "runtime/video/SpriteTextures.h"

#include <algorithm>
#include <cstdio>

namespace rt {
namespace {
// Sub-images sit one pixel apart so smooth scaling never samples a neighbour.
constexpr int kGutter = 1;
constexpr int kLargestTexture = 4096;

// Weights each channel by alpha, rounds, and takes it from 255: channel 200 at alpha 128 gives
// (25600 + 127) / 255 = 100, so 155. Alpha 0 gives white, which leaves the screen unchanged when
// multiplied.
std::uint32_t invert(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  std::uint32_t out = 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t c = (argb >> shift) & 0xFF;
    out |= (255 - (c * a + 127) / 255) << shift;
  }
  return out;
}

// Needs at least one pixel; upload() turns away smaller sprites beforehand. The single colour is
// found even when judge is false.
SpriteTextures::Judged judgeImage(const Image& image, bool judge) {
  SpriteTextures::Judged j;
  const std::uint32_t p0 = image.pixels[0];
  bool oneColour = true, opaque = true;
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      oneColour = oneColour && p == p0;
      opaque = opaque && p >> 24 == 0xFF;
      if (p >> 24 == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (oneColour) j.solid = p0;
  if (!judge) {
    j.shown = {0, 0, image.width, image.height};
    return j;
  }
  j.opaque = opaque;
  // With no visible pixel right is still -1, and shown keeps its empty default.
  if (right >= 0) j.shown = {left, top, right - left + 1, bottom - top + 1};
  return j;
}
// The squares of a sub-image larger than one, where some are wholly transparent or wholly opaque.
SpriteTextures::Blocks judgeBlocks(const Image& image) {
  using Block = SpriteTextures::Block;
  constexpr int k = SpriteTextures::kBlock;
  SpriteTextures::Blocks b;
  if (image.width <= k && image.height <= k) return b;
  // Rounds up so that cut-off squares count: 40 x 20 pixels give 3 columns and 2 rows, the last
  // column 8 wide and the last row 4 high.
  b.columns = (image.width + k - 1) / k;
  const int rows = (image.height + k - 1) / k;
  bool worth = false;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < b.columns; ++column) {
      bool empty = true, opaque = true;
      for (int y = row * k; y < std::min((row + 1) * k, image.height); ++y)
        for (int x = column * k; x < std::min((column + 1) * k, image.width); ++x) {
          const std::uint32_t alpha = image.at(x, y) >> 24;
          empty = empty && alpha == 0;
          opaque = opaque && alpha == 0xFF;
        }
      b.kinds.push_back(empty ? Block::Empty : opaque ? Block::Opaque : Block::Mixed);
      worth = worth || empty || opaque;
    }
  // When every square is mixed, the list would save nothing; emptied, it makes cell() leave blocks
  // null.
  if (!worth) b = {};
  return b;
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool judge) : renderer_(renderer), judge_(judge) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A reported limit of 0 means none is known, so the cap here applies alone.
  maxWidth_ = info.max_texture_width > 0 ? std::min(info.max_texture_width, kLargestTexture) : kLargestTexture;
  maxHeight_ = info.max_texture_height > 0 ? std::min(info.max_texture_height, kLargestTexture) : kLargestTexture;
}

SpriteTextures::Cell SpriteTextures::cell(const Sprite& sprite, int frame, Look look) {
  // The key is the sprite's address, so a sprite must stay where it is while this cache is in use.
  auto key = std::make_pair(&sprite, look);
  auto it = sheets_.find(key);
  // A failed upload is stored too, as empty sheets, so it is neither retried nor reported at every
  // draw.
  if (it == sheets_.end()) it = sheets_.emplace(key, upload(sprite, look)).first;
  const Sheets& sheets = it->second;
  if (sheets.textures.empty()) return {};

  frame = std::clamp(frame, 0, sprite.frames - 1);
  const int index = frame % sheets.perTexture;
  const int cellW = sprite.width + 2 * kGutter, cellH = sprite.height + 2 * kGutter;
  Cell cell;
  static_cast<Judged&>(cell) = sheets.judged[static_cast<size_t>(frame)];
  cell.texture = sheets.textures[static_cast<size_t>(frame / sheets.perTexture)].get();
  // With 40 columns of 102-pixel cells, index 85 lies in column 5, row 2, and its pixels start at
  // (511, 205), past the gutter.
  cell.rect = {index % sheets.columns * cellW + kGutter, index / sheets.columns * cellH + kGutter, sprite.width,
               sprite.height};
  // The pointer leads into a map entry, which stays put when other sprites are added.
  if (const Blocks& b = sheets.blocks[static_cast<size_t>(frame)]; !b.kinds.empty()) cell.blocks = &b;
  return cell;
}

SpriteTextures::Sheets SpriteTextures::upload(const Sprite& sprite, Look look) {
  Sheets sheets;
  const int cellW = sprite.width + 2 * kGutter, cellH = sprite.height + 2 * kGutter;
  if (sprite.width < 1 || sprite.height < 1 || cellW > maxWidth_ || cellH > maxHeight_) {
    std::fprintf(stderr, "sprite %s (%d x %d) does not fit a texture\n", sprite.name.c_str(), sprite.width,
                 sprite.height);
    return sheets;
  }
  sheets.columns = std::clamp(maxWidth_ / cellW, 1, sprite.frames);
  const int rowsNeeded = (sprite.frames + sheets.columns - 1) / sheets.columns;
  sheets.perTexture = sheets.columns * std::min(rowsNeeded, maxHeight_ / cellH);

  // The gutter must be neutral in its blend: transparent for plain copies, white where the screen
  // is multiplied.
  const std::uint32_t background = look == Look::Plain ? 0x00000000 : 0xFFFFFFFF;
  for (int first = 0; first < sprite.frames; first += sheets.perTexture) {
    const int count = std::min(sheets.perTexture, sprite.frames - first);
    const int w = std::min(count, sheets.columns) * cellW;
    const int h = (count + sheets.columns - 1) / sheets.columns * cellH;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, background);
    for (int i = 0; i < count; ++i) {
      const Image& image = sprite.image(first + i);
      Judged judged = judgeImage(image, judge_);
      if (judged.solid && look == Look::Inverted) judged.solid = invert(*judged.solid);
      // An entry is pushed for every sub-image, even an empty one, to keep blocks and judged
      // indexed by the same frame number.
      sheets.blocks.push_back(judge_ && look == Look::Plain && !judged.opaque ? judgeBlocks(image) : Blocks{});
      sheets.judged.push_back(judged);
      const int left = i % sheets.columns * cellW + kGutter, top = i / sheets.columns * cellH + kGutter;
      for (int y = 0; y < sprite.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * sprite.width;
        const auto into = pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * w + left;
        if (look == Look::Plain)
          std::copy_n(row, sprite.width, into);
        else
          std::transform(row, row + sprite.width, into, invert);
      }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), w * 4) != 0) {
      std::fprintf(stderr, "cannot upload sprite %s: %s\n", sprite.name.c_str(), SDL_GetError());
      // Drops the textures already made as well, so a sprite is available with all its sub-images
      // or not at all.
      return {};
    }
    sheets.textures.push_back(std::move(texture));
  }
  return sheets;
}

}  // namespace rt
