/*
 * A software painter for straight-alpha ARGB images. Path's builders flatten shapes into closed
 * contours, Canvas::mask turns those into a Coverage of values from 0 to 1, and the drawing
 * methods blend a Paint or colour into the image weighted by that coverage. Coverage can also come
 * from the image's own alpha, which is how shadows and outlines of finished drawings are made.
 * Drawing passes each pixel through Canvas::place, which folds it onto the tile or drops it. Dice
 * and noise supply repeatable randomness from a seed.
 */
#include "runtime/assets/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace rt {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Coverage is exact across a row and sampled this many times down each pixel.
constexpr int kSubRows = 8;
// How far a flattened curve may stray from the true one, in pixels.
constexpr float kFlatness = 0.08f;

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Rounds to nearest after clamping, so 127.5 becomes 128.
int channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
// The remainder of a negative number is negative in C++; adding m brings it back, so -1 with m = 8
// gives 7. m must be above 0.
int floorMod(int v, int m) { return ((v % m) + m) % m; }
// std::floor is a library call without SSE4.1, and noise calls it for every sample.
int floorInt(float v) {
  // The cast cuts toward zero, so -1.5 first gives -1 and is then lowered to -2. The value must
  // fit an int.
  const int i = static_cast<int>(v);
  return static_cast<float>(i) > v ? i - 1 : i;
}

// `src` at `coverage` over `dst`, straight alpha in and out.
Argb blend(Argb src, float coverage, Argb dst) {
  const float sa = alphaOf(src) / 255.0f * coverage;
  // Besides saving work, this keeps `oa` above 0 for the divisions below.
  if (sa <= 0) return dst;
  const float da = alphaOf(dst) / 255.0f;
  const float keep = da * (1 - sa);
  const float oa = sa + keep;
  // Each colour counts by its own alpha. An opaque source at coverage 0.5 gives the average over
  // an opaque pixel, but over an empty one keeps its full colour with alpha 128.
  return argb(channel(oa * 255), channel((redOf(src) * sa + redOf(dst) * keep) / oa),
              channel((greenOf(src) * sa + greenOf(dst) * keep) / oa),
              channel((blueOf(src) * sa + blueOf(dst) * keep) / oa));
}

// Moves c's colour toward `toward` by t and keeps c's alpha: light falls on what is there, it adds nothing.
Argb tint(Argb c, Argb toward, float t) { return (mix(c, toward, t) & 0x00FFFFFF) | (c & 0xFF000000); }

// Weights the colours by their alpha, so a fade to transparent does not darken: halfway from
// opaque red to 0 the red is (255 - 127.5) / 0.5 = 255, at half alpha.
Argb lerpPremultiplied(Argb a, Argb b, float t) {
  const float fa = alphaOf(a) / 255.0f, fb = alphaOf(b) / 255.0f;
  const float oa = fa + (fb - fa) * t;
  if (oa <= 0) return 0;
  auto ch = [&](int ca, int cb) { return channel((ca * fa + (cb * fb - ca * fa) * t) / oa); };
  return argb(channel(oa * 255), ch(redOf(a), redOf(b)), ch(greenOf(a), greenOf(b)), ch(blueOf(a), blueOf(b)));
}

int arcSegments(float radius, float angle) {
  if (radius <= kFlatness) return 3;
  const float step = 2 * std::acos(std::max(-1.0f, 1 - kFlatness / radius));
  return std::max(3, static_cast<int>(std::ceil(angle / step)));
}

// Chords cut inside an arc; pushing the points out by this factor gives the flattened arc the true area.
float chordScale(float step) { return std::sqrt(step / std::sin(step)); }

// The shoelace sum, with j trailing i from the last point so that the contour closes itself. With
// y pointing down, a positive area means clockwise on screen.
float signedArea(const std::vector<Point>& c) {
  float a = 0;
  for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) a += c[j].x * c[i].y - c[i].x * c[j].y;
  return a / 2;
}

