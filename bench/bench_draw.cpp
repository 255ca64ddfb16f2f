// Sprites per frame into the 800 x 480 software target: through SdlVideo, and the same picture with bare SDL
// calls, so the difference is what our layer costs; covers; the first frame of each room of the game; and the
// frames a room's walk drew, replayed through our target beside whole blended copies and beside bare SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/Launch.h"
#include "bench/InRoom.h"
#include "bench/ReplayDraws.h"
#include "rooms/Rooms.h"
#include "runtime/assets/Sprite.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlHandles.h"
#include "runtime/video/SdlVideo.h"
#include "shell/Darkness.h"

namespace {
constexpr int kSize = 32;

struct Placement {
  float x, y, angle;
};

// Spread over the screen; every third one turned.
std::vector<Placement> placements(int count) {
  std::vector<Placement> at;
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int i = 0; i < count; ++i)
    at.push_back({next(rt::kScreenWidth), next(rt::kScreenHeight), i % 3 == 0 ? next(360) : 0.0f});
  return at;
}

// A soft-edged disc, so blending has real work to do.
const rt::Sprite& disc() {
  if (const rt::Sprite* s = rt::Sprites::find("bench_draw_disc")) return *s;
  rt::Sprite s;
  s.name = "bench_draw_disc";
  s.width = s.height = kSize;
  s.xOrigin = s.yOrigin = kSize / 2.0;
  s.paint = [](rt::Image& into, int) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const int dx = x - kSize / 2, dy = y - kSize / 2;
        const int a = std::max(0, 255 - (dx * dx + dy * dy) * 255 / (kSize * kSize / 4));
        into.at(x, y) = static_cast<std::uint32_t>(a) << 24 | 0x40C0FF;
      }
  };
  return rt::Sprites::add(std::move(s));
}

