#pragma once
// The pilot's map of a room: a grid of 8 px cells, each free when Zudoz can stand with his origin at its
// middle, and the shortest ways over it (A*), kept off the walls where there is room to.
#include <cstdint>
#include <functional>
#include <vector>

namespace app {

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class PathGrid {
 public:
  static constexpr double kCell = 8;
  static constexpr std::int64_t kMostCells = 4'000'000;

  // Whether a grid over a rectangle of this size stays within kMostCells.
  static bool fits(double width, double height);
  // Every cell free; the area must fit.
  explicit PathGrid(const Box& area);

  // Blocks every cell whose middle lies in `within` and for which `blocks` says so.
  void block(const Box& within, const std::function<bool(Point)>& blocks);
  // Call once every block is made: measures how far each cell is from the nearest blocked one.
  void finish();
  // Makes the way dearer through the cells within `radius` of the place (a place he got stuck at).
  void avoid(Point p, double radius);

  bool freeAt(Point p) const;
  // Whether a straight walk from a to b crosses only free cells at least `clearance` cells from a blocked one
  // (1: merely free), and no avoided one unless `throughAvoided`.
  bool clearLine(Point a, Point b, int clearance = 1, bool throughAvoided = false) const;

  struct Goal {
    std::function<bool(Point)> reached;     // a cell middle that ends the way
    std::function<double(Point)> estimate;  // never more than the length of the way left from there
  };
  // The way from `from` to the nearest cell that reaches the goal, as points each in plain sight of the one
  // before: the first is `from`, the last the middle of that cell. Empty when no free cell reaches it. A
  // `from` in a blocked cell starts from the nearest free cell within a few cells.
  std::vector<Point> findPath(Point from, const Goal& goal) const;

 private:
  static constexpr int kFarFromWalls = 3;  // clearance counted up to this

  int index(int c, int r) const { return r * columns_ + c; }
  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
  int columnOf(double x) const;
  int rowOf(double y) const;
  Point middle(int cell) const;
  template <class F>
  void eachCellIn(const Box& within, F&& fn);  // fn(cell, its middle) for the cells the box covers
  int clearanceAt(Point p) const;
  bool avoidedAt(Point p) const;
  int startCell(Point from) const;  // -1: none near
  std::vector<Point> smooth(const std::vector<int>& cells, Point from) const;

  double left_ = 0, top_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> blocked_;
  std::vector<std::uint8_t> clearance_;  // 0 blocked, 1 next to a blocked cell, ... kFarFromWalls
  std::vector<std::uint8_t> avoided_;
};

}  // namespace app
