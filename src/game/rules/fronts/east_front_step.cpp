// A turn of the East Front box.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/factory/factory.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/east_front_box.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/manpower_reports.h"

namespace qv {
namespace {

// The column of the historical front, month by month from January 1943.
constexpr Array<int, 36> kHistoricalFrontLine = {{
    233, 233, 233, 233, 233, 233, 233, 230, 220, 218, 217, 216,  // 1943
    215, 213, 211, 209, 208, 207, 200, 185, 175, 174, 173, 172,  // 1944
    160, 150, 146, 142, 137, 135, 130, 130, 130, 130, 130, 130,  // 1945
}};
// A front line west of this has never been set.
constexpr int kWesternmostFrontLine = 99;
// West of this the seasons are milder.
constexpr int kFirstRussianColumn = 171;
constexpr int kFirstOccupiedColumn = 150;

constexpr CityId kSupplyCities[] = {17, 1326, 1329, 880, 769};
// Each of these that the Axis loses adds to the strain.
constexpr CityId kStrainCities[] = {769, 880, 1326, 1474};
constexpr int kMaxStrain = 200;

constexpr int kLastOpeningTurn = 2;
// A unit or air group with a delay below this is on the map, or as good as.
constexpr int kImminentDelay = 3;

std::int16_t HistoricalFrontLine() {
  // June 1944 gives 12 + 6 - 1 = 17, and so column 207. Dates outside the table take its first or
  // last column.
  const int month = (gGame.year - 1943) * 12 + gGame.month - 1;
  return static_cast<std::int16_t>(kHistoricalFrontLine[std::clamp(month, 0, kHistoricalFrontLine.size() - 1)]);
}

void FollowHistory() {
  // A front already at or west of the historical column stays put, so this only moves it back, or
  // sets it for the first time.
  if (gGame.frontLine <= HistoricalFrontLine() && gGame.frontLine >= kWesternmostFrontLine) return;
  gGame.frontLine = HistoricalFrontLine();
  WesternAlliesAdvance();
}

void OccupySovietTerritory() {
  for (int x = kFirstOccupiedColumn; x < gGame.mapLimits.east; ++x) {
    for (int y = gGame.mapLimits.north; y < gGame.mapLimits.south; ++y) {
      if (gHexes.get(x, y).nation == kNationSovietUnion) SetHexControl({x, y}, kSideAxis);
    }
  }
}

void StockSupplyCities() {
  constexpr int kRailyardSlot = 13;
  for (CityId id : kSupplyCities) {
    city_s& city = gCities[id];
    // Cities at or east of the front line get nothing, so the line must be set before this runs.
    if (city.x >= gGame.frontLine) continue;
    city.depot = kDepotRailyard;
    city.freight = 100'000;
    city.trucks = 15'000;
    city.factory[kRailyardSlot] = kElementRailyard;
    city.fNum[kRailyardSlot] = 5;
    city.priority = 3;
    RebuildCityFactories(id);
  }
}

bool IsStillToArrive(int delay) { return delay > 0 && delay < kDelayEastFront; }

// The box takes the place of the historical arrivals from the east and withdrawals to it.
void CancelUnitSchedules() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    const bool hasArrivalHex = unit.ax != 0 || unit.ay != 0;
    // Only German units without an arrival hex are removed. Support units and those with a hex
    // keep their arrival, and like every other Axis unit lose only their withdrawal.
    if (unit.nat == kNationGermany && IsStillToArrive(unit.delay) && !hasArrivalHex && !IsSupportUnit(id)) {
      ClearUnit(id);
    } else if (unit.player == kSideAxis) {
      unit.withdraw = 0;
      unit.withdrawTurn = 0;
    }
  }
}

void CancelAirGroupSchedules() {
  std::set<std::pair<NationId, std::string>> inTheBox;
  for (const airGroup_s& group : gAirGroups) {
    // Collected before anything is cleared. Nation and name together make the key, so a group of
    // another nation with the same name survives.
    if (group.player == kSideAxis && group.delay >= kDelayEastFront) inTheBox.emplace(group.nat, group.name.str());
  }
  for (airGroup_s& group : gAirGroups) {
    if (group.player != kSideAxis) continue;
    if (!IsStillToArrive(group.delay)) {
      // Clears a planned withdrawal but keeps a value that is already zero or negative.
      group.withdraw = std::min<std::int16_t>(group.withdraw, 0);
    } else if (inTheBox.contains({group.nat, group.name.str()})) {
      group = {};
    }
  }
}

