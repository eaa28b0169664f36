// The pilot tables: "Pilots" counts the pilots of the side in play by nation and state, with the pilots that its
// air groups lack; "Pilot List" names those who have shot down aircraft or are historical.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/turn/economy/pilot_training.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;

constexpr int kQuickList = kCrQuickFilter | kCrListFilter;
// The side's nations all lie below this id.
constexpr int kCountedNations = 40;
// This nation never has a row of its own.
constexpr int kUnlistedNation = 30;
// Sizes both the state names and the counters in NationPilots; a pilot's status is the index into
// each, so a new state needs a name and a column as well.
constexpr int kPilotStates = 5;

constexpr std::array<std::u16string_view, 8> kPilotTypeNames = {
    u"None", u"Fighter", u"Ftr bomber", u"Tac bomber", u"Strat bomber", u"Recon", u"Transport", u"Naval"};
// Not FormatPilotStatus, which says "KIA".
constexpr std::array<std::u16string_view, kPilotStates> kPilotStateNames = {u"None", u"Ready", u"Wounded", u"Captured",
                                                                            u"Killed"};

// The type and state formatters use the stored code as an index, so the names must stay in the
// order of the codes: state 2 is "Wounded".
std::u16string FormatPilotType(int type) { return CrCodeText(kPilotTypeNames, type); }
std::u16string FormatPilotState(int status) { return CrCodeText(kPilotStateNames, status); }
// Gives the "Historical" filter its value: the name column holds the pilot id, and the row has no
// cell for this flag.
int PilotHistorical(int pilot) { return gPilots.get(pilot).historical; }

// Also the bounds check for the arrays of 40 nations: the counting methods call it before they use
// a nation as an index. The range is tested first, so NationSide is not asked about a nation
// outside it.
bool IsOwnNation(int nation) { return nation > 0 && nation < kCountedNations && NationSide(nation) == gGame.side; }

// The handler of the "Compress Database" button. It acts in phase 2 alone, so a call for another
// phase does not compact the records.
void CompressPilotDatabase(int, int&, std::uint8_t phase) {
  if (phase != 2) return;
  CompactPlaneRecords();
  CompactPilotRecords();
}

// What one nation's row adds up.
struct NationPilots {
  int total = 0;
  std::array<int, kPilotStates> byState{};
  int free = 0;
  int readyDeficit = 0;  // 0 or less
  int balance = 0;       // negative for a shortfall
};

// One row per nation. BuildRows gathers the figures in an array indexed by nation, with one pass
// over the pilots and one over the air groups, and then writes the rows. A row is the nation, the
// total, the five states and five more figures, columns 0 to 11, with the running number as
// element 12.
class CRPilot : public CRTable {
 public:
  CRPilot() : CRTable(u"Pilots") {
    AddColumn<TextColumn>(kCrQuickFilter, FormatNationName, NextColumnId(), u"Nation", u"Nationality", 4);
    // The five headings from "None" to "KIA" follow the order of the pilot states, because the row
    // copies byState into these columns as it stands.
    for (const std::u16string_view heading :
         {u"Total", u"None", u"Ready", u"Wounded", u"Captured", u"KIA", u"Free", u"Pool"}) {
      AddNumber(std::u16string(heading), std::u16string(heading));
    }
    AddNumber(u"+Train", u"Trained pilots added each turn");
    AddNumber(u"Miss to Ready", u"Pilots missing to fill up to ready aircraft");
    AddNumber(u"Miss to Max", u"Pilots required to fill up to max aircraft");
    actions = {std::make_shared<CrActionButton>(CompressPilotDatabase, u"Compress Database", u"Compress Database")};
  }

  void BuildRows() override {
    std::array<NationPilots, kCountedNations> nations{};
    CountPilots(nations);
    CountMissingPilots(nations);
    int sequence = 0;
    for (int nation = 1; nation < kCountedNations; ++nation) {
      // Pilots of the unlisted nation may have been added up in the array, but without a row they
      // do not reach the table. A nation of the side gets its row even when all its counts are 0.
      if (nation == kUnlistedNation || NationSide(nation) != gGame.side) continue;
      const NationPilots& counts = nations[nation];
      CrRow row{nation, counts.total};
      row.insert(row.end(), counts.byState.begin(), counts.byState.end());
      row.insert(row.end(), {counts.free, gGame.pilotPool.get(nation), TrainNewPilots(nation), counts.readyDeficit,
                             counts.balance, sequence++});
      AddRow(std::move(row));
    }
  }

