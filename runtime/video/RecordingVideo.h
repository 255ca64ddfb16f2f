#pragma once
// Backends without a screen: RecordingVideo keeps every call for tests to inspect, NullVideo drops them.
// Both capture a black screen.
#include <variant>
#include <vector>

#include "runtime/video/Video.h"

namespace rt {

struct VideoCall {
  enum class Kind { BeginFrame, Sprite, SpritePart, Rect, Text, EndFrame };
  Kind kind;
  std::variant<std::monostate, SpriteDraw, SpritePartDraw, RectDraw, TextDraw> draw;  // empty for frame calls
};

class RecordingVideo final : public Video {
 public:
  void beginFrame() override { calls_.push_back({VideoCall::Kind::BeginFrame, {}}); }
  void sprite(const SpriteDraw& d) override { calls_.push_back({VideoCall::Kind::Sprite, d}); }
  void spritePart(const SpritePartDraw& d) override { calls_.push_back({VideoCall::Kind::SpritePart, d}); }
  void rect(const RectDraw& d) override { calls_.push_back({VideoCall::Kind::Rect, d}); }
  void text(const TextDraw& d) override { calls_.push_back({VideoCall::Kind::Text, d}); }
  void endFrame() override { calls_.push_back({VideoCall::Kind::EndFrame, {}}); }
  Image capture() override;

  const std::vector<VideoCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  // Every recorded draw of one kind, in order.
  template <class Draw>
  std::vector<Draw> draws() const {
    std::vector<Draw> found;
    for (const VideoCall& c : calls_)
      if (const Draw* d = std::get_if<Draw>(&c.draw)) found.push_back(*d);
    return found;
  }

 private:
  std::vector<VideoCall> calls_;
};

class NullVideo final : public Video {
 public:
  void beginFrame() override {}
  void sprite(const SpriteDraw&) override {}
  void spritePart(const SpritePartDraw&) override {}
  void rect(const RectDraw&) override {}
  void text(const TextDraw&) override {}
  void endFrame() override {}
  Image capture() override;
};

}  // namespace rt
