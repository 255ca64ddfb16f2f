// The dark fog: a 2000 x 1800 room under fog (42 x 38 tiles, about 1600) with Zudoz walking a square through
// it, so the view's edges wake and freeze tiles and his light clears and darkens them. The frame's logic,
// without and with the fog, on no video; and a frame's drawing under the fog, once through our video layer and
// once as the same draws with bare SDL calls (as bench_draw.cpp compares), so the difference is what our layer
// costs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/ReplayDraws.h"
#include "bench/SlotField.h"
#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlVideo.h"
#include "world/light/Darkfog.h"

namespace {

constexpr double kRoomWidth = 2000, kRoomHeight = 1800;
constexpr int kLegFrames = 60;  // frames he walks each side of his square

const char* const kSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmaxAttackPower=1\nmyProtection=1\nmaxStamina=100\n"
    "myCleverness=1\n[LOC]\nmyRoom=1\nmySoulx=1000\nmySouly=900\n";

// The foggy room (or the same room clear), where the script makes Zudoz in the middle; he walks right, down,
// left and up, again and again.
rt::RoomDef fogRoom(bool foggy) {
  rt::RoomDef room{1, "r_BenchFog", {}, rooms::desertClimb};
  room.layout.width = kRoomWidth;
  room.layout.height = kRoomHeight;
  if (foggy) room.layout.instances.push_back({"Darkfog_Placer", 0, 0, {}, "the bench's fog"});
  return room;
}

struct FogRoom : bench::SlotField {
  int frame = 0;

  FogRoom(bool foggy, rt::Video* video) : SlotField("fog", kSlot, fogRoom(foggy), video) {
    // A few rounds, so that the tiles have woken, darkened and cleared as they do in play.
    for (int k = 0; k < 8 * kLegFrames; ++k) walk();
  }

  // One frame of his walk: at the start of each leg the last key goes up and the next goes down.
  void walk() {
    static constexpr std::array kLegs{rt::Key::Right, rt::Key::Down, rt::Key::Left, rt::Key::Up};
    std::vector<rt::InputEvent> events;
    if (frame % kLegFrames == 0) {
      const std::size_t leg = static_cast<std::size_t>(frame / kLegFrames) % kLegs.size();
      events.push_back({rt::InputEvent::Kind::KeyUp, kLegs[(leg + kLegs.size() - 1) % kLegs.size()]});
      events.push_back({rt::InputEvent::Kind::KeyDown, kLegs[leg]});
    }
    ++frame;
    world->step(events);
  }
};

// Logic of a frame: argument 1 with the fog, 0 the same room clear.
void BM_FogRoomLogic(benchmark::State& state) {
  FogRoom room(state.range(0) == 1, nullptr);
  if (!rt::first<Zudoz>() || (state.range(0) == 1 && rt::first<Darkfog>()->tileCount() < 1500)) {
    state.SkipWithError("no Zudoz, or not the fog asked for");
    return;
  }
  for (auto _ : state) room.walk();
  if (const Darkfog* fog = rt::first<Darkfog>()) {
    int live = 0;
    for (int r = 0; r < fog->rows; ++r)
      for (int c = 0; c < fog->columns; ++c) live += fog->tile(c, r).a;
    state.counters["tiles"] = fog->tileCount();
    state.counters["live"] = live;
  }
  state.SetLabel(state.range(0) == 1 ? "under fog" : "clear");
}
BENCHMARK(BM_FogRoomLogic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of the walk under fog as the game drew it, and how many of its draws are fog tiles and pieces of
// their rims.
struct FogFrame {
  bench::FrameDraws draws;
  int fogTiles = 0, rimPieces = 0;
};
const FogFrame& fogFrame() {
  static const FogFrame frame = [] {
    rt::RecordingVideo video;
    FogRoom room(true, &video);
    video.clear();
    room.walk();
    FogFrame f;
    for (const rt::VideoCall& c : video.calls())
      if (c.kind != rt::VideoCall::Kind::Text) f.draws.push_back(c);
    for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>()) f.fogTiles += d.sprite->name == "spr_Darkfog";
    for (const rt::SpritePartDraw& d : video.draws<rt::SpritePartDraw>())
      f.rimPieces += d.sprite->name == "spr_DarkfogRim";
    return f;
  }();
  return frame;
}

void countDraws(benchmark::State& state, const FogFrame& f) {
  state.counters["draws"] = static_cast<double>(f.draws.size() - 2);  // less the frame's beginning and end
  state.counters["fog tiles"] = f.fogTiles;
  state.counters["rim pieces"] = f.rimPieces;
}

// The frame's draws through our layer into the software target.
void BM_FogFrameDrawsOurs(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen();
  if (!video) {
    state.SkipWithError("no offscreen target");
    return;
  }
  const FogFrame& f = fogFrame();
  for (auto _ : state) bench::replay(f.draws, *video);
  countDraws(state, f);
}
BENCHMARK(BM_FogFrameDrawsOurs)->Unit(benchmark::kMicrosecond);

// The same draws with bare SDL calls.
void BM_FogFrameDrawsBareSdl(benchmark::State& state) {
  bench::BareSdlTarget bare;
  if (!bare.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const FogFrame& f = fogFrame();
  bare.replay(f.draws);  // every sub-image uploaded before the timing
  for (auto _ : state) bare.replay(f.draws);
  countDraws(state, f);
}
BENCHMARK(BM_FogFrameDrawsBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
