// Every room of the game's room table where Zudoz lives, against the rules of arrival. Every point an exit
// sends him to, and a new game's re-entry point, lies on free floor of its room (his box meets no solid
// instance), outside every exit, clear of every pit by 56 px and more, and near the exit back where there is
// one; from each of them every exit of the room is reached on foot. A room no exit leads to is checked from
// its checkpoint fires, or, without one, from where a new slot sent there starts him. Rooms join this test
// with their line in the room table: it reads the exits' fields and destinations from the rooms themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "player/Zudoz.h"
#include "player/checkpoint/Soulfire.h"
#include "rooms/Rooms.h"
#include "runtime/core/Mask.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/World.h"
#include "shell/RoomChange.h"
#include "shell/SlotRecords.h"
#include "shell/Teleporter.h"
#include "tests/rooms/RoomFixture.h"
#include "world/doors/Doors.h"
#include "world/walls/Hole.h"
#include "world/walls/MoveableBlock.h"
#include "world/walls/SecretWalls.h"

namespace {

constexpr double kClearOfPits = 56;                      // as far as his safe spot keeps from a pit
constexpr double kNearBackMin = 40, kNearBackMax = 120;  // from the arrival point to the exit back
constexpr double kStride = 8;                            // the flood's step

// The ways on that free floor does not give, each where the world plan lays one: only on its way to the
// exit into `to` may the flood of `room` pass through the instances of these types (a struck secret wall
// fades, a push block pushed into a pit fills it). Each must be needed: without it the exit is not reached.
struct Passage {
  const char* room;
  const char* to;
  std::vector<const rt::TypeInfo*> through;
};
const Passage kPassages[] = {
    {"r_Desert", "r_End", {&WallR_Secret::typeInfo()}},  // the hidden alcove behind its secret wall
    {"r_TestRoom", "r_End", {&MoveableBlock::typeInfo(), &Hole::typeInfo()}},  // past the push-block puzzle
    {"r_basement", "r_PSH_Entrance", {&BasementDoor::typeInfo()}},  // the keeper's doors open at a word or a stroke
};

// The playthroughs each room is entered in: the first journey, and one with every gated instance there.
constexpr double kPlaythroughs[] = {1, 4};

struct Point {
  double x, y;
};

struct Exit {
  int destination;
  Point arrival;
};

// What a room where he lives holds as entered on a first journey: its size, its exits and its fires.
struct Survey {
  int index;
  std::string name;
  double width, height;
  std::vector<Exit> exits;
  std::vector<Point> fires;
};

struct Arrival {
  Point at;
  std::string from;  // what sends him there
  int fromRoom;      // -1: no room
};

std::string text(Point p) { return "(" + rt::numberText(p.x) + ", " + rt::numberText(p.y) + ")"; }

double distanceTo(Point p, const rt::Area& a) {
  const double dx = std::max({a.left - p.x, 0.0, p.x - a.right}), dy = std::max({a.top - p.y, 0.0, p.y - a.bottom});
  return std::hypot(dx, dy);
}

rt::Area areaOf(const rt::Mask& m) { return {m.left, m.top, m.right, m.bottom}; }

// What stands in his way in the room as it is now, looked up by cells of its own: the solid instances but for
// the types let through, the pits (closed or open), and the exits.
class Ground {
 public:
  enum class At { Floor, Blocked, Exit };

  explicit Ground(const std::vector<const rt::TypeInfo*>& through) {
    const auto passable = [&](const rt::Instance& i) {
      return std::any_of(through.begin(), through.end(), [&](const rt::TypeInfo* t) { return i.type().isA(*t); });
    };
    for (const rt::Instance* i : rt::world().instances()) {
      if (!i->alive() || passable(*i)) continue;
      const bool exit = i->type().isA(Teleporter::typeInfo());
      if (!i->solid && !exit && !i->type().isA(Hole::typeInfo())) continue;
      add(*i, exit);
    }
  }

  // What his box meets: something in his way, else an exit (the first made), else nothing.
  std::pair<At, const rt::Instance*> at(const rt::Mask& box) const {
    int exit = -1;
    bool blocked = false;
    eachCellOf(box, [&](int c, int r) {
      const auto cell = cells_.find({c, r});
      if (cell == cells_.end()) return;
      for (int n : cell->second) {
        if (!rt::overlaps(box, items_[n].mask)) continue;
        blocked = blocked || !items_[n].exit;
        if (items_[n].exit && (exit < 0 || n < exit)) exit = n;
      }
    });
    if (blocked) return {At::Blocked, nullptr};
    if (exit < 0) return {At::Floor, nullptr};
    return {At::Exit, items_[exit].inst};
  }

 private:
  static constexpr double kCell = 64;
  struct Item {
    rt::Mask mask;
    const rt::Instance* inst;
    bool exit;
  };