// Box blur, run twice for a soft bell; the result is grown by the reach of the blur.
Coverage blurred(const Coverage& m, int radius) {
  if (radius <= 0 || m.w == 0) return m;
  Coverage out = m;
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  // A running sum along a line of `n` values `stride` apart, into a line grown by `radius` at each end.
  auto pass = [radius, norm](const float* in, int n, int stride, float* to, int toStride) {
    float sum = 0;
    // Each output is the sum of the last 2 * radius + 1 inputs, with zeros beyond both ends. A
    // lone 1 blurred with radius 1 becomes three values of 1/3. The cost does not depend on the
    // radius.
    for (int i = 0; i < n + 2 * radius; ++i) {
      if (i < n) sum += in[static_cast<std::ptrdiff_t>(i) * stride];
      if (i > 2 * radius) sum -= in[static_cast<std::ptrdiff_t>(i - 2 * radius - 1) * stride];
      to[static_cast<std::ptrdiff_t>(i) * toStride] = sum * norm;
    }
  };
  // Each round adds `radius` on every side, so a radius of 3 grows the mask by 6 at each edge.
  for (int round = 0; round < 2; ++round) {
    Coverage grown;
    grown.x = out.x - radius;
    grown.y = out.y - radius;
    grown.w = out.w + 2 * radius;
    grown.h = out.h + 2 * radius;
    grown.cover.assign(static_cast<size_t>(grown.w) * grown.h, 0);
    // Rows are blurred first, into a buffer already at the new width but still at the old height;
    // the second pass runs down its columns and adds the height.
    std::vector<float> rows(static_cast<size_t>(grown.w) * out.h);
    for (int y = 0; y < out.h; ++y)
      pass(&out.cover[static_cast<size_t>(y) * out.w], out.w, 1, &rows[static_cast<size_t>(y) * grown.w], 1);
    for (int x = 0; x < grown.w; ++x)
      pass(&rows[static_cast<size_t>(x)], out.h, grown.w, &grown.cover[static_cast<size_t>(x)], grown.w);
    out = std::move(grown);
  }
  return out;
}

// The tight box of what a mask covers: x0, y0 inclusive, x1, y1 exclusive.
struct Bounds {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Bounds boundsOf(const Coverage& m) {
  // Starts inside out, so a mask that covers nothing leaves it that way and empty() is true.
  Bounds b{m.x + m.w, m.y + m.h, m.x, m.y};
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.cover[static_cast<size_t>(y) * m.w + x] > 0) {
        b.x0 = std::min(b.x0, m.x + x);
        b.y0 = std::min(b.y0, m.y + y);
        b.x1 = std::max(b.x1, m.x + x + 1);
        b.y1 = std::max(b.y1, m.y + y + 1);
      }
  return b;
}

}  // namespace

// Interpolates the four channels separately, without weighting by alpha; gradients use
// lerpPremultiplied instead.
Argb mix(Argb a, Argb b, float t) {
  t = clamp01(t);
  auto ch = [t](int ca, int cb) { return channel(static_cast<float>(ca) + static_cast<float>(cb - ca) * t); };
  return argb(ch(alphaOf(a), alphaOf(b)), ch(redOf(a), redOf(b)), ch(greenOf(a), greenOf(b)), ch(blueOf(a), blueOf(b)));
}

// Scales the alpha the colour already has rather than replacing it: 128 at 0.5 becomes 64.
Argb withAlpha(Argb c, float alpha) {
  return (c & 0x00FFFFFF) | static_cast<Argb>(channel(static_cast<float>(alphaOf(c)) * clamp01(alpha))) << 24;
}

Argb over(Argb src, Argb dst) { return blend(src, 1, dst); }

