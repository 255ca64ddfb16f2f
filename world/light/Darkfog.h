#pragma once
// The dark fog over a room: a patch of square tiles, one every 48 px across and down from the patch's origin
// (its top-left corner). Each tile darkens while Zudoz is 200 px or more from it and clears while he is within
// 150 px, so a pool of light travels with him; between the two it holds. A placer (FogPlacers.h) lays a patch
// as the room begins, every tile clear and frozen.
//
// A tile works only while the view has reached it: it comes alive when the view's edge first meets it and
// freezes, keeping its darkness, once it lies wholly outside the view. A light switch holds every live tile
// clear (LightSwitch.h), and a tile over the lighter or the sword lying in the room stays clear.
//
// The tiles are many and never move, so they are the patch's cells rather than instances of their own: a frame
// looks only at the tiles the view covers, where every live tile lies, and at those under the two items. A tile
// darker than a neighbour draws a soft rim over it, so the steps from tile to tile do not show.
#include <cstdint>
#include <vector>

#include "runtime/core/Instance.h"

class Darkfog : public rt::Instance {
  RT_OBJECT(Darkfog, rt::Instance)
 public:
  static constexpr double kTileSize = 48;      // the 32 px tile drawn at 1.5
  static constexpr double kMinDist = 150;      // this near or nearer, a tile clears
  static constexpr double kMaxDist = 200;      // this far or farther, a tile darkens
  static constexpr double kClearing = 0.125;   // opacity lost a frame: dark to clear in 8 frames
  static constexpr double kDarkening = 0.075;  // opacity gained a frame: clear to dark in 14 frames
  static constexpr double kDepth = -20;        // over the room and its black covers, under the light

  struct Tile {
    double opacity = 0;  // how dark; steps may pass 1 or 0 by one step, the drawing limits it
    bool a = false;      // live: it updates every frame; frozen, it keeps its opacity
    double myDist = 0;   // px from its corner to Zudoz, measured in every live frame it follows him
  };

  double columns = 0, rows = 0;

  static void describe(rt::TypeBuilder<Darkfog>& t) { RT_FIELDS(t, columns, rows); }

  Darkfog();
  // Lays the tiles, clear and frozen; once, right after it is made.
  void lay(int columnCount, int rowCount);

  int tileCount() const { return static_cast<int>(tiles_.size()); }
  Tile& tile(int column, int row) { return tiles_[index(column, row)]; }
  const Tile& tile(int column, int row) const { return tiles_[index(column, row)]; }
  double tileX(int column) const { return x + kTileSize * column; }
  double tileY(int row) const { return y + kTileSize * row; }
  // Whether a live tile follows Zudoz's distance; otherwise it is held clear.
  bool follows(int column, int row) const;
  // A light switch's word to every tile at once: follow him (true) or be held clear (false).
  void followAll(bool follow);

  void onBeginFrame() override;  // the view's edge events of the frame before
  void onFrame() override;       // the live tiles
  void onEndFrame() override;    // the tiles over the lighter and the sword
  void onDraw() override;

 private:
  // The columns and rows of the tiles whose box overlaps a rectangle (boxes that only touch do not); empty when
  // first > last.
  struct Range {
    int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
    bool holds(int column, int row) const {
      return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }
  };
  Range tilesOver(double left, double top, double right, double bottom) const;
  Range tilesInView() const;
  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  void setActive(std::size_t tile, bool follow);

  enum class ViewState : std::uint8_t { Inside, Edge, Outside };

  int columns_ = 0, rows_ = 0;
  std::vector<Tile> tiles_;
  // Whether a tile follows him is the last word said to it: its own (the view's events) or the switch's to all.
  // Each word is numbered as it is said, so the later one is known without writing to every tile.
  std::vector<bool> active_;
  std::vector<std::uint64_t> activeSaid_;
  bool allActive_ = false;
  std::uint64_t allSaid_ = 0, words_ = 0;
  std::vector<ViewState> viewState_;  // as the view stood at the last look; Outside for every tile not in seen_
  Range seen_;                        // the tiles the view overlapped at the last look: every live tile
};
