// The Battle tab of the Commander's Report: one row per battle record, the ground fighting in "Ground" and the
// aircraft of both sides in "Air". Both tables show the same column objects, so a sort or a filter set in one holds in
// the other.

#include "ui/report/battle_tables.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_lines.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "platform/window.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/report/column_filters.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/state/combat_view.h"

namespace qv {
namespace {

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using HexColumn = CRClickFunc<CRStr<CRSort<CRColumn>>>;

// The 33 cells are 5 descriptive ones, 27 figures and a closing sequence number that has no
// column. Figures 5 to 19 belong to the ground fighting and 20 to 31 to the aircraft, so adding a
// figure shifts several of these constants.
constexpr int kBattleRowLength = 33;
constexpr int kFirstForceColumn = 5;
constexpr int kLastForceColumn = 19;
constexpr int kFirstAircraftColumn = 20;
constexpr int kLastAircraftColumn = 31;

// The side whose forces an "A" column counts: surrender records name the side that gave up, plus 10.
Side AttackerOf(const battleRecord_s& battle) {
  // A surrender code is first brought back to a plain side: 10 + kSideSoviet becomes kSideSoviet.
  // The last line then maps whatever is left to one of the two sides, so the result can index the
  // per-side arrays of a record.
  int code = battle.attackerSide;
  if (code > kSurrenderSideOffset) code -= kSurrenderSideOffset;
  return code <= kSideAxis ? kSideAxis : kSideSoviet;
}

// The Hex cell holds the index of the battle, not its coordinates, so the same value serves this
// text and the click that opens the battle.
std::u16string BattleHexText(int battle) {
  const battleRecord_s& record = gBattles.at(battle);
  return Format(u"%d,%d", int{record.x}, int{record.y});
}

// Unlike AttackerOf, this keeps codes that name neither side apart and shows them as "None".
std::u16string AttackerSideText(int code) {
  if (code > kSurrenderSideOffset) code -= kSurrenderSideOffset;
  switch (code) {
    case kSideAxis: return u"Axis";
    case kSideSoviet: return u"Soviet";
    default: return u"None";
  }
}

std::u16string BattleResultText(int result) { return std::u16string(BattleResultName(result)); }

std::u16string AttackTypeText(int type) {
  switch (type) {
    case 1: return u"Hasty";
    case 2: return u"Deliberate";
    default: return u"-";
  }
}

// A figure of a record for the attacker (true) or the defender.
using BattleFigure = int (*)(const battleRecord_s& battle, Side side);

// `figure` is given the side to read, so one kind of function serves both the attacker's and the
// defender's column; `attacker` tells BattleRow which side to pass.
struct ForceColumn {
  const char16_t* heading;
  const char16_t* longHeading;
  bool attacker;
  BattleFigure figure;
};

// Columns 5 to 31, in order.
const std::array<ForceColumn, 27> kForceColumns{{
    {u"A Men", u"Attacker Men", true, [](const battleRecord_s& b, Side s) { return int{b.men[s]}; }},
    {u"A Gun", u"Attacker Gun", true, [](const battleRecord_s& b, Side s) { return int{b.guns[s]}; }},
    {u"A Afv", u"Attacker AFV", true, [](const battleRecord_s& b, Side s) { return int{b.afv[s]}; }},
    {u"D Men", u"Defender Men", false, [](const battleRecord_s& b, Side s) { return int{b.men[s]}; }},
    {u"D Gun", u"Defender Gun", false, [](const battleRecord_s& b, Side s) { return int{b.guns[s]}; }},
    {u"D Afv", u"Defender AFV", false, [](const battleRecord_s& b, Side s) { return int{b.afv[s]}; }},
    {u"A MenL", u"Attacker Men Lost", true, [](const battleRecord_s& b, Side s) { return int{b.menLost[s]}; }},
    {u"A GunL", u"Attacker Gun Lost", true, [](const battleRecord_s& b, Side s) { return int{b.gunsLost[s]}; }},
    {u"A AfvL", u"Attacker AFV Lost", true, [](const battleRecord_s& b, Side s) { return int{b.afvLost[s]}; }},
    {u"D MenL", u"Defender Men Lost", false, [](const battleRecord_s& b, Side s) { return int{b.menLost[s]}; }},
    {u"D GunL", u"Defender Gun Lost", false, [](const battleRecord_s& b, Side s) { return int{b.gunsLost[s]}; }},
    {u"D AfvL", u"Defender AFV Lost", false, [](const battleRecord_s& b, Side s) { return int{b.afvLost[s]}; }},
    {u"D MenE", u"Defender Men Escaped", false, [](const battleRecord_s& b, Side s) { return int{b.menEscaped[s]}; }},
    {u"D GunE", u"Defender Gun Escaped", false, [](const battleRecord_s& b, Side s) { return int{b.gunsEscaped[s]}; }},
    {u"D AfvE", u"Defender AFV Escaped", false, [](const battleRecord_s& b, Side s) { return int{b.afvEscaped[s]}; }},
    {u"A Ftr", u"Attacker Fighters", true, [](const battleRecord_s& b, Side s) { return int{b.fighters[s]}; }},
    {u"A Bmr", u"Attacker Bombers", true, [](const battleRecord_s& b, Side s) { return int{b.bombers[s]}; }},
    {u"A Utl", u"Attacker Recon/Util", true, [](const battleRecord_s& b, Side s) { return int{b.utilityAircraft[s]}; }},
    {u"D Ftr", u"Defender Fighters", false, [](const battleRecord_s& b, Side s) { return int{b.fighters[s]}; }},
    {u"D Bmr", u"Defender Bombers", false, [](const battleRecord_s& b, Side s) { return int{b.bombers[s]}; }},
    {u"D Utl", u"Defender Recon/Util", false,
     [](const battleRecord_s& b, Side s) { return int{b.utilityAircraft[s]}; }},
    {u"A FtrL", u"Attacker Fighters Lost", true,
     [](const battleRecord_s& b, Side s) { return int{b.fightersLost[s].total}; }},
    {u"A BmrL", u"Attacker Bombers Lost", true,
     [](const battleRecord_s& b, Side s) { return int{b.bombersLost[s].total}; }},
    {u"A UtlL", u"Attacker Recon/Util Lost", true,
     [](const battleRecord_s& b, Side s) { return int{b.utilityLost[s].total}; }},
    {u"D FtrL", u"Defender Fighters Lost", false,
     [](const battleRecord_s& b, Side s) { return int{b.fightersLost[s].total}; }},
    {u"D BmrL", u"Defender Bombers Lost", false,
     [](const battleRecord_s& b, Side s) { return int{b.bombersLost[s].total}; }},
    {u"D UtlL", u"Defender Recon/Util Lost", false,
     [](const battleRecord_s& b, Side s) { return int{b.utilityLost[s].total}; }},
}};

// Gives GoToBattle the int result that a click function of a column must have.
int GoToBattleCell(int battle) {
  GoToBattle(battle);
  return 0;
}

// A table of the tab that shares the columns of "Ground" and shows only part of them.
class CRBattleAir;

class CRBattleGnd : public CRTable {
 public:
  CRBattleGnd() : CRTable(u"Ground") {
    AddColumn<HexColumn>(GoToBattleCell, BattleHexText, NextColumnId(), u"Hex", u"Battle Hex", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatLocationName, NextColumnId(), u"Near", u"Battle Near",
                          4);
    AddColumn<TextColumn>(0, AttackerSideText, NextColumnId(), u"Attk", u"Attacker", 2);
    AddColumn<TextColumn>(0, BattleResultText, NextColumnId(), u"Result", u"Battle Result", 3);
    AddColumn<TextColumn>(0, AttackTypeText, NextColumnId(), u"Type", u"Attack Type", 3);
    // Turns the table above into columns 5 to 31. BattleRow walks the same array to fill the
    // cells, so heading and figure cannot drift apart.
    for (const ForceColumn& column : kForceColumns) {
      AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), column.heading, column.longHeading, 2);
    }
    const auto quickList = [this](const char16_t* caption) {
      return CRFilterDef(kCrQuickFilter | kCrListFilter, caption, {}, {}, showQuickFilters);
    };
    AttachFilterDefs({{2, quickList(u"Attacker")}, {3, quickList(u"Result")}, {4, quickList(u"Type")}});
  }

