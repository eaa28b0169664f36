/*
 * Builds the metric sets with their lines, captions and groups, and answers what the screens ask
 * of a set: which line has an id, whether the set is hidden, which groups are open and how a line
 * is captioned. The tables below supply the lines, except for theatre boxes, whose lines come from
 * BoxFigures. Sets start without values. Lines are looked up by id in FindLine but by position in
 * LineCaption and in the groups, so both the ids and the order matter.
 */
#include "game/metrics/metric_set.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/data/game_record.h"
#include "game/metrics/box_figures.h"
#include "game/state/run_flags.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

// One row of the tables below. The version is copied to the line that MakeSet builds, and 0 is
// what a row gets when it names none.
struct LineName {
  int id;
  std::u16string_view name;
  int sinceVersion = 0;
};

// Saves hold the lines in these orders.

constexpr LineName kCampaignVictoryLines[] = {
    {kMetricVictoryMargin, u"Victory Points"},
    {kMetricInitiative, u"Initiative Player"},
    {kMetricAxisHighWaterMark, u"Axis High Watermark"},
    {kMetricSuddenVictoryPoints, u"Sudden Victory Points"},
};

constexpr LineName kShortVictoryLines[] = {
    {kMetricTotalVp, u"Total VP"},
    {kMetricCitiesVp, u"Cities VP"},
    {kMetricEnemyMenVp, u"Enemy Men Lost VP"},
    {kMetricEnemyGunsVp, u"Enemy Guns Lost VP"},
    {kMetricEnemyAfvVp, u"Enemy AFV Lost VP"},
    {kMetricEnemyAircraftVp, u"Enemy Aircraft Lost VP"},
};

// OrderOfBattleSet refers to the first twelve rows by position, four to a group. A row put in
// among them would shift the groups, so the totals, which belong to no group, stand at the end.
constexpr LineName kOrderOfBattleLines[] = {
    {kMetricMapMen, u"Map Men"},
    {kMetricMapGuns, u"Map Guns"},
    {kMetricMapAfv, u"Map AFV"},
    {kMetricMapAircraft, u"Map Aircraft"},
    {kMetricBoxMen, u"Theater Box Men"},
    {kMetricBoxGuns, u"Theater Box Guns"},
    {kMetricBoxAfv, u"Theater Box AFV"},
    {kMetricBoxAircraft, u"Theater Box Aircraft"},
    {kMetricTransferMen, u"In Transfer Men"},
    {kMetricTransferGuns, u"In Transfer Guns"},
    {kMetricTransferAfv, u"In Transfer AFV"},
    {kMetricTransferAircraft, u"In Transfer Aircraft"},
    {kMetricTotalMen, u"Total Men", 2},
    {kMetricTotalGuns, u"Total Guns", 2},
    {kMetricTotalAfv, u"Total AFV", 2},
    {kMetricTotalAircraft, u"Total Aircraft", 2},
};

// Each of these is a phased line, with a total and six phases for either side.
constexpr LineName kLossLines[] = {
    {kMetricManpowerLosses, u"Manpower Losses"},
    {kMetricGunLosses, u"Gun Losses"},
    {kMetricAfvLosses, u"AFV Losses"},
    {kMetricTotalAircraftLosses, u"Total Aircraft Losses"},
    {kMetricAircraftCombatLosses, u"Aircraft Combat Losses"},
    {kMetricAircraftFlakLosses, u"Aircraft Flak Losses"},
    {kMetricAircraftGroundLosses, u"Aircraft Lost on the Ground"},
    {kMetricAircraftOperationalLosses, u"Aircraft Operational Losses"},
};

constexpr LineName kAirExecutionLines[] = {
    {kMetricSorties, u"Sorties"},
    {kMetricAirLosses, u"Losses"},
    {kMetricSortiesPerLoss, u"Sorties Per One Loss"},
    {kMetricAirCombatLosses, u"Air Combat Losses"},
    {kMetricFlakLosses, u"Flak Losses"},
    {kMetricOperationalLosses, u"Operational Losses"},
    {kMetricNavalPatrolSorties, u"Naval Patrol Sorties"},
    {kMetricNavalPatrolLosses, u"Naval Patrol Losses"},
    {kMetricLostOnTheGround, u"Lost On The Ground"},
};

constexpr LineName kProductionLines[] = {
    {kMetricFuelStores, u"Fuel Stores + Pool"},
    {kMetricFuelRequired, u"Fuel Stores Req"},
    {kMetricOilStores, u"Oil Stores + Pool"},
    {kMetricOilRequired, u"Oil Stores Req"},
    {kMetricSupplyStores, u"Supply Stores + Pool"},
    {kMetricSupplyRequired, u"Supply Stores Req"},
    {kMetricResourceStores, u"Resource Stores + Pool"},
    {kMetricResourcesRequired, u"Resource Stores Req"},
    {kMetricManpowerPool, u"Manpower Pool"},
    {kMetricArmamentsPool, u"Armaments Pool"},
};

