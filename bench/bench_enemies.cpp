// Enemies: a room full of Slis chasing Zudoz, every one seeing him, steering, hopping, dashing and jumping
// back, at one Sli per 64 x 64 px however many there are; a Jel nest breeding beside him in a room of Jels of
// every kind, chasing, jittering and burning, each with a gel puddle ageing in his screen cell; a room of Pils
// chasing him and casting poison clouds until the room is full of them; and the danger test of resting and
// quitting among thousands of markers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/SlotField.h"
#include "enemies/jel/E_JelHouse.h"
#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/Jels.h"
#include "enemies/pil/Pils.h"
#include "enemies/sli/Slis.h"
#include "player/Zudoz.h"
#include "player/hud/Camera.h"
#include "rooms/RoomScripts.h"
#include "runtime/core/World.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"

namespace {

const char* const kSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmaxAttackPower=1\nmyProtection=1\nmaxStamina=100\n"
    "myCleverness=1\n[LOC]\nmyRoom=1\nmySoulx=0\nmySouly=0\n";

// Slot 1 chosen in a start room, then an open field where the room's script makes Zudoz at (0, 0).
struct Field : bench::SlotField {
  const std::vector<rt::InputEvent> none;

  Field() : SlotField("enemies", kSlot, rt::RoomDef{1, "r_BenchField", {}, rooms::desertClimb}) {}
};

// Zudoz in the field, or none, which ends the benchmark with an error.
Zudoz* zudozIn(benchmark::State& state) {
  Zudoz* z = rt::first<Zudoz>();
  if (!z) state.SkipWithError("no Zudoz in the field");
  return z;
}

// The timed frames of a field; before every thirtieth, outside the timing, `reset` puts the room back as it was.
template <class Reset>
void runFrames(benchmark::State& state, Field& field, Reset&& reset) {
  reset();
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 30 == 0) {
      state.PauseTiming();
      reset();
      state.ResumeTiming();
    }
    field.world->step(field.none);
  }
}

// Where the n Slis start: a square about Zudoz at one per 64 x 64 px, none on him.
std::vector<std::pair<double, double>> starts(int n) {
  const int side = static_cast<int>(std::ceil(std::sqrt(n + 1.0)));
  std::vector<std::pair<double, double>> at;
  for (int k = 0; at.size() < static_cast<size_t>(n); ++k) {
    const double gx = k % side - side / 2, gy = k / side - side / 2;
    if (gx != 0 || gy != 0) at.emplace_back(64 * gx, 64 * gy);
  }
  return at;
}

// One frame of n chasing Slis. Every 30 frames, outside the timing, they go back to where they started and
// Zudoz is healed, so they chase across the room instead of heaping round him.
void BM_SlisChasing(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Field field;
  if (!zudozIn(state)) return;
  const auto at = starts(n);
  std::vector<rt::Handle> slis;
  for (const auto& [x, y] : at) slis.push_back(rt::create<Sli>(x, y)->handle());
  const auto reset = [&] {
    for (size_t k = 0; k < slis.size(); ++k) {
      Sli* s = rt::get<Sli>(slis[k]);
      s->x = at[k].first;
      s->y = at[k].second;
      s->curHealth = s->maxHealth;
      s->sightRadius = 1e6;  // all of them see him, wherever they are
    }
    if (Zudoz* zudoz = rt::first<Zudoz>()) zudoz->curHearts = 1e9;
  };
  runFrames(state, field, reset);
  int chasing = 0;
  rt::each<Sli>([&](Sli& s) { chasing += s.seeingZudoz == 1 ? 1 : 0; });
  if (chasing != n) state.SkipWithError("not every Sli chased him");
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SlisChasing)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One frame of a nest breeding 120 px from Zudoz among n Jels (the five kinds in turn) and n puddles. Every
// Jel sees him and chases; the RedJels near him burn and shed flames, the YellowJels eat them. Every 30 frames,
// outside the timing, the Jels go back to where they started with their health, the puddles (more than fifty,
// so ageing 7 a frame in his cell) are fresh again and he is healed.
void BM_JelNestRoom(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Field field;
  Zudoz* z = zudozIn(state);
  if (!z) return;
  rt::create<Camera>(z->x, z->y);
  const rt::Handle nest = rt::create<E_JelHouse>(z->x + 120, z->y - 40)->handle();
  const rt::TypeInfo* kinds[] = {&E_Jel::typeInfo(), &RedJel::typeInfo(), &BlueJel::typeInfo(), &YellowJel::typeInfo(),
                                 &BrownJel::typeInfo()};
  const auto at = starts(n);
  std::vector<rt::Handle> jels, puddles;
  for (size_t k = 0; k < at.size(); ++k) {
    jels.push_back(field.world->create(*kinds[k % 5], at[k].first, at[k].second)->handle());
    puddles.push_back(rt::create<JelMother_Gel>(at[k].first + 16, at[k].second + 16)->handle());
  }
  const auto reset = [&] {
    for (size_t k = 0; k < jels.size(); ++k) {
      if (auto* j = rt::get<JelFamily>(jels[k])) {
        j->x = at[k].first;
        j->y = at[k].second;
        j->curHealth = j->maxHealth;
        j->sightRadius = 1e6;
      }
      if (auto* g = rt::get<JelMother_Gel>(puddles[k])) g->counter = 500;
    }
    if (Zudoz* zudoz = rt::first<Zudoz>()) zudoz->curHearts = 1e9;
  };
  runFrames(state, field, reset);
  int chasing = 0, puddlesLeft = 0;
  for (const rt::Handle h : jels)
    if (const auto* j = rt::get<JelFamily>(h)) chasing += j->seeingZudoz == 1 ? 1 : 0;
  for (const rt::Handle h : puddles) puddlesLeft += rt::get<JelMother_Gel>(h) ? 1 : 0;
  if (chasing != n) state.SkipWithError("not every Jel chased him");
  if (puddlesLeft != n) state.SkipWithError("a puddle dried up");
  if (!rt::get<E_JelHouse>(nest)) state.SkipWithError("the nest is gone");
  state.counters["bred"] = rt::count<JelFamily>() - n;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_JelNestRoom)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame of n Pils of the four kinds that cast clouds and do not burn, every one chasing Zudoz and running
