/*
 * Weighs the threat to a line hex from the AI's influence grid and the front-point list, and
 * chooses, sends or places the unit meant to hold it. KeepOrReplaceLineUnit settles which unit is
 * used, and PutUnitOnLineHex can then march it there. Influence and boldness are read for
 * gGame.side, so that must be the side being planned.
 */
#include "game/ai/operations/line_rules.h"

#include <algorithm>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMostInfluenceLevels = 50;
constexpr int kBoldLevelPercent = 110;

}  // namespace

LinePoint LinePointAt(int index) {
  const FrontPoint& point = gFrontPoints.get(index);
  return {index, point.hex, point.hqs[0], point.hqs[1]};
}

int LineEnemyInfluence(Hex hex) { return gAIInfluence.get(hex)[OtherSide(gGame.side)]; }
// Counts whole thousands: 7,900 gives 7, and 50,000 or more gives 50.
int LineInfluenceLevel(Hex hex) { return std::min(LineEnemyInfluence(hex) / 1000, kMostInfluenceLevels); }
int LineWeatherZone(Hex hex) { return gHexes.get(hex).weather; }
int LineHexDefence(Hex hex) { return std::max(HexDefenceValue(hex, false), 1); }

bool IsSouthernLineBox(Hex hex) { return IsHexInBox117to122x247to259(hex) || IsHexInBox115to123x261to279(hex); }

bool IsKurlandBeforeItFalls(Hex hex, Side side) {
  return gGame.year < 1943 && side == kSideSoviet && IsKurlandHex(hex);
}

bool IsSouthernFrontHex(Hex hex) { return IsCrimeaHex(hex) || IsCaucasusRegionHex(hex); }

int FrontOfHq(UnitId hq) { return gUnits.get(hq).front; }

UnitId KeepOrReplaceLineUnit(UnitId unit, Hex hex, UnitId hq) {
  // From 110 percent on, distance is not asked. Below that it must be less than `cur`: with 6 move
  // points a unit 5 hexes off stays and one 6 hexes off is replaced.
  if (unit >= 1 &&
      (SideLevelPercent(gGame.side) >= kBoldLevelPercent || DistanceUnitToHex(unit, hex) < gUnits[unit].cur)) {
    return unit;
  }
  return unit >= 1 ? PickUnitForHexByDistance(hex, hq, 9) : 0;
}

UnitId SendFirstLineUnit(Hex hex, std::initializer_list<std::pair<UnitId, int>> asks) {
  // The order of the asks is the order of preference, because nothing more is asked once one of
  // them has sent a unit.
  for (const auto& [hq, kind] : asks) {
    if (const UnitId unit = AISendUnitsToHex(hex, hq, kind, false)) return unit;
  }
  return 0;
}

void SendFreeUnitOnItsWay(Hex hex, int leastSize) {
  if (const UnitId free = FindNearestFreeUnitForHex(hex, 0, leastSize, true, 0)) AIAdvanceUnitTo(free, hex);
}

void PutUnitOnLineHex(UnitId unit, Hex hex) {
  AIAdvanceUnitTo(unit, hex);
  // The march may use up the move points, so the unit has at least 1 again before the relocation
  // is tried.
  gUnits[unit].cur = std::max<std::int16_t>(gUnits[unit].cur, 1);
  AIRelocateUnit(unit, hex, false);
}

}  // namespace qv
