/*
 * Paints the badges and signs that symbols are built from, and lays out whole sheets of symbols. A
 * badge is three nested shapes, painted from the largest inwards, with an optional sign on top. A
 * sheet is painted afresh for each size instead of being scaled, so a painter can choose its
 * details by the cell's size.
 */
#include "art/symbols/badge.h"

#include <algorithm>

#include "art/content.h"
#include "art/figure.h"
#include "art/output.h"

namespace qv::art {
namespace {

// The rims lie inside the radius, so that a badge may touch the edge of its cell.
void PaintRimmed(Canvas& canvas, Point centre, double radius, double roundness, Colour colour, Colour rim) {
  const auto shape = [&](double r) -> Canvas& {
    return canvas.RoundRect(BoxAround(centre, 2 * r, 2 * r), r * roundness);
  };
  // A radius of 10 gives a rim 1 wide: the edge reaches 10, the rim 9.4 and the colour 8.4. The
  // radius must exceed 1.2, or nothing is left for the colour.
  const double pen = std::clamp(radius / 10, 0.6, 1.4);
  shape(radius).Fill(Faded(Tone("counter.edge"), 0.6));
  shape(radius - 0.6).Fill(rim);
  shape(radius - 0.6 - pen)
      .FillGradient(centre - Point{0, radius}, Lighter(colour, 0.1), centre + Point{0, radius}, Darker(colour, 0.1));
}

}  // namespace

void PaintSign(Canvas& canvas, std::string_view sign, Point centre, double size, Colour ink, Colour ground) {
  if (sign.starts_with(':')) {
    PaintFigure(canvas, sign.substr(1), BoxAround(centre, size, size * 0.88), {ink, ground});
  } else {
    canvas.Icon(sign, centre, size).Fill(ink);
  }
}

void PaintDisc(Canvas& canvas, Point centre, double radius, Colour colour, Colour rim) {
  PaintRimmed(canvas, centre, radius, 1, colour, rim);
}

void PaintSideBadge(Canvas& canvas, int side, Point centre, double radius, std::string_view sign) {
  const bool square = side == kAxis;
  // The square is drawn slightly smaller because it covers more than a disc of equal radius.
  PaintRimmed(canvas, centre, square ? radius * 0.94 : radius, square ? 0.4 : 1, Tone("side", side),
              Tone("side.rim", side));
  // An empty sign has to be skipped, as PaintSign would look it up as an icon.
  if (!sign.empty()) PaintSign(canvas, sign, centre, radius * 1.3, kWhite, Tone("side", side));
}

void SaveSymbolSet(const SymbolSet& set, const std::function<void(const SymbolCell&)>& paint) {
  int zoom = 0;
  for (const int size : set.sizes) {
    Canvas sheet(set.columns * size, set.lines * size);
    // A double, because the braces below do not allow narrowing from int.
    const double extent = size;
    for (int line = 0; line < set.lines; ++line) {
      for (int column = 0; column < set.columns; ++column) {
        sheet.Cell({column * extent, line * extent, extent, extent}, [&] { paint({sheet, column, line, extent}); });
      }
    }
    Save(sheet, set.name + "-z" + Digits(++zoom, 2) + ".tga");
  }
}

}  // namespace qv::art
