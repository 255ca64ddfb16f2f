// Every room of play against its set-up table (tests/rooms/RoomSetupTables.h): its layout numbers the objects
// the table lists, of the types it needs, with their set-up steps; entered for each of its cases (the game's own
// room, layout, set-up and script), the numbers there and their types, the values they hold, the player, and
// what the room writes into the slot. A room not yet in the game's room table fails until its layout joins it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "player/Zudoz.h"
#include "rooms/Rooms.h"
#include "runtime/core/Reals.h"
#include "shell/SlotFile.h"
#include "tests/rooms/RoomFixture.h"
#include "tests/rooms/RoomSetupTables.h"

namespace {

using room_tables::Room;
using room_tables::Row;

// The set-up number of a placed object: its Tiled object name "No. N", which its label ends with.
std::optional<int> setUpNumber(const rt::PlacedInstance& p) {
  const std::string mark = " \"No. ";
  const std::size_t at = p.label.rfind(mark);
  if (at == std::string::npos || !p.label.ends_with('"')) return std::nullopt;
  const std::string digits = p.label.substr(at + mark.size(), p.label.size() - 1 - at - mark.size());
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(digits);
}

// The room's rows by number.
std::map<int, const Row*> rowsByNumber(const Room& room) {
  std::map<int, const Row*> rows;
  for (const Row& r : room.rows)
    for (int n : r.numbers) rows[n] = &r;
  return rows;
}

bool isOneOf(const std::string& type, const room_tables::Types& types) {
  const rt::TypeInfo* t = rt::Types::find(type);
  if (!t) return false;
  if (types.empty()) return true;
  for (const std::string& name : types)
    if (const rt::TypeInfo* wanted = rt::Types::find(name); wanted && t->isA(*wanted)) return true;
  return false;
}

std::string typesText(const room_tables::Types& types) {
  std::string s;
  for (const std::string& t : types) s += (s.empty() ? "" : " or ") + t;
  return s.empty() ? "any type" : s;
}

// What is wrong with a field's value on a live instance, or nothing.
std::string fieldProblem(const rt::Instance& inst, const room_tables::Field& f) {
  const rt::FieldInfo* info = inst.type().findField(f.name);
  if (!info) return inst.type().name() + " has no field " + f.name;
  if (info->kind == rt::FieldInfo::Kind::Target) {
    // "self": the object names itself; otherwise the type it names.
    const rt::TypeInfo* type = rt::Types::find(f.value);
    if (f.value != "self" && !type) return "no type " + f.value;
    const rt::Target want = type ? rt::Target(*type) : rt::Target(inst);
    if (info->getTarget(inst) != want) return f.name + " names " + info->getText(inst) + ", not " + f.value;
    return {};
  }
  if (info->kind == rt::FieldInfo::Kind::Text) {
    const std::string v = info->getText(inst);
    if (f.value == room_tables::kWorded ? v.empty() : v != f.value)
      return f.name + " is \"" + v + "\", not " + (f.value == room_tables::kWorded ? "worded" : "\"" + f.value + "\"");
    return {};
  }
  const double v = info->getReal(inst);
  double from = 0, to = 0;
  const bool whole = std::sscanf(f.value.c_str(), "(whole between %lf and %lf)", &from, &to) == 2;
  if (whole || std::sscanf(f.value.c_str(), "(between %lf and %lf)", &from, &to) == 2) {
    if (v < from || v > to || (whole && v != std::floor(v)))
      return f.name + " is " + std::to_string(v) + ", not " + f.value;
    return {};
  }
  if (!rt::realEq(v, std::stod(f.value))) return f.name + " is " + std::to_string(v) + ", not " + f.value;
  return {};
}

const rt::RoomDef* inTheGame(const Room& room) {
  const rt::RoomDef* def = rooms::table().byName(room.name);
  if (!def) {
    ADD_FAILURE() << room.name << " is not in the room table yet: its layout rooms/" << room.name
                  << ".tmj and its line in kRooms (rooms/Rooms.cpp) make its rows pass";
  }
  return def;
}

class RoomSetupTable : public testing_support::RoomFixture, public ::testing::WithParamInterface<Room> {
 protected:
  static constexpr const char* kWatch = "(watched by the test)";

