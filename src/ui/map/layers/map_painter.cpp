/*
 * Passes each drawing call on to the engine with the painter's own clip rectangle, so that a layer
 * need not supply it. The text methods build on one another: a number is formatted, its text is
 * centred, and the result is drawn as plain text. Images, tints and bars add their own tests for
 * input that draws nothing.
 */
#include "ui/map/layers/map_painter.h"

#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/text/draw_text.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/hex_shapes.h"

namespace qv {

void MapPainter::Image(int image, Point at, Color color) const {
  if (image != 0) DrawImage(image, at.x, at.y, &clip, color);
}

void MapPainter::ScaledImage(int image, Point at, float scale, Color color) const {
  if (image != 0) DrawImageScaled(image, at.x, at.y, &clip, color, scale, scale);
}

void MapPainter::Text(int font, Color color, Point at, std::u16string_view text) const {
  SelectFont(font);
  DrawGuiText(at.x, at.y, text, &clip, color);
}

void MapPainter::CentredText(int font, Color color, Point centre, std::u16string_view text) const {
  // The origin is worked out without being given a font, so the right one must be current before
  // that call, although Text selects it again.
  SelectFont(font);
  Text(font, color, CenteredTextOrigin(centre, text), text);
}

void MapPainter::CentredNumber(int font, Color color, Point centre, int number) const {
  CentredText(font, color, centre, Format(u"%d", number));
}

void MapPainter::Line(Point from, Point to, Color color, int width) const {
  DrawLine(from.x, from.y, to.x, to.y, color, &clip, static_cast<float>(width));
}

void MapPainter::Ring(Point centre, int radius, Color color) const {
  DrawCircle(centre.x, centre.y, radius, color, &clip);
}

void MapPainter::Dot(Point centre, int radius, Color color) const {
  DrawCircle(centre.x, centre.y, radius, color, &clip, /*filled=*/true);
}

void MapPainter::Tint(Hex hex, Color color, bool full) const {
  if (color == kTransparent) return;
  const Point at = Marker(hex);
  (full ? HexShapes().full : HexShapes().inset).AddOverlayBatchItem(at.x, at.y, cell, cell, color, &clip, !full);
}

void MapPainter::Bar(BarColour colour, Point base, int segments) const {
  constexpr int kMostSegments = 10;
  constexpr int kPieceLeftOfColumn = 30;
  if (segments < 1) return;
  const int bar = static_cast<int>(colour);
  const int step = level < 4 ? level - 1 : level - 2;
  Point at = Shifted(base, -kPieceLeftOfColumn, 0);
  Image(-BarBaseImage(bar), at);
  // The base counts as the first segment, so 3 segments give two middle pieces, and 10 or more
  // give nine. The top goes one step above the last piece: at level 5 the step is 3, and the
  // pieces lie 3 and 6 pixels up with the top at 9.
  for (int segment = 1; segment < std::min(segments, kMostSegments); ++segment) {
    at.y -= step;
    Image(-BarSegmentImage(bar, level), at);
  }
  Image(-BarTopImage(bar), Shifted(at, 0, -step));
}

}  // namespace qv