  template <class F>
  static void eachCellOf(const rt::Mask& m, F&& fn) {
    const int top = static_cast<int>(std::floor(m.top / kCell)),
              bottom = static_cast<int>(std::floor(m.bottom / kCell));
    const int left = static_cast<int>(std::floor(m.left / kCell)),
              right = static_cast<int>(std::floor(m.right / kCell));
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) fn(c, r);
  }

  void add(const rt::Instance& inst, bool exit) {
    const rt::Mask mask = rt::maskOf(inst);
    if (!mask.valid) return;
    items_.push_back({mask, &inst, exit});
    eachCellOf(mask, [&](int c, int r) { cells_[{c, r}].push_back(static_cast<int>(items_.size()) - 1); });
  }

  std::vector<Item> items_;
  std::map<std::pair<int, int>, std::vector<int>> cells_;
};

class Arrivals : public testing_support::RoomFixture {
 protected:
  // Enters the room with the slot's re-entry point at `at`; the player it made, if it made one.
  Zudoz* enterAt(const rt::RoomDef& room, Point at, double playthrough) {
    playthrough_ = playthrough;
    enter(rooms::table(), room.index, testing_support::slotText(playthrough, 0, at.x, at.y));
    EXPECT_EQ(world_->roomIndex(), room.index);
    return rt::first<Zudoz>();
  }

  std::vector<Survey> surveyRooms() {
    std::vector<Survey> rooms;
    for (const rt::RoomDef& def : rooms::table().rooms()) {
      if (!enterAt(def, {shell::kJourneyStartX, shell::kJourneyStartY}, 1)) continue;
      Survey s{def.index, def.name, def.layout.width, def.layout.height, {}, {}};
      rt::each<Teleporter>([&](const Teleporter& e) {
        s.exits.push_back({static_cast<int>(e.destination), {e.mySoulx, e.mySouly}});
      });
      rt::each<Soulfire>([&](const Soulfire& f) { s.fires.push_back({f.x, f.y}); });
      rooms.push_back(std::move(s));
    }
    return rooms;
  }

  // Every point the journey may put him at in the room.
  static std::vector<Arrival> arrivalsInto(const Survey& room, const std::vector<Survey>& all) {
    std::vector<Arrival> arrivals;
    if (room.index == shell::kDesertRoom)
      arrivals.push_back({{shell::kJourneyStartX, shell::kJourneyStartY}, "a new game", -1});
    for (const Survey& from : all)
      for (const Exit& e : from.exits)
        if (e.destination == room.index) arrivals.push_back({e.arrival, "the exit of " + from.name, from.index});
    if (!arrivals.empty()) return arrivals;
    for (const Point& fire : room.fires) arrivals.push_back({fire, "its fire", -1});
    if (arrivals.empty()) arrivals.push_back({{shell::kJourneyStartX, shell::kJourneyStartY}, "a new slot", -1});
    return arrivals;
  }

