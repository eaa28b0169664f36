#pragma once

#include "platform/geometry.h"
#include "platform/texture.h"

namespace qv::platform {

// How a part of a texture is placed: rotated about the pivot, then mirrored about x = 0, then scaled, then moved.
struct SpritePlacement {
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  bool mirrored = false;
  float rotation = 0;  // Radians, clockwise.
  Point pivot{};       // In pixels of the source rectangle.
};

// Draws into a texture, within a clip rectangle. A canvas is a cheap view: make one for each call.
//
// Drawing is done by the processor, at once and in call order. For a few thousand small sprites a frame this is
// several times faster than an emulated GPU, and every machine and every test gets the same pixels.
class Canvas {
 public:
  enum class Surface : bool {
    Opaque,       // The screen: its alpha means nothing.
    Translucent,  // A layer that is itself drawn later: alpha accumulates.
  };

  // Coordinates are those of a plane in which the target's top-left corner lies at `origin`.
  Canvas(Texture& target, Surface surface, Point origin = {});

  Canvas Clipped(const Rect& clip) const;
  Rect Clip() const { return clip_; }

  // Replace pixels, alpha included.
  void Fill(const Rect& area, Color color);
  void Copy(const Texture& texture, const Rect& source, Point position);

  // Blend over what is there. A tint multiplies each channel of the texture.
  void Shade(const Rect& area, Color color);
  void DrawLine(Point from, Point to, Color color, float width);  // Includes both end points.
  void DrawSprite(const Texture& texture, const Rect& source, Point position, Color tint);
  void DrawSprite(const Texture& texture, const Rect& source, const SpritePlacement& placement, Color tint);

 private:
  Rect Placed(const Texture& texture, const Rect& source, Point position) const;
  Color* PixelAt(int x, int y) const;
  void Blend(Color* destination, const Color* source, int count, Color tint) const;
  void DrawSampled(const Texture& texture, const Rect& source, const SpritePlacement& placement, Color tint);

  Texture* target_;
  Surface surface_;
  Point origin_;
  Rect clip_;
};

}  // namespace qv::platform