// its summon timer, among the clouds they have cast: a Pil casts one in 30 frames on average (the E_Pil one in
// 147) and a cloud lives about 590, so the room fills with some three thousand, each drifting, turning and
// looking for what touches it. Every 30 frames, outside the timing, the Pils go back to where they started
// with their health and he is healed; the clouds stay and drift on until they wear away.
void BM_PilsCasting(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Field field;
  if (!zudozIn(state)) return;
  const rt::TypeInfo* kinds[] = {&ToxicPil::typeInfo(), &PoisonPil::typeInfo(), &PurplePil::typeInfo(),
                                 &E_Pil::typeInfo()};
  const auto at = starts(n);
  std::vector<rt::Handle> pils;
  for (size_t k = 0; k < at.size(); ++k)
    pils.push_back(field.world->create(*kinds[k % 4], at[k].first, at[k].second)->handle());
  const auto reset = [&] {
    for (size_t k = 0; k < pils.size(); ++k)
      if (auto* p = rt::get<PilFamily>(pils[k])) {
        p->x = at[k].first;
        p->y = at[k].second;
        p->curHealth = p->maxHealth;
        p->sightRadius = 1e6;
      }
    if (Zudoz* zudoz = rt::first<Zudoz>()) zudoz->curHearts = 1e9;
  };
  runFrames(state, field, reset);
  int chasing = 0;
  for (const rt::Handle h : pils)
    if (const auto* p = rt::get<PilFamily>(h)) chasing += p->seeingZudoz == 1 ? 1 : 0;
  if (chasing != n) state.SkipWithError("not every Pil chased him");
  state.counters["clouds"] = rt::count<PoisonCloud_small>();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PilsCasting)->Arg(200)->Unit(benchmark::kMicrosecond);

// Asks, in its frame as Backspace and Escape do in theirs, whether a DangerZone lies near: beside a pile of
// markers and far from all, a hundred times each.
class BenchRestAsker : public rt::Instance {
  RT_OBJECT(BenchRestAsker, rt::Instance)
 public:
  int seen = 0;
  void onFrame() override {
    for (int k = 0; k < 100; ++k) {
      seen += world::dangerNear(520, 500) ? 1 : 0;
      seen += world::dangerNear(-3000, -3000) ? 1 : 0;
    }
  }
};
RT_REGISTER(BenchRestAsker)

// A frame of two hundred danger tests among n markers: half of them piled where enemies were made over and
// over, half strewn over the room.
void BM_DangerNear(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Field field;
  for (int k = 0; k < n / 2; ++k) rt::create<DangerZone>(500, 500);
  for (int k = 0; k < n - n / 2; ++k)
    rt::create<DangerZone>(field.world->random().real(4000), field.world->random().real(4000));
  const rt::Handle asker = rt::create<BenchRestAsker>(0, 0)->handle();
  for (auto _ : state) field.world->step(field.none);
  if (n > 0 && rt::get<BenchRestAsker>(asker)->seen == 0) state.SkipWithError("the pile was not seen");
}
BENCHMARK(BM_DangerNear)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
