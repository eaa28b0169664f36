// The loss display's list of the units that have left the game.
#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/theatre/theater_box.h"
#include "ui/image_ids.h"
#include "ui/map/tables/loss_tables.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// By template type.
constexpr std::u16string_view kKinds[] = {
    u"",          u"Armor",       u"Mechanized", u"Motorized",    u"Infantry",
    u"Airborne",  u"Cavalry",     u"Artillery",  u"Anti-Tank",    u"HQ",
    u"HQ",        u"HQ",          u"Anti-Air",   u"Mtn Infantry", u"SP Gun",
    u"Engineer",  u"Construct",   u"Mortar",     u"Rocket",       u"Security",
    u"Fortified", u"Machine Gun", u"Air Base",   u"Partisan",     u"Air Landing",
    u"None",
};
// By size class.
constexpr std::u16string_view kLevels[] = {
    u"AG/Fronts", u"Armies",     u"Corps",     u"Divisions", u"Brigades",
    u"Regiments", u"Battalions", u"Companies", u"Zones",     u"Regions",
};
// An empty name has a meaning here: AddSideTotals leaves such units out. Kinds 9 to 11 share the
// name HQ but remain separate kinds, so the totals can hold several HQ lines for one size.
constexpr NameTable<char16_t> kKindNames{kKinds};
constexpr NameTable<char16_t> kLevelNames{kLevels};

constexpr int kFirstLine = 5;
constexpr int kPreviousTurnX = 820;
constexpr int kCurrentTurnX = 910;
constexpr int kTotalX = 1010;
constexpr int kTurnX = 20;
constexpr int kNationX = 70;
constexpr int kNameX = 120;
constexpr int kKindX = 380;
constexpr int kDisbandedX = 470;

using Rows = std::span<const dunit_s>;

constexpr int SideColumn(Side side) { return side == kSideAxis ? 150 : 350; }
std::u16string SideTitle(Side side) { return side == kSideAxis ? u"Axis" : u"Soviet"; }
bool WasDisbanded(const dunit_s& unit) { return unit.reason == kDestroyedDisbanded; }
int KindOf(const dunit_s& unit) { return gObList.get(unit.type).type; }

// The newest turn comes first, by negating it, then nation, type and size. AddTurnGroups depends
// on units of one turn being adjacent. Equal rows keep the order they have in gDunits.
void SortDestroyedUnitRows(std::vector<dunit_s>& rows) {
  std::ranges::stable_sort(
      rows, {}, [](const dunit_s& unit) { return std::tuple(-unit.turn, unit.nat, unit.type, unit.sizeClass); });
}

// A side does not learn what the other has disbanded.
std::vector<dunit_s> KnownDestroyedUnits() {
  std::vector<dunit_s> rows;
  for (const dunit_s& unit : gDunits) {
    // The first entry without a type ends the list, and nothing behind it is read. The rows are
    // copies, so sorting them leaves gDunits in its own order.
    if (unit.type == 0) break;
    if (!WasDisbanded(unit) || unit.player == gGame.side) rows.push_back(unit);
  }
  SortDestroyedUnitRows(rows);
  return rows;
}

void AddHeadings() {
  constexpr int kY = 50;
  SelectFont(FONT_HEADER);
  for (Side side : kPlayingSides) {
    // Only the playing side's title mentions disbanding, to match KnownDestroyedUnits, which keeps
    // no such rows for the opponent.
    const bool toMove = side == gGame.side;
    const std::u16string_view title =
        side == kSideAxis ? (toMove ? u"Axis (Disbanded)" : u"Axis") : (toMove ? u"Soviet (Disbanded)" : u"Soviet");
    AddText(SideColumn(side), kY, title);
  }
  AddText(kPreviousTurnX, kY, u"Prev Turn");
  AddText(kCurrentTurnX, kY, u"Cur Turn");
  AddText(kTotalX, kY, u"Total");
}

bool IsTurnOpen(int turn) { return gGame.destroyedUnitsExpanded.get(turn); }

void ToggleLossTurnGroup(int turn) {
  // The bounds test ignores a turn that the array has no place for. The state lives in gGame, so
  // an opened turn stays open when the table is built again.
  if (gGame.destroyedUnitsExpanded.contains(turn)) gGame.destroyedUnitsExpanded[turn] = !IsTurnOpen(turn);
  RefreshScreen(kWindowLosses);
}

// Disbanded units are part of the first number: seven units, two of them disbanded, read "7 (2)".
// With no units at all the dash is used, and the format leaves both numbers out.
std::u16string TurnCountText(Rows units, Side side) {
  int lost = 0;
  int disbanded = 0;
  for (const dunit_s& unit : units) {
    if (unit.player != side) continue;
    ++lost;
    if (WasDisbanded(unit)) ++disbanded;
  }
  return Format(lost == 0 ? u" - " : disbanded > 0 ? u"%d (%d)" : u"%d", lost, disbanded);
}

