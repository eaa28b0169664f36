// Popup frames and their tiles, the bars behind rows, and the boxes of the unit panel with their buttons and icons.
#include <span>

#include "art/families.h"
#include "art/gui/style.h"

namespace qv::art {
namespace {

// Mid-grey, for the game to tint in a side's colours.
Canvas PanelTile(double grain, int seed) {
  Canvas tile(256, 256);
  tile.Clear(Paint("tile")).Grain(grain, seed);
  return tile;
}

// The frame is one muted brass hairline on its outermost pixels, with short brass corners over it. The game draws a
// frame 10 pixels outside what it holds, but it also rings tight rectangles: the prompt's edit field, whose text
// starts on the frame's left edge, and the bands of full screens, whose top edges lie a few pixels above a line of
// text. A single pixel leaves the first letter of the field beside the line rather than on it, and the corners stay
// short enough to clear the capitals and the descenders of that text.
void DrawPopupFrame() {
  constexpr double kLength = 128;
  constexpr double kEdgeDepth = 1;
  constexpr double kCornerSize = 6;
  constexpr double kSize = kLength + 2 * kCornerSize;
  const Box whole = {0, 0, kSize, kSize};
  Canvas edges(kSize, kSize);
  edges.Rect(whole.Inset(0.5)).Stroke(Faded(Mix(Paint("panel"), Paint("brass"), 0.5), 0.85), 1, Ends::Square);
  Canvas corners(kSize, kSize);
  corners.Rect(whole.Inset(1)).Stroke(Paint("brass"), 2, Ends::Square);

  const auto save = [](const Canvas& from, Box part, const std::string& name) {
    Canvas piece(static_cast<int>(part.width), static_cast<int>(part.height));
    SaveGui(piece.Draw(from, {-part.x, -part.y}), "popup_" + name + ".tga");
  };
  constexpr double kFarEdge = kSize - kEdgeDepth;
  constexpr double kFarCorner = kSize - kCornerSize;
  save(edges, {kCornerSize, 0, kLength, kEdgeDepth}, "t");
  save(edges, {kCornerSize, kFarEdge, kLength, kEdgeDepth}, "b");
  save(edges, {0, kCornerSize, kEdgeDepth, kLength}, "l");
  save(edges, {kFarEdge, kCornerSize, kEdgeDepth, kLength}, "r");
  save(corners, {0, 0, kCornerSize, kCornerSize}, "tl");
  save(corners, {kFarCorner, 0, kCornerSize, kCornerSize}, "tr");
  save(corners, {0, kFarCorner, kCornerSize, kCornerSize}, "bl");
  save(corners, {kFarCorner, kFarCorner, kCornerSize, kCornerSize}, "br");
}

Canvas RowBar(int width) {
  Canvas bar(width, 30);
  bar.RoundRect(bar.Bounds(), 4).Fill(Faded(Paint("edge"), 0.55));
  bar.RoundRect(bar.Bounds().Inset(0.5), 3.5).Stroke(Faded(kWhite, 0.07), 1);
  return bar;
}

// White, for the game to tint.
Canvas Shading(int width, int height) {
  Canvas shading(width, height);
  shading.Rect(shading.Bounds()).FillGradient({}, kWhite, shading.Bounds().At(0, 1), Darker(kWhite, 0.22));
  return shading;
}

void PaintPanel(Canvas& canvas, Box box, Skin side, Colour rim, double rimWidth = 1) {
  canvas.RoundRect(box, 4).Fill(Paint("edge"));
  canvas.RoundRect(box.Inset(1), 3).FillGradient({}, Paint("panel", side), box.At(0, 1), Paint("ground", side));
  canvas.RoundRect(box.Inset(1 + rimWidth / 2), 2.5).Stroke(rim, rimWidth);
}

Canvas PlainPanel(int width, int height, Skin side, Colour rim) {
  Canvas panel(width, height);
  PaintPanel(panel, panel.Bounds(), side, rim);
  return panel;
}

Colour QuietRim(Skin side) { return Mix(Paint("panel", side), Paint("accent", side), 0.35); }

// The band behind a unit's name.
void PaintNameBand(Canvas& canvas, Box box, Skin side, bool marked) {
  const Colour band = Mix(Paint("plate", side), Paint("accent", side), marked ? 0.12 : 0);
  canvas.Rect({3, 3, box.width - 6, 24}).FillGradient({}, band, box.At(1, 0), Faded(band, 0.35));
}

Canvas UnitBoxes(Skin side, int height) {
  return Sheet({kSwitchCells, 200, height, 1}, [&](Canvas& cell, Box box, int index) {
    const Look look = SwitchLook(index);
    const Colour rim = look.on ? InkOf(look) : look.hovered ? Paint("accent", side) : QuietRim(side);
    PaintPanel(cell, box, side, rim, look.on ? 2 : 1);
    if (box.height == box.width) PaintNameBand(cell, box, side, look.on);
  });
}

void DrawUnitBoxes(Skin side) {
  SaveGui(UnitBoxes(side, 200), OfSide(side, "unitBox1Blank.bmp", "UnitBoxBlank.bmp"));
  SaveGui(UnitBoxes(side, 32), OfSide(side, "UnitBox1SBlank.bmp", "UnitBoxSBlank.bmp"));
  const std::string stem = OfSide(side, "unitBox1", "unitBox");
  const std::pair<std::string, Colour> rims[] = {
      {"", QuietRim(side)}, {"O", Paint("accent", side)}, {"D", Paint("chosen")}};
  for (const auto& [letter, rim] : rims) {
    SaveGui(PlainPanel(200, 200, side, rim), stem + letter + ".bmp");
    SaveGui(PlainPanel(200, 32, side, rim), stem + "S" + letter + ".bmp");
  }
}

// The captions fill these buttons, so the rows differ only in hue.
Canvas CommandButtons(Skin side) {
  constexpr int kColumns = 8;
  constexpr std::string_view kRowHues[] = {"good",  "fair", "good", "poor",   "bad", "dim",
                                           "stale", "dim",  "poor", "accent", "dim", "accent"};
  return Sheet({kColumns * std::ssize(kRowHues), 77, 14, 1, kColumns}, [&](Canvas& cell, Box box, int index) {
    const Look look = ButtonLook(index % kColumns);
    const Colour hue = Paint(kRowHues[index / kColumns], side);
    const double strength = look.disabled || look.pressed ? 0.08 : look.hovered ? 0.3 : 0.17;
    cell.RoundRect(box, 3).Fill(Mix(Paint("ground", side), hue, strength));
    cell.RoundRect(box.Inset(0.5), 2.5).Stroke(Faded(hue, look.hovered ? 0.9 : 0.35), 1);
  });
}

CellPainter FigureIcons(std::span<const std::string_view> names) {
  return [names](Canvas& cell, Box box, int index) {
    KeepMargins(cell, box);
    PaintPictogram(cell, {names[index]}, box, Mix(Paint("ink"), Paint("brass"), 0.45));
  };
}

// The icons that stand beside a unit's figures.
void DrawFigureIcons() {
  constexpr std::string_view kStrength[] = {":helmeted-man", ":small-gun", ":small-tank"};
  constexpr std::string_view kPoints[] = {":headquarters", "train",    "local_shipping", ":air-formation",
                                          ":air-strip",    "handyman", ":depot-shed",    "build"};
  constexpr std::string_view kSupply[] = {"inventory_2", ":jerrycan", ":shell", "hotel", "timer"};
  constexpr std::string_view kAircraft[] = {":plan-fighter", ":plan-bomber", ":plan-transport", ":warplane"};
  SaveGui(Sheet({3, 32, 16}, FigureIcons(kStrength)), "HQUnitNumbers.tga");
  SaveGui(Sheet({5, 29, 16}, FigureIcons(kSupply)), "SuppFuelAmmo.tga");
  SaveGui(Sheet({4, 32, 16}, FigureIcons(kAircraft)), "ACUnitNumbers.tga");
  // The game wraps this sheet one pixel short of its eighth cell, which thus also starts a second row.
  Canvas points = Sheet({8, 35, 14, 0, 7}, FigureIcons(kPoints));
  Canvas sheet(280, 28);
  PaintCells(sheet.Draw(points, {}), {1, 35, 14, 0, 0, {245, 0}}, FigureIcons(std::span(kPoints).last(1)));
  SaveGui(sheet, "HQUnitPoints.tga");
}

// Behind the bar of victory points, which the game draws from y 60 down.
// The game lays the box from y 599 for 200 pixels, below the turn summary's lower frame at 758: the panel ends
// above that frame, at 754, and the rest is left clear.
Canvas InitiativePanel(Skin side) {
  constexpr int kWidth = 350;
  constexpr int kShownHeight = 155;
  const Colour accent = Paint("accent", side);
  Canvas panel = PlainPanel(kWidth, kShownHeight, side, QuietRim(side));
  PaintNameBand(panel, panel.Bounds(), side, false);
  PaintPictogram(panel, {Emblem(side)}, Square({19, 15}, 16), accent);
  panel
      .Text(OfSide(side, "AXIS INITIATIVE", "SOVIET INITIATIVE"), {34, 15}, {14, Face::CondensedBold, Align::Left, 1.2})
      .Fill(Paint("ink"));
  Canvas box(kWidth, 200);
  box.Draw(panel, {0, 0});
  return box;
}

}  // namespace

void DrawPanels() {
  DrawPopupFrame();
  int seed = 0;
  for (const std::string tile : {"bg", "bgs", "BGpm", "BG2", "BG3"}) {
    SaveGui(PanelTile(0.02, ++seed), "popup_" + tile + ".bmp");
  }
  SaveGui(Shading(4, 32), "barBox.bmp");
  SaveGui(Shading(41, 4), "buttonTypeColor.bmp");
  Canvas outline(41, 41);
  SaveGui(outline.Rect(outline.Bounds().Inset(1)).Stroke(kWhite, 2, Ends::Square), "buttonOutline.bmp");
  SaveGui(RowBar(505), "blackbar.tga");
  SaveGui(RowBar(720), "blackbar-lg.tga");
  for (const Skin side : kSides) {
    const std::string mark = OfSide(side, "-WH", "-SOV");
    SaveGui(PlainPanel(465, 35, side, QuietRim(side)), "InfoPanel" + mark + ".bmp");
    SaveGui(PlainPanel(1280, 50, side, QuietRim(side)), "TabbedBG" + mark + ".bmp");
    SaveGui(CommandButtons(side), "UnitStatus" + mark + ".tga");
    SaveGui(InitiativePanel(side), OfSide(side, "AxisInitiativeBack.bmp", "SovietInitiativeBack.bmp"));
    DrawUnitBoxes(side);
  }
  DrawFigureIcons();
}

}  // namespace qv::art