void BM_DrawSprites(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen();
  if (!video) {
    state.SkipWithError("no offscreen target");
    return;
  }
  const rt::Sprite& sprite = disc();
  const std::vector<Placement> at = placements(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    video->beginFrame();
    for (const Placement& p : at) video->sprite({.sprite = &sprite, .x = p.x, .y = p.y, .angle = p.angle});
    video->endFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSprites)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// Black, as the start-up darkness is.
const rt::Sprite& cover() {
  if (const rt::Sprite* s = rt::Sprites::find("bench_draw_cover")) return *s;
  rt::Sprite s;
  s.name = "bench_draw_cover";
  s.width = s.height = 256;
  s.xOrigin = s.yOrigin = 128;
  s.paint = [](rt::Image& into, int) {
    for (std::uint32_t& p : into.pixels) p = 0xFF000000;
  };
  return rt::Sprites::add(std::move(s));
}

// A cover as the start-up darkness draws it: a 256 px sprite at scale 100 over the whole screen, plain and
// turned by the argument's degrees.
void BM_DrawCover(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen();
  if (!video) {
    state.SkipWithError("no offscreen target");
    return;
  }
  const rt::Sprite& sprite = cover();
  const double angle = static_cast<double>(state.range(0));
  for (auto _ : state) {
    video->beginFrame();
    video->sprite({.sprite = &sprite, .x = 400, .y = 240, .xScale = 100, .yScale = 100, .angle = angle, .alpha = 0.5});
    video->endFrame();
  }
}
BENCHMARK(BM_DrawCover)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

// The first frame of a room as the software target draws it (every screenshot, and the window without an
// accelerated renderer): r_End's carries the start-up darkness. Entering the room is not counted.
void BM_RoomFirstFrame(benchmark::State& state) {
  const int room = static_cast<int>(state.range(0));
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen();
  if (!video || !rooms::table().byIndex(room)) {
    state.SkipWithError("no offscreen target or no such room");
    return;
  }
  state.SetLabel(rooms::table().byIndex(room)->name);
  const std::filesystem::path saves = std::filesystem::temp_directory_path() / "zudoz-bench-rooms";
  std::filesystem::create_directories(saves);
  {
    rt::Store store(saves);
    rt::NullAudio audio;
    const std::vector<rt::InputEvent> none;
    for (auto _ : state) {
      state.PauseTiming();
      auto world = app::startGame(rt::Services{video.get(), &audio, &store}, 1, room);
      state.ResumeTiming();
      world->step(none);
    }
  }  // the store's writer finished: nothing more lands in the folder
  std::filesystem::remove_all(saves);
}
BENCHMARK(BM_RoomFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_DrawSpritesBareSdl(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  rt::SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenWidth, rt::kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  rt::SdlPtr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  rt::SdlPtr<SDL_Texture> texture(
      renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize)
               : nullptr);
  if (!texture) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_UpdateTexture(texture.get(), nullptr, disc().image(0).pixels.data(), kSize * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::vector<Placement> at = placements(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const Placement& p : at) {
      const SDL_FRect dst{p.x - kSize / 2.0f, p.y - kSize / 2.0f, kSize, kSize};
      SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSpritesBareSdl)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The draws of each of `count` frames of Zudoz walking in a room, as the game made them (its texts left out:
// what is compared is the copying of sprites), once the room's start-up darkness has lifted (SDL's software
// renderer scales a blended copy through a scratch surface of its whole size: a cover of 25,600 px square).
using bench::FrameDraws;
std::vector<FrameDraws> walkDraws(const std::string& room, int count) {
  rt::RecordingVideo recording;
  bench::InRoom game(room, &recording);
  std::vector<FrameDraws> frames;
  if (!game.ready()) return frames;
  for (int k = 0; k < 300 && rt::count<Darkness>() > 0; ++k) game.walkingFrame();
  for (int k = 0; k < count; ++k) {
    recording.clear();
    game.walkingFrame();
    FrameDraws& frame = frames.emplace_back();
    for (const rt::VideoCall& c : recording.calls())
      if (c.kind != rt::VideoCall::Kind::Text) frame.push_back(c);
  }
  if (game.world->roomName() != room) frames.clear();
  return frames;
}

template <class Draw>
double secondsOf(Draw&& draw) {
  const auto t0 = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each iteration replays the next of 120 walking frames through our target, then through the other; the
// iteration's time is ours, the counters give the other's and our share of it.
template <class Other>
void replayBeside(benchmark::State& state, const std::string& room, Other&& other) {
  std::unique_ptr<rt::SdlVideo> ours = rt::SdlVideo::offscreen();
  const std::vector<FrameDraws> frames = walkDraws(room, 120);
  if (!ours || frames.empty()) {
    state.SkipWithError(("no offscreen target, or the walk left " + room).c_str());
    return;
  }
  for (const FrameDraws& f : frames) {  // every sub-image uploaded before the timing
    bench::replay(f, *ours);
    other(f);
  }
  double oursSeconds = 0, otherSeconds = 0, copies = 0;
  size_t k = 0;
  for (auto _ : state) {
    const FrameDraws& f = frames[k++ % frames.size()];
    const double mine = secondsOf([&] { bench::replay(f, *ours); });
    otherSeconds += secondsOf([&] { other(f); });
    oursSeconds += mine;
    copies += static_cast<double>(f.size() - 2);  // less the frame's beginning and end
    state.SetIterationTime(mine);
  }
  state.SetLabel(room);
  state.counters["draws"] = benchmark::Counter(copies, benchmark::Counter::kAvgIterations);
  state.counters["other_us"] = benchmark::Counter(otherSeconds * 1e6, benchmark::Counter::kAvgIterations);
  if (otherSeconds > 0) state.counters["ours_over_other"] = oursSeconds / otherSeconds;
}

// The climb's walking frames: our target beside one that copies every sprite whole and blended, as it did
// before it judged its sub-images (the same pixels: tests/app/DrawnFramesTest.cpp).
void BM_ClimbDrawsBesideWholeCopies(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> whole = rt::SdlVideo::offscreen(rt::SdlVideo::Copies::Whole);
  if (!whole) {
    state.SkipWithError("no offscreen target");
    return;
  }
  replayBeside(state, "r_Desert_Climb", [&](const FrameDraws& f) { bench::replay(f, *whole); });
}
BENCHMARK(BM_ClimbDrawsBesideWholeCopies)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The busiest room's walking frames (bench::busiestRoom): our target beside bare SDL copying the same sprites.
void BM_BusiestRoomDrawsBesideBareSdl(benchmark::State& state) {
  bench::BareSdlTarget bare;
  if (!bare.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  replayBeside(state, bench::busiestRoom(), [&](const FrameDraws& f) { bare.replay(f); });
}
BENCHMARK(BM_BusiestRoomDrawsBesideBareSdl)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