// The units start out as worn as after months of fighting.
void WearDown(unit_s& unit) {
  unit.morale -= RandomFromOne(4);
  // A stock of 1000 ends between 250 and 749.
  for (std::int32_t* stock : {&unit.sup, &unit.fuel, &unit.ammo}) *stock = RandomBelow(*stock / 2) + *stock / 4;
  for (elementSlot_s& slot : unit.sqd) {
    if (slot.num <= 0) continue;
    slot.fat = 20;
    slot.exp = static_cast<std::uint8_t>(std::max(0, slot.exp - RandomBelow(4)));
    // Counts down from the original number, because slot.num shrinks as elements move to slot.dam,
    // each with a chance of 20 in 100.
    for (int left = slot.num; left > 0; --left) {
      if (RandomBelow(100) >= 20) continue;
      --slot.num;
      ++slot.dam;
    }
  }
}

void OpenTheFront() {
  OccupySovietTerritory();
  gGame.frontLine = HistoricalFrontLine();
  StockSupplyCities();
  CancelUnitSchedules();
  CancelAirGroupSchedules();
  LogAlliedManpowerAtStart();
  LogGermanManpowerAtStart();
  // Openings from January to November 1944 skip the wear; in the others HQs are spared.
  if (gGame.year == 1944 && gGame.month <= 11) return;
  for (UnitId id : EastFrontUnits()) {
    if (gUnits[id].hq <= kHqNone) WearDown(gUnits[id]);
  }
}

void DeleteAirGroupNamesakes() {
  std::set<std::string> inTheBox;
  for (AirGroupId id : EastFrontAirGroups()) {
    if (gAirGroups[id].type != 0) inTheBox.insert(gAirGroups[id].name.str());
  }
  for (airGroup_s& group : gAirGroups) {
    if (group.delay < kImminentDelay && inTheBox.contains(group.name.str())) group = {};
  }
}

// Nothing serves both in the box and on the map.
void EastFrontNamesakes() {
  DeleteAirGroupNamesakes();

  // The TOE suffix is part of the key, so units with different suffixes that share a name do not
  // displace each other.
  const auto designation = [](UnitId id) { return std::pair(gUnits[id].name.str(), ToeOf(id).suffix.str()); };
  std::set<std::pair<std::string, std::string>> inTheBox;
  for (UnitId id : EastFrontUnits()) inTheBox.insert(designation(id));
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.nat == kNationGermany && unit.delay < kImminentDelay && inTheBox.contains(designation(id))) ClearUnit(id);
  }
  // Done once, after the last removal, so that the stacks match the units left.
  RebuildHexStacks();
}

int SeasonAtTheFront() {
  constexpr Array<int, 12, 1> kByMonth = {{kFrontWinter, kFrontWinter, kFrontFrost, kFrontMud, kFrontMud, kFrontSummer,
                                           kFrontSummer, kFrontSummer, kFrontSummer, kFrontMud, kFrontFrost,
                                           kFrontWinter}};
  // The months count from 1. Early June is still mud, and summer starts on the 16th.
  const int season = gGame.month == 6 && gGame.day < 16 ? kFrontMud : kByMonth.get(gGame.month);
  // West of column 171 mud and winter both turn to frost, while summer stays.
  return season != kFrontSummer && gGame.frontLine < kFirstRussianColumn ? kFrontFrost : season;
}

// The higher the strain, the slower it grows.
void RaiseStrain() {
  int increase = DateIsBefore(1944, 1, 1) ? 10 : 16;
  for (CityId city : kStrainCities) {
    if (gCities[city].player != kSideAxis) increase += 4;
  }
  const int strain = gGame.frontStrain;
  // In 1943, with one strain city lost and a strain of 45, the increase is 14, of which two
  // quarters, 7, are added. A strain below zero grows at the full rate.
  const int quarters = strain >= 60 ? 1 : strain >= 30 ? 2 : strain >= 0 ? 3 : 4;
  gGame.frontStrain = static_cast<std::int16_t>(std::min(strain + increase * quarters / 4, kMaxStrain));
}

}  // namespace

// The steps depend on their order: the season is set first because the losses and the intensity
// read it, the box is re-equipped and rested before it fights, and strain rises before combat
// spends it.
void EastFrontStep() {
  // Without the option or outside a campaign there is no box to play, and the line only follows
  // the historical table.
  if (gGame.SharedOptions().eastFront == 0 || !gGame.IsCampaign()) {
    FollowHistory();
    return;
  }
  if (gGame.turn <= kLastOpeningTurn) OpenTheFront();
  EastFrontNamesakes();
  gGame.frontCondition = static_cast<std::uint8_t>(SeasonAtTheFront());
  EastFrontAirUpgrades();
  EastFrontRecovery();
  RaiseStrain();
  EastFrontCombat(EastFrontAirValue());
  WesternAlliesAdvance();

  for (Side side : kPlayingSides) gGame.productionUsage[side] = 100;
  // Emptied last, so values stored this turn are not carried into the next.
  gUnitForceTable.clear();
}

}  // namespace qv
