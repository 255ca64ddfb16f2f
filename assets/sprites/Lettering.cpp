#include "assets/sprites/Lettering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "assets/sprites/Shapes.h"

namespace lettering {

namespace {

// Glyphs are drawn on a grid six units high, the capital's top at 0 and the baseline at 6.
constexpr float kUnits = 6;
constexpr float kSpaceWidth = 2;
constexpr float kGap = 1.3f;  // between two letters, in units, besides the strokes' own width

using Stroke = std::vector<rt::Point>;

struct Glyph {
  float width = 0;  // from the leftmost to the rightmost stroke centre, in units
  std::vector<Stroke> strokes;
};

Stroke arc(float cx, float cy, float rx, float ry, float fromDegrees, float toDegrees) {
  // A piece per 20 degrees: round enough at any size a picture writes in, and few joins to fill.
  return shapes::arc({cx, cy}, rx, ry, fromDegrees, toDegrees,
                     std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) / 20)));
}

// A stroke made of pieces drawn one after the other.
Stroke joined(std::initializer_list<Stroke> pieces) {
  Stroke s;
  for (const Stroke& p : pieces) s.insert(s.end(), p.begin(), p.end());
  return s;
}

// The two dots of an umlaut over a letter `width` wide.
std::vector<Stroke> dots(float width) {
  const float left = width / 2 - 1.1f, right = width / 2 + 1.1f;
  return {{{left, -1.5f}, {left, -1.4f}}, {{right, -1.5f}, {right, -1.4f}}};
}

std::map<char32_t, Glyph> makeGlyphs() {
  std::map<char32_t, Glyph> g;
  const Stroke bowlB = joined({{{0, 0}, {2.1f, 0}}, arc(2.1f, 1.45f, 1.45f, 1.45f, -90, 90), {{0, 2.9f}}});
  const Stroke bowlP = joined({{{0, 0}, {2.2f, 0}}, arc(2.2f, 1.6f, 1.6f, 1.6f, -90, 90), {{0, 3.2f}}});
  const Stroke ringO = arc(2.4f, 3, 2.4f, 3, 0, 360);
  const Stroke cupU = joined({{{0, 0}, {0, 4}}, arc(2, 4, 2, 2, 180, 0), {{4, 0}}});
  const Stroke bowlA = {{0, 6}, {2, 0}, {4, 6}};
  g[U'A'] = {4, {bowlA, {{0.8f, 4}, {3.2f, 4}}}};
  g[U'B'] = {
      3.8f,
      {{{0, 0}, {0, 6}}, bowlB, joined({{{0, 2.9f}, {2.2f, 2.9f}}, arc(2.2f, 4.45f, 1.6f, 1.55f, -90, 90), {{0, 6}}})}};
  g[U'C'] = {4.3f, {arc(2.4f, 3, 2.4f, 3, -40, -320)}};
  g[U'D'] = {4.2f, {{{0, 0}, {0, 6}}, joined({{{0, 0}, {1.4f, 0}}, arc(1.4f, 3, 2.8f, 3, -90, 90), {{0, 6}}})}};
  g[U'E'] = {3.4f, {{{3.4f, 0}, {0, 0}, {0, 6}, {3.4f, 6}}, {{0, 2.9f}, {2.8f, 2.9f}}}};
  g[U'F'] = {3.4f, {{{3.4f, 0}, {0, 0}, {0, 6}}, {{0, 2.9f}, {2.8f, 2.9f}}}};
  g[U'G'] = {4.6f, {joined({arc(2.4f, 3, 2.4f, 3, -40, -360), {{2.6f, 3}}})}};
  g[U'H'] = {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 2.9f}, {4, 2.9f}}}};
  g[U'I'] = {0, {{{0, 0}, {0, 6}}}};
  g[U'J'] = {3, {joined({{{3, 0}, {3, 4.5f}}, arc(1.5f, 4.5f, 1.5f, 1.5f, 0, 180)})}};
  g[U'K'] = {3.8f, {{{0, 0}, {0, 6}}, {{3.6f, 0}, {0, 3.7f}}, {{1.3f, 2.5f}, {3.8f, 6}}}};
  g[U'L'] = {3.2f, {{{0, 0}, {0, 6}, {3.2f, 6}}}};
  g[U'M'] = {5, {{{0, 6}, {0, 0}, {2.5f, 4.2f}, {5, 0}, {5, 6}}}};
  g[U'N'] = {4, {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}};
  g[U'O'] = {4.8f, {ringO}};
  g[U'P'] = {3.8f, {{{0, 6}, {0, 0}}, bowlP}};
  g[U'Q'] = {4.8f, {ringO, {{2.9f, 4.5f}, {4.8f, 6.4f}}}};
  g[U'R'] = {3.8f, {{{0, 6}, {0, 0}}, bowlP, {{1.8f, 3.2f}, {3.8f, 6}}}};
  g[U'S'] = {3.8f, {joined({arc(1.95f, 1.5f, 1.85f, 1.5f, -25, -270), arc(1.95f, 4.5f, 1.95f, 1.5f, -90, 155)})}};
  g[U'T'] = {4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}};
  g[U'U'] = {4, {cupU}};
  g[U'V'] = {4.2f, {{{0, 0}, {2.1f, 6}, {4.2f, 0}}}};
  g[U'W'] = {5.8f, {{{0, 0}, {1.45f, 6}, {2.9f, 1.4f}, {4.35f, 6}, {5.8f, 0}}}};
  g[U'X'] = {4, {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}};
  g[U'Y'] = {4, {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}};
  g[U'Z'] = {4, {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}};
  for (const auto& [umlaut, base] : {std::pair{U'Ä', U'A'}, std::pair{U'Ö', U'O'}, std::pair{U'Ü', U'U'}}) {
    Glyph withDots = g[base];
    for (const Stroke& d : dots(withDots.width)) withDots.strokes.push_back(d);
    g[umlaut] = withDots;
  }
  g[U'0'] = {3.6f, {arc(1.8f, 3, 1.8f, 3, 0, 360)}};
  g[U'1'] = {2.4f, {{{0, 1.3f}, {1.6f, 0}, {1.6f, 6}}}};
  g[U'2'] = {3.6f, {joined({arc(1.8f, 1.75f, 1.8f, 1.75f, -165, 20), {{0, 6}, {3.6f, 6}}})}};
  g[U'3'] = {3.6f, {joined({arc(1.7f, 1.45f, 1.6f, 1.45f, -160, 90), arc(1.7f, 4.4f, 1.9f, 1.6f, -90, 160)})}};
  g[U'4'] = {3.8f, {{{2.8f, 6}, {2.8f, 0}, {0, 4.1f}, {3.8f, 4.1f}}}};
  g[U'5'] = {3.6f, {joined({{{3.3f, 0}, {0.5f, 0}, {0.2f, 2.8f}}, arc(1.75f, 4.15f, 1.85f, 1.85f, -135, 150)})}};
  g[U'6'] = {3.6f, {joined({arc(3.4f, 4.2f, 3.4f, 4.2f, 260, 180), arc(1.8f, 4.2f, 1.8f, 1.8f, 180, 540)})}};
  g[U'7'] = {3.6f, {{{0, 0}, {3.6f, 0}, {1.2f, 6}}}};
  g[U'8'] = {3.6f, {arc(1.8f, 1.45f, 1.5f, 1.45f, 90, 450), arc(1.8f, 4.35f, 1.8f, 1.65f, -90, 270)}};
  g[U'9'] = {3.6f, {joined({arc(1.8f, 1.8f, 1.8f, 1.8f, 0, 360), arc(0.2f, 1.8f, 3.4f, 4.2f, 0, 80)})}};
  return g;
}