// 0 at e0, 1 at e1 and flat at both ends; with e0 above e1 the curve falls instead. The two must
// differ.
float smoothstep(float e0, float e1, float v) {
  const float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Needs at least one stop; the stops are evenly spaced over 0 to 1.
Argb ramp(std::span<const Argb> stops, float t) {
  if (stops.size() == 1) return stops[0];
  const float at = clamp01(t) * static_cast<float>(stops.size() - 1);
  // With three stops, t = 0.75 gives at = 1.5: halfway from stop 1 to stop 2. At t = 1 the minimum
  // holds i at 1, so that stops[i + 1] is still the last stop.
  const size_t i = std::min(static_cast<size_t>(at), stops.size() - 2);
  return mix(stops[i], stops[i + 1], at - static_cast<float>(i));
}

std::uint32_t Dice::next() {
  // The step is odd, so the state runs through all 2^32 values before it repeats.
  state_ += 0x9E3779B9U;
  return mixBits(state_);
}

// Keeps 24 bits, which a float holds exactly, and divides by 2^24. The result is at least 0 and
// below 1; converting all 32 bits could round up to 1.
float Dice::real() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float Dice::range(float a, float b) { return a + (b - a) * real(); }

int Dice::whole(int lo, int hi) {
  // An empty or single-value range uses up no draw, so the numbers that follow do not shift.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
}

// Gradient noise: every lattice corner, `cell` pixels apart, gets one of eight directions from a
// hash, and the four corners' slopes are blended. At a corner itself the result is 0.5. A period
// above 0 makes the lattice repeat.
float noise(float x, float y, float cell, std::uint32_t seed, int period) {
  static constexpr float kDirections[8][2] = {{1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
                                              {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
  const float scale = 1 / cell, fx = x * scale, fy = y * scale;
  const int ix = floorInt(fx), iy = floorInt(fy);
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  // Cells in one period: 64 pixels with cells of 16 make 4, so corner 4 becomes 0 and corner -1
  // becomes 3. The pattern meets itself at the period when `cell` divides it.
  const int cells = period > 0 ? std::max(1, static_cast<int>(static_cast<float>(period) * scale + 0.5f)) : 0;
  int x0 = ix, y0 = iy, x1 = ix + 1, y1 = iy + 1;
  if (cells && (cells & (cells - 1)) == 0) {  // the usual case on tiles, and much cheaper than a division
    x0 = ix & (cells - 1);
    y0 = iy & (cells - 1);
    x1 = (ix + 1) & (cells - 1);
    y1 = (iy + 1) & (cells - 1);
  } else if (cells) {
    x0 = floorMod(ix, cells);
    y0 = floorMod(iy, cells);
    x1 = x0 + 1 == cells ? 0 : x0 + 1;
    y1 = y0 + 1 == cells ? 0 : y0 + 1;
  }
  // One round of mixing is plenty for picking one of eight directions.
  const std::uint32_t salt = seed * 0xcb1ab31fU;
  auto corner = [salt](int gx, int gy, float dx, float dy) {
    const std::uint32_t h =
        mixBits(static_cast<std::uint32_t>(gx) * 0x8da6b343U ^ static_cast<std::uint32_t>(gy) * 0xd8163841U ^ salt);
    // The top three bits select one of the 8 directions.
    const float* g = kDirections[h >> 29];
    return g[0] * dx + g[1] * dy;
  };
  // This curve has zero slope and zero curvature at 0 and 1, so neighbouring cells join without
  // visible creases.
  auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const float u = fade(tx), v = fade(ty);
  const float c00 = corner(x0, y0, tx, ty), c10 = corner(x1, y0, tx - 1, ty);
  const float c01 = corner(x0, y1, tx, ty - 1), c11 = corner(x1, y1, tx - 1, ty - 1);
  const float top = c00 + (c10 - c00) * u, bottom = c01 + (c11 - c01) * u;
  // With unit directions the blend stays within about ±0.7071, so the factor brings it to ±0.5
  // around the middle.
  return clamp01(0.5f + 0.7071f * (top + (bottom - top) * v));
}

float fractalNoise(float x, float y, float cell, int octaves, std::uint32_t seed, int period) {
  float sum = 0, weight = 0, amp = 1;
  // Each octave has half the cell and half the weight of the one before, and ends early once cells
  // fall below a pixel: cell 4 with 5 octaves uses 4, 2 and 1, with a total weight of 1.75.
  // Hashing the seed keeps the octaves from repeating one another's pattern.
  for (int o = 0; o < octaves && cell >= 1; ++o) {
    sum += amp * noise(x, y, cell, hash(seed, static_cast<std::uint32_t>(o)), period);
    weight += amp;
    amp *= 0.5f;
    cell *= 0.5f;
  }
  // Dividing by the weight returns the sum to 0 to 1; with no octave at all the answer is the
  // middle value.
  return weight > 0 ? sum / weight : 0.5f;
}

Path Path::rect(float x, float y, float w, float h) {
  return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::roundRect(float x, float y, float w, float h, float radius) {
  // A radius beyond half the shorter side would make the corners overlap. w and h must not be
  // negative.
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  if (radius <= 0) return rect(x, y, w, h);
  const int n = arcSegments(radius, kPi / 2);
  const float r = radius * chordScale(kPi / 2 / static_cast<float>(n));
  const Point centres[4] = {{x + w - radius, y + radius},
                            {x + w - radius, y + h - radius},
                            {x + radius, y + h - radius},
                            {x + radius, y + radius}};
  std::vector<Point> pts;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= n; ++i) {
      // Angle -90 degrees points up, as y grows downward. Corner 0, the top right, sweeps from
      // there to 0, and each next corner goes on 90 degrees further, matching the order of
      // `centres`.
      const float a = -kPi / 2 + static_cast<float>(corner) * kPi / 2 + static_cast<float>(i) * (kPi / 2) / n;
      const float ri = i == 0 || i == n ? radius : r;  // the ends stay on the straight sides: no spilling out
      pts.push_back({centres[corner].x + ri * std::cos(a), centres[corner].y + ri * std::sin(a)});
    }
  return polygon(std::move(pts));
}

Path Path::circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }

Path Path::ellipse(float cx, float cy, float rx, float ry) {
  // Taking the larger radius gives enough segments for the whole curve.
  const int n = arcSegments(std::max(rx, ry), 2 * kPi);
  const float k = chordScale(2 * kPi / static_cast<float>(n));
  std::vector<Point> pts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts[static_cast<size_t>(i)] = {cx + k * rx * std::cos(a), cy + k * ry * std::sin(a)};
  }
  return polygon(std::move(pts));
}

Path Path::polygon(std::vector<Point> points) {
  Path s;
  // Fewer than three points enclose no area, so the path stays empty.
  if (points.size() >= 3) s.contours.push_back(std::move(points));
  return s;
}

Path Path::line(Point a, Point b, float width) { return polyline({a, b}, width); }

// Round joins and caps: a disc at every point and a band along every segment, all filled as one union.
Path Path::polyline(const std::vector<Point>& points, float width, bool closed) {
  Path s;
  const float h = width / 2;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    s.add(circle(points[i].x, points[i].y, h));
    // An open line ends with its last disc; a closed one goes on to the band back to the first
    // point.
    if (i + 1 == n && !closed) break;
    const Point a = points[i], b = points[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Two equal points have no direction to divide by, and the disc already covers them.
    if (len <= 0) continue;
    // The segment's normal, scaled to half the width; the band's corners lie on either side of
    // both points.
    const float nx = -dy / len * h, ny = dx / len * h;
    s.add(polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
  }
  return s;
}

Path& Path::add(const Path& other) {
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
  return *this;
}

Path Path::moved(float dx, float dy) const {
  Path s = *this;
  for (auto& c : s.contours)
    for (auto& p : c) p = {p.x + dx, p.y + dy};
  return s;
}

// With y pointing down, positive degrees turn counter-clockwise on screen: (1, 0) turned by 90
// about the origin lands on (0, -1), which is up.
Path Path::rotated(float degrees, Point about) const {
  const float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  Path s = *this;
  for (auto& c : s.contours)
    for (auto& p : c) {
      const float dx = p.x - about.x, dy = p.y - about.y;
      p = {about.x + dx * cs + dy * sn, about.y - dx * sn + dy * cs};
    }
  return s;
}

// The band is centred on the contour, so half its width falls inside the shape and half outside.
Path Path::outlined(float width) const {
  Path s;
  for (const auto& c : contours) s.add(polyline(c, width, true));
  return s;
}

// Multiplies two masks over the overlap of their boxes. Boxes that do not meet give a width or
// height of 0 and an empty mask.
Coverage Coverage::times(const Coverage& other) const {
  Coverage m;
  m.x = std::max(x, other.x);
  m.y = std::max(y, other.y);
  m.w = std::max(0, std::min(x + w, other.x + other.w) - m.x);
  m.h = std::max(0, std::min(y + h, other.y + other.h) - m.y);
  m.cover.resize(static_cast<size_t>(m.w) * m.h);
  for (int py = 0; py < m.h; ++py)
    for (int px = 0; px < m.w; ++px)
      m.cover[static_cast<size_t>(py) * m.w + px] = at(m.x + px, m.y + py) * other.at(m.x + px, m.y + py);
  return m;
}

Paint Paint::linear(Point from, Argb fromColour, Point to, Argb toColour) {
  return Paint(Kind::Linear, from, to, 1, fromColour, toColour);
}

Paint Paint::radial(Point centre, float radius, Argb inner, Argb outer) {
  // The lower limit on the radius keeps Paint::at from dividing by 0.
  return Paint(Kind::Radial, centre, centre, std::max(radius, 1e-3f), inner, outer);
}

// The function gets pixel centres, such as 3.5, and on a wrapping canvas they can lie outside the
// tile. It must be callable.
Paint Paint::pattern(std::function<Argb(float x, float y)> colourAt) {
  Paint p(0);
  p.kind_ = Kind::Pattern;
  p.pattern_ = std::move(colourAt);
  return p;
}

Argb Paint::at(float x, float y) const {
  switch (kind_) {
    case Kind::Solid:
      return c0_;
    case Kind::Linear: {
      const float dx = p1_.x - p0_.x, dy = p1_.y - p0_.y, len2 = dx * dx + dy * dy;
      // Projects the point onto the line between the two ends: from x = 0 to x = 10, a point at x
      // = 2.5 gives 0.25. When both ends coincide the first colour is used throughout.
      const float t = len2 > 0 ? ((x - p0_.x) * dx + (y - p0_.y) * dy) / len2 : 0;
      return lerpPremultiplied(c0_, c1_, clamp01(t));
    }
    case Kind::Radial:
      return lerpPremultiplied(c0_, c1_, clamp01(std::hypot(x - p0_.x, y - p0_.y) / radius_));
    case Kind::Pattern:
      return pattern_(x, y);
  }
  return c0_;
}

// Every contour is turned the same way round, so with the non-zero rule overlapping contours fill as a union.
Coverage Canvas::mask(const Path& shape) const {
  // Stored with y0 above y1 on screen; `dir` keeps which way the contour ran, for the winding
  // count.
  struct Edge {
    float x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& c : shape.contours) {
    // A contour with a point that is not a number (a painter's slip) covers nothing rather than everything.
    if (!std::all_of(c.begin(), c.end(), [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); })) continue;
    const int turn = signedArea(c) < 0 ? -1 : 1;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      const Point a = c[j], b = c[i];
      minX = std::min(minX, a.x);
      maxX = std::max(maxX, a.x);
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, a.y);
      // A horizontal edge has no height to divide by and adds no crossing; its ends have already
      // widened the box.
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, turn} : Edge{b.x, b.y, a.x, a.y, -turn});
    }
  }
  const int W = image_.width, H = image_.height;
  Coverage m;
  if (edges.empty() || W == 0 || H == 0) return m;

  // When wrapping, the mask stays where the shape is and only drawing folds it onto the tile, so shading and
  // blurs see the shape whole.
  int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX)) + 1;
  int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
  // Without wrapping the mask is cut to the canvas, so a blur of it knows nothing of the parts
  // outside.
  if (!wrap_) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, W);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, H);
  }
  if (x1 <= x0 || y1 <= y0) return m;
  m.x = x0;
  m.y = y0;
  m.w = x1 - x0;
  m.h = y1 - y0;
  m.cover.assign(static_cast<size_t>(m.w) * m.h, 0);

  const float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
  // One slot more than the mask is wide: a span clamped to the right edge has `ib` equal to the
  // width, and its zero-width remainder is written there.
  std::vector<float> row(static_cast<size_t>(x1 - x0) + 1);
  std::vector<const Edge*> active;
  std::vector<std::pair<float, int>> crossings;
  for (int py = y0; py < y1; ++py) {
    active.clear();
    for (const Edge& e : edges)
      if (e.y1 > static_cast<float>(py) && e.y0 < static_cast<float>(py + 1)) active.push_back(&e);
    if (active.empty()) continue;
    std::fill(row.begin(), row.end(), 0.0f);
    for (int s = 0; s < kSubRows; ++s) {
      // Samples at the middle of each sub-row: 0.0625, 0.1875 and so on down the pixel.
      const float sy = static_cast<float>(py) + (static_cast<float>(s) + 0.5f) / kSubRows;
      crossings.clear();
      // The test includes an edge's upper end and leaves out its lower one, so a corner shared by
      // two stacked edges is counted once.
      for (const Edge* e : active)
        if (e->y0 <= sy && sy < e->y1)
          crossings.push_back({e->x0 + (sy - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->dir});
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      float start = 0;
      for (const auto& [x, dir] : crossings) {
        const int before = winding;
        winding += dir;
        // A span opens when the winding leaves 0 and closes when it returns. Overlapping shapes
        // with crossings at 2 (+1), 5 (+1), 8 (-1) and 11 (-1) give one span from 2 to 11, not two
        // that add up twice.
        if (before == 0 && winding != 0) start = x;
        if (before == 0 || winding != 0) continue;
        // The span [start, x) covers whole pixels in its middle and parts of its two end pixels.
        const float a = std::clamp(start, lo, hi) - lo, b = std::clamp(x, lo, hi) - lo;
        // A span from 1.25 to 3.5 gives pixel 1 a share of 0.75, pixel 2 all of it and pixel 3 a
        // half, each times 1/8 for the sub-row.
        const int ia = static_cast<int>(a), ib = static_cast<int>(b);
        constexpr float kW = 1.0f / kSubRows;
        if (ia == ib) {
          row[static_cast<size_t>(ia)] += (b - a) * kW;
          continue;
        }
        row[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - a) * kW;
        for (int i = ia + 1; i < ib; ++i) row[static_cast<size_t>(i)] += kW;
        row[static_cast<size_t>(ib)] += (b - static_cast<float>(ib)) * kW;
      }
    }
    // The sums can pass 1 by rounding, hence the minimum.
    for (int px = x0; px < x1; ++px)
      m.cover[static_cast<size_t>(py - y0) * m.w + (px - x0)] = std::min(1.0f, row[static_cast<size_t>(px - x0)]);
  }
  return m;
}