void AddTurnRow(Rows units, int y) {
  // The caller must pass at least one unit, since the turn is read from the first.
  const int turn = units.front().turn;
  // Remembers where this row's elements begin, so that KeepTogether can treat everything added
  // from here on as one row.
  const int first = CurrentElementList()->Count();
  AddLossListRule(35, y - 2);
  // The button's id follows from its turn, 10012 for turn 12, so it does not depend on how many
  // other turns are listed or open.
  AddScrollImageButton(
      ImageSlotById(IsTurnOpen(turn) ? kGroupOpenImage : kGroupClosedImage), 10'000 + turn,
      [turn] { ToggleLossTurnGroup(turn); }, 15, y);
  SelectFont(FONT_HEADER);
  AddScrollText(40, y, u"Turn %d", turn);
  for (Side side : kPlayingSides) AddScrollText(SideColumn(side), y, TurnCountText(units, side));
  // The fold button stands taller than the texts beside it: at the list's edges the row is shown or left out as one,
  // so that no turn is listed without the button that opens it.
  CurrentElementList()->KeepTogether(first);
}

void AddUnitHeadings(int y) {
  AddScrollText(kTurnX, y, u"Turn");
  AddScrollText(kNationX, y, u"Nat");
  AddScrollText(kNameX, y, u"Name");
  AddScrollText(kKindX, y, u"Type");
  AddScrollText(kDisbandedX, y, u"Disband");
}

void AddUnitRow(const dunit_s& unit, int y) {
  constexpr int kLongestName = 40;
  std::u16string name =
      ExpandUnitAbbreviations(kLongestName, {unit.name.view(), " ", gObList.get(unit.type).suffix.view()});
  // The place is appended after the abbreviations are expanded, so the limit of 40 does not cover
  // it. The whole text is then fitted into the 260 pixels before the type column. A unit whose box
  // number is not positive gets no place, whatever the lookup finds.
  if (const thBox_s* box = FindTheaterBox(unit.theaterBox); box != nullptr && unit.theaterBox > 0) {
    name += Format(u" [%s]", box->name);
  }
  SelectFont(FONT_HEADER_SMALL);
  AddScrollText(kTurnX, y, u"%d", unit.turn);
  AddScrollText(kNationX, y, gNationAbbrevs[unit.nat]);
  AddScrollTextFitted(kNameX, y, kKindX - kNameX, name);
  AddScrollText(kKindX, y, kKindNames[KindOf(unit)]);
  if (WasDisbanded(unit)) AddScrollText(kDisbandedX, y, u"X");
}

// Cuts one turn after another off the front of the sorted rows; each pass takes at least one unit,
// so the loop ends. With a line height of 16, an open turn at 100 has its headings at 132 and two
// units at 148 and 164, and the next turn follows at 196. A closed turn at 100 is followed at 132.
void AddTurnGroups(Rows rows, int y, int lineHeight) {
  while (!rows.empty()) {
    const int turn = rows.front().turn;
    const Rows units(rows.begin(), std::ranges::find_if(rows, [turn](const dunit_s& u) { return u.turn != turn; }));
    rows = rows.subspan(units.size());
    AddTurnRow(units, y);
    if (IsTurnOpen(turn)) {
      AddUnitHeadings(y += 2 * lineHeight);
      for (const dunit_s& unit : units) AddUnitRow(unit, y += lineHeight);
    }
    y += 2 * lineHeight;
  }
}

// Answers the y of its last line.
int AddSideTotals(Rows rows, Side side, int y, int lineHeight) {
  struct Counts {
    int previousTurn = 0;
    int currentTurn = 0;
    int total = 0;
  };
  // The key puts size before kind, and the map's order is the order of the printed lines: all
  // kinds of one size, then the next size. A combination without units has no line.
  std::map<std::pair<int, int>, Counts> byLevelAndKind;
  for (const dunit_s& unit : rows) {
    // Units whose kind or size has no name are not counted, though the list by turn still shows
    // them.
    if (unit.player != side || kKindNames[KindOf(unit)].empty() || kLevelNames[unit.sizeClass].empty()) continue;
    Counts& counts = byLevelAndKind[{unit.sizeClass, KindOf(unit)}];
    // The total covers all turns, so it can exceed the sum of the two columns before it.
    if (unit.turn == gGame.turn - 1) ++counts.previousTurn;
    if (unit.turn == gGame.turn) ++counts.currentTurn;
    ++counts.total;
  }

  SelectFont(FONT_MEDIUM);
  AddScrollText(kLossTotalsX, y, SideTitle(side));
  y += lineHeight;
  SelectFont(FONT_SMALL);
  for (const auto& [key, counts] : byLevelAndKind) {
    y += lineHeight;
    AddScrollText(kLossTotalsX, y, u"%s %s", kKindNames[key.second], kLevelNames[key.first]);
    AddScrollText(kPreviousTurnX, y, u"%d", counts.previousTurn);
    AddScrollText(kCurrentTurnX, y, u"%d", counts.currentTurn);
    AddScrollText(kTotalX, y, u"%d", counts.total);
  }
  return y;
}

}  // namespace

// Totals and list are two views of the same rows. The Soviet totals start two lines below the last
// Axis line, wherever that falls.
void ShowDestroyedUnitsTable(EngGui& list, int lineHeight) {
  const std::vector<dunit_s> rows = KnownDestroyedUnits();
  const int top = std::max(kFirstLine * lineHeight, kLossListTop + 2);
  AddHeadings();
  const int axisEnd = AddSideTotals(rows, kSideAxis, top, lineHeight);
  AddSideTotals(rows, kSideSoviet, axisEnd + 2 * lineHeight, lineHeight);
  // From here on elements go into the scrolling list instead of the window's own. The headings and
  // totals must therefore be added before it.
  const ScopedElementList target(list);
  AddTurnGroups(rows, top, lineHeight);
}

}  // namespace qv
