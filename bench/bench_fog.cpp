// The dark fog: a 2000 x 1800 room under fog (42 x 38 tiles, about 1600) with Zudoz walking a square through
// it, so the view's edges wake and freeze tiles and his light clears and darkens them. The frame's logic,
// without and with the fog, on no video; and a frame's drawing under the fog, once through our video layer and
// once as the same draws with bare SDL calls (as bench_draw.cpp compares), so the difference is what our layer
// costs.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlHandles.h"
#include "runtime/video/SdlVideo.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "world/light/Darkfog.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRoomWidth = 2000, kRoomHeight = 1800;
constexpr int kLegFrames = 60;  // frames he walks each side of his square

const char* const kSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nmaxAttackPower=1\nmyProtection=1\nmaxStamina=100\n"
    "myCleverness=1\n[LOC]\nmyRoom=1\nmySoulx=1000\nmySouly=900\n";

// Slot 1 chosen in a start room, then the foggy room (or the same room clear) where its script makes Zudoz in
// the middle; he walks right, down, left and up, again and again.
struct FogRoom {
  fs::path saves;
  rt::RoomTable rooms;
  rt::NullAudio audio;
  std::unique_ptr<rt::Store> store;
  std::unique_ptr<rt::World> world;
  int frame = 0;

  FogRoom(bool foggy, rt::Video* video) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    saves = base / ("zudoz-bench-fog-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    std::ofstream(saves / "savegame1.ini") << kSlot;
    rooms.add(rt::RoomDef{0, "r_BenchStart", {}, [] {
                            GameMaster* master = rt::create<GameMaster>(0, 0);
                            master->activeSavegame = 1;
                            master->myPlaythrough = 1;
                            rt::create<SaveG_Button1>(0, 0);
                          }});
    rt::RoomDef fogRoom{1, "r_BenchFog", {}, rooms::desertClimb};
    fogRoom.layout.width = kRoomWidth;
    fogRoom.layout.height = kRoomHeight;
    if (foggy) fogRoom.layout.instances.push_back({"Darkfog_Placer", 0, 0, {}, "the bench's fog"});
    rooms.add(std::move(fogRoom));
    store = std::make_unique<rt::Store>(saves);
    world = std::make_unique<rt::World>(rooms, rt::Services{video, &audio, store.get()}, 1);
    world->start(0);
    world->gotoRoom(1);
    world->step({});
    // A few rounds, so that the tiles have woken, darkened and cleared as they do in play.
    for (int k = 0; k < 8 * kLegFrames; ++k) walk();
  }
  ~FogRoom() {
    world.reset();
    fs::remove_all(saves);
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

// The sprite draws of one frame of the walk under fog: how many of them are fog tiles and pieces of their rims.
struct FrameDraws {
  std::vector<rt::SpriteDraw> sprites;
  std::vector<rt::SpritePartDraw> parts;
  int fogTiles = 0, rimPieces = 0;
};
const FrameDraws& frameDraws() {
  static const FrameDraws draws = [] {
    rt::RecordingVideo video;
    FogRoom room(true, &video);
    video.clear();
    room.walk();
    FrameDraws d;
    d.sprites = video.draws<rt::SpriteDraw>();
    d.parts = video.draws<rt::SpritePartDraw>();
    for (const rt::SpriteDraw& s : d.sprites) d.fogTiles += s.sprite == &rt::Sprites::get("spr_Darkfog");
    for (const rt::SpritePartDraw& p : d.parts) d.rimPieces += p.sprite == &rt::Sprites::get("spr_DarkfogRim");
    return d;
  }();
  return draws;
}

// The frame's draws through our layer into the software target.
void BM_FogFrameDrawsOurs(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::offscreen();
  if (!video) {
    state.SkipWithError("no offscreen target");
    return;
  }
  const FrameDraws& d = frameDraws();
  for (auto _ : state) {
    video->beginFrame();
    for (const rt::SpriteDraw& s : d.sprites) video->sprite(s);
    for (const rt::SpritePartDraw& p : d.parts) video->spritePart(p);
    video->endFrame();
  }
  state.counters["draws"] = static_cast<double>(d.sprites.size() + d.parts.size());
  state.counters["fog tiles"] = d.fogTiles;
  state.counters["rim pieces"] = d.rimPieces;
}
BENCHMARK(BM_FogFrameDrawsOurs)->Unit(benchmark::kMicrosecond);

// The same draws with bare SDL calls: a texture per sub-image, each draw one copy with its blending.
void BM_FogFrameDrawsBareSdl(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  rt::SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenWidth, rt::kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  rt::SdlPtr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const FrameDraws& d = frameDraws();
  std::map<std::pair<const rt::Sprite*, int>, rt::SdlPtr<SDL_Texture>> textures;
  auto textureOf = [&](const rt::Sprite* sprite, int frame) -> SDL_Texture* {
    rt::SdlPtr<SDL_Texture>& t = textures[{sprite, frame}];
    if (!t) {
      t.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sprite->width,
                                sprite->height));
      SDL_UpdateTexture(t.get(), nullptr, sprite->image(frame).pixels.data(), sprite->width * 4);
    }
    return t.get();
  };
  auto style = [](SDL_Texture* t, rt::Blend blend, rt::Color tint, double alpha) {
    SDL_SetTextureBlendMode(t, blend == rt::Blend::Additive      ? SDL_BLENDMODE_ADD
                               : blend == rt::Blend::Subtractive ? SDL_BLENDMODE_MOD
                                                                 : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(alpha * 255 + 0.5));
  };
  for (const rt::SpriteDraw& s : d.sprites) textureOf(s.sprite, s.frame);
  for (const rt::SpritePartDraw& p : d.parts) textureOf(p.sprite, p.frame);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const rt::SpriteDraw& s : d.sprites) {
      SDL_Texture* t = textureOf(s.sprite, s.frame);
      style(t, s.blend, s.tint, s.alpha);
      // A negative scale mirrors the image about its origin.
      const double ax = s.x - s.sprite->xOrigin * s.xScale, bx = ax + s.sprite->width * s.xScale;
      const double ay = s.y - s.sprite->yOrigin * s.yScale, by = ay + s.sprite->height * s.yScale;
      const double left = std::min(ax, bx), top = std::min(ay, by);
      const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(std::abs(bx - ax)),
                          static_cast<float>(std::abs(by - ay))};
      const SDL_FPoint origin{static_cast<float>(s.x - left), static_cast<float>(s.y - top)};
      const int flip = (s.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.yScale < 0 ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(renderer.get(), t, nullptr, &dst, -s.angle, &origin, static_cast<SDL_RendererFlip>(flip));
    }
    for (const rt::SpritePartDraw& p : d.parts) {
      SDL_Texture* t = textureOf(p.sprite, p.frame);
      style(t, p.blend, p.tint, p.alpha);
      const SDL_Rect src{static_cast<int>(p.left), static_cast<int>(p.top), static_cast<int>(p.width),
                         static_cast<int>(p.height)};
      const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width * p.xScale),
                          static_cast<float>(p.height * p.yScale)};
      SDL_RenderCopyF(renderer.get(), t, &src, &dst);
    }
    SDL_RenderPresent(renderer.get());
  }
  state.counters["draws"] = static_cast<double>(d.sprites.size() + d.parts.size());
}
BENCHMARK(BM_FogFrameDrawsBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
