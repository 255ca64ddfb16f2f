/*
 * Turns drawing calls into draw records for the current world's video. Positions have the world's
 * draw offset subtracted, so x = 500 with an offset of 480 arrives as 20, and opacity is brought
 * into 0 to 1. Without a video the drawing functions do nothing, so callers need not check for
 * one.
 */
#include "runtime/core/Draw.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/World.h"

namespace rt {
namespace {
// NaN is tested first because std::clamp would hand it back unchanged.
double clamp01(double a) { return std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0); }
}  // namespace

void drawSprite(const Sprite* sprite, double frame, double x, double y, const SpriteStyle& style) {
  World& w = World::current();
  if (!sprite || !w.video()) return;
  SpriteDraw d;
  d.sprite = sprite;
  d.frame = sprite->subImageAt(frame);
  d.x = x - w.drawOffsetX();
  d.y = y - w.drawOffsetY();
  d.xScale = style.xScale;
  d.yScale = style.yScale;
  d.angle = style.angle;
  d.tint = style.tint;
  d.alpha = clamp01(style.opacity);
  d.blend = style.blend;
  w.video()->sprite(d);
}

// Only x and y are shifted by the draw offset; left, top, width and height pass through as given.
// style.angle has no effect here.
void drawSpritePart(const Sprite* sprite, double frame, double left, double top, double width, double height, double x,
                    double y, const SpriteStyle& style) {
  World& w = World::current();
  if (!sprite || !w.video()) return;
  SpritePartDraw d;
  d.sprite = sprite;
  d.frame = sprite->subImageAt(frame);
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.x = x - w.drawOffsetX();
  d.y = y - w.drawOffsetY();
  d.xScale = style.xScale;
  d.yScale = style.yScale;
  d.tint = style.tint;
  d.alpha = clamp01(style.opacity);
  d.blend = style.blend;
  w.video()->spritePart(d);
}

void fillRect(double x1, double y1, double x2, double y2, Color color, double opacity) {
  World& w = World::current();
  if (!w.video()) return;
  RectDraw d;
  d.x1 = x1 - w.drawOffsetX();
  d.y1 = y1 - w.drawOffsetY();
  // Both corners are shifted alike, which keeps the size.
  d.x2 = x2 - w.drawOffsetX();
  d.y2 = y2 - w.drawOffsetY();
  d.color = color;
  d.alpha = clamp01(opacity);
  w.video()->rect(d);
}

void drawText(double x, double y, const std::string& text, const TextStyle& style) {
  World& w = World::current();
  if (!w.video()) return;
  TextDraw d;
  d.font = style.font;
  d.text = text;
  d.x = x - w.drawOffsetX();
  d.y = y - w.drawOffsetY();
  d.halign = style.halign;
  d.valign = style.valign;
  d.colorTop = style.color;
  // Without a bottom colour the text has one colour throughout.
  d.colorBottom = style.bottom.value_or(style.color);
  d.alpha = clamp01(style.opacity);
  d.wrapWidth = style.wrapWidth;
  d.lineSeparation = style.lineSeparation;
  w.video()->text(d);
}

const Sprite* sprite(const char* name) { return &Sprites::get(name); }

}  // namespace rt
