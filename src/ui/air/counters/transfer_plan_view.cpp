// What the map shows of the current AOG's planned transfers: the pulsing lines between the bases, the marks on the
// bases that the plan may use, and the move tool with which the player lays out a new set of bases.

#include "ui/air/transfer_plan_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/text/draw_text.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "ui/air/air_counters.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/shell/modifier_keys.h"

namespace qv {

namespace {

constexpr Color kSourceOutline = 0x88FFFFAA;
// In these colours the top byte is the alpha, as DrawLines relies on when it swaps in a fading
// value: 0x88 is 136 of 255, a little over half opaque, and 0xFF is solid.
constexpr Color kToolOutline = 0x88FFFFFF;
constexpr Color kTargetOutline = 0xFFFFFFFF;
constexpr Color kJoinLine = 0x88FFFFFF;
constexpr Color kLabelText = 0xFFFFFFFF;
constexpr Color kNoBasesText = 0xFFFF2222;
constexpr Color kLabelBar = 0xFF000000;
constexpr Color kOverfullBar = 0xFF440000;

// One line between two bases that a planned transfer joins; its dashes fade in and out.
struct transferLine_s {
  Color colour = 0xFFFFFFFF;
  int width = 2;
  // Indexed by step, so step must stay within 0 to 5. The last entry is 0, which makes the line
  // vanish for one step at the far end of each swing.
  std::array<int, 6> alphas{225, 180, 135, 90, 45, 0};
  int step = 0;
  std::uint32_t lastStep = 0;
  std::uint32_t interval = 100;  // ms
  bool backwards = false;
  UnitId fromBase = 0;
  UnitId toBase = 0;
};

// The lines of the current AOG, rebuilt whenever the store tells that an AOG's groups, bases or plan changed.
struct TransferLines {
  // The lines hold for one AOG at one store revision. LinesOf compares both, since either can
  // change while the other stays the same.
  AirDivId div = 0;
  int revision = -1;
  std::vector<transferLine_s> lines;
};

// The single cache behind both drawing and animation: a step taken by AnimateTransferLines is the
// alpha that DrawLines shows next.
TransferLines& Lines() {
  static TransferLines lines;
  return lines;
}

// One line for each pair of bases, its animation at the start.
std::vector<transferLine_s> BuildLines(const std::vector<AirBasePair>& pairs) {
  std::vector<transferLine_s> lines;
  for (const AirBasePair& pair : pairs) lines.push_back({.fromBase = pair.from, .toBase = pair.to});
  return lines;
}

// Answers the cached lines, rebuilding them first if the AOG or the revision differs. A rebuild
// replaces the vector's contents and starts each fade again, so don't keep references to single
// lines across calls.
std::vector<transferLine_s>& LinesOf(const airDiv_c& div) {
  TransferLines& cache = Lines();
  if (cache.div != div.Id() || cache.revision != gAirDivs.revision) {
    cache = {div.Id(), gAirDivs.revision, BuildLines(div.ListTransferPairs())};
  }
  return cache.lines;
}

// Moves each line whose step is due one alpha on, back and forth; whether any moved.
bool AnimateLines(std::vector<transferLine_s>& lines, std::uint32_t now) {
  bool stepped = false;
  for (transferLine_s& line : lines) {
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps: a last
    // step at 4294967246 and a present time of 50 give 100, which is due.
    if (now - line.lastStep < line.interval) continue;
    line.lastStep = now;
    line.step += line.backwards ? -1 : 1;
    // Turns round at both ends, after the move. Steps run 1, 2, 3, 4, 5, then 4 down to 0, so the
    // index never leaves the alphas, and a full swing takes ten steps, at least a second at 100 ms
    // each.
    if (line.step <= 0 || line.step >= std::ssize(line.alphas) - 1) line.backwards = !line.backwards;
    stepped = true;
  }
  return stepped;
}

Point ScreenHexCentre(Hex hex) {
  const Rect cell = HexRectToScreen({hex.x, hex.y, hex.x, hex.y});
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

Point Centre(const Rect& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// The table is indexed by zoom level, and a radius of 0 means that no circle is drawn. Levels
// outside the table also give 0 instead of reading past its end.
int MarkRadius(int zoomLevel) {
  constexpr std::array<int, 7> kRadius{0, 3, 8, 0, 12, 15, 18};
  return zoomLevel >= 0 && zoomLevel < std::ssize(kRadius) ? kRadius[zoomLevel] : 0;
}

// The 3 x 3 hexes around the open base, or the AOG's own bases.
HexBox SourceBox(const airDiv_c& div) {
  const UnitId open = OpenAirBase();
  if (open == 0) return div.hexBounds;
  const Hex hex = GetUnitHex(open);
  // Box edges are inclusive: an open base at (10, 20) gives columns 9 to 11 and rows 19 to 21.
  return {hex.x - 1, hex.y - 1, hex.x + 1, hex.y + 1};
}

// Sorts the corners, so a drag in any direction gives a proper box: (7, 3) and (4, 9) become left
// 4, top 3, right 7, bottom 9.
HexBox SpannedBox(Hex a, Hex b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect SpannedRect(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// An origin of (0, 0) stands for no drag, so both coordinates must be zero before a held button is
// ruled out.
bool IsDragging() { return gInput.leftHeld && (gInput.dragOrigin.x != 0 || gInput.dragOrigin.y != 0); }

// Expects the plan's target bases to be collected already, and room to be the answer of that same
// collection; otherwise the count and the capacity would not belong together.
void DrawMoveToolLabel(const airDiv_c& div, const Rect& tool, int room) {
  const std::vector<UnitId>& bases = div.transferPlan.targetBases;
  const int aircraft = div.WeightedAircraft(/*useToe=*/false);
  const std::u16string text = bases.empty()
                                  ? std::u16string(u"no air bases")
                                  : Format(u"%d%s(%d / %d)", static_cast<int>(bases.size()),
                                           bases.size() == 1 ? u" air base " : u" air bases ", aircraft, room);
  // Selected before anything is measured, since the bar's size comes from the text's height and
  // width.
  SelectFont(FONT_MEDIUM);
  const int h = TextHeight() / 2 + 2;
  const Rect clip = MapClipRect();
  // The bar is one thick line through its own middle. With h at 12 it is 24 thick and reaches from
  // tool.top to tool.top + 24; the 4 extra pixels of width leave 2 on each side of the text.
  DrawLine(tool.left, tool.top + h, tool.left + TextWidth(text) + 4, tool.top + h,
           aircraft <= room ? kLabelBar : kOverfullBar, &clip, static_cast<float>(2 * h));
  DrawGuiText(tool.left + 2, tool.top, text, &clip, bases.empty() ? kNoBasesText : kLabelText);
}

}  // namespace

bool MoveModeActive() {
  const airDiv_c* div = gAirDivs.Find(CurrentAirDiv());
  if (!div) return false;
  // Shift is enough alone, while Ctrl needs a drag. The release counts too, so the mode still
  // holds at the moment the button comes up.
  const bool laying = IsShiftOrLatched() || (IsCtrlOrLatched() && (IsDragging() || gInput.leftReleased));
  // An AOG with an active plan can be laid out again only while an air base is open.
  return laying && (!div->transferPlan.active || OpenAirBase() != 0);
}

void DrawTargetMarks(const transferPlan_c& plan) {
  const int level = ZoomLevel();
  const int radius = MarkRadius(level);
  const Rect clip = MapClipRect();
  for (UnitId base : plan.targetBases) {
    const Hex hex = GetUnitHex(base);
    const Point centre = ScreenHexCentre(hex);
    // Shifted right by its radius, so the circle's left edge touches the middle of the hex.
    if (radius > 0) DrawCircle(centre.x + radius, centre.y, radius, kWhite, &clip, /*filled=*/true);
    if (level <= 1) continue;
    const Rect cell = HexRectToScreen({hex.x, hex.y, hex.x, hex.y});
    DrawImage(AirBaseStatusImage(base, MapCounterSize(), false), cell.left + 3 * level, cell.top, &clip);
  }
}

void DrawLines(const airDiv_c& div) {
  const UnitId open = OpenAirBase();
  const Rect clip = MapClipRect();
  for (transferLine_s& line : LinesOf(div)) {
    // With a base open, only the lines that start or end there are drawn.
    if (open != 0 && open != line.fromBase && open != line.toBase) continue;
    const Point from = ScreenHexCentre(GetUnitHex(line.fromBase));
    const Point to = ScreenHexCentre(GetUnitHex(line.toBase));
    // Keeps the low 24 bits and puts the current alpha on top: step 1 is 180, or 0xB4, giving
    // 0xB4FFFFFF. The cast comes before the shift because 225 << 24 does not fit a 32-bit int.
    const Color colour = (line.colour & 0x00FFFFFF) | (static_cast<Color>(line.alphas[line.step]) << 24);
    DrawDashedLine(from.x, from.y, to.x, to.y, colour, &clip, static_cast<float>(line.width));
  }
  if (div.transferPlan.active) DrawTargetMarks(div.transferPlan);
}

// Drawing also updates the plan: the bases under the tool are collected on each call that gets
// past the early returns. That is why the AOG is looked up again by number, to get one that can be
// changed.
void DrawMoveTool(const airDiv_c& shown) {
  airDiv_c* div = gAirDivs.Find(shown.Id());
  if (!div) return;
  const bool shiftMode = IsShiftOrLatched();
  const Point pointer = gInput.pointer;
  if (!shiftMode && (!IsDragging() || gInput.dragOrigin == pointer)) return;

  const HexBox source = SourceBox(*div);
  const Rect sourceRect = HexRectToScreen(source);
  HexBox search;
  Rect tool;
  if (shiftMode) {
    const Hex under = GetHexUnderCursor();
    const Hex centre = source.Centre();
    const int dx = under.x - centre.x;
    const int dy = under.y - centre.y;
    // Shifts the source box so that its centre lies on the hex under the cursor. A box of 9 to 11
    // by 19 to 21 with the cursor on (14, 17) moves by 4 and -3, to 13 to 15 by 16 to 18.
    search = {source.left + dx, source.top + dy, source.right + dx, source.bottom + dy};
    const Point middle = Centre(sourceRect);
    // The drawn box follows the pointer by pixels, while the search box above moves by whole
    // hexes.
    tool = sourceRect.Moved(pointer.x - middle.x, pointer.y - middle.y);
  } else {
    search = SpannedBox(ScreenToHex(gInput.dragOrigin), GetHexUnderCursor());
    tool = SpannedRect(gInput.dragOrigin, pointer);
  }
  DrawDashedRect(tool, kToolOutline, 3);

  transferPlan_c& plan = div->transferPlan;
  // Must run before targetBases is read below.
  const int room = plan.CollectTargetBases(div->Id(), search);
  if (!plan.targetBases.empty()) {
    plan.targetRect = ComputeHexBounds(plan.targetBases, false);
    const Rect target = HexRectToScreen(plan.targetRect);
    DrawMapRectOutline(target, kTargetOutline, 4);
    DrawTargetMarks(plan);
    const Point from = Centre(target);
    const Point to = Centre(sourceRect);
    const Rect clip = MapClipRect();
    DrawDashedLine(from.x, from.y, to.x, to.y, kJoinLine, &clip, 4);
  }
  DrawMoveToolLabel(*div, tool, room);
}

void AnimateTransferLines() {
  const airDiv_c* div = gAirDivs.Find(CurrentAirDiv());
  // The count is tested first, so lines are neither built nor moved for an AOG without transfers.
  // A redraw is asked for only when an alpha changed, not on each call.
  if (div && div->CountTransferring() > 0 && AnimateLines(LinesOf(*div), platform::NowMs())) gRedrawPending = true;
}

}  // namespace qv