  // The exits of the room his box meets somewhere on a walk from `from`: a flood over the room on a lattice
  // through `from`, each step to a place where his box meets no solid instance and no pit (the types of
  // `through` passable); a place where it meets an exit is where the walk ends.
  static std::vector<const rt::Instance*> exitsReached(const Zudoz& probe, Point from, const Survey& room,
                                                       const std::vector<const rt::TypeInfo*>& through) {
    const Ground ground(through);
    const int left = static_cast<int>(std::floor(from.x / kStride)),
              top = static_cast<int>(std::floor(from.y / kStride));
    const int columns = left + static_cast<int>(std::floor((room.width - from.x) / kStride)) + 1;
    const int rows = top + static_cast<int>(std::floor((room.height - from.y) / kStride)) + 1;
    std::vector<char> seen(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    std::vector<const rt::Instance*> reached;
    std::queue<std::pair<int, int>> next;
    const auto visit = [&](int c, int r) {
      if (c < 0 || r < 0 || c >= columns || r >= rows || seen[static_cast<size_t>(r) * columns + c]) return;
      seen[static_cast<size_t>(r) * columns + c] = 1;
      const auto [what, exit] =
          ground.at(rt::maskAt(probe, from.x + (c - left) * kStride, from.y + (r - top) * kStride));
      if (what == Ground::At::Exit && std::find(reached.begin(), reached.end(), exit) == reached.end())
        reached.push_back(exit);
      if (what == Ground::At::Floor) next.push({c, r});
    };
    visit(left, top);
    while (!next.empty()) {
      const auto [c, r] = next.front();
      next.pop();
      visit(c + 1, r);
      visit(c - 1, r);
      visit(c, r + 1);
      visit(c, r - 1);
    }
    return reached;
  }

  static std::string exitName(const Teleporter& e) {
    const rt::RoomDef* to = rt::world().rooms().byIndex(static_cast<int>(e.destination));
    return "the exit at " + text({e.x, e.y}) + " into " + (to ? to->name : std::to_string(e.destination));
  }

  // The place itself: free floor, no exit, no pit near, the exit back near.
  static void expectAFairPlace(const Zudoz& probe, const Arrival& a) {
    EXPECT_TRUE(rt::placeFree(probe, a.at.x, a.at.y)) << "stands in something solid";
    if (const Teleporter* e = rt::meetingAt<Teleporter>(probe, a.at.x, a.at.y))
      ADD_FAILURE() << "stands in " << exitName(*e);
    const rt::Mask box = rt::maskAt(probe, a.at.x, a.at.y);
    if (const Hole* pit = rt::inRectangle<Hole>(box.left - kClearOfPits, box.top - kClearOfPits,
                                                box.right + kClearOfPits, box.bottom + kClearOfPits, rt::Shape::Bounds))
      ADD_FAILURE() << "a pit at " << text({pit->x, pit->y}) << " lies within " << kClearOfPits << " px";
    if (a.fromRoom < 0) return;
    double nearest = std::numeric_limits<double>::infinity();
    rt::each<Teleporter>([&](const Teleporter& e) {
      if (e.destination == a.fromRoom) nearest = std::min(nearest, distanceTo(a.at, areaOf(rt::maskOf(e))));
    });
    if (std::isfinite(nearest)) {
      EXPECT_GE(nearest, kNearBackMin) << "the exit back";
      EXPECT_LE(nearest, kNearBackMax) << "the exit back";
    }
  }

  // Every exit of the room on foot from the place, through what a passage of the room lets him pass.
  static void expectEveryExitReached(const Zudoz& probe, const Arrival& a, const Survey& room) {
    const std::vector<const rt::Instance*> onFoot = exitsReached(probe, a.at, room, {});
    rt::each<Teleporter>([&](const Teleporter& e) {
      if (std::find(onFoot.begin(), onFoot.end(), &e) != onFoot.end()) return;
      const rt::RoomDef* to = rt::world().rooms().byIndex(static_cast<int>(e.destination));
      const Passage* passage = nullptr;
      for (const Passage& p : kPassages)
        if (room.name == p.room && to && to->name == p.to) passage = &p;
      if (!passage) {
        ADD_FAILURE() << exitName(e) << " is not reached on foot";
        return;
      }
      const std::vector<const rt::Instance*> through = exitsReached(probe, a.at, room, passage->through);
      EXPECT_NE(std::find(through.begin(), through.end(), &e), through.end())
          << exitName(e) << " is not reached, not even through its passage";
    });
  }
};

TEST_F(Arrivals, EveryArrivalIsAFairPlaceAndReachesEveryExit) {
  const std::vector<Survey> rooms = surveyRooms();
  ASSERT_FALSE(rooms.empty());
  for (const Survey& room : rooms) {
    const std::vector<Arrival> arrivals = arrivalsInto(room, rooms);
    for (double playthrough : kPlaythroughs) {
      SCOPED_TRACE(room.name + ", playthrough " + std::to_string(playthrough));
      const Zudoz* probe = enterAt(*rooms::table().byIndex(room.index), arrivals.front().at, playthrough);
      ASSERT_NE(probe, nullptr);
      for (const Arrival& a : arrivals) {
        SCOPED_TRACE("arriving at " + text(a.at) + " from " + a.from);
        expectAFairPlace(*probe, a);
        expectEveryExitReached(*probe, a, room);
      }
    }
  }
}

// The passages are the plan's and no more: each one's exit is there, and free floor alone does not reach it.
TEST_F(Arrivals, EachPassageIsNeeded) {
  const std::vector<Survey> rooms = surveyRooms();
  for (const Passage& p : kPassages) {
    SCOPED_TRACE(std::string(p.room) + " to " + p.to);
    const auto room = std::find_if(rooms.begin(), rooms.end(), [&](const Survey& s) { return s.name == p.room; });
    const rt::RoomDef* to = rooms::table().byName(p.to);
    if (room == rooms.end() || !to) continue;  // a room still to be laid out
    const std::vector<Arrival> arrivals = arrivalsInto(*room, rooms);
    const Zudoz* probe = enterAt(*rooms::table().byIndex(room->index), arrivals.front().at, 1);
    ASSERT_NE(probe, nullptr);
    int exits = 0;
    rt::each<Teleporter>([&](const Teleporter& e) {
      if (e.destination != to->index) return;
      ++exits;
      for (const Arrival& a : arrivals) {
        const std::vector<const rt::Instance*> onFoot = exitsReached(*probe, a.at, *room, {});
        EXPECT_EQ(std::find(onFoot.begin(), onFoot.end(), &e), onFoot.end())
            << exitName(e) << " is reached on foot from " << text(a.at) << ": the passage is not needed";
      }
    });
    EXPECT_GT(exits, 0) << "no exit of the passage";
  }
}

}  // namespace