// Gives every line the same shape and an empty store of values. The names are copied into strings,
// and nothing in the result points back to the span, so the caller's list may be a temporary one.
MetricSet MakeSet(MetricSetId id, std::u16string_view name, MetricShape shape, std::span<const LineName> lines) {
  MetricSet set;
  set.id = id;
  set.name = name;
  for (const LineName& line : lines) {
    set.lines.push_back({std::u16string(line.name), line.id, shape, line.sinceVersion, {}});
  }
  return set;
}

MetricSet OrderOfBattleSet() {
  MetricSet set = MakeSet(kMetricsOrderOfBattle, u"Order of Battle", MetricShape::BySide, kOrderOfBattleLines);
  set.sinceVersion = 1;
  // The numbers are positions in kOrderOfBattleLines, not metric ids: 4 to 7 are the theatre box
  // men, guns, AFV and aircraft.
  set.groups = {{u"Map", {0, 1, 2, 3}}, {u"Theater Box", {4, 5, 6, 7}}, {u"In Transfer", {8, 9, 10, 11}}};
  return set;
}

MetricSet LossSet() {
  MetricSet set = MakeSet(kMetricsLosses, u"Losses", MetricShape::Phased, kLossLines);
  // The position of a group is the option that BuildSeries takes as its phase row, so Total must
  // stay at 0 and the phases must follow in the order of play. Option 3 is the Action Phase and
  // charts phases 3 and 6.
  set.groups = {{u"Total", {}, true}, {u"Logistics Phase", {}}, {u"Air Phase", {}}, {u"Action Phase", {}}};
  return set;
}

MetricSet TheaterBoxSet() {
  // The list is gone when the function returns, which is harmless as MakeSet copies what it needs.
  std::vector<LineName> lines;
  for (const BoxFigure& figure : BoxFigures()) lines.push_back({figure.line, figure.name});
  MetricSet set = MakeSet(kMetricsTheaterBoxes, u"Theater Boxes", MetricShape::TheaterBox, lines);
  // One group for each box slot, so that a box id serves as the option. The groups get no label
  // here; LineCaption takes the name from the box itself.
  set.groups.resize(kBoxSlots);
  return set;
}

}  // namespace

// Two sets carry the same name, Victory Points, and differ in shape and lines. IsHidden tests the
// kind of game for each, so code must tell them apart by id and not by name.
std::vector<MetricSet> BuildMetricSets() {
  return {
      MakeSet(kMetricsVictoryPoints, u"Victory Points", MetricShape::Simple, kCampaignVictoryLines),
      MakeSet(kMetricsShortVictoryPoints, u"Victory Points", MetricShape::BySide, kShortVictoryLines),
      OrderOfBattleSet(),
      LossSet(),
      MakeSet(kMetricsAirExecution, u"Air Execution", MetricShape::BySide, kAirExecutionLines),
      MakeSet(kMetricsProduction, u"Production", MetricShape::BySide, kProductionLines),
      TheaterBoxSet(),
  };
}

// Takes a metric id, not a position, and returns null when the set has no such line. The pointer
// leads into the set's own list, so adding or removing lines can leave it dangling.
BasicMetric* MetricSet::FindLine(int line) {
  const auto found = std::ranges::find(lines, line, &BasicMetric::id);
  return found == lines.end() ? nullptr : &*found;
}

// Depends on the current game and run flags, so the answer can change after the sets are built. A
// hidden set still exists and keeps its lines.
bool MetricSet::IsHidden() const {
  switch (id) {
    case kMetricsVictoryPoints: return !gGame.IsCampaign();
    case kMetricsShortVictoryPoints: return gGame.victoryConditionType != VictoryConditionType::ShortScenario;
    case kMetricsAirExecution: return !gDeveloperMode;
    default: return false;
  }
}

void MetricSet::ToggleOption(int option) {
  // An option without a group is ignored, as in the sets that have no groups at all.
  if (groups.contains(option)) groups[option].open = !groups[option].open;
}

std::u16string MetricSet::LineCaption(int option, int line) const {
  const std::u16string& lineName = lines.get(line).name;
  switch (id) {
    case kMetricsLosses: return Format(u"%s : %s : %s", name, groups.get(option).label, lineName);
    case kMetricsTheaterBoxes: return Format(u"%s : %s : %s", name, gTheaterBoxes.get(option).name, lineName);
    default: return Format(u"%s : %s", name, lineName);
  }
}

}  // namespace qv
