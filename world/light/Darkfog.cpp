#include "world/light/Darkfog.h"

#include <algorithm>
#include <cmath>

#include "player/Zudoz.h"
#include "player/pickups/Equipment.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(Darkfog)

namespace {
constexpr double kTileScale = 1.5;  // spr_Darkfog, 32 px, over the 48 px cell
// spr_DarkfogRim: the tile's 32 px with 16 px of rim on every side, which reach 24 px into the cells round it.
constexpr double kTilePixels = 32, kRimPixels = 16;
constexpr double kRimReach = kRimPixels * kTileScale;
}  // namespace

Darkfog::Darkfog() { depth = kDepth; }

void Darkfog::lay(int columnCount, int rowCount) {
  columns_ = std::max(columnCount, 0);
  rows_ = std::max(rowCount, 0);
  columns = columns_;
  rows = rows_;
  const std::size_t n = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  tiles_.assign(n, Tile{});
  active_.assign(n, false);
  activeSaid_.assign(n, 0);
  viewState_.assign(n, ViewState::Outside);
  seen_ = Range{};
}

bool Darkfog::follows(int column, int row) const {
  const std::size_t i = index(column, row);
  return activeSaid_[i] > allSaid_ ? active_[i] : allActive_;
}

void Darkfog::followAll(bool follow) {
  allActive_ = follow;
  allSaid_ = ++words_;
}

void Darkfog::setActive(std::size_t tile, bool follow) {
  active_[tile] = follow;
  activeSaid_[tile] = ++words_;
}

Darkfog::Range Darkfog::tilesOver(double left, double top, double right, double bottom) const {
  // Tile c spans [x + 48 c, x + 48 c + 48]: it overlaps when it ends past `left` and starts before `right`.
  const auto first = [](double from, double origin) { return std::floor((from - origin) / kTileSize); };
  const auto last = [](double to, double origin) { return std::ceil((to - origin) / kTileSize) - 1; };
  const double c0 = std::max(first(left, x), 0.0), c1 = std::min(last(right, x), columns_ - 1.0);
  const double r0 = std::max(first(top, y), 0.0), r1 = std::min(last(bottom, y), rows_ - 1.0);
  if (!(c0 <= c1 && r0 <= r1)) return Range{};  // empty, or not a number
  return Range{static_cast<int>(c0), static_cast<int>(c1), static_cast<int>(r0), static_cast<int>(r1)};
}

Darkfog::Range Darkfog::tilesInView() const {
  const rt::View& view = rt::world().view();
  return tilesOver(view.x, view.y, view.x + rt::View::width, view.y + rt::View::height);
}

// Where the view stands now against where it stood at the last look: a tile whose box has come to meet the
// view's edge comes alive and follows him; one gone wholly outside freezes. Only the tiles the view overlapped
// then or overlaps now can change.
void Darkfog::onBeginFrame() {
  const rt::View& view = rt::world().view();
  const double left = view.x, top = view.y, right = view.x + rt::View::width, bottom = view.y + rt::View::height;
  const Range now = tilesInView();
  for (int r = now.firstRow; r <= now.lastRow; ++r)
    for (int c = now.firstColumn; c <= now.lastColumn; ++c) {
      const double tx = tileX(c), ty = tileY(r);
      const bool inside = tx >= left && tx + kTileSize <= right && ty >= top && ty + kTileSize <= bottom;
      const std::size_t i = index(c, r);
      const ViewState state = inside ? ViewState::Inside : ViewState::Edge;
      if (state == ViewState::Edge && viewState_[i] != ViewState::Edge) {
        tiles_[i].a = true;
        setActive(i, true);
      }
      viewState_[i] = state;
    }
  for (int r = seen_.firstRow; r <= seen_.lastRow; ++r)
    for (int c = seen_.firstColumn; c <= seen_.lastColumn; ++c) {
      if (now.holds(c, r)) continue;
      const std::size_t i = index(c, r);
      tiles_[i].a = false;
      setActive(i, false);
      viewState_[i] = ViewState::Outside;
    }
  seen_ = now;
}