  // The game's rooms with every numbered object watched: room entry hands each to the game's set-up, which
  // runs on it as ever, and the test notes its handle, which a removal makes stale and a change keeps.
  rt::RoomTable watchedRooms() {
    rt::RoomTable table;
    for (rt::RoomDef def : rooms::table().rooms()) {
      for (rt::PlacedInstance& p : def.layout.instances)
        if (setUpNumber(p)) p.setup.push_back(kWatch);
      table.add(std::move(def));
    }
    table.setSetup(
        [this](rt::Instance& inst, const rt::PlacedInstance& placed, std::vector<rt::Instance*> made) {
          rt::PlacedInstance real = placed;
          if (!real.setup.empty() && real.setup.back() == kWatch) {
            watched_[*setUpNumber(placed)] = {inst.handle(), placed.type};
            real.setup.pop_back();
          }
          if (!real.setup.empty()) rooms::table().setupHook()(inst, real, std::move(made));
        },
        rooms::table().setupCheck());
    return table;
  }

  void enterCase(const rt::RoomDef& def, const room_tables::Case& c) {
    watched_.clear();
    playthrough_ = c.playthrough;
    const Room& room = GetParam();
    enter(watchedRooms(), def.index, testing_support::slotText(c.playthrough, c.deaths, room.arriveX, room.arriveY));
    ASSERT_EQ(world_->roomIndex(), def.index);
  }

