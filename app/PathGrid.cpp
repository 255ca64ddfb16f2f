/*
 * Lays square cells over an area, marks the ones that cannot be stood in, and searches the grid
 * for the cheapest way to a goal. Blocking comes first and finish() then turns the blocked flags
 * into clearances. The queries read those clearances and not the flags, so a block added later
 * goes unnoticed until finish() runs again. Avoided cells are flagged apart from this and stay
 * passable at a price. findPath() picks a free start cell, runs A* from cell to cell, and hands
 * the result to smooth(), which replaces runs of cells by straight lines.
 */
#include "app/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace app {
namespace {

// What a step onto a cell costs beyond its length, by the cell's clearance: ways keep off the walls where
// they can, and pass close to them where they must.
constexpr double kNearWallCost[] = {0, 3, 1, 0};
constexpr int kStartSearch = 4;      // cells round a blocked start searched for a free one
constexpr double kAvoidedCost = 20;  // what a step onto an avoided cell costs beyond its length, in lengths

}  // namespace

bool PathGrid::fits(double width, double height) {
  // Sizes that are not finite or not positive are refused first. The product is then taken in
  // doubles, so a huge size cannot overflow an integer before the comparison.
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return false;
  const double cells = std::ceil(width / kCell) * std::ceil(height / kCell);
  return cells <= static_cast<double>(kMostCells);
}

// Partial cells are rounded up: a width of 100 gives ceil(12.5) = 13 columns, the last reaching
// past the area. The vectors take their sizes from columns_ and rows_, which must therefore stay
// declared before them.
PathGrid::PathGrid(const Box& area)
    : left_(area.left),
      top_(area.top),
      columns_(std::max(1, static_cast<int>(std::ceil((area.right - area.left) / kCell)))),
      rows_(std::max(1, static_cast<int>(std::ceil((area.bottom - area.top) / kCell)))),
      blocked_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0),
      clearance_(blocked_.size(), kFarFromWalls),
      avoided_(blocked_.size(), 0) {}

// Anything beyond the grid becomes -1 or columns_, just outside it, so inside() rejects it and the
// cast stays in range for far-off points.
int PathGrid::columnOf(double x) const {
  const double c = std::floor((x - left_) / kCell);
  return c < -1 ? -1 : c > columns_ ? columns_ : static_cast<int>(c);
}

int PathGrid::rowOf(double y) const {
  const double r = std::floor((y - top_) / kCell);
  return r < -1 ? -1 : r > rows_ ? rows_ : static_cast<int>(r);
}

Point PathGrid::middle(int cell) const {
  return {left_ + (cell % columns_ + 0.5) * kCell, top_ + (cell / columns_ + 0.5) * kCell};
}

template <class F>
void PathGrid::eachCellIn(const Box& within, F&& fn) {
  // A box wholly off the grid leaves the first index above the last, so the loops do nothing.
  const int c0 = std::max(0, columnOf(within.left)), c1 = std::min(columns_ - 1, columnOf(within.right));
  const int r0 = std::max(0, rowOf(within.top)), r1 = std::min(rows_ - 1, rowOf(within.bottom));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) fn(index(c, r), middle(index(c, r)));
}

void PathGrid::block(const Box& within, const std::function<bool(Point)>& blocks) {
  // A cell the box merely touches may have its middle outside, hence the test of m. `blocks` comes
  // last and is asked only about cells that are still free.
  eachCellIn(within, [&](int i, Point m) {
    if (!blocked_[i] && m.x >= within.left && m.x <= within.right && m.y >= within.top && m.y <= within.bottom &&
        blocks(m))
      blocked_[i] = 1;
  });
}

void PathGrid::finish() {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      int nearest = kFarFromWalls;
      for (int dr = -kFarFromWalls; dr <= kFarFromWalls; ++dr)
        for (int dc = -kFarFromWalls; dc <= kFarFromWalls; ++dc) {
          // The larger of the two offsets counts, so a diagonal neighbour is at distance 1 as
          // well. Cells beyond the grid count as blocked, which gives the outermost free cells a
          // clearance of 1.
          const int d = std::max(std::abs(dr), std::abs(dc));
          if (d < nearest && (!inside(c + dc, r + dr) || blocked_[index(c + dc, r + dr)])) nearest = d;
        }
      clearance_[index(c, r)] = static_cast<std::uint8_t>(nearest);
    }
}

void PathGrid::avoid(Point p, double radius) {
  eachCellIn({p.x - radius, p.y - radius, p.x + radius, p.y + radius}, [&](int i, Point m) {
    if (std::hypot(m.x - p.x, m.y - p.y) <= radius) avoided_[i] = 1;
  });
}

int PathGrid::clearanceAt(Point p) const {
  const int c = columnOf(p.x), r = rowOf(p.y);
  return inside(c, r) ? clearance_[index(c, r)] : 0;
}

bool PathGrid::freeAt(Point p) const { return clearanceAt(p) > 0; }

bool PathGrid::avoidedAt(Point p) const {
  const int c = columnOf(p.x), r = rowOf(p.y);
  return inside(c, r) && avoided_[index(c, r)];
}