void Darkfog::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  for (int r = seen_.firstRow; r <= seen_.lastRow; ++r)
    for (int c = seen_.firstColumn; c <= seen_.lastColumn; ++c) {
      Tile& t = tile(c, r);
      if (!t.a) continue;
      if (follows(c, r)) {
        if (!z) continue;  // no one to measure against: it keeps its opacity
        t.myDist = rt::pointDistance(tileX(c), tileY(r), z->x, z->y);
        if (t.myDist >= kMaxDist && t.opacity < 1) t.opacity += kDarkening;
        if (t.myDist <= kMinDist && t.opacity > 0) t.opacity -= kClearing;
      } else if (t.opacity != 0) {
        t.opacity = 0;
      }
    }
}

// After the frame's own updates and after the items' touches, so an item taken in this frame clears nothing.
void Darkfog::onEndFrame() {
  rt::each<EquipmentPickup>([this](const EquipmentPickup& item) {
    const rt::Mask m = rt::maskOf(item);
    if (!m.valid) return;
    const Range under = tilesOver(m.left, m.top, m.right, m.bottom);
    for (int r = under.firstRow; r <= under.lastRow; ++r)
      for (int c = under.firstColumn; c <= under.lastColumn; ++c)
        if (rt::overlaps(rt::boxMask(tileX(c), tileY(r), tileX(c) + kTileSize, tileY(r) + kTileSize), m))
          tile(c, r).opacity = 0;
  });
}

// The tiles first; then, over the clearer cells round a tile, the pieces of its rim that lie on them: a side
// over a clearer neighbour beside it, a corner over a clearer one across its corner (beyond the patch counts
// as clear).
void Darkfog::onDraw() {
  static const rt::Sprite* const fog = rt::sprite("spr_Darkfog");
  static const rt::Sprite* const rim = rt::sprite("spr_DarkfogRim");
  const rt::View& view = rt::world().view();
  const Range shown = tilesOver(view.x - kRimReach, view.y - kRimReach, view.x + rt::View::width + kRimReach,
                                view.y + rt::View::height + kRimReach);
  const auto darknessAt = [this](int c, int r) {
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return 0.0;
    return std::clamp(tile(c, r).opacity, 0.0, 1.0);
  };
  for (int r = shown.firstRow; r <= shown.lastRow; ++r)
    for (int c = shown.firstColumn; c <= shown.lastColumn; ++c)
      if (const double darkness = darknessAt(c, r); darkness > 0)
        rt::drawSprite(fog, 0, tileX(c), tileY(r), {.xScale = kTileScale, .yScale = kTileScale, .opacity = darkness});
  // Along an axis, the rim's piece toward -1, 0 (the tile's own span) and +1: where it starts in the rim's image
  // and how wide it is.
  const auto pieceStart = [](int d) { return d < 0 ? 0.0 : d == 0 ? kRimPixels : kRimPixels + kTilePixels; };
  const auto pieceSize = [](int d) { return d == 0 ? kTilePixels : kRimPixels; };
  for (int r = shown.firstRow; r <= shown.lastRow; ++r)
    for (int c = shown.firstColumn; c <= shown.lastColumn; ++c) {
      const double darkness = darknessAt(c, r);
      if (darkness <= 0) continue;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if ((dc == 0 && dr == 0) || darknessAt(c + dc, r + dr) >= darkness) continue;
          const double left = pieceStart(dc), top = pieceStart(dr);
          rt::drawSpritePart(rim, 0, left, top, pieceSize(dc), pieceSize(dr),
                             tileX(c) + (left - kRimPixels) * kTileScale, tileY(r) + (top - kRimPixels) * kTileScale,
                             {.xScale = kTileScale, .yScale = kTileScale, .opacity = darkness});
        }
    }
}
