/*
 * Turns names and button states into colours, paints plates and pictograms with them, and lays out
 * painted cells as sheets. PaintButton puts a pictogram on a plate and gives both the same Look,
 * so face, rim and ink change together. Sheet sizes a canvas and leaves the filling to PaintCells.
 */
#include "art/gui/style.h"

#include "art/content.h"
#include "art/figure.h"
#include "art/output.h"

namespace qv::art {
namespace {

constexpr Colour kTransparent = Faded(kBlack, 0);

int PerRow(const Cut& cut) { return cut.perRow > 0 ? cut.perRow : cut.count; }

Colour FaceOf(Colour face, Colour accent, Look look) {
  // Disabled outranks pressed, and pressed outranks the other two, whose tints add up to 0.28.
  if (look.disabled) return Darker(Mix(face, Paint("dim"), 0.2), 0.45);
  if (look.pressed) return Darker(face, 0.35);
  return Mix(face, accent, (look.hovered ? 0.2 : 0) + (look.on ? 0.08 : 0));
}

Colour RimOf(Colour face, Colour accent, Look look) {
  if (look.on) return Paint("chosen");
  if (look.hovered || look.pressed) return accent;
  return look.disabled ? face : Mix(face, accent, 0.35);
}

void PaintMask(Canvas& mask, std::string_view name, Box box) {
  if (name.starts_with(':')) {
    PaintFigure(mask, name.substr(1), box.Inset(box.height / 24), {kWhite, kTransparent});
  } else {
    mask.Icon(name, box.Centre(), box.height).Fill(kWhite);
  }
}

}  // namespace

// The skin's number picks the tone, so the order of the enumerators in Skin matters.
Colour Paint(std::string_view name, Skin skin) { return Tone("gui." + std::string(name), static_cast<int>(skin)); }

void PaintPlate(Canvas& canvas, Box box, Colour face, Colour accent, Look look, double radius) {
  const Colour shade = FaceOf(face, accent, look);
  canvas.RoundRect(box, radius).Fill(Paint("edge"));
  canvas.RoundRect(box.Inset(1), radius - 1)
      .FillGradient(box.At(0, 0), Lighter(shade, look.pressed ? 0 : 0.05), box.At(0, 1), Darker(shade, 0.22));
  // Centred 1.5 pixels in, the rim leaves the outermost pixel dark. The radius must not be below
  // 1.5.
  canvas.RoundRect(box.Inset(1.5), radius - 1.5).Stroke(RimOf(shade, accent, look), 1);
}

void PaintPlate(Canvas& canvas, Box box, Skin skin, Look look, double radius) {
  PaintPlate(canvas, box, Paint("plate", skin), Paint("accent", skin), look, radius);
}

Colour InkOf(Look look) {
  if (look.disabled) return Paint("dim");
  if (look.on) return Lighter(Paint("chosen"), look.hovered ? 0.35 : 0);
  return look.hovered ? kWhite : Paint("ink");
}

void PaintPictogram(Canvas& canvas, Pictogram pictogram, Box box, Colour ink) {
  // The mask shares the canvas's origin, so the box holds for both.
  Canvas mask(static_cast<int>(box.Right()) + 4, static_cast<int>(box.Bottom()) + 4);
  cairo_set_operator(mask.Cairo(), CAIRO_OPERATOR_SOURCE);  // so that transparent paint cuts holes
  if (pictogram.badge.empty()) {
    PaintMask(mask, pictogram.main, box);
  } else {
    const Box badge = Square(box.At(0.81, 0.79), 0.56 * box.height);
    PaintMask(mask, pictogram.main, Square(box.At(0.39, 0.4), 0.88 * box.height));
    // Clears a gap of 0.6 pixels around the badge, hence after the main icon and before the badge
    // itself.
    mask.RoundRect(badge.Inset(-0.6), badge.width / 2.6).Erase();
    PaintMask(mask, pictogram.badge, badge);
  }
  canvas.Stencil(mask, {}, ink);
}

void PaintButton(Canvas& canvas, Box box, Pictogram pictogram, Skin skin, Look look, double share) {
  PaintPlate(canvas, box, skin, look, box.height < 24 ? 3 : 5);
  const Point centre = box.Centre() + Point{0, look.pressed ? 1.0 : 0.0};
  PaintPictogram(canvas, pictogram, Square(centre, share * box.height), InkOf(look));
}

// 1/255 is the smallest opacity above zero that 8 bits can hold.
void KeepMargins(Canvas& canvas, Box box) { canvas.Rect(box).Fill(Faded(kBlack, 1.0 / 255)); }

void PaintCells(Canvas& sheet, const Cut& cut, const CellPainter& paint) {
  for (int index = 0; index < cut.count; ++index) {
    // A canvas of its own clips whatever a painter draws beyond its cell.
    Canvas cell(cut.width, cut.height);
    paint(cell, cell.Bounds(), index);
    const int x = index % PerRow(cut) * (cut.width + cut.gap);
    const int y = index / PerRow(cut) * (cut.height + cut.gap);
    sheet.Draw(cell, {cut.origin.x + x, cut.origin.y + y});
  }
}

Canvas Sheet(const Cut& cut, const CellPainter& paint) {
  // Rounds up: 8 cells at 7 to a row take (8 + 6) / 7 = 2 rows. The size ignores the cut's origin,
  // which should be zero here.
  const int rows = (cut.count + PerRow(cut) - 1) / PerRow(cut);
  Canvas sheet(PerRow(cut) * (cut.width + cut.gap), rows * (cut.height + cut.gap));
  PaintCells(sheet, cut, paint);
  return sheet;
}

void SaveGui(const Canvas& picture, const std::string& name) { Save(picture, "Gui/" + name); }

}  // namespace qv::art