  // The aircraft columns are only narrowed to nothing. They still exist and their cells are
  // filled, because the Air table shows the same rows through the same column objects.
  void BuildRows() override {
    ShowColumns(kFirstAircraftColumn, kLastAircraftColumn);
    BuildBattleRows();
  }
  std::int32_t TableId() const override { return tableId; }
  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Battles", visibleRows);
  }

  void BuildBattleRows();

  std::int32_t tableId = 1;

 protected:
  // For the Air table: it sets a name but adds no columns, since that table takes those of Ground
  // when it builds its rows.
  explicit CRBattleGnd(std::u16string name) : CRTable(std::move(name)) {}

  // Every column at its own width, but those from `first` to `last`, which this table leaves out.
  void ShowColumns(int first, int last) {
    // Sets the width of every column each time, not just of the hidden ones. The objects are
    // shared, so the other table may have left some at 0: after Air has hidden 5 to 19, Ground
    // must restore these before it can show them.
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const int id = static_cast<int>(i);
      columns[i]->width = id >= first && id <= last ? 0 : columns[i]->defaultWidth;
    }
  }
};

class CRBattleAir : public CRBattleGnd {
 public:
  CRBattleAir() : CRBattleGnd(u"Air") {}

  void BuildRows() override {
    // The columns are linked at each build rather than in the constructor, when the Ground table
    // need not be in the report yet. This has to come before ShowColumns, which sets widths on the
    // columns the table then holds.
    if (const CRTable* ground = FindGroundTable(); ground != nullptr && ground != this) ShareColumns(*this, *ground);
    ShowColumns(kFirstForceColumn, kLastForceColumn);
    BuildBattleRows();
  }
  std::int32_t TableId() const override { return airTableId; }

