// The leaders of the side in play, one row each, in the order of the leader records.

#include "ui/report/leader_table.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/editor/editor_frame.h"
#include "ui/map/map_focus.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

// The top values of delay serve as codes: 250 keeps a leader out of the table unless the editor is
// active, while 254 and 255 tell how he died.
constexpr std::uint8_t kDelayHidden = 250;
constexpr std::uint8_t kDelayExecuted = 254;
constexpr std::uint8_t kDelayKilled = 255;

std::u16string FormatLeaderName(int leader) {
  const leader_s& record = gLeaders.get(leader);
  return Format(u"%s, %s", ToWide(record.name.view()), ToWide(record.fname.view()));
}

std::u16string FormatRankAbbreviation(int row) { return Format(u"%s", ToWide(RankAbbreviation(row))); }

// Code 2 is the leader without a restriction, so "-" stands third and not first.
// FormatRestrictionName holds the full names in the same order and the two must change together: 1
// gives "SS" here and "SS Only" there.
std::u16string FormatRestriction(int special) {
  return CrCodeText(std::array<std::u16string_view, 4>{u"GO", u"SS", u"-", u"AO"}, special);
}

std::u16string FormatRestrictionName(int special) {
  return CrCodeText(std::array<std::u16string_view, 4>{u"Ground Only", u"SS Only", u"None", u"Air Only"}, special);
}

// Just the middle name depends on the side in play, which is read at each call: level 1 is
// "ArmyGr" for the Axis and "Front" otherwise.
std::u16string FormatMaxCommand(int level) {
  const std::u16string_view middle = gGame.side == kSideAxis ? u"ArmyGr" : u"Front";
  return CrCodeText(std::array<std::u16string_view, 3>{u"Crp/Army", middle, u"HiComm"}, level);
}

// Works on the value that FateKey stores in the row: 255 gives "KIA", 254 gives "EXC" and the rest
// "-". FormatFateName tests the same codes for the long names.
std::u16string FormatFate(int fate) {
  if (fate == kDelayKilled) return u"KIA";
  return fate == kDelayExecuted ? u"EXC" : u"-";
}

std::u16string FormatFateName(int fate) {
  if (fate == kDelayKilled) return u"Killed";
  return fate == kDelayExecuted ? u"Executed" : u"-";
}

// Folds each delay other than the two death codes into 0, so that the leaders who read "-" also
// share one cell value: delays of 3 and 250 both become 0, while 255 stays 255.
int FateKey(const leader_s& leader) {
  return leader.delay == kDelayKilled || leader.delay == kDelayExecuted ? leader.delay : 0;
}

// The editor lifts only the test for 250; a leader with an availYear of 0 is left out there too.
// Codes 254 and 255 pass, so the dead keep their rows and are told apart by the Fate column.
bool IsListed(const leader_s& leader) {
  return NationSide(leader.nat) == gGame.side && leader.availYear != 0 &&
         (gEditorActive || leader.delay != kDelayHidden);
}

// The side's highest HQ on the map becomes the place to centre on; while it has none, the map keeps the place it was
// last centred on.
Hex TopHqPosition(Side side) {
  // The hex is stored in the global as well as returned, which makes it the place that a later
  // call falls back on.
  if (const UnitId hq = FindTopHqOfSide(side); hq > 0) gMapCentreHex = Hex{gUnits.get(hq).x, gUnits.get(hq).y};
  return gMapCentreHex;
}

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;