Coverage Canvas::alphaMask() const {
  Coverage m;
  m.w = image_.width;
  m.h = image_.height;
  m.cover.resize(image_.pixels.size());
  for (size_t i = 0; i < image_.pixels.size(); ++i) m.cover[i] = static_cast<float>(alphaOf(image_.pixels[i])) / 255.0f;
  return m;
}

// Rewrites the coordinates when wrapping, so whatever depends on the unfolded position must be
// worked out before the call. Without wrapping it leaves them alone and returns false off the
// canvas.
bool Canvas::place(int& px, int& py) const {
  if (wrap_) {
    px = floorMod(px, image_.width);
    py = floorMod(py, image_.height);
    return true;
  }
  return px >= 0 && py >= 0 && px < image_.width && py < image_.height;
}

void Canvas::fill(const Path& shape, const Paint& paint) { fill(mask(shape), paint); }

void Canvas::fill(const Coverage& m, const Paint& paint) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const float c = m.cover[static_cast<size_t>(y) * m.w + x];
      if (c <= 0) continue;
      int px = m.x + x, py = m.y + y;
      // Sampled before place folds the position, so a gradient runs on unbroken across a tile's
      // edge.
      const Argb colour = paint.at(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
      if (!place(px, py)) continue;
      Argb& d = image_.at(px, py);
      d = blend(colour, c, d);
    }
}

