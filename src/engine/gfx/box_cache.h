#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/gfx/geometry.h"

namespace qv {

enum class BoxKind : uint8_t {
  Plain,    // A rectangle.
  Callout,  // Pointed above and below its middle: a square one covers exactly one hex of the map.
};

// Shapes that the map draws by the thousand. Each width is rendered once, in white, and tinted as it is drawn; a
// later request for that width reuses it, whatever height or inset it asks for. Copies of a cache share the images.
class BoxCache {
 public:
  explicit BoxCache(BoxKind kind) : kind_(kind) {}

  // The thickness of the border layer, 6 unless set. It applies when the box is next generated.
  void SetBoxBorder(int width, int border);

  // Renders the box anew; an inset one is a pixel smaller on every side, the slanted sides of a callout included.
  // False for a width or height below 2.
  bool GenerateBox(int width, int height, Color color, bool inset = false);

  // Draws the whole shape, generating it on first use. Colour 0 is the one it was generated with.
  void AddOverlayBatchItem(int x, int y, int width, int height, Color color, const Rect* clip, bool inset = false);

  // Draws a callout's border ring and its inner area, each in its own colour.
  void DrawBoxLayers(int x, int y, int width, int height, Color borderColor, Color fillColor, const Rect* clip,
                     bool inset = false);

 private:
  struct Shape;
  struct Box {
    int border = 6;
    std::shared_ptr<const Shape> shape;
  };

  const Shape* ShapeFor(int width, int height, Color color, bool inset);

  BoxKind kind_;
  std::map<int, Box> boxes_;
};

}  // namespace qv
