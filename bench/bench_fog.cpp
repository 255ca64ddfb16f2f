// The dark fog: a 2000 x 1800 room under fog (42 x 38 tiles, about 1600) with Zudoz walking a square through
// it, so the view's edges wake and freeze tiles and his light clears and darkens them. The frame's logic,
// without and with the fog, on no video; and a frame's drawing under the fog, once through our video layer and
// once as the same draws with bare SDL calls (as bench_draw.cpp compares), so the difference is what our layer
// costs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "bench/BareSdl.h"
#include "bench/SlotField.h"
#include "player/Zudoz.h"
#include "rooms/RoomScripts.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlHandles.h"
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
  const bench::BareSoftwareTarget target;
  SDL_Renderer* const renderer = target.renderer.get();
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const FrameDraws& d = frameDraws();
  std::map<std::pair<const rt::Sprite*, int>, rt::SdlPtr<SDL_Texture>> textures;
  auto textureOf = [&](const rt::Sprite* sprite, int frame) -> SDL_Texture* {
    rt::SdlPtr<SDL_Texture>& t = textures[{sprite, frame}];
    if (!t) {
      t.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sprite->width,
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
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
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
      SDL_RenderCopyExF(renderer, t, nullptr, &dst, -s.angle, &origin, static_cast<SDL_RendererFlip>(flip));
    }
    for (const rt::SpritePartDraw& p : d.parts) {
      SDL_Texture* t = textureOf(p.sprite, p.frame);
      style(t, p.blend, p.tint, p.alpha);
      const SDL_Rect src{static_cast<int>(p.left), static_cast<int>(p.top), static_cast<int>(p.width),
                         static_cast<int>(p.height)};
      const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width * p.xScale),
                          static_cast<float>(p.height * p.yScale)};
      SDL_RenderCopyF(renderer, t, &src, &dst);
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["draws"] = static_cast<double>(d.sprites.size() + d.parts.size());
}
BENCHMARK(BM_FogFrameDrawsBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