  struct Watched {
    rt::Handle handle;
    std::string placedType;
  };
  std::map<int, Watched> watched_;
};

TEST_P(RoomSetupTable, ItsLayoutNumbersTheObjectsOfItsRows) {
  const Room& room = GetParam();
  const rt::RoomDef* def = inTheGame(room);
  if (!def) return;
  EXPECT_EQ(def->index, room_tables::roomIndex(room.name));

  std::set<int> listed;
  for (const Row& r : room.rows)
    for (int n : r.numbers) listed.insert(n);
  const std::map<int, const Row*> rows = rowsByNumber(room);
  std::set<int> placed;
  int last = -1;
  for (const rt::PlacedInstance& p : def->layout.instances) {
    if (p.label.find("\"No.") != std::string::npos && !setUpNumber(p)) ADD_FAILURE() << p.label << ": not \"No. N\"";
    const std::optional<int> n = setUpNumber(p);
    if (!n) continue;
    SCOPED_TRACE(p.label);
    EXPECT_GT(*n, last) << "numbered in layout order";
    last = std::max(last, *n);
    EXPECT_TRUE(placed.insert(*n).second) << "No. " << *n << " twice";
    EXPECT_TRUE(listed.count(*n)) << "No. " << *n << " is in no row of the table";
    const auto row = rows.find(*n);
    if (row == rows.end()) continue;
    EXPECT_TRUE(isOneOf(p.type, row->second->types)) << p.type << " is not " << typesText(row->second->types);
    EXPECT_EQ(p.setup, row->second->steps);
  }
  for (const auto& [n, row] : rows) EXPECT_TRUE(placed.count(n)) << "the layout has no No. " << n;
}

TEST_P(RoomSetupTable, EachEntryHoldsItsNumbersAsTheirRulesSay) {
  const Room& room = GetParam();
  const rt::RoomDef* def = inTheGame(room);
  if (!def) return;
  const std::map<int, const Row*> rows = rowsByNumber(room);
  for (const room_tables::Case& c : room.cases) {
    SCOPED_TRACE("playthrough " + std::to_string(c.playthrough) + ", deaths " + std::to_string(c.deaths));
    enterCase(*def, c);
    std::string notPlaced;
    for (const auto& [n, row] : rows) {
      SCOPED_TRACE("No. " + std::to_string(n));
      const auto w = watched_.find(n);
      if (w == watched_.end()) {
        notPlaced += " " + std::to_string(n);
        continue;
      }
      rt::Instance* live = world_->get(w->second.handle);
      const bool absent = std::find(c.absent.begin(), c.absent.end(), n) != c.absent.end();
      if (absent) {
        EXPECT_EQ(live, nullptr) << "still there";
        continue;
      }
      if (!live) {
        ADD_FAILURE() << "removed";
        continue;
      }
      std::string type = w->second.placedType;
      for (const room_tables::Changed& ch : c.changed)
        if (ch.number == n) type = ch.type;
      EXPECT_EQ(live->type().name(), type);
      for (const room_tables::Field& f : row->fields) EXPECT_EQ(fieldProblem(*live, f), "");
    }
    EXPECT_EQ(notPlaced, "") << "numbers the layout does not place";
    if (room.makesZudoz) {
      ASSERT_EQ(rt::count<Zudoz>(), 1);
      EXPECT_EQ(rt::first<Zudoz>()->x, room.arriveX);
      EXPECT_EQ(rt::first<Zudoz>()->y, room.arriveY);
    } else {
      EXPECT_EQ(rt::count<Zudoz>(), 0);
    }
    shell::SlotFile file(1);
    for (const room_tables::SlotWrite& write : room.writes) EXPECT_EQ(file.read(*write.key), write.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSetupTable, ::testing::ValuesIn(room_tables::kRooms),
                         [](const ::testing::TestParamInfo<Room>& i) { return std::string(i.param.name); });

// The tables themselves: every number in one row of its room, every case naming numbers of the room, and the
// rooms the game has under the indices saves and exits use.
TEST(RoomSetupTables, AreWhole) {
  for (const Room& room : room_tables::kRooms) {
    SCOPED_TRACE(room.name);
    std::set<int> numbers;
    for (const Row& r : room.rows)
      for (int n : r.numbers) EXPECT_TRUE(numbers.insert(n).second) << "No. " << n << " in two rows";
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.rbegin() + 1, static_cast<int>(numbers.size())) << "numbered from 0 without a gap";
    for (const room_tables::Case& c : room.cases) {
      for (int n : c.absent) EXPECT_TRUE(numbers.count(n)) << n;
      for (const room_tables::Changed& ch : c.changed) EXPECT_TRUE(numbers.count(ch.number)) << ch.number;
    }
  }
  for (const rt::RoomDef& def : rooms::table().rooms())
    if (const int index = room_tables::roomIndex(def.name); index >= 0) {
      EXPECT_EQ(def.index, index) << def.name;
    }
}

// Once the journey has reached its end, continuing the slot starts the next one in the desert, at its fire.
class AfterTheEnd : public testing_support::RoomFixture {};

TEST_F(AfterTheEnd, AContinueStartsInTheDesertAtItsFire) {
  enter(rooms::table(), room_tables::roomIndex("r_End"), testing_support::slotText(2, 7, 250, 102));
  ASSERT_EQ(world_->roomName(), "r_End");
  world_->step({});  // its first frame: the store writes what the entry wrote
  world_.reset();
  store_ = std::make_unique<rt::Store>(folder_);
  world_ = app::startGame(rt::Services{nullptr, &audio_, store_.get()}, 1);
  world_->step({{rt::InputEvent::Kind::KeyDown, rt::Key::Num1}});
  world_->step({{rt::InputEvent::Kind::KeyUp, rt::Key::Num1}});
  EXPECT_EQ(world_->roomName(), "r_Desert");
  ASSERT_EQ(rt::count<Zudoz>(), 1);
  EXPECT_EQ(rt::first<Zudoz>()->x, 860);
  EXPECT_EQ(rt::first<Zudoz>()->y, 820);
}

}  // namespace
