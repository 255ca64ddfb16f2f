#include "app/Launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "rooms/Rooms.h"
#include "runtime/assets/Parallel.h"
#include "runtime/video/Fonts.h"

namespace app {
namespace {

// What each room shows and plays first, room by room as the game reaches them, beyond the sprites its room
// file shows (which its stage takes by itself). The menu's and the intro's are the first frames' and must be
// complete (a test plays through every room and checks that nothing is
// first used in a room before the stage that lists it).
struct RoomContent {
  const char* room;
  std::initializer_list<const char*> sprites, sounds;
};
// The desert, the first room of play, also lists what Zudoz brings to every room: his looks, the HUD, the
// bag, his sword and lighter (and the lighter's glow), his blood and his death.
const RoomContent kContentByRoom[] = {
    {"r_MainMenu",
     {"spr_MenuBackdrop", "spr_Title", "spr_SaveG_Button", "spr_Erase_SG", "spr_LanguageSwitch", "spr_SoundSwitch"},
     {"snd_introFanfare"}},
    {"r_Intro", {"spr_Intro_Pages", "spr_IntroSwap"}, {"snd_IntroMusic"}},
    {"r_Desert",
     {"spr_FloorSand",      "spr_FloorSandstone", "spr_WallSandstone", "spr_Dune",        "spr_Soulfire",
      "spr_EnergyDrop",     "spr_PayHeart",       "spr_Letter",        "spr_AreaName",    "spr_ZudozMoved",
      "spr_ZudozFall",      "spr_Lighten",        "spr_Heart_1",       "spr_Itemslot",    "spr_LeftPaw",
      "spr_Keys",           "spr_OathSymbols",    "spr_StatusSymbols", "spr_BagButton",   "spr_Steering",
      "spr_SteeringButton", "spr_Menu",           "spr_StatsSymbol",   "spr_Sword",       "spr_WoodSword_I",
      "spr_Lighter",        "spr_Flame_small",    "spr_Smoke",         "spr_Blood_small", "spr_Blood_medium",
      "spr_BloodAc",        "spr_BloodFloor",     "spr_YouDie",        "spr_DieBlacker",  "spr_Lightray",
      "spr_Bush_L_Top",     "spr_ZippoLight"},
     {"snd_DesertIntro", "snd_DesertMusic", "s_AreaName", "snd_AttackSword", "snd_ZudozHurtSmall",
      "snd_ZudozDeathEnglish", "snd_ZudozDeathEnglishLow", "snd_ZudozDeathGerman", "snd_ZudozDeathGermanLow"}},
    {"r_Desert_Climb",
     {"spr_Sli",          "spr_RedSli",       "spr_HardSli",          "spr_BlueSli",  "spr_PureSli",
      "spr_Slime_small",  "spr_Slime_medium", "spr_Heart_5",          "spr_Heart_10", "spr_Heart_X",
      "spr_HeartV",       "spr_HeartLevel",   "spr_Medicine",         "spr_PU_Zippo", "spr_Sword1",
      "spr_StaminaDrink", "spr_StaminaKnull", "spr_StaminaKnull_Big", "spr_Pills",    "spr_ReturnBell",
      "spr_BuyMenu_Blue", "spr_BuyMenu_Dead", "spr_BuyMedicine",      "spr_BuyChoco"},
     {"snd_FoundItem", "snd_findHeart", "snd_HitSli"}},
    {"r_End", {"spr_Ending", "spr_Darkness"}, {}},
};
constexpr std::size_t kFirstFramesStages = 2;  // the menu's and the intro's
// While the window opens, the first frames' content takes a few threads only, leaving the rest of the machine
// to the window and the display server it waits on.
constexpr std::size_t kFirstFramesThreads = 3;

using Jobs = std::vector<std::function<void()>>;

// The long music loops first and the short effects last, so that no thread is left with a long job at the end.
void addJobs(const ContentStage& stage, Jobs& jobs) {
  for (const rt::Sound* s : stage.sounds)
    if (s->music) jobs.emplace_back([s] { s->samples(); });
  for (const rt::Sprite* s : stage.sprites) jobs.emplace_back([s] { s->image(0); });  // paints every sub-image
  for (const rt::Sound* s : stage.sounds)
    if (!s->music) jobs.emplace_back([s] { s->samples(); });
}

void run(const Jobs& jobs, std::size_t threads) {
  rt::onThreads(jobs.size(), threads, [&jobs](std::size_t i) { jobs[i](); });
}

}  // namespace

const std::vector<ContentStage>& contentStages() {
  static const std::vector<ContentStage> stages = [] {
    std::vector<ContentStage> made;
    std::vector<const rt::Sprite*> sprites = rt::Sprites::all();
    std::vector<const rt::Sound*> sounds = rt::Sounds::all();
    // Takes a listed asset out of the rest into the stage; one an earlier room's file showed is made already,
    // and one listed twice is a mistake in the table.
    std::set<std::string> listed;
    auto take = [&listed](auto& rest, auto& into, const auto* asset, const char* room) {
      if (!listed.insert(asset->name).second) {
        std::fprintf(stderr, "%s: the content of %s lists it a second time\n", asset->name.c_str(), room);
        std::abort();
      }
      if (const auto it = std::find(rest.begin(), rest.end(), asset); it != rest.end()) {
        into.push_back(asset);
        rest.erase(it);
      }
    };
    // A room's stage also holds every sprite its room file shows (its tilesets) that no earlier stage made.
    auto shownBy = [&sprites](const std::string& room, ContentStage& stage) {
      if (const rt::RoomDef* def = rooms::table().byName(room))
        for (const rt::RoomTileset& t : def->layout.tilesets)
          if (const auto it = std::find(sprites.begin(), sprites.end(), rt::Sprites::find(t.sprite));
              it != sprites.end()) {
            stage.sprites.push_back(*it);
            sprites.erase(it);
          }
    };
    for (const RoomContent& r : kContentByRoom) {
      ContentStage stage{r.room, {}, {}};
      for (const char* name : r.sprites) take(sprites, stage.sprites, &rt::Sprites::get(name), r.room);
      for (const char* name : r.sounds) take(sounds, stage.sounds, &rt::Sounds::get(name), r.room);
      shownBy(r.room, stage);
      made.push_back(std::move(stage));
    }
    // The rooms the table lists no content for, in the room table's order, by what their files show.
    for (const rt::RoomDef& room : rooms::table().rooms()) {
      const bool hasContent = std::any_of(std::begin(kContentByRoom), std::end(kContentByRoom),
                                          [&room](const RoomContent& r) { return room.name == r.room; });
      if (hasContent) continue;
      ContentStage stage{room.name, {}, {}};
      shownBy(room.name, stage);
      made.push_back(std::move(stage));
    }
    made.push_back(ContentStage{"", std::move(sprites), std::move(sounds)});
    return made;
  }();
  return stages;
}

void prepareContent() {
  Jobs jobs;
  for (const ContentStage& stage : contentStages()) addJobs(stage, jobs);
  run(jobs, rt::coreCount());
}

ContentPreparation::ContentPreparation()
    : worker_([this] {
        Jobs first{[] { roomFileProblems(); }, rt::lookUpEveryFont};
        const std::vector<ContentStage>& stages = contentStages();
        for (std::size_t k = 0; k < kFirstFramesStages; ++k) addJobs(stages[k], first);
        run(first, kFirstFramesThreads);
        shown_.wait();
        Jobs rest;
        for (std::size_t k = kFirstFramesStages; k < stages.size(); ++k) addJobs(stages[k], rest);
        run(rest, rt::coreCount());
      }) {}

ContentPreparation::~ContentPreparation() { firstFrameShown(); }

void ContentPreparation::firstFrameShown() {
  if (told_) return;
  told_ = true;
  shown_.count_down();
}

const std::string& roomFileProblems() {
  static const std::string problems = rooms::check();
  return problems;
}

std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room) {
  return startGame(rooms::table(), services, seed, room);
}

std::unique_ptr<rt::World> startGame(const rt::RoomTable& table, rt::Services services, std::uint64_t seed, int room) {
  // A room file that names something the game does not know stops the game here, not in the middle of play.
  if (const std::string& problems = roomFileProblems(); !problems.empty()) {
    std::fprintf(stderr, "the room files have problems:\n%s", problems.c_str());
    std::abort();
  }
  auto world = std::make_unique<rt::World>(table, services, seed);
  world->start(room);
  return world;
}

}  // namespace app
