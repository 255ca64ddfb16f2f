#pragma once
// The story's types over the real game: either the game's own rooms, or plain rooms of the test's own (by index
// and name, with placed instances) where exits, fades, music and banners are tried alone. A controller and a
// live slot copy are made as the menu makes them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "player/Zudoz.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "tests/shell/GameFixture.h"

namespace testing_support {

struct TestRoom {
  int index;
  std::string name;
  std::vector<rt::PlacedInstance> instances = {};
};

class StoryFixture : public GameFixture {
 protected:
  // Enters the first of `rooms`; nothing of the menu exists.
  rt::World& startIn(std::vector<TestRoom> rooms) {
    rooms_ = {};
    for (TestRoom& r : rooms) {
      rt::RoomDef def{r.index, r.name, {}, {}};
      def.layout.instances = std::move(r.instances);
      rooms_.add(std::move(def));
    }
    store_ = std::make_unique<rt::Store>(folder_);
    world_ = std::make_unique<rt::World>(rooms_, rt::Services{&video_, &audio_, store_.get()}, 1);
    world_->start(rooms_.rooms().front().index);
    return *world_;
  }

  // The controller with a slot chosen, and that slot's button as the live slot copy.
  GameMaster& play(double slot, double sound = 1, double language = 0) {
    GameMaster& master = *rt::create<GameMaster>(0, 0);
    master.activeSavegame = slot;
    master.sound = sound;
    master.language = language;
    if (slot == 1) rt::create<SaveG_Button1>(0, 0);
    if (slot == 2) rt::create<SaveG_Button2>(0, 0);
    if (slot == 3) rt::create<SaveG_Button3>(0, 0);
    return master;
  }

  Zudoz& zudoz(double x, double y) { return *rt::create<Zudoz>(x, y); }

  // Draws of this frame.
  std::vector<rt::SpriteDraw> spritesNamed(const std::string& name) const {
    std::vector<rt::SpriteDraw> found;
    for (const rt::SpriteDraw& d : video_.draws<rt::SpriteDraw>())
      if (d.sprite && d.sprite->name == name) found.push_back(d);
    return found;
  }
  std::vector<rt::TextDraw> textsIn(const std::string& font) const {
    std::vector<rt::TextDraw> found;
    for (const rt::TextDraw& t : texts())
      if (t.font == font) found.push_back(t);
    return found;
  }

  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (rt::Instance* i : world_->listOf(T::typeInfo()))
      if (i->alive()) found.push_back(static_cast<T*>(i));
    return found;
  }

  rt::RoomTable rooms_;
};

}  // namespace testing_support