void Canvas::stroke(const Path& shape, float width, const Paint& paint) { fill(shape.outlined(width), paint); }

void Canvas::behind(const Coverage& m, Argb colour) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const float c = m.cover[static_cast<size_t>(y) * m.w + x];
      int px = m.x + x, py = m.y + y;
      if (c <= 0 || !place(px, py)) continue;
      Argb& d = image_.at(px, py);
      // The present pixel goes on top, so opaque pixels stay as they are and the colour shows only
      // where there is some transparency.
      d = over(d, withAlpha(colour, c));
    }
}

// Lights the covered pixels as if from the upper left when `across` is positive, combining a
// gradient across the whole shape with a rim that follows its edges. Only colours change; tint
// keeps the alpha.
void Canvas::shade(const Coverage& within, const Light& light) {
  const Bounds b = boundsOf(within);
  if (b.empty()) return;
  const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
  const float hw = std::max(1.0f, static_cast<float>(b.x1 - b.x0) / 2);
  const float hh = std::max(1.0f, static_cast<float>(b.y1 - b.y0) / 2);
  // The rim comes from the slope of the blurred mask: its downhill direction is the outward normal.
  const int radius = light.rim > 0 ? light.rim : std::clamp(static_cast<int>(std::min(hw, hh) * 0.5f), 1, 6);
  const Coverage soft = blurred(within, radius);
  // Undoes the flattening of the blur, so that rims of different radii are about equally strong.
  // With radius 2, the difference across a straight vertical edge is 9/25 = 0.36, and times 2.5
  // that is 0.9.
  const float rimScale = static_cast<float>(2 * radius + 1) / 2;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const float m = within.at(x, y);
      int px = x, py = y;
      if (m <= 0 || !place(px, py)) continue;
      // Grows from the upper left to the lower right and is 0 at the middle of the box. Dividing
      // by half the width and height makes it independent of the shape's size.
      const float along =
          ((static_cast<float>(x) + 0.5f - cx) / hw + (static_cast<float>(y) + 0.5f - cy) / hh) * 0.7071f;
      // Coverage rises inward, so these are positive at left and top edges, which are lit, and
      // negative at right and bottom ones, which are darkened.
      const float gx = soft.at(x + 1, y) - soft.at(x - 1, y), gy = soft.at(x, y + 1) - soft.at(x, y - 1);
      const float rim = std::clamp((gx + gy) * 0.7071f * rimScale, -1.0f, 1.0f);
      const float v = std::clamp(-light.across * along + 0.7f * rim, -1.0f, 1.0f);
      Argb& d = image_.at(px, py);
      d = tint(d, v > 0 ? light.lit : light.dark, std::abs(v) * light.strength * m);
    }
}

