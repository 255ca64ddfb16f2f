#include "player/hud/Camera.h"

#include <iterator>

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(Camera)

namespace {

constexpr double kRight = 1, kUp = 2, kLeft = 3, kDown = 4;

// The two axes a slide runs along, horizontal first: a vertical request comes later and overwrites the move.
struct Axis {
  double rt::Instance::*at;
  double Camera::*aim;
  double cell;
  double ahead, back;  // the moves toward growing and shrinking coordinates
};
const Axis kAxes[] = {
    {&rt::Instance::x, &Camera::myAimX, rt::View::width, kRight, kLeft},
    {&rt::Instance::y, &Camera::myAimY, rt::View::height, kDown, kUp},
};

// One step of a slide along its axis. The step that reaches or passes the aim lands on it: true, the slide
// is over.
bool slide(double& coordinate, double aim, double step) {
  coordinate += step;
  if (step > 0 ? coordinate < aim : coordinate > aim) return false;
  coordinate = aim;
  return true;
}

}  // namespace

Camera::Camera() {
  sprite = rt::sprite("spr_Camera");
  visible = false;
}

// The view follows the camera until a follow camera takes it over.
void Camera::onCreate() {
  move = 0;
  moveSpeed = 15;
  myAimX = myAimY = 0;
  rt::View& view = rt::world().view();
  view.follow = handle();
  view.x = x - rt::View::width / 2;
  view.y = y - rt::View::height / 2;
}

void Camera::onFrame() {
  for (const Axis& a : kAxes) {
    const bool ahead = rt::realEq(move, a.ahead);
    if ((ahead || rt::realEq(move, a.back)) && slide(this->*a.at, this->*a.aim, ahead ? moveSpeed : -moveSpeed)) {
      move = 0;
      return;
    }
  }
}

void Camera::requestSlide(double playerX, double playerY) {
  if (!rt::realEq(move, 0)) return;
  const double player[] = {playerX, playerY};
  for (std::size_t n = 0; n < std::size(kAxes); ++n) {
    const Axis& a = kAxes[n];
    const double centre = this->*a.at;
    if (player[n] > centre + a.cell / 2) {
      move = a.ahead;
      this->*a.aim = centre + a.cell;
    } else if (player[n] < centre - a.cell / 2) {
      move = a.back;
      this->*a.aim = centre - a.cell;
    }
  }
}
