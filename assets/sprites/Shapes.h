#pragma once
// Forms several sprite files paint with: arcs to build curves from, the flame, scaling and placing, a mask with
// a hole cut out, and the round stone medal that badges and signs are set on.
#include <vector>

#include "runtime/assets/Painter.h"

namespace shapes {

// Points along an elliptical arc about `c`, from one angle to another in either direction (screen angles:
// 0 to the right, 90 down), in `steps` pieces (0: one piece per 12 degrees, at least four).
std::vector<rt::Point> arc(rt::Point c, float rx, float ry, float fromDegrees, float toDegrees, int steps = 0);

// A line through `points`, `width` wide, round at its ends, as one outline per run between sharp corners: the
// same look as rt::Path::polyline for smooth lines (letters, curves) with far fewer edges to fill, as that one
// puts a disc at every point.
rt::Path stroke(const std::vector<rt::Point>& points, float width);

// A band of `width` along every contour of `shape`, as stroke() draws it: rt::Path::outlined for far less.
rt::Path outlined(const rt::Path& shape, float width);

// A flame standing on `base`, its tip `height` above and bent sideways by `lean`; `width` is half its width
// where it is widest, low in its body.
rt::Path flame(rt::Point base, float height, float width, float lean);

// `p` grown by `factor` about `about`.
rt::Path scaled(const rt::Path& p, float factor, rt::Point about);

// `p` mirrored left to right in a picture `width` wide: a facing left painted as the one facing right, so that
// the shading done afterwards still takes its light from the top-left.
rt::Path mirrored(rt::Path p, float width);

// Where a picture drawn on a grid of its own goes: the grid's point `from` lands on `at`, and the picture is
// grown by `scale` about it. Paths, points and lengths all go through it.
struct Place {
  rt::Point from, at;
  float scale = 1;
  rt::Point operator()(rt::Point p) const { return {at.x + (p.x - from.x) * scale, at.y + (p.y - from.y) * scale}; }
  rt::Path operator()(const rt::Path& p) const { return scaled(p.moved(at.x - from.x, at.y - from.y), scale, at); }
  float operator()(float length) const { return length * scale; }
};

// What `m` covers outside `hole`.
rt::Coverage without(const rt::Coverage& m, const rt::Coverage& hole);

// A disc of dark stone with a bronze rim, `r` across to the rim's outer edge, lit from the top-left; returns
// the disc's mask.
rt::Coverage medal(rt::Canvas& canvas, rt::Point c, float r);

}  // namespace shapes