  std::int32_t TableId() const override { return 0; }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    // Column 1 is "Total"; the index has to follow if a column is put before it.
    AddText(x, y, u"%d Total Pilots", columns[1]->total);
  }

 private:
  void AddNumber(std::u16string heading, std::u16string longHeading) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 3);
  }

  // Pilots without a state are counted only for the developer.
  static void CountPilots(std::array<NationPilots, kCountedNations>& nations) {
    for (const PilotId id : PilotIds()) {
      const pilot_s& pilot = gPilots.get(id);
      // The nation test comes last but still ahead of the array access below, which relies on it.
      if (pilot.nat == 0 || (pilot.status == kPilotNone && !gDeveloperMode) || !IsOwnNation(pilot.nat)) continue;
      NationPilots& counts = nations[pilot.nat];
      ++counts.total;
      // A status beyond the five states is in the total but in no state column, so the total can
      // exceed their sum.
      if (pilot.status < kPilotStates) ++counts.byState[pilot.status];
      // Free pilots are a part of the ready ones, those without an air group, and are not added to
      // the total again.
      if (pilot.status == kPilotReady && pilot.group < 1) ++counts.free;
    }
  }

  // The groups on the map need a pilot for each ready aircraft, and one for each they are authorised.
  static void CountMissingPilots(std::array<NationPilots, kCountedNations>& nations) {
    for (const AirGroupId id : AirGroupIds()) {
      const airGroup_s& group = gAirGroups.get(id);
      if (!IsOwnNation(group.nat) || group.delay >= 1 || !IsUnitOnMap(group.base)) continue;
      NationPilots& counts = nations[group.nat];
      const int size = GetAirGroupToeSize(id);
      // Ready aircraft beyond the authorised size ask for no pilots. With 40 ready, a size of 32
      // and 28 pilots, the need is 32 and both figures fall by 4.
      const int need = std::min<int>(group.ready, size);
      // Only groups that are short add to this figure, so one group's spare pilots do not hide
      // another's gap. The balance below does offset them: groups at +3 and -5 give a balance of
      // -2.
      if (need > group.pilotNum) counts.readyDeficit += group.pilotNum - need;
      counts.balance += group.pilotNum - size;
    }
  }
};

// One row per pilot, with the values in the order of columns 0 to 9 and the running number behind
// them. The filters are keyed by the same positions: 0 is the name, 1 the nation and 7 the status.
class CRPilotList : public CRTable {
 public:
  CRPilotList() : CRTable(u"Pilot List") {
    AddColumn<TextColumn>(kCrMatchFilter, FormatPilotName, NextColumnId(), u"Name", u"Pilot Name", 3);
    AddColumn<TextColumn>(kCrQuickFilter, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nationality", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatAirGroupName, NextColumnId(), u"Group", u"Air group",
                          3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatAircraftTypeName, NextColumnId(), u"Aircraft", 3);
    AddColumn<TextColumn>(kQuickList, FormatPilotType, NextColumnId(), u"Plt Type", u"Pilot type", 3);
    AddNumber(u"Exp", u"Experience");
    AddNumber(u"Fat", u"Fatigue");
    AddColumn<TextColumn>(kCrQuickFilter, FormatPilotState, NextColumnId(), u"Status", u"Pilot status", 2);
    AddNumber(u"Kills", u"Air to air kills");
    AddNumber(u"Missions", u"Missions flown");
    AttachFilterDefs({
        {0, CRFilterDef(kCrListFilter, u"Historical", YesNo, PilotHistorical, showQuickFilters)},
        {1, CRFilterDef(kCrListFilter, u"Nationality", FormatNationAbbrev, {}, showQuickFilters)},
        {7, CRFilterDef(kCrListFilter, u"Status", FormatPilotState, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    int sequence = 0;
    for (const PilotId id : PilotIds()) {
      const pilot_s& pilot = gPilots.get(id);
      // Pilots with a delay are left out here, though CRPilot counts them, so the two tables need
      // not agree. The captured and the killed stay in the list.
      if (pilot.nat == 0 || pilot.delay != 0 || pilot.status == kPilotNone || !IsOwnNation(pilot.nat)) continue;
      // One of the two is enough: a historical pilot is listed without a kill, any other needs at
      // least one.
      if (pilot.aKills <= 0 && pilot.historical == 0) continue;
      // The aircraft comes from the pilot's group. The test keeps a pilot without a group from
      // being looked up among the groups; his model is 0.
      const int model = pilot.group >= 1 ? gAirGroups.get(pilot.group).airType : 0;
      AddRow({id, pilot.nat, pilot.group, model, pilot.pltType, pilot.exp, pilot.fatigue, pilot.status, pilot.aKills,
              pilot.missions, sequence++});
    }
  }

  std::int32_t TableId() const override { return 0; }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Pilots (with kills / historical)", visibleRows);
    SelectFont(FONT_HEADER);
    // Column 8 is "Kills", so the index must change with the order of the columns.
    AddText(x + 300, y + 5, u"air to air kills %d", columns[8]->total);
  }

 private:
  void AddNumber(std::u16string heading, std::u16string longHeading) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 2);
  }
};

}  // namespace

std::shared_ptr<CRTable> MakeCrPilotTable() { return std::make_shared<CRPilot>(); }
std::shared_ptr<CRTable> MakeCrPilotListTable() { return std::make_shared<CRPilotList>(); }

}  // namespace qv
