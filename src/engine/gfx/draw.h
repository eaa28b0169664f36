#pragma once

#include "engine/gfx/geometry.h"

// Drawing on the back buffer. A null clip means the whole screen; an image's colour multiplies its pixels.
//
// Every call draws at once, in call order, so there are no scenes or sprite batches to begin and end. An image is
// resampled once for each size it is drawn at, after which a scaled draw costs no more than a plain one.
namespace qv {

namespace platform {
class Canvas;
}
struct imageSlot_s;

struct ImageTransform {
  float rotation = 0;  // Radians, clockwise about the image's centre.
  int zoom = kNaturalZoom;
  bool mirror = false;           // The image then extends to the left of x.
  const Rect* source = nullptr;  // A part of the image; not for sub-images.
  float scaleX = 0;              // 0 takes the zoom.
  float scaleY = 0;
};

// `image` is a slot or a negated id. False when there is no such image.
bool DrawImage(int image, int x, int y, const Rect* clip = nullptr, Color color = kWhite,
               const ImageTransform& transform = {});
void DrawImageScaled(int image, int x, int y, const Rect* clip, Color color, float scaleX, float scaleY);
inline void DrawImageScaledXY(int image, int x, int y, const Rect* clip, Color color, float scaleX, float scaleY) {
  DrawImageScaled(image, x, y, clip, color, scaleX, scaleY);
}
void DrawImageEx(const imageSlot_s& image, int x, int y, const Rect* clip, Color color,
                 const ImageTransform& transform);

// Replaces the pixels, whatever the colour's alpha. Returns the rectangle narrowed to the clip and the screen.
Rect FillRect(const Rect& rect, Color color, const Rect* clip = nullptr);
// Blends the colour over the rectangle.
void ShadeRect(const Rect& rect, Color color, const Rect* clip = nullptr);

// Lines are blended; a width of 0 means 1. The clip shortens the segment but does not cut its width. False when
// none of it lies in the clip. A dash is as long as the line is wide.
bool DrawLine(int x1, int y1, int x2, int y2, Color color, const Rect* clip = nullptr, float width = 0);
bool DrawDashedLine(int x1, int y1, int x2, int y2, Color color, const Rect* clip = nullptr, float width = 0);
// Draws nothing above a radius of 1,060.
void DrawCircle(int x, int y, int radius, Color color, const Rect* clip = nullptr, bool filled = false);

// While one lives, all drawing (text too) goes into an image in place of the back buffer: for caching what is
// costly to draw, such as a chunk of terrain. The image's top-left corner stands at `origin`. Targets nest.
class ScopedDrawTarget {
 public:
  explicit ScopedDrawTarget(int slot, Point origin = {});
  ~ScopedDrawTarget();
  ScopedDrawTarget(const ScopedDrawTarget&) = delete;
  ScopedDrawTarget& operator=(const ScopedDrawTarget&) = delete;

 private:
  int previousSlot_;
  Point previousOrigin_;
};

// The present draw target, narrowed to the clip.
platform::Canvas CurrentCanvas(const Rect* clip);

// Something drawn over all windows. It leaves the list of overlays when it is destroyed.
class EngDrawCallback_c {
 public:
  EngDrawCallback_c() = default;
  EngDrawCallback_c(const EngDrawCallback_c&) = delete;
  EngDrawCallback_c& operator=(const EngDrawCallback_c&) = delete;
  virtual ~EngDrawCallback_c();

  virtual void Draw() = 0;

 private:
  friend void AddOverlayDrawer(EngDrawCallback_c& drawer);
  friend void RunOverlayDrawers();

  // The link that points at this drawer, or else the null one that ends the list.
  EngDrawCallback_c** LinkInList();

  EngDrawCallback_c* next_ = nullptr;
};

// Appends the drawer, unless it is in the list already.
void AddOverlayDrawer(EngDrawCallback_c& drawer);
void RunOverlayDrawers();

}  // namespace qv