const std::map<char32_t, Glyph>& glyphs() {
  static const std::map<char32_t, Glyph> table = makeGlyphs();
  return table;
}

// The code points of a UTF-8 text; what is not a well-formed one- or two-byte sequence is skipped.
std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
      out.push_back(static_cast<char32_t>((c & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
      ++i;
    }
  }
  return out;
}

const Glyph* find(char32_t c) {
  const auto it = glyphs().find(c);
  return it == glyphs().end() ? nullptr : &it->second;
}

// How far the pen moves over one character, in pixels.
float advance(char32_t c, const Type& type) {
  const float unit = type.capHeight / kUnits;
  const Glyph* g = find(c);
  // A space is as wide as a thin letter; it takes the stroke's width too, so grown strokes keep their places.
  return (g ? g->width * unit + kGap * unit : kSpaceWidth * unit) + type.weight + type.tracking;
}

}  // namespace

float width(std::string_view text, const Type& type) {
  const std::vector<char32_t> chars = decode(text);
  float w = 0;
  for (char32_t c : chars) w += advance(c, type);
  // The last letter ends at its stroke's outer edge, not at the gap after it.
  if (!chars.empty()) w -= kGap * type.capHeight / kUnits + type.tracking;
  return w;
}

rt::Path line(std::string_view text, float x, float top, const Type& given, Align align, float grow) {
  // Wider strokes, their room taken from the tracking, so every letter stays where it stood.
  const Type type{given.capHeight, given.weight + 2 * grow, given.tracking - 2 * grow};
  const float unit = type.capHeight / kUnits;
  const float w = width(text, given);
  float pen = (align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w) - grow;
  rt::Path strokes;
  for (char32_t c : decode(text)) {
    if (const Glyph* g = find(c))
      for (const Stroke& s : g->strokes) {
        std::vector<rt::Point> placed;
        for (const rt::Point& p : s) placed.push_back({pen + type.weight / 2 + p.x * unit, top + p.y * unit});
        strokes.add(shapes::stroke(placed, type.weight));
      }
    pen += advance(c, type);
  }
  return strokes;
}

}  // namespace lettering