void Canvas::highlight(const Coverage& within, Point at, float radius, float strength, Argb colour) {
  for (int y = 0; y < within.h; ++y)
    for (int x = 0; x < within.w; ++x) {
      const float m = within.cover[static_cast<size_t>(y) * within.w + x];
      int px = within.x + x, py = within.y + y;
      if (m <= 0) continue;
      const float d = std::hypot(static_cast<float>(px) + 0.5f - at.x, static_cast<float>(py) + 0.5f - at.y);
      // Full strength at the centre, half at half the radius, none from the radius outward.
      const float t = m * strength * (1 - smoothstep(0, radius, d));
      if (t <= 0 || !place(px, py)) continue;
      Argb& c = image_.at(px, py);
      c = tint(c, colour, t);
    }
}

void Canvas::softShadow(const Path& shape, float blur, Argb colour, Layer layer) {
  // The blur is rounded to whole pixels, and the softened shape reaches twice that far beyond its
  // outline.
  const Coverage m = blurred(mask(shape), static_cast<int>(std::lround(blur)));
  if (layer == Layer::Behind)
    behind(m, colour);
  else
    fill(m, colour);
}

void Canvas::dropShadow(float dx, float dy, float blur, Argb colour) {
  // Taken before anything is drawn, so the shadow comes from the finished picture. Moving the
  // mask's origin shifts it without copying pixels.
  Coverage m = alphaMask();
  m.x += static_cast<int>(std::lround(dx));
  m.y += static_cast<int>(std::lround(dy));
  behind(blurred(m, static_cast<int>(std::lround(blur))), colour);
}

