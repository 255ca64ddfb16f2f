#pragma once
// Collision shapes: the sprite's collision box placed by the instance's origin, scale and rotation, as an
// oriented rectangle in room space. Overlaps need a positive overlap: boxes that only touch do not meet.
namespace rt {

class Instance;

struct Mask {
  bool valid = false;
  double cx = 0, cy = 0;                            // centre
  double ux = 1, uy = 0;                            // unit axis of the box's width
  double vx = 0, vy = 1;                            // unit axis of its height
  double hw = 0, hh = 0;                            // half extents along u and v
  double left = 0, top = 0, right = 0, bottom = 0;  // bounding box
};

Mask maskOf(const Instance& inst);
Mask maskAt(const Instance& inst, double x, double y);
Mask boxMask(double x1, double y1, double x2, double y2);  // an axis-aligned rectangle, corners in any order
Mask boundsOf(const Mask& m);                              // the bounding box as a mask

bool overlaps(const Mask& a, const Mask& b);
bool containsPoint(const Mask& m, double x, double y);
bool meetsCircle(const Mask& m, double x, double y, double r);
bool meetsLine(const Mask& m, double x1, double y1, double x2, double y2);

}  // namespace rt
