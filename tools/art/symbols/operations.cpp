// Symbols of battles, moves and the air war. The game draws each cell at its own offset from the hex and writes
// numbers at fixed places over it, which is why few of them are centred.
#include <algorithm>
#include <array>

#include "art/content.h"
#include "art/families.h"
#include "art/figure.h"
#include "art/output.h"
#include "art/symbols/badge.h"

namespace qv::art {
namespace {

// Each sign has two cells, the Axis one first.
constexpr std::array kBattleSigns = {":swords",    ":plan-fighter",         "shield",  "flag",   "photo_camera",
                                     ":parachute", "local_fire_department", "factory", "anchor", ":bomb"};
constexpr std::array kAttackSigns = {":swords", "bolt",       ":plan-fighter", "photo_camera",
                                     ":bomb",   ":parachute", ":plan-twin",    "factory"};

// Both sets are drawn at four fifths of their size.
void PaintBattleSite(const SymbolCell& cell) {
  const double radius = cell.size * (cell.size > 20 ? 0.36 : 0.42);
  const Point centre{cell.size - radius - 0.02 * cell.size, cell.size - radius - 0.02 * cell.size};
  PaintSideBadge(cell.canvas, cell.column % 2, centre, radius, cell.size > 10 ? kBattleSigns[cell.column / 2] : "");
}

void PaintAttack(const SymbolCell& cell) {
  const Point centre = cell.size > 20 ? cell.At(0.68, 0.62) : cell.At(0.48, 0.46);
  PaintSideBadge(cell.canvas, cell.column % 2, centre, cell.size * (cell.size > 20 ? 0.32 : 0.46),
                 kAttackSigns[cell.column / 2]);
}

void PaintMovePoints(const SymbolCell& cell) {
  PaintSideBadge(cell.canvas, cell.column, cell.At(0.5, 0.5), cell.size > 20 ? 9 + cell.size / 15 : 4.5);
}

// What a step costs (on own ground, on the enemy's, fatigue), then three plates for the number of a combat delay.
void PaintStepCost(const SymbolCell& cell) {
  constexpr std::array kSigns = {"expand_more", "keyboard_double_arrow_down", "battery_3_bar"};
  constexpr std::array kLevels = {2, 3, 1};
  const Point centre = cell.At(0.5, 0.5);
  if (cell.column >= std::ssize(kSigns)) {
    PaintDisc(cell.canvas, centre, cell.size * 0.46, Tone("symbol.delay"), Tone("symbol.paper"));
    return;
  }
  PaintDisc(cell.canvas, centre, cell.size * 0.3, Tone("symbol.plate"), Tone("symbol.plate"));
  cell.canvas.Icon(kSigns[cell.column], centre, cell.size * 0.5).Fill(Tone("level", kLevels[cell.column]));
}

void PaintAirGroups(const SymbolCell& cell) {
  const Point centre = cell.At(0.48, 0.5);
  for (const double feather : {0.0, 1.0}) {
    const Point span{cell.size * (0.42 - 0.07 * feather), 0};
    const Point root = centre + cell.At(0, 0.1 * feather - 0.05);
    cell.canvas.Line(root - span, root + span).Stroke(Tone("side", cell.column), cell.size * 0.08);
  }
  PaintSideBadge(cell.canvas, cell.column, centre, cell.size * 0.26);
}

// A plate for two figures, with the gun before them.
void PaintFlak(const SymbolCell& cell) {
  const double height = cell.size * 0.14 + 8;
  const Box plate{cell.size * 0.2, cell.size * 0.76 - height / 2, cell.size * 0.8 - 1, height};
  const Colour colour = Tone("side", cell.column);
  cell.canvas.RoundRect(plate, cell.column == kAxis ? 2 : height / 2)
      .FillOutlined(colour, Tone("side.rim", cell.column), 1);
  PaintFigure(cell.canvas, "heavy-flak", BoxAround(cell.At(0.37, 0.74), cell.size * 0.4, height), {kWhite, colour});
}

// The Axis level stands to the lower left of the centre, the Soviet one to the upper right.
void PaintInterdiction(const SymbolCell& cell) {
  enum Kind { kLand, kSea, kLingering, kSlight };
  constexpr std::array kSovietColumns = {0, 3, 7, 10};
  for (const Kind kind : {kLand, kSea, kLingering, kSlight}) {
    const int after = cell.column - kSovietColumns[kind];
    if (after != 0 && after != 1) continue;
    const int side = after == 0 ? kSoviet : kAxis;
    const Point centre = cell.At(0.5, 0.5) + cell.At(0.167, -0.148) * (side == kSoviet ? 1 : -1);
    const double radius = cell.size * (kind == kSlight ? 0.09 : 0.2);
    if (kind == kSea) cell.canvas.Circle(centre, radius * 1.22).Fill(Tone("symbol.port"));
    if (kind == kLingering) cell.canvas.Circle(centre, radius * 1.22).StrokeDashed(Tone("side", side), 1.4, {2, 2});
    PaintSideBadge(cell.canvas, side, centre, radius);
  }
}

Canvas AttacksPossible() {
  constexpr int kCell = 64;
  Canvas sheet(3 * kCell, kCell);
  for (int i = 0; i < 3; ++i) {
    const Point centre{(i + 0.5) * kCell, kCell / 2.0};
    PaintDisc(sheet, centre, 16, Tone("symbol.plate"), Tone("level", 2 * i));
    PaintSign(sheet, ":swords", centre, 20, Tone("level", 2 * i), Tone("symbol.plate"));
  }
  return sheet;
}

// Pieces of upright bars, 6 pixels wide from x 18 of their cells: the foot, the shaft and the cap. The map draws a
// piece 30 pixels left of its column's place, so an air base's three columns are centred on the gap between a counter
// on the base and one in the hex to the west, which from the 80% zoom lies 3 pixels left of the hex's marker; they
// are wider than the gap and overlap each counter by a few pixels.
Canvas StrengthBars() {
  constexpr int kKinds = 4;
  constexpr int kCell = 60;
  constexpr int kBarInCell = 18;
  Canvas sheet(kKinds * kCell, kCell);
  for (int kind = 0; kind < kKinds; ++kind) {
    const double x = kind * kCell + kBarInCell;
    const Colour colour = Tone("bar", kind);
    sheet.Rect({x, 10, 6, 5}).Rect({x, 20, 6, 5}).Rect({x, 45, 6, 5}).Fill(Tone("symbol.plate"));
    sheet.Rect({x + 1, 10, 4, 4}).Rect({x + 1, 20, 4, 5}).Rect({x + 1, 46, 4, 4}).Fill(colour);
    sheet.Rect({x + 1, 20, 4, 1}).Fill(Darker(colour, 0.25));
  }
  return sheet;
}

}  // namespace

void DrawOperationSymbols() {
  const std::vector<int> everyZoom = {60, 50, 40, 20, 10};
  SaveSymbolSet({"Units/BattleSites", 2 * kBattleSigns.size(), 1, everyZoom}, PaintBattleSite);
  SaveSymbolSet({"Units/Attacks", 2 * kAttackSigns.size(), 1, everyZoom}, PaintAttack);
  SaveSymbolSet({"Units/MovePoints", 2}, PaintMovePoints);
  SaveSymbolSet({"Units/cprep-fatigue-delay", 6, 1, {24, 24, 16, 8}}, PaintStepCost);
  SaveSymbolSet({"Units/AirGroups", 2}, PaintAirGroups);
  SaveSymbolSet({"Units/FlakIntensity", 2}, PaintFlak);
  SaveSymbolSet({"Units/InterdictionLevels", 14}, PaintInterdiction);
  Save(AttacksPossible(), "Units/AttacksPossible.tga");
  Save(StrengthBars(), "Units/strenghtbars-z01.tga");
}

}  // namespace qv::art