bool PathGrid::clearLine(Point a, Point b, int clearance, bool throughAvoided) const {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Samples lie at most half a cell apart: a length of 20 gives 5 intervals of 4. When a and b
  // coincide there are none, and the one point is still tested.
  const int samples = static_cast<int>(std::ceil(length / (kCell / 2)));
  for (int i = 0; i <= samples; ++i) {
    const double t = samples ? static_cast<double>(i) / samples : 0;
    const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (clearanceAt(p) < clearance || (!throughAvoided && avoidedAt(p))) return false;
  }
  return true;
}

int PathGrid::startCell(Point from) const {
  const int c = columnOf(from.x), r = rowOf(from.y);
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int dr = -kStartSearch; dr <= kStartSearch; ++dr)
    for (int dc = -kStartSearch; dc <= kStartSearch; ++dc) {
      if (!inside(c + dc, r + dr) || !clearance_[index(c + dc, r + dr)]) continue;
      const Point m = middle(index(c + dc, r + dr));
      const double d = std::hypot(m.x - from.x, m.y - from.y);
      if (d < bestDistance) {
        bestDistance = d;
        best = index(c + dc, r + dr);
      }
    }
  return best;
}

std::vector<Point> PathGrid::findPath(Point from, const Goal& goal) const {
  // From here on the search uses the start cell's middle; `from` itself returns only in smooth().
  const int start = startCell(from);
  if (start < 0) return {};
  const size_t cells = blocked_.size();
  std::vector<double> cost(cells, std::numeric_limits<double>::infinity());
  std::vector<int> cameFrom(cells, -1);
  std::vector<std::uint8_t> done(cells, 0);
  using Open = std::pair<double, int>;  // estimated length through the cell, the cell
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  cost[start] = 0;
  open.push({goal.estimate(middle(start)), start});
  int end = -1;
  while (!open.empty()) {
    const int cell = open.top().second;
    open.pop();
    // A cell is pushed again whenever a cheaper way to it turns up, so dearer leftovers surface
    // later and are dropped here.
    if (done[cell]) continue;
    done[cell] = 1;
    // Tested when a cell is taken out, not when it is pushed, since a cheaper way to a goal cell
    // may still be waiting in the queue.
    if (goal.reached(middle(cell))) {
      end = cell;
      break;
    }
    const int c = cell % columns_, r = cell / columns_;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        if ((!dr && !dc) || !inside(c + dc, r + dr)) continue;
        const int next = index(c + dc, r + dr);
        if (!clearance_[next] || done[next]) continue;
        // A diagonal step needs both cells beside it free: no corner is cut.
        if (dr && dc && (!clearance_[index(c + dc, r)] || !clearance_[index(c, r + dr)])) continue;
        // A straight step costs 8 far from walls, 8 * (1 + 3) = 32 onto a cell of clearance 1, and
        // 168 onto an avoided cell far from walls. No step costs less than its length, so a goal's
        // estimate in plain length stays a lower bound.
        const double step = (dr && dc ? std::numbers::sqrt2 : 1.0) * kCell *
                            (1 + kNearWallCost[clearance_[next]] + (avoided_[next] ? kAvoidedCost : 0));
        if (cost[cell] + step >= cost[next]) continue;
        cost[next] = cost[cell] + step;
        cameFrom[next] = cell;
        open.push({cost[next] + goal.estimate(middle(next)), next});
      }
  }
  if (end < 0) return {};
  std::vector<int> way;
  for (int cell = end; cell >= 0; cell = cameFrom[cell]) way.push_back(cell);
  std::reverse(way.begin(), way.end());
  return smooth(way, from);
}

std::vector<Point> PathGrid::smooth(const std::vector<int>& cells, Point from) const {
  std::vector<Point> out{from};
  Point anchor = from;
  size_t at = 0;  // the last cell of the way known to be reached
  while (at + 1 < cells.size()) {
    // As far as a straight line goes that keeps as far off the walls, and out of the avoided cells, as the way
    // itself does there.
    size_t farthest = at + 1;
    // The next cell is accepted even if the line to it fails, as it does from a blocked `from`;
    // this keeps the loop advancing.
    int narrowest = clearance_[cells[at + 1]];
    // The cell being left counts too, because the line begins in it and would otherwise fail at
    // its first sample.
    bool avoided = avoided_[cells[at]] != 0;
    for (size_t j = at + 1; j < cells.size(); ++j) {
      narrowest = std::min(narrowest, static_cast<int>(clearance_[cells[j]]));
      avoided = avoided || avoided_[cells[j]];
      // At most clearance 2 is demanded: cells of clearance 3, 2 and 1 in turn ask for 2, 2 and 1.
      if (!clearLine(anchor, middle(cells[j]), std::min(2, narrowest), avoided)) break;
      farthest = j;
    }
    anchor = middle(cells[farthest]);
    out.push_back(anchor);
    at = farthest;
  }
  // With a single cell the loop never runs, so its middle is added here to end the way.
  if (cells.size() == 1) out.push_back(middle(cells[0]));
  return out;
}

}  // namespace app
