#pragma once
// The pilot: plays the game by a route (app/Route.h) as a player would, with the keys and taps a player sends,
// and keeps every event it sent as an input script, so that the runner given that script and the same options
// plays the very same game. It looks at the world only between frames and never changes it: it reads
// instances and asks where Zudoz could stand, and finds its way through a room over a grid of the room's solid
// instances (app/PathGrid.h), planned anew when he does not get on.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/PathGrid.h"
#include "app/Route.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Mask.h"
#include "runtime/input/Input.h"

class Zudoz;

namespace rt {
class World;
}

namespace app {

class Pilot : public rt::InputSource {
 public:
  Pilot(const rt::World& world, std::vector<RouteStep> route);
  ~Pilot() override;

  // The events of the frame about to run, from the world as the frame before left it. Once the route is done
  // the frame releases what is still held and is the last; a step that cannot be done sends nothing and says
  // why in failure().
  void collect(std::uint64_t frame, std::vector<rt::InputEvent>& out) override;
  bool finished() const { return finished_; }  // the frame collected last is the route's last
  const std::string& failure() const { return failure_; }
  // The step that runs now, and where Zudoz stands, for a message.
  std::string where() const;

  // Every event sent so far as an input script, each step's start as a comment, ending the run with
  // `lastFrame`.
  std::string recording(std::uint64_t lastFrame) const;

 private:
  enum class Outcome { Busy, Done, Failed };
  struct Course;  // the way planned through the room and how far along it he is

  void begin(std::uint64_t frame);  // the next step starts in this frame
  Outcome advance(const RouteStep& step);
  Outcome fail(const std::string& why);
  Outcome limited(const RouteStep& step, const std::string& notDone);  // Failed once the step's time is up

  // The steps that need Zudoz.
  Outcome walk(const RouteStep& step, const Zudoz& z);
  Outcome walkTo(const Zudoz& z, const rt::Instance& target);
  Outcome strike(const Zudoz& z, const rt::Instance& target, bool keepFighting);
  Outcome push(const RouteStep& step, const Zudoz& z, const rt::Instance& target);
  Outcome takeExit(const RouteStep& step, const Zudoz& z);
  // The step's target, chosen at its first call among the candidates and kept by handle: none once it is gone.
  const rt::Instance* chooseTarget(const std::vector<rt::Instance*>& candidates, const Zudoz& z);

  // Steering: the keys that take him along the way to the goal and then to `aim` this frame (coming to a stop
  // there at the end of a walk); false with failure_ set when there is no way or he gets stuck. The way keeps
  // off the enemies but the target.
  bool steer(const Zudoz& z, const PathGrid::Goal& goal, Point aim, const rt::Instance* target, bool stopThere);
  // A way over a new map; `fresh`: the walls looked at anew, in case something solid moved.
  bool plan(const Zudoz& z, const PathGrid::Goal& goal, Point aim, const rt::Instance* target, bool fresh);
  // The map of the room's solid instances and its pits, open or closed, made at the start of every step, as he
  // enters a room (or is made anew) and when asked `fresh`, and the map a way is planned over: a copy of it that keeps
  // off where he got stuck and the enemies but the target.
  bool buildMap(const Zudoz& z, const rt::Instance* target, bool fresh);
  // The exits he keeps off: every one but `target`.
  std::vector<rt::Mask> exitsBut(const rt::Instance* target) const;
  // A stride away from `from` and the enemies while one is near; whether it held a key. `heldLast`: the frame
  // before held one.
  bool keepAway(const Zudoz& z, Point from, bool heldLast);
  void leaveTheFire(const Zudoz& z);  // a stride away from the nearest fire, whose menu holds his hands
  void hold(int ax, int ay);          // the movement keys toward (ax, ay), each -1, 0 or 1
  static std::string place(double x, double y);

  void send(std::vector<rt::InputEvent>& out);  // the events from what is held to what is wanted

  const rt::World& world_;
  std::vector<RouteStep> route_;
  size_t step_ = 0;
  std::uint64_t frame_ = 0, stepStart_ = 0;
  std::uint64_t phase_ = 0;  // the step's own count
  rt::Handle target_;
  bool chosen_ = false;
  Point pushedFrom_;                           // where the pushed instance stood as the swing went out
  bool retreated_ = false, cornered_ = false;  // a fight's wait for stamina: keys held to get away; no way away

  std::set<rt::Key> held_, wanted_;
  bool pointerHeld_ = false, pointerWanted_ = false;
  Point pointerAt_, pointerWantedAt_;

  std::unique_ptr<PathGrid> walls_, map_;
  int mapRoom_ = -1;
  std::uint64_t mapZudoz_ = 0;
  std::unique_ptr<Course> course_;
  std::vector<Point> stuckAt_;  // where he got stuck in this step

  std::vector<std::string> script_;
  bool finished_ = false;
  std::string failure_;
};

}  // namespace app
