// The strokes words and lines are painted with: a line of lettering is as wide as width() says, its grown
// strokes (its outline) lie under every letter wherever it is aligned, and shapes::stroke covers what
// rt::Path::polyline covers.
#include <gtest/gtest.h>

#include <vector>

#include "assets/sprites/Lettering.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"

namespace {

rt::Coverage cover(const rt::Path& path) {
  rt::Image image(800, 80);
  return rt::Canvas(image).mask(path);
}

// The columns a mask covers, left inclusive and right exclusive.
std::pair<int, int> columns(const rt::Coverage& m) {
  int left = m.x + m.w, right = m.x;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.cover[static_cast<size_t>(y) * m.w + x] > 0.5f)
        left = std::min(left, m.x + x), right = std::max(right, m.x + x + 1);
  return {left, right};
}

const lettering::Type kType{20, 3.5f, 2};

TEST(Lettering, ALineIsAsWideAsItsWidth) {
  for (const char* text : {"YOU DIED", "DAS FEUER RUFT DICH ZURÜCK", "0123456789"}) {
    const auto [left, right] = columns(cover(lettering::line(text, 10, 20, kType, lettering::Align::Left)));
    EXPECT_NEAR(left, 10, 1.5) << text;
    EXPECT_NEAR(right - left, lettering::width(text, kType), 2) << text;
  }
}

TEST(Lettering, TheGrownStrokesLieUnderEveryLetterWhereverItIsAligned) {
  for (const lettering::Align align : {lettering::Align::Left, lettering::Align::Centre, lettering::Align::Right}) {
    const rt::Coverage plain = cover(lettering::line("DU BIST TOT", 200, 20, kType, align));
    const rt::Coverage grown = cover(lettering::line("DU BIST TOT", 200, 20, kType, align, 2));
    for (int y = 0; y < plain.h; ++y)
      for (int x = 0; x < plain.w; ++x) {
        const float p = plain.cover[static_cast<size_t>(y) * plain.w + x];
        if (p > 0.5f) {
          ASSERT_GT(grown.at(plain.x + x, plain.y + y), 0.99f) << x << ", " << y;
        }
      }
  }
}

TEST(Lettering, UmlautsHaveTheirDotsAndUnknownLettersAreSpaces) {
  const auto plain = columns(cover(lettering::line("U", 100, 20, kType)));
  EXPECT_EQ(columns(cover(lettering::line("Ü", 100, 20, kType))), plain) << "the dots stand within the letter";
  const rt::Coverage dotted = cover(lettering::line("Ü", 100, 20, kType));
  EXPECT_LT(dotted.y, cover(lettering::line("U", 100, 20, kType)).y) << "above it";
  EXPECT_EQ(lettering::width("A?B", kType), lettering::width("A B", kType));
}

// The same line through both: the pixels they cover differ only at the edges, by a little.
TEST(ShapesStroke, CoversWhatAPolylineCovers) {
  const std::vector<std::vector<rt::Point>> lines = {
      shapes::arc({100, 40}, 30, 25, -40, 300),                 // a smooth curve
      {{20, 60}, {60, 10}, {100, 60}, {140, 10}},               // sharp corners
      {{200, 20}, {260, 22}, {300, 40}, {300, 40}, {320, 70}},  // a point repeated
      {{340, 40}},                                              // a single point
  };
  for (const float width : {1.5f, 4.0f, 9.0f})
    for (const auto& points : lines) {
      const rt::Coverage ours = cover(shapes::stroke(points, width));
      const rt::Coverage theirs = cover(rt::Path::polyline(points, width));
      int inside = 0, off = 0;
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 800; ++x) {
          const float a = ours.at(x, y), b = theirs.at(x, y);
          inside += b > 0.5f;
          off += std::abs(a - b) > 0.5f;
        }
      EXPECT_LE(off, inside / 20 + 2) << "width " << width << ", " << points.size() << " points";
    }
}

}  // namespace
