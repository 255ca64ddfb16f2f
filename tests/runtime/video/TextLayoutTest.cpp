#include <gtest/gtest.h>

#include <ostream>

#include "runtime/video/TextLayout.h"

namespace {

// Every byte 10 pixels wide, lines 20 apart.
const rt::TextMeasure kFixedWidth{[](std::string_view s) { return 10.0 * static_cast<double>(s.size()); }, 20};

// Offsets are relative to the point the text is aligned to, so they go negative when alignment
// moves a line left or up: "abcd", 40 wide, has dx -20 centred and -40 right-aligned.
struct Expected {
  std::string text;
  double dx, dy;
};

struct LayoutCase {
  const char* name;
  std::string text;
  // In the table, -1 means no wrapping for the first, and for the second the line distance of the
  // measure, 20 here.
  double wrapWidth = -1, lineSeparation = -1;
  rt::HAlign halign = rt::HAlign::Left;
  rt::VAlign valign = rt::VAlign::Top;
  std::vector<Expected> lines;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a
  // dump of its bytes.
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class TextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayout, PlacesEachLine) {
  const LayoutCase& c = GetParam();
  const std::vector<rt::TextLine> lines =
      rt::layoutText(c.text, c.wrapWidth, c.lineSeparation, c.halign, c.valign, kFixedWidth);
  // Must be an ASSERT: the loop runs to lines.size() and indexes c.lines with it, so a surplus
  // line would read past the end.
  ASSERT_EQ(lines.size(), c.lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(lines[i].text, c.lines[i].text);
    EXPECT_DOUBLE_EQ(lines[i].dx, c.lines[i].dx);
    EXPECT_DOUBLE_EQ(lines[i].dy, c.lines[i].dy);
    // The line's own width, not the wrap width; kept spaces count, so "a  b " is 50.
    EXPECT_DOUBLE_EQ(lines[i].width, 10.0 * static_cast<double>(c.lines[i].text.size()));
  }
}

using rt::HAlign;
using rt::VAlign;
// Wrapping is inclusive: "aa bb" measures 50 and stays whole at 50, but splits at 40. Vertical
// alignment counts a full separation for every line, the last too: three lines at 30 make 90, so
// Middle starts at -45. Names become test name suffixes, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Text, TextLayout,
    ::testing::Values(
        LayoutCase{"OneLine", "abc", -1, -1, HAlign::Left, VAlign::Top, {{"abc", 0, 0}}},
        LayoutCase{"HashBreaks", "ab#cde", -1, -1, HAlign::Left, VAlign::Top, {{"ab", 0, 0}, {"cde", 0, 20}}},
        LayoutCase{"DoubleHashLeavesABlankLine",
                   "ab##c",
                   -1,
                   -1,
                   HAlign::Left,
                   VAlign::Top,
                   {{"ab", 0, 0}, {"", 0, 20}, {"c", 0, 40}}},
        LayoutCase{"UnwrappedKeepsItsSpaces", "a  b ", -1, -1, HAlign::Left, VAlign::Top, {{"a  b ", 0, 0}}},
        LayoutCase{
            "WrapFillsUpToTheWidth", "aa bb cc", 50, -1, HAlign::Left, VAlign::Top, {{"aa bb", 0, 0}, {"cc", 0, 20}}},
        LayoutCase{"WrapOneWordALine",
                   "aa bb cc",
                   40,
                   -1,
                   HAlign::Left,
                   VAlign::Top,
                   {{"aa", 0, 0}, {"bb", 0, 20}, {"cc", 0, 40}}},
        LayoutCase{"LongWordKeepsItsOwnLine",
                   "a verylongword b",
                   50,
                   -1,
                   HAlign::Left,
                   VAlign::Top,
                   {{"a", 0, 0}, {"verylongword", 0, 20}, {"b", 0, 40}}},
        LayoutCase{
            "SpacesAtAWrapAreDropped", "aa    bb", 30, -1, HAlign::Left, VAlign::Top, {{"aa", 0, 0}, {"bb", 0, 20}}},
        LayoutCase{"WrapInsideHashLines",
                   "aa bb#cc dd",
                   30,
                   -1,
                   HAlign::Left,
                   VAlign::Top,
                   {{"aa", 0, 0}, {"bb", 0, 20}, {"cc", 0, 40}, {"dd", 0, 60}}},
        LayoutCase{
            "CentredPerLine", "ab#abcd", -1, -1, HAlign::Center, VAlign::Top, {{"ab", -10, 0}, {"abcd", -20, 20}}},
        LayoutCase{
            "RightAlignedPerLine", "ab#abcd", -1, -1, HAlign::Right, VAlign::Top, {{"ab", -20, 0}, {"abcd", -40, 20}}},
        LayoutCase{"MiddleCentresTheBlock", "a#b", -1, -1, HAlign::Left, VAlign::Middle, {{"a", 0, -20}, {"b", 0, 0}}},
        LayoutCase{"BottomEndsTheBlock", "a#b", -1, -1, HAlign::Left, VAlign::Bottom, {{"a", 0, -40}, {"b", 0, -20}}},
        LayoutCase{"SeparationSetsTheLineDistance",
                   "a#b#c",
                   -1,
                   30,
                   HAlign::Left,
                   VAlign::Top,
                   {{"a", 0, 0}, {"b", 0, 30}, {"c", 0, 60}}},
        LayoutCase{"SeparationWithMiddle",
                   "a#b#c",
                   -1,
                   30,
                   HAlign::Right,
                   VAlign::Middle,
                   {{"a", -10, -45}, {"b", -10, -15}, {"c", -10, 15}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