// A pixel joins the ring as far as the nearest drawn pixel lies within `width` of it, so the ring's edge is
// anti-aliased and its corners round.
void Canvas::outline(int width, Argb colour) {
  if (width <= 0) return;
  const Coverage a = alphaMask();
  // One pixel beyond the width, where the weight has just fallen to 0.
  const int reach = width + 1;
  Coverage ring = a;
  std::vector<std::pair<Point, float>> offsets;
  for (int oy = -reach; oy <= reach; ++oy)
    for (int ox = -reach; ox <= reach; ++ox) {
      // For width 2, a distance of 2 or less weighs 1, the offset (1, 2) at 2.24 weighs 0.76, and
      // a distance of 3 weighs nothing and is left out.
      const float weight =
          clamp01(static_cast<float>(reach) - std::hypot(static_cast<float>(ox), static_cast<float>(oy)));
      if (weight > 0) offsets.push_back({{static_cast<float>(ox), static_cast<float>(oy)}, weight});
    }
  for (int y = 0; y < ring.h; ++y)
    for (int x = 0; x < ring.w; ++x) {
      float best = 0;
      // Takes the strongest neighbour rather than a sum, so many faint pixels do not build up into
      // a solid ring.
      for (const auto& [o, weight] : offsets)
        best = std::max(best, a.at(x + static_cast<int>(o.x), y + static_cast<int>(o.y)) * weight);
      ring.cover[static_cast<size_t>(y) * ring.w + x] = best;
    }
  // The ring also covers the drawn pixels themselves, so its colour fills in behind their
  // half-transparent edges.
  behind(ring, colour);
}

}  // namespace rt
