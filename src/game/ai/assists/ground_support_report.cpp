/*
 * Writes the ground support air report to the game log, and answers two separate questions about
 * the map's size and a side's total men. The report is driven by a table whose rows name a line of
 * text, a counter and a side, so the writing loop needs no case for each line. The manpower total
 * adds losses, pools and units, reading game state without changing it.
 */
#include "game/ai/assists/ground_support_report.h"

#include <string>

#include "game/air/war/support_counts.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kManpowerType = 101;
constexpr int kSmallMapRows = 220;

// The member pointer picks the counter and the side picks the record, so both sides share one set
// of fields.
struct ReportRow {
  std::u16string_view format;
  std::int32_t GroundSupportAirCounts::*counter;
  Side side;
};

// Rows must stay in Axis and Soviet pairs, because the writer puts a blank line after every second
// row.
constexpr ReportRow kReportRows[] = {
    {u"Axis Fighter Sorties :\t\t\t\t%d", &GroundSupportAirCounts::fighterSorties, kSideAxis},
    {u"Soviet Fighter Sorties :\t\t\t%d", &GroundSupportAirCounts::fighterSorties, kSideSoviet},
    {u"Axis Bomber Sorties :\t\t\t\t%d", &GroundSupportAirCounts::bomberSorties, kSideAxis},
    {u"Soviet Bomber Sorties :\t\t\t\t%d", &GroundSupportAirCounts::bomberSorties, kSideSoviet},
    {u"Axis Fighter Flak Hits :\t\t\t%d", &GroundSupportAirCounts::fighterFlakHits, kSideAxis},
    {u"Soviet Fighter Flak Hits :\t\t\t%d", &GroundSupportAirCounts::fighterFlakHits, kSideSoviet},
    {u"Axis Bomber Flak Hits :\t\t\t\t%d", &GroundSupportAirCounts::bomberFlakHits, kSideAxis},
    {u"Soviet Bomber Flak Hits\t:\t\t\t%d", &GroundSupportAirCounts::bomberFlakHits, kSideSoviet},
    {u"Axis Fighters Damaged :\t\t\t\t%d", &GroundSupportAirCounts::fightersDamaged, kSideAxis},
    {u"Soviet Fighters Damaged\t:\t\t\t%d", &GroundSupportAirCounts::fightersDamaged, kSideSoviet},
    {u"Axis Bombers Damaged :\t\t\t\t%d", &GroundSupportAirCounts::bombersDamaged, kSideAxis},
    {u"Soviet Bombers Damaged :\t\t\t%d", &GroundSupportAirCounts::bombersDamaged, kSideSoviet},
};

void AddReportLine(std::u16string_view text) { AddGameEvent(LogCategory::AirExecution, text); }

// A unit must have arrived and stand in a box, at a city or on the map; one in none of these
// places adds no men.
bool CountsForManpower(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.delay >= 1 || ToeOf(id).obClass == kToeClassCityFort) return false;
  return unit.theaterBox > 0 || unit.atCity > 0 || IsUnitOnMap(id);
}

}  // namespace

void WriteGroundSupportAirReport() {
  AddReportLine(std::u16string(62, u'_'));
  AddReportLine(u"GROUND SUPPORT AIR MISSIONS");
  AddReportLine(u"");
  for (std::size_t row = 0; row < std::size(kReportRows); ++row) {
    const ReportRow& line = kReportRows[row];
    AddGameEvent(LogCategory::AirExecution, line.format, gGroundSupportAirCounts[line.side].*line.counter);
    if (row % 2 == 1) AddReportLine(u"");
  }
  AddReportLine(u"");
  AddReportLine(std::u16string(61, u'_'));
}

// Looks at nothing but the southern map limit: 219 gives true, 220 gives false.
bool TwelfthArmyGroupPathExists() { return gGame.mapLimits.south < kSmallMapRows; }

std::int32_t SideTotalManpower(Side side) {
  std::int32_t total = gGame.menLosses[side].disabled;
  const ElementId manpower = FindGroundElementKindOfType(kManpowerType);
  for (NationId nation = 1; nation <= 39; ++nation) {
    // Without a manpower element there is no valid pool index, so the pools add nothing, while the
    // disabled and the units still count.
    if (NationSide(nation) != side || manpower <= 0) continue;
    // Men on their way back are held apart from the pool, so both are added.
    total += gGroundPools[nation][manpower] + gElementReturns[nation][manpower];
  }
  for (UnitId id : UnitIds()) {
    if (CountsForManpower(id, side)) total += CountUnitMen(id, false, true);
  }
  return total;
}

}  // namespace qv
