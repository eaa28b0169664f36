#include "engine/gfx/box_cache.h"

#include <cmath>

#include "engine/gfx/draw.h"
#include "platform/canvas.h"

namespace qv {
namespace {

using platform::Texture;

constexpr double kCalloutTextureHeight = 1.3334;  // Both in box heights.
constexpr double kCalloutSlant = 0.2344;
constexpr int kLargestSide = 4096;

// A hexagon in the middle of its texture. It is taller than the box by one slant, so that rows of them, a box
// height apart and shifted by half a width, meet without gap or overlap. An inset box is made from a box a pixel
// smaller on every side, so that it keeps a bare line of map all round, as wide on the slanted sides as on the upright
// ones: inset shades outline their hexes evenly.
class Callout {
 public:
  Callout(Size box, int textureHeight)
      : halfWidth_(box.width / 2.0),
        centreY_((textureHeight - box.height) / 2 + box.height / 2.0),
        slope_(kCalloutSlant * box.height / halfWidth_),
        halfHeight_((1 + kCalloutSlant) * box.height / 2) {}

  bool Covers(int x, int y, int shrunkBy) const {
    const double across = std::abs(x + 0.5 - halfWidth_);
    const double down = std::abs(y + 0.5 - centreY_);
    return across < halfWidth_ - shrunkBy && down < halfHeight_ - slope_ * across - shrunkBy * std::hypot(1.0, slope_);
  }

 private:
  double halfWidth_;
  double centreY_;
  double slope_;
  double halfHeight_;
};

void DrawLayer(const Texture& layer, Point position, Color color, const Rect* clip) {
  CurrentCanvas(clip).DrawSprite(layer, layer.Bounds(), position, color);
}

}  // namespace

struct BoxCache::Shape {
  Shape(Size size, Color tint)
      : whole(size.width, size.height), ring(size.width, size.height), inner(size.width, size.height), color(tint) {}

  Texture whole;
  Texture ring;
  Texture inner;
  Color color;
  Point offset;  // Of the textures from the position that the box is drawn at.
};

void BoxCache::SetBoxBorder(int width, int border) {
  if (width > 0) boxes_[width].border = border;
}

bool BoxCache::GenerateBox(int width, int height, Color color, bool inset) {
  if (width <= 1 || height <= 1 || width > kLargestSide || height > kLargestSide) return false;
  Box& box = boxes_[width];
  box.shape.reset();
  const int margin = inset ? 1 : 0;
  const Size size{width - 2 * margin, height - 2 * margin};
  if (size.width < 1 || size.height < 1) return false;

  const bool plain = kind_ == BoxKind::Plain;
  const int textureHeight = plain ? size.height : int(size.height * kCalloutTextureHeight);
  auto shape = std::make_shared<Shape>(Size{size.width, textureHeight}, color);
  shape->offset = {margin, plain ? margin : margin - (textureHeight - size.width) / 2};
  const Callout callout(size, textureHeight);
  for (int y = 0; y < textureHeight; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (!plain && !callout.Covers(x, y, 0)) continue;
      shape->whole.SetPixel(x, y, kWhite);
      if (!plain) (callout.Covers(x, y, box.border) ? shape->inner : shape->ring).SetPixel(x, y, kWhite);
    }
  }
  box.shape = std::move(shape);
  return true;
}

const BoxCache::Shape* BoxCache::ShapeFor(int width, int height, Color color, bool inset) {
  if (width <= 0 || height <= 0) return nullptr;
  const Box& box = boxes_[width];
  if (!box.shape) GenerateBox(width, height, color, inset);
  return box.shape.get();
}

void BoxCache::AddOverlayBatchItem(int x, int y, int width, int height, Color color, const Rect* clip, bool inset) {
  const Shape* shape = ShapeFor(width, height, color, inset);
  if (shape == nullptr) return;
  DrawLayer(shape->whole, {x + shape->offset.x, y + shape->offset.y}, color != 0 ? color : shape->color, clip);
}

void BoxCache::DrawBoxLayers(int x, int y, int width, int height, Color borderColor, Color fillColor, const Rect* clip,
                             bool inset) {
  const Shape* shape = ShapeFor(width, height, borderColor, inset);
  if (shape == nullptr) return;
  const Point position{x + shape->offset.x, y + shape->offset.y};
  DrawLayer(shape->ring, position, borderColor != 0 ? borderColor : shape->color, clip);
  DrawLayer(shape->inner, position, fillColor != 0 ? fillColor : shape->color, clip);
}

}  // namespace qv