  std::int32_t airTableId = 0;

 private:
  static const CRTable* FindGroundTable() {
    for (const auto& tab : gCrReport.tabs) {
      for (const auto& table : tab->tables) {
        // The name has to be checked as well as the type: CRBattleAir derives from CRBattleGnd, so
        // the cast alone would also accept the Air table.
        if (table->name == u"Ground" && dynamic_cast<const CRBattleGnd*>(table.get()) != nullptr) return table.get();
      }
    }
    return nullptr;
  }
};

// All three conditions must hold: the record is marked concealed, its attacker code is not this
// side, and fog of war applies to the side. Without fog of war no battle is hidden.
bool IsHiddenFromSide(const battleRecord_s& battle, Side side) {
  return battle.concealed != 0 && battle.attackerSide != side && gGame.HasFogOfWar(side);
}

// By squared hex distance; of two as near, the more populous.
CityId NearestLocation(Hex hex) {
  // The square root is not needed, as distances are only compared with each other. From hex 10,10
  // a city at 13,14 scores 9 + 16 = 25.
  const auto distance = [hex](CityId id) {
    const city_s& city = gCities.get(id);
    const int dx = city.x - hex.x;
    const int dy = city.y - hex.y;
    return dx * dx + dy * dy;
  };
  CityId nearest = 0;
  // City 0 is the starting candidate, so the function has a result even if no other city is
  // nearer.
  int best = distance(0);
  for (CityId id = 1; id < kCitySlots; ++id) {
    const int d = distance(id);
    // On equal distance the city with the larger population wins. If that is equal too, the one
    // with the lower id stays, because the comparison is strict.
    if (d < best || (d == best && gCities.get(id).pop > gCities.get(nearest).pop)) {
      nearest = id;
      best = d;
    }
  }
  return nearest;
}

