/*
 * Paints the symbol in the box of a counter from two constant tables. An entry holds paths and
 * letters for a standard symbol, or just the name of a figure. PaintUnitSymbol lays down the frame
 * and the white field, then chooses between the two forms. Paths go through AddFitted, which
 * stretches the 30 by 20 field to the box at hand, while a figure is handed to PaintFigure whole.
 */
#include "art/units/unit_symbols.h"

#include "art/content.h"
#include "art/figure.h"

namespace qv::art {
namespace {

// AddFitted divides by these two, so a path drawn for another field size would come out stretched
// or cut off by the clip.
constexpr double kFieldWidth = 30;
constexpr double kFieldHeight = 20;

constexpr std::string_view kSaltire = "M0 0L30 20M30 0L0 20";
constexpr std::string_view kTrack = "M10 5H20C26.5 5 26.5 15 20 15H10C3.5 15 3.5 5 10 5z";
constexpr std::string_view kChevron = "M0 20L15 0L30 20";
constexpr std::string_view kPropeller = "M15 10C9 3 4 6 4 10C4 14 9 17 15 10C21 3 26 6 26 10C26 14 21 17 15 10z";
constexpr std::string_view kAnchor = "M15 3V17M11 6.5H19M8 11Q9 17 15 17Q21 17 22 11";

// Entries carry no key, so position alone tells them apart. One inserted in the middle shifts the
// meaning of those after it.
constexpr UnitSymbol kOrdinary[] = {
    {{kTrack}, "", "", "medium-tank"},
    {{kSaltire, kTrack}, "", "", "half-track"},
    {{kSaltire, "M15 0V20"}, "", "", "truck"},
    {{kSaltire}, "", "", "rifle-squad"},
    {{kSaltire, "M9.5 18Q12 13 15 18Q18 13 20.5 18"}, "", "", "parachute"},
    {{"M30 0L0 20"}, "", "", "horseman"},
    {{}, "O15 10 3.8", "", "field-gun"},
    {{kChevron}, "", "", "anti-tank-gun"},
    {{kSaltire}, "M9.5 20L15 13L20.5 20z", "", "peaks"},
    {{kTrack}, "O15 10 2.8", "", "mobile-gun"},
    {{"M7 14V7H23V14M15 7V14"}, "", "", "engineers"},
    {{"M7 11V5H23V11M15 5V11M7 15.5H23"}, "", "", "labour-squad"},
    {{}, "", "SEC", "sentry"},
    {{"M5 15V5H9.5V9H13V5H17V9H20.5V5H25V15z"}, "", "", "bunker"},
    {{kPropeller}, "", "", "fighter"},
    {{}, "", "HQ", "pennant"},
    {{}, "", "P", "assault-squad"},
    {{kSaltire, "M9 3.5H21M15 3.5V7"}, "", "", "transport"},
    {{"M30 0L0 20 O19 15 2 O25 15 2"}, "", "", "motorcycle"},
    {{"M0 20Q15 -6 30 20"}, "", "", "heavy-flak"},
    {{kSaltire}, "M0 0H5V20H0z", "", "machine-gun"},
    {{}, "", "?", ""},
    {{}, "M4 16V4H9V8H12.5V4H17.5V8H21V4H26V16z", "", "bunker"},
};

// The entries at the end name nothing but a figure, so they are painted as pictures whether or not
// the player asked for pictures.
constexpr UnitSymbol kSpecial[] = {
    {{kTrack, "M10 10H21"}, "", "", "assault-gun"},
    {{"M10.5 7L15 3L19.5 7M10.5 10.5L15 6.5L19.5 10.5"}, "O15 14.5 3", "", "rocket-truck"},
    {{}, kTrack, "", "heavy-tank"},
    {{kChevron, "M11 10H19C23.5 10 23.5 17 19 17H11C6.5 17 6.5 10 11 10z"}, "", "", "tank-destroyer"},
    {{kSaltire, "M8 17Q10 14 12.5 17Q15 20 17.5 17Q20 14 22 17"}, "", "", "ship"},
    {{}, kPropeller, "", "plan-twin"},
    {{kSaltire, "M12 14L18 19M18 14L12 19"}, "", "", "rifle-squad"},
    {{kAnchor, "M3 3V17M27 3V17"}, "", "", "ship"},
    {{kAnchor}, "", "", "ship"},
    {.figure = "plan-fighter"},
    {.figure = "plan-night-fighter"},
    {.figure = "plan-scout"},
    {.figure = "plan-transport"},
    {.figure = "plan-fighter-bomber"},
    {.figure = "plan-bomber"},
    {.figure = "plan-twin"},
};

// Stretched to the box; the pen is not, since the path is painted afterwards.
Canvas& AddFitted(Canvas& canvas, std::string_view path, Box box) {
  return canvas.At({box.x, box.y}, 1, [&] {
    // Cairo transforms points as they are added, so the scale has to come before the path. The two
    // axes scale apart: a box of 45 by 20 gives 1.5 and 1, which turns a circle into an ellipse.
    cairo_scale(canvas.Cairo(), box.width / kFieldWidth, box.height / kFieldHeight);
    canvas.Path(path);
  });
}

}  // namespace

std::span<const UnitSymbol> OrdinarySymbols() { return kOrdinary; }

std::span<const UnitSymbol> SpecialSymbols() { return kSpecial; }

void PaintUnitSymbol(Canvas& canvas, const UnitSymbol& symbol, Box box, bool pictorial) {
  const Colour ink = Tone("counter.ink");
  // A box exactly 40 wide still gets the thin frame.
  const double frame = box.width > 40 ? 2 : 1;
  const Box field = box.Inset(frame);
  // The whole box is inked first and the white field laid over it; what stays black around the
  // edge is the frame.
  canvas.Rect(box).Fill(ink).Rect(field).Fill(kWhite);

  // Of the two lines the first alone is tested, so an entry with a single stroke must keep it in
  // slot 0. The field-gun has no lines and counts as standard through its solid part.
  const bool standard = !symbol.lines[0].empty() || !symbol.solid.empty() || !symbol.letters.empty();
  // A wish for pictures is ignored where the entry has no figure: the "?" entry stays a question
  // mark.
  if (!standard || (pictorial && !symbol.figure.empty())) {
    PaintFigure(canvas, symbol.figure, field.Inset(frame / 2), {ink, kWhite});
    return;
  }
  canvas.Scoped([&] {
    // The saltire runs into the corners of the field, and without the clip the ends of its strokes
    // would spill over the frame.
    canvas.Rect(field).Clip();
    for (const std::string_view lines : symbol.lines)
      AddFitted(canvas, lines, field).Stroke(ink, 0.55 + box.width / 34);
    // The solid part comes after the strokes and covers them, as the triangle of the peaks does
    // where the saltire crosses it.
    AddFitted(canvas, symbol.solid, field).Fill(ink);
    // Three letters need a smaller, narrower face to fit: in a field 20 high "SEC" is set at 16
    // and "HQ" at 18.4.
    const double size = field.height * (symbol.letters.size() > 2 ? 0.8 : 0.92);
    canvas.Text(symbol.letters, field.Centre(), {size, symbol.letters.size() > 2 ? Face::CondensedBold : Face::Bold})
        .Fill(ink);
  });
}

}  // namespace qv::art
