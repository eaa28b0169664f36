// The counter sheets. Every cell is as large as a counter, and the game lays them over one another.
#include "art/units/counters.h"

#include <algorithm>
#include <array>

#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/units/unit_symbols.h"

namespace qv::art {
namespace {

// Measures are in pixels from the counter's upper left corner. The pitches exceed the width and
// height, which leaves a gap between cells: 8 pixels each way for the largest size.
struct CounterSize {
  // Only used in file names. The measures below decide what is painted, so "18x18" can be 19 wide.
  std::string_view name;
  double width;
  double height;
  double columnPitch;
  double linePitch;
  Box symbol;         // leaves room below for the figures that the game writes
  double markHeight;  // of the size marks above the symbol; 0 where they would be a smudge

  Box Face() const { return {0, 0, width, height}; }
  double Rounding() const { return width / 13; }
  bool Tiny() const { return markHeight == 0; }
};

// The largest size has to stay first, since PaintDivision and DivisionBounds take entry 0.
// `symbol` needs markHeight + 1 pixels free above it: 17 against 10 in the first entry.
constexpr CounterSize kSizes[] = {
    {"76x76", 76, 76, 84, 84, {15, 17, 46, 30}, 9}, {"44x44", 44, 44, 48, 47, {9, 10, 26, 18}, 6},
    {"36x36", 36, 36, 40, 39, {7, 8, 22, 15}, 5},   {"28x28", 28, 28, 32, 31, {4, 8, 20, 14}, 4},
    {"18x18", 19, 18, 23, 22, {3, 6, 13, 9}, 3},    {"9x9", 9, 9, 13, 14, {3, 3, 3, 3}, 0},
};

// The order is the layout of the sheet: a value times linePitch is the top of that line, and
// kLineCount gives the sheet its height. A new line in the middle would move those after it.
enum SheetLine { kFaceLine, kSymbolLine, kMarkLine, kLightMarkLine, kMoveLine, kLevelLine, kBarLine, kLineCount };

// A face's place here is its column on the sheet, and each name needs a tone "counter.<name>". The
// number of faces also sets the width of the sheet, 28 * 84 = 2352 pixels at the largest size, and
// the other lines have to fit into that.
constexpr std::array kFaces = {"germany",        "ss-elite",     "ss",       "luftwaffe",    "italy",       "slovakia",
                               "romania",        "hungary",      "finland",  "soviet-union", "guards",      "usa",
                               "britain",        "france",       "poland",   "netherlands",  "belgium",     "greece",
                               "czechoslovakia", "allied-italy", "bulgaria", "canada",       "new-zealand", "australia",
                               "india",          "south-africa", "brazil",   "norway"};

// From army group down to company.
constexpr std::array<std::string_view, 8> kEchelons = {"XXXXX", "XXXX", "XXX", "XX", "X", "III", "II", "I"};
// The special symbols share kMarkLine with the echelons, which take columns 0 to 7. A value below
// 8 would paint the two over each other.
constexpr int kFirstSpecialSymbol = 9;
constexpr int kMoveMarks = 3;
constexpr int kLevels = 5;
// Steps run from 0, the full bar, to 11, which still shows a twelfth. No cell holds an empty bar.
constexpr int kBarSteps = 12;
constexpr int kOutlines = 9;

// A piece of die-cut card, lit from the upper left.
void PaintFace(Canvas& canvas, const CounterSize& size, Colour colour) {
  const Box card = size.Face().Inset(1);
  const double rounding = std::max(0.0, size.Rounding() - 0.7);
  canvas.RoundRect(size.Face(), size.Rounding()).Fill(Mix(Tone("counter.edge"), colour, size.Tiny() ? 0.3 : 0.12));
  if (size.Tiny()) {
    canvas.Rect(card).Fill(colour);
    return;
  }
  // This gradient covers the whole card, but the next one hides all except a rim of 1 or 1.6
  // pixels. What stays visible is the bevel, light at the upper left and dark at the lower right.
  canvas.RoundRect(card, rounding)
      .FillGradient(card.At(0.35, 0.35), Lighter(colour, 0.42), card.At(0.65, 0.65), Darker(colour, 0.3));
  canvas.RoundRect(card.Inset(size.width > 50 ? 1.6 : 1), rounding * 0.7)
      .FillGradient(card.At(0, 0), Lighter(colour, 0.1), card.At(0, 0.7), colour);
}

// Centres the row of marks over the counter, one pixel above the symbol. At the largest size
// "XXXXX" has marks 8 wide at a pitch of 9, so the row is 4 * 9 + 8 = 44 wide and starts at x =
// (76 - 44) / 2 = 16, with its top at 17 - 9 - 1 = 7.
void PaintEchelon(Canvas& canvas, const CounterSize& size, std::string_view marks, Colour ink) {
  if (size.Tiny()) return;
  const double height = size.markHeight;
  const double pen = std::max(1.0, std::round(height / 4.5));
  // Only the first mark decides the width, so `marks` must not be empty or mix X and I. The
  // comparison counts as 1 or 0: it takes a pixel off each X for the gap, except at height 3,
  // where no pixel can be spared and the crosses touch.
  const double width = marks[0] == 'X' ? std::min(height, std::floor(size.symbol.width / 5) + 1) - (height > 3) : pen;
  const double pitch = width + (marks[0] == 'X' ? height > 3 : pen + (height > 3));
  const double top = size.symbol.y - height - 1;
  double x = std::round((size.width - (pitch * static_cast<double>(marks.size() - 1) + width)) / 2);
  for (const char mark : marks) {
    const Box box{x, top, width, height};
    if (mark == 'I') canvas.Rect(box).Fill(ink);
    if (mark == 'X') {
      canvas.Line(box.At(0.05, 0.05), box.At(0.95, 0.95)).Line(box.At(0.95, 0.05), box.At(0.05, 0.95));
      canvas.Stroke(ink, 0.55 + height / 8, Ends::Square);
    }
    x += pitch;
  }
}

// Beside the symbol: a white arrowhead for a unit that has not moved, a dark one for one that can move on.
void PaintMoveMark(Canvas& canvas, const CounterSize& size, int mark) {
  const double extent = size.width / 13;
  // Counters under 30 wide have too little room beside the symbol, only 4 pixels at 28, so the
  // mark moves to the upper right corner. At 76 it sits halfway between the symbol's edge at 61
  // and 75, which is x = 68.
  const Point at = size.width < 30 ? size.Face().At(0.86, 0.17)
                                   : Point{(size.symbol.Right() + size.width - 1) / 2, size.symbol.Centre().y};
  const Colour ink = Tone("counter.ink");
  canvas.Polygon({at + Point{-0.6, -1} * extent, at + Point{0.7, 0} * extent, at + Point{-0.6, 1} * extent});
  // Only mark 0 is told apart here; the later marks share the dark arrowhead.
  canvas.FillOutlined(mark == 0 ? kWhite : ink, mark == 0 ? ink : Faded(kWhite, 0.8), 0.7);
}

void PaintLevel(Canvas& canvas, const CounterSize& size, int level) {
  const double leg = size.width * 0.25;
  // The clip cuts the triangle to the card's rounded corner. The scope ends it again, so that it
  // does not reach the cells painted afterwards.
  canvas.Scoped([&] {
    canvas.RoundRect(size.Face().Inset(1), size.Rounding() * 0.7).Clip();
    // The extra pixel makes up for the inset of the card, so that about `leg` pixels of each side
    // remain in view.
    canvas.Polygon({{0, 0}, {leg + 1, 0}, {0, leg + 1}}).FillOutlined(Tone("level", level), Tone("counter.ink"), 0.8);
  });
}

// The first cell is the full bar.
void PaintBar(Canvas& canvas, const CounterSize& size, int step) {
  const double below = size.height - size.symbol.Bottom();
  // At least 3, since the inset below takes a pixel from the top and the bottom and one has to
  // remain for the bar. At the largest size 29 pixels lie below the symbol, which gives a trough
  // 12 high from y = 55.
  const double height = std::max(3.0, std::round(below * 0.4));
  const Box trough{size.symbol.x, std::floor(size.symbol.Bottom() + (below - height - 1) / 2), size.symbol.width,
                   height};
  Box bar = trough.Inset(1);
  // Only the width shrinks, so the bar empties towards the left. At the largest size it is 44 wide
  // when full and 22 at step 6.
  bar.width *= static_cast<double>(kBarSteps - step) / kBarSteps;
  // The integer division spreads 12 steps over 5 tones: steps 0 to 2 take tone 0, 3 and 4 tone 1,
  // 5 to 7 tone 2, 8 and 9 tone 3, 10 and 11 tone 4.
  canvas.Rect(trough).Fill(Tone("counter.ink")).Rect(bar).Fill(Tone("level", step * kLevels / kBarSteps));
}

// `pictorial` changes nothing but the unit symbols; the other lines are the same on both kinds of
// sheet.
Canvas CounterSheet(const CounterSize& size, bool pictorial) {
  Canvas sheet(static_cast<int>(size.columnPitch * kFaces.size()), static_cast<int>(size.linePitch) * kLineCount);
  // `first` moves the cells along the line, but `paint` gets an index that counts from 0. The
  // painters work from the corner of their own cell and need not know their column.
  const auto cells = [&](SheetLine line, int first, size_t count, const std::function<void(int)>& paint) {
    for (int i = 0; i < static_cast<int>(count); ++i) {
      sheet.Cell({(first + i) * size.columnPitch, static_cast<int>(line) * size.linePitch, size.width, size.height},
                 [&] { paint(i); });
    }
  };
  const auto symbols = [&](SheetLine line, int first, std::span<const UnitSymbol> set) {
    cells(line, first, set.size(), [&](int i) {
      // At this size only the army's colour can be told.
      if (size.Tiny()) sheet.Rect(size.symbol).Fill(kWhite);
      if (!size.Tiny()) PaintUnitSymbol(sheet, set[i], size.symbol, pictorial);
    });
  };
  cells(kFaceLine, 0, kFaces.size(), [&](int i) { PaintFace(sheet, size, Tone(std::string("counter.") + kFaces[i])); });
  symbols(kSymbolLine, 0, OrdinarySymbols());
  symbols(kMarkLine, kFirstSpecialSymbol, SpecialSymbols());
  cells(kMarkLine, 0, kEchelons.size(), [&](int i) { PaintEchelon(sheet, size, kEchelons[i], Tone("counter.ink")); });
  // The same marks in the same columns as on kMarkLine, so that a column means the same echelon in
  // either ink.
  cells(kLightMarkLine, 0, kEchelons.size(), [&](int i) { PaintEchelon(sheet, size, kEchelons[i], kWhite); });
  cells(kMoveLine, 0, kMoveMarks, [&](int i) { PaintMoveMark(sheet, size, i); });
  cells(kLevelLine, 0, kLevels, [&](int i) { PaintLevel(sheet, size, i); });
  cells(kBarLine, 0, kBarSteps, [&](int i) { PaintBar(sheet, size, i); });
  return sheet;
}

// The game draws an outline 3 pixels up and left of its counter, although the smallest is only 4 pixels larger.
Canvas OutlineSheet(const CounterSize& size) {
  // Half of the margin lies on each side of the counter, and 4 more pixels part the cells. The
  // largest size has cells 82 wide at a pitch of 86; the smallest has cells 13 wide at a pitch of
  // 17.
  const double margin = size.Tiny() ? 4 : 6;
  const double pitch = size.width + margin + 4;
  Canvas sheet(static_cast<int>(pitch) * kOutlines, static_cast<int>(size.height + margin));
  for (int code = 0; code < kOutlines; ++code) {
    // The shift by 3 puts the counter's corner where the game expects it in the cell, so it has to
    // stay the same for every size.
    sheet.At({code * pitch + 3, 3}, 1, [&] {
      if (size.Tiny()) {
        sheet.Rect(size.Face()).Stroke(Tone("outline", code), 2, Ends::Square);
        return;
      }
      // A stroke of 3 centred 1.5 outside the face reaches exactly 3 pixels out, which uses up the
      // margin. A wider one would be cut off at the edge of the sheet.
      sheet.RoundRect(size.Face().Inset(-1.5), size.Rounding() + 1.5).Stroke(Faded(Tone("counter.edge"), 0.7), 3);
      sheet.RoundRect(size.Face().Inset(-1), size.Rounding() + 1).Stroke(Tone("outline", code), 2.4);
    });
  }
  return sheet;
}

Canvas RoutedMark(const CounterSize& size) {
  Canvas mark(static_cast<int>(size.width), static_cast<int>(size.height));
  const Box face = size.Face();
  mark.Scoped([&] {
    mark.RoundRect(face.Inset(1), size.Rounding()).Clip();
    mark.Turned({face.Centre().x, size.symbol.Centre().y}, -0.42, [&] {
      const double height = size.width * 0.27;
      // Twice the counter's width, so that the turned band still runs off both sides and the clip
      // trims its ends.
      mark.Rect(BoxAround({}, 2 * size.width, height)).FillOutlined(Tone("counter.routed"), kWhite, 0.7);
      if (size.width > 20) mark.Text("ROUT", {}, {height, Face::Bold}).Fill(kWhite);
    });
  });
  return mark;
}

// Each entry stands for a stack of counters, and every further counter adds a square 4 pixels down
// and right. The first entry has its squares at x = 7 + 1.5 = 8.5, then 12.5 and 16.5.
Canvas ShadowSheet() {
  struct Shadow {
    Point cell;
    Point counter;  // where the game puts the lowest counter, from the corner of the cell
    double size;
    int stack;
  };
  constexpr Shadow kShadows[] = {{{0, 0}, {7, 15}, 36, 3}, {{64, 0}, {13, 17}, 36, 2}, {{128, 0}, {17, 20}, 36, 1},
                                 {{0, 65}, {5, 4}, 44, 3}, {{69, 65}, {9, 7}, 44, 2},  {{135, 65}, {10, 10}, 44, 1},
                                 {{0, 130}, {9, 9}, 76, 1}};
  constexpr double kStackStep = 4;
  Canvas sheet(196, 228);
  for (const Shadow& shadow : kShadows) {
    for (int i = 0; i < shadow.stack; ++i) {
      const Point at = shadow.cell + shadow.counter + Point{1.5, 2} + Point{1, 1} * (i * kStackStep);
      sheet.RoundRect({at.x, at.y, shadow.size, shadow.size}, 3);
    }
  }
  // One fill for all the squares, so the tone is not laid on again where the counters of a stack
  // overlap. The blur has to come last to soften the finished shape.
  sheet.Fill(Tone("counter.shadow")).Blur(1);
  return sheet;
}

}  // namespace

// The offsets of the division's shadow, each layer down and to the right.
constexpr std::array kDivisionShadowDrops = {2.0, 4.0, 6.0};
constexpr double kDivisionShadowSlant = 0.7;

// `symbol` is an index into OrdinarySymbols and is not checked here.
void PaintDivision(Canvas& canvas, const std::string& face, int symbol, const std::string& figures, Colour ink) {
  const CounterSize& size = kSizes[0];
  // Moves the origin to the counter's corner, because the painters below measure from there, while
  // the caller's origin ends up at the centre.
  canvas.At(-size.Face().Centre(), 1, [&] {
    // The layers overlap, so the shadow is densest next to the counter and thins out downwards.
    // They have to be painted before the face, which covers most of them.
    for (const double drop : kDivisionShadowDrops) {
      canvas.RoundRect({drop * kDivisionShadowSlant, drop, size.width, size.height}, size.Rounding() + drop)
          .Fill(Faded(Tone("counter.shadow"), 0.3));
    }
    PaintFace(canvas, size, Tone("counter." + face));
    PaintUnitSymbol(canvas, OrdinarySymbols()[symbol], size.symbol, false);
    PaintEchelon(canvas, size, "XX", Tone("counter.ink"));
    canvas.Text(figures, size.Face().At(0.5, 0.8), {kDivisionFiguresSize, Face::Bold}).Fill(ink);
  });
}

Box DivisionBounds() {
  const CounterSize& size = kSizes[0];
  // Takes the last drop for the largest, so the list has to stay in rising order. With 6 the box
  // is 76 + 6 * 0.7 = 80.2 wide and 82 high.
  const double drop = kDivisionShadowDrops.back();
  return {-size.width / 2, -size.height / 2, size.width + drop * kDivisionShadowSlant, size.height + drop};
}

void DrawCounters() {
  for (const CounterSize& size : kSizes) {
    const std::string suffix = std::string(size.name) + ".tga";
    Save(CounterSheet(size, false), "Units/Counter" + suffix);
    Save(OutlineSheet(size), size.Tiny() ? "Units/Strokes10x10.tga" : "Units/Strokes" + suffix);
    // The tiny size has no symbols that could differ between the two styles and no room for the
    // routed band, so it ends with two sheets where the others get four.
    if (size.Tiny()) continue;
    Save(CounterSheet(size, true), "Units/NN_Counter" + suffix);
    Save(RoutedMark(size), "Units/Routed" + suffix);
  }
  Save(ShadowSheet(), "Units/CounterDropShadows.tga");
}

}  // namespace qv::art