// Builds the full row that both tables use, whichever columns they show. The attacker is worked
// out first and the defender is simply the other side, also in a surrender, where the side that
// gave up counts as the attacker.
CrRow BattleRow(int index, int sequence) {
  const battleRecord_s& battle = gBattles[index];
  const Side attacker = AttackerOf(battle);
  const Side defender = OtherSide(attacker);
  CrRow row(kBattleRowLength);
  row[0] = index;
  row[1] = NearestLocation({battle.x, battle.y});
  row[2] = battle.attackerSide;
  row[3] = battle.result;
  row[4] = battle.attackKind;
  for (std::size_t i = 0; i < kForceColumns.size(); ++i) {
    const ForceColumn& column = kForceColumns[i];
    // Array position and cell differ by 5: entry 3, "D Men", goes to cell 8 and reads the
    // defender's men, while entry 15, "A Ftr", goes to cell 20, the first of the aircraft.
    row[kFirstForceColumn + i] = column.figure(battle, column.attacker ? attacker : defender);
  }
  row[kBattleRowLength - 1] = sequence;
  return row;
}

}  // namespace

void CRBattleGnd::BuildBattleRows() {
  // The count is capped by the size of the array, so a larger stored count cannot lead past its
  // end. Index 0 is never listed.
  const int count = std::min(gBattleCount, static_cast<int>(gBattles.size()));
  for (int index = 1; index < count; ++index) {
    const battleRecord_s& battle = gBattles[index];
    // A record whose x is 0 or less is taken as having no place on the map and gets no row.
    if (battle.x <= 0 || IsHiddenFromSide(battle, gGame.side)) continue;
    // The sequence is the number of rows so far, not the record index, so records passed over
    // leave no gaps in it.
    AddRow(BattleRow(index, static_cast<int>(rows.size())));
  }
}

// Leaves the report for the map and opens the battle there. Selection and current battle are set
// first, then the windows change, then the view moves to the hex, and the redraw comes last so
// that it shows the final state.
void GoToBattle(int battle) {
  const battleRecord_s& record = gBattles.at(battle);
  const Hex hex{record.x, record.y};
  gSelectedHex = hex;
  gCurrentBattle = battle;
  // The result is used as an array index, so a value outside the known results is skipped. Setting
  // the flag makes the map show battles of this kind for the side to move, even if the player had
  // filtered them out.
  if (record.result >= 0 && record.result < kBattleResultCount)
    gGame.battleSiteFilter[gGame.side][record.result] = true;

  ClosePanel(kWindowCommandersReport);
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  ClearHexMarkers();
  ShowHexOnMap(hex);
  // The position is asked for only after ShowHexOnMap has moved the view, as it depends on what
  // the map shows. If the hex has no screen position, the pointer stays where it is.
  if (const std::optional<Point> position = HexToScreenPos(hex)) {
    // Waiting messages are handled before the pointer moves, so that an older mouse position among
    // them does not replace the new one.
    PumpMessages();
    // The hex position is relative to the map, so the map's origin is added: 300,200 with an
    // origin of 0,40 gives 300,240. The stored pointer and the real cursor both get this value and
    // stay in step.
    const Point onScreen{position->x + MapOrigin().x, position->y + MapOrigin().y};
    gInput.pointer = onScreen;
    platform::WarpPointer(onScreen);
  }
  // The battle sites view, which the seen flag above lets show this battle's kind of result.
  gGame.mapMode = MapMode::ShowBattles;
  ReviewBattle(battle);
  RedrawAllWindows();
}

// The two tables are made independently; the Air table looks for the Ground table in gCrReport
// when it builds its rows, so both must be placed in that report to share columns.
std::shared_ptr<CRTable> MakeCrGroundBattleTable() { return std::make_shared<CRBattleGnd>(); }
std::shared_ptr<CRTable> MakeCrAirBattleTable() { return std::make_shared<CRBattleAir>(); }

}  // namespace qv