// Columns and cells are matched by position: the columns run from 0 to 16, and BuildRows must give
// its values in that order, with the running number behind them as element 17. A column put in the
// middle moves those after it, so the keys in AttachFilterDefs must move too.
class CRLeader : public CRTable {
 public:
  CRLeader() : CRTable(u"Leaders") {
    AddColumn<ClickColumn>(kCrMatchFilter, ShowLeaderOnMap, FormatLeaderName, NextColumnId(), u"Leader Name", 5);
    AddColumn<TextColumn>(0, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nation", 2);
    AddColumn<TextColumn>(kCrQuickFilter, FormatRankAbbreviation, NextColumnId(), u"Rank", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitName, NextColumnId(), u"Unit", u"HQ Unit", 4);
    AddNumber(u"Pol", u"Political rating");
    AddNumber(u"Mrl", u"Morale rating");
    AddNumber(u"Ini", u"Initiative rating");
    AddNumber(u"Adm", u"Admin rating");
    AddNumber(u"Mech", u"Mechanize rating");
    AddNumber(u"Inf", u"Infantry rating");
    AddNumber(u"Air", u"Air rating");
    AddColumn<TextColumn>(0, FormatRestriction, NextColumnId(), u"Restr", u"Restriction", 2);
    AddColumn<TextColumn>(0, FormatMaxCommand, NextColumnId(), u"MaxC", u"Max command", 2);
    AddNumber(u"DisC", u"Dismiss cost VP");
    AddNumber(u"Vic", u"Victories");
    AddNumber(u"Def", u"Defeats");
    AddColumn<TextColumn>(FormatFateName, kCrQuickFilter | kCrListFilter, FormatFate, NextColumnId(), u"Fate",
                          u"Leader's fate", 2);
    // The keys are column positions. The unit column holds a unit id, so its filter goes through
    // LeaderHqType to offer kinds of HQ instead of single units.
    AttachFilterDefs({
        {1, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Nation", {}, {}, showQuickFilters)},
        {3, CRFilterDef(kCrListFilter, u"HQ Types", FormatLeaderHqType, LeaderHqType, showQuickFilters)},
        {11, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Command Restriction", FormatRestrictionName, {},
                         showQuickFilters)},
        {12, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Max Command", {}, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    int sequence = 0;
    for (int id = 0; id < kLeaderSlots; ++id) {
      const leader_s& leader = gLeaders.get(id);
      if (!IsListed(leader)) continue;
      // Must stay ahead of the row: a braced list is evaluated from left to right, so a call
      // placed at the cost's own position would come after leader.unit had been read.
      const int dismissCost = LeaderReliefCost(id);  // may give the leader the selected unit
      AddRow({id, leader.nat, LeaderRankNameIndex(id, 0), leader.unit, leader.pol, leader.morale, leader.initiative,
              leader.admin, leader.armor, leader.land, leader.air, leader.special, leader.maxCmd, dismissCost,
              leader.won, leader.lost, FateKey(leader), sequence++});
    }
  }

  std::int32_t TableId() const override { return 0; }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Leaders", visibleRows);
  }

 private:
  void AddNumber(std::u16string heading, std::u16string longHeading) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 2);
  }
};

}  // namespace

// The air HQ test comes before the level, so an air HQ is type 1 whatever its level. Adding 2
// moves the run from high command to corps onto types 3 to 6, behind none, air and construction; a
// level outside the run that is not construction ends as 7.
int LeaderHqType(UnitId unit) {
  if (unit < 1) return 0;
  if (UnitIsAirHq(unit)) return 1;
  const int level = gUnits.get(unit).hq;
  if (level >= kHqHighCommand && level <= kHqCorps) return level + 2;
  return level == kHqConstruction ? 2 : 7;
}

// The order of the names is the numbering of LeaderHqType, so a new type needs a change in both.
std::u16string FormatLeaderHqType(int type) {
  const std::u16string_view armyGroup = gGame.side == kSideAxis ? u"Army Group" : u"Front";
  return CrCodeText(std::array<std::u16string_view, 8>{u"Not Assigned", u"Air HQ", u"Construction", u"High Command",
                                                       armyGroup, u"Army", u"Corps", u"-"},
                    type);
}

int ShowLeaderOnMap(int leader) {
  // The reset precedes the assignments below, so that nothing it resets can undo the new
  // selection.
  ResetUnitSelectionState();
  gSelectedLeader = leader;
  gLeaderDetailMode = true;
  const UnitId unit = gLeaders.get(leader).unit;
  // Stored even when the leader has no unit; the test for a usable id follows after the return to
  // the map.
  gSelectedUnit = unit;
  ReturnToMap(kWindowCommandersReport);
  if (unit > 0) {
    const unit_s& hq = gUnits.get(unit);
    gSelectedHex = Hex{hq.x, hq.y};
    ListUnitsInHex(gSelectedHex, SideFilter::Current, &gGame.selectedStack);
    ShowHexOnMap(gSelectedHex);
  } else {
    const Hex position = TopHqPosition(static_cast<Side>(gGame.side));
    ShowHexOnMap(position);
    gSelectedHex = position;
  }
  return 0;
}

std::shared_ptr<CRTable> MakeCrLeaderTable() { return std::make_shared<CRLeader>(); }

}  // namespace qv
