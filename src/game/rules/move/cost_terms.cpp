// The separate terms of the price of a step.
#include <algorithm>
#include <initializer_list>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/weather.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kEasyMountainCost = 3;
constexpr int kFrontLineCostFactor = 4;
// From this row on there is no bridge, and an impassable river is priced as one.
constexpr int kFirstRowWithoutBridges = 290;
constexpr int kMaxRailUsage = 65'000;

// By kCrossing... row.
constexpr RiverMask kRiverMasks[] = {&hexData_s::minorRiver, &hexData_s::majorRiver, &hexData_s::impassableRiver};

// Both fields index gWeather.riverCost, and kind also picks the mask in kRiverMasks.
struct RiverCrossing {
  int kind;
  int ice;
};

// The first of these kinds of river that runs along the hexside, with the ice of the bank that records it.
std::optional<RiverCrossing> FindRiver(const Hexside& edge, std::initializer_list<int> kinds) {
  // Kinds form the outer loop, so the caller's order is a ranking: an earlier kind on the far bank
  // beats a later one on the near bank. It matters where a hexside carries more than one kind.
  for (int kind : kinds) {
    for (const Hexside& bank : {edge, edge.Reversed()}) {
      if (NearBankHasRiver(bank, kRiverMasks[kind])) return RiverCrossing{kind, gHexes[bank.from].ice[bank.direction]};
    }
  }
  return std::nullopt;
}

// Zero means that the hex records no river on any side. Either bank may hold the record, so a step
// is free of rivers for certain only when both hexes give zero.
int RiverBits(Hex hex) {
  const hexData_s& data = gHexes.get(hex);
  return data.minorRiver | data.majorRiver | data.impassableRiver;
}

int RiverCost(RiverCrossing river, int moveClass, bool underZoc) {
  const int cost = gWeather.riverCost[underZoc][moveClass][river.kind][river.ice];
  // A negative table entry bars the crossing; added as it stands, it would make the step cheaper.
  return cost < 0 ? kImpassableCost : cost;
}

int TableTerrainCost(int terrain, Hex hex, int moveClass) {
  return gWeather.terrainCost[terrain][gHexes.get(hex).roadSystem][moveClass];
}

bool IsAtHomeInMountains(UnitId unit) {
  return unit == kSupplyPseudoUnit ||
         (unit > 0 && gUnits[unit].motorized < 1 && ToeOf(unit).type == kToeTypeMountainInfantry);
}

// The ground north of the marshes, where the invasion came as a surprise.
bool IsInSurpriseSector(const unit_s& unit, Hex from, Hex to) {
  // Without a starting hex the unit's own position decides. With one, row and column are tested
  // apart: a step from (194,171) to (193,172) counts, by the row of the first hex and the column
  // of the second.
  if (from.x < 1) return unit.y < 173 && unit.x < 195;
  return (from.y < 172 || to.y < 172) && (from.x < 194 || to.x < 194);
}

}  // namespace

int UnitMoveClass(UnitId unit) { return gUnits.get(unit).motorized > 0 ? kMoveClassMotorized : kMoveClassFoot; }

int TerrainMoveCostForUnit(int terrain, int moveClass, UnitId unit, Hex hex) {
  if (terrain == kTerrainMountain && IsAtHomeInMountains(unit)) return kEasyMountainCost;
  // A static unit pays the foot price whatever class is passed in. The contains test comes first
  // so that unitStatus is not read for an id outside gUnits.
  const bool isStatic = gUnits.contains(unit) && gGame.unitStatus[unit] == UnitStatus::Static;
  return TableTerrainCost(terrain, hex, isStatic ? kMoveClassFoot : moveClass);
}

int TerrainMoveCost(Side side, int moveClass, Hex hex) {
  moveClass = std::max(moveClass, kMoveClassMotorized);
  const int terrain = HexTerrain(hex);
  int cost =
      terrain == kTerrainMountain && HexHasRail(hex) ? kEasyMountainCost : TableTerrainCost(terrain, hex, moveClass);
  if (gGame.mapMode == MapMode::AirExecution) return cost;

  // The floor of 1 comes before the front factor, so an open front hex costs at least 4. Terrain 3
  // with interdiction 5 at class 1 makes 8, or 32 at the front.
  cost = std::max(cost + gHexes.get(hex).interdiction.get(side) / moveClass, 1);
  // The opponent's side number doubles as the filter, which is relative to the side to move.
  const Side opponent = OtherSide(side);
  const bool openFront =
      HexAdjacentToEnemyHex(hex, opponent) && ListCombatUnitsInHex(hex, static_cast<SideFilter>(opponent)) == 0;
  return openFront ? cost * kFrontLineCostFactor : cost;
}

int WeatherMoveCost(int moveClass, Hex hex) {
  return gWeather.weatherMoveCost[moveClass][GetHexGroundCondition(hex)][gHexes.get(hex).roadSystem];
}

int InterdictionMoveCost(Hex hex, Side side, int moveClass) {
  if (!IsPlayingSide(side)) return 0;
  const hexData_s& data = gHexes.get(hex);
  // Interdiction 80 gives level 9: 1 point on foot, 3 for other classes, but 2 for a motorized
  // unit on clear ground. Below 20 it costs nothing.
  const int level = data.interdiction[OtherSide(side)] / 10 + 1;
  if (moveClass == kMoveClassFoot) return level / 6;
  return moveClass == kMoveClassMotorized && data.terrain == kTerrainClear ? std::min(level / 3, 2) : level / 3;
}

RiverClass HexsideRiverClass(int direction, Hex from, Hex to) {
  const Hexside edge{from, to, direction};
  // The mildest river wins if several are recorded, and the zone of `from` alone decides whether
  // it is frozen.
  const RiverClass river = HasRiver(edge, &hexData_s::minorRiver)        ? RiverClass::Minor
                           : HasRiver(edge, &hexData_s::majorRiver)      ? RiverClass::Major
                           : HasRiver(edge, &hexData_s::impassableRiver) ? RiverClass::Impassable
                                                                         : RiverClass::None;
  if (river == RiverClass::None || IsHexZoneFrozen(from)) return RiverClass::None;
  const bool sailing = gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport;
  return !sailing && (HexIsWater(from) || HexIsWater(to)) ? RiverClass::None : river;
}

int MoveCostBetweenHexes(UnitId unit, Hex from, Hex to) {
  if ((RiverBits(from) | RiverBits(to)) == 0 || from.x < 1) return 0;
  const std::optional<Hexside> edge = HexsideBetween(from, to);
  if (!edge) return 0;
  // Impassable ranks first here, so that a weaker river on the same hexside cannot hide it.
  const auto river = FindRiver(*edge, {kCrossingImpassable, kCrossingMinorRiver, kCrossingMajorRiver});
  if (!river) return 0;

  const Side side = unit > 0 ? gUnits[unit].player : gGame.side;
  const int moveClass = unit > 0 ? UnitMoveClass(unit) : kMoveClassMotorized;
  const bool underZoc = (gHexControl.get(to).zocBits & ZocBit(OtherSide(side))) != 0;
  // The opening turn lifts the effect of enemy zones from minor and major rivers only; at an
  // impassable one a zone still rules out the bridge.
  if (river->kind != kCrossingImpassable) return RiverCost(*river, moveClass, underZoc && !IsOpeningTurnJune1941());
  const bool bridged =
      !underZoc && to.y < kFirstRowWithoutBridges && HexController(from) == side && HexController(to) == side;
  return RiverCost({bridged ? kCrossingMajorRiver : kCrossingImpassable, river->ice}, moveClass, underZoc);
}

int HexsideMoveCost(UnitId unit, Hex target) {
  const std::optional<Hexside> edge = HexsideBetween(gUnits[unit].hex(), target);
  if (!edge) return 0;
  const auto river = FindRiver(*edge, {kCrossingMinorRiver, kCrossingMajorRiver, kCrossingImpassable});
  const int cost = river ? RiverCost(*river, UnitMoveClass(unit), true) : 0;
  // Costs above 1 fall by a third, rounded down: 5 becomes 3. A cost of 1 would vanish, and 999
  // would become 666 and no longer match kImpassableCost, so both stay.
  return cost > 1 && cost != kImpassableCost ? 2 * cost / 3 : cost;
}

int ZocMovePenalty(UnitId id, Hex from, Hex to) {
  const unit_s& unit = gUnits[id];
  if (unit.nat == kNationGermany && IsOpeningTurnJune1941() && IsInSurpriseSector(unit, from, to)) {
    return IsOpeningTurnFreeMover(id) ? 0 : 1;
  }
  // Morale 40 gives 4, capped at 3; morale 70 gives 2; morale 90 gives 1. Cavalry pays one less,
  // but not under 1.
  const int hesitation = std::min((120 - unit.morale) / 20, unit.morale > 50 ? 2 : 3);
  return std::max(hesitation - (ToeOf(unit).type == kToeTypeCavalry ? 1 : 0), 1);
}

bool IsOpeningTurnFreeMover(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A motorized unit with cur 20 and seaTransport 5 is left with 15, which is not enough.
  return unit.nat == kNationGermany && unit.cur - unit.seaTransport > (unit.motorized > 0 ? 15 : 8) &&
         IsOpeningTurnJune1941();
}

void AddRailUsage(Hex hex, int amount) {
  if (amount < 0 || !gRailUsage.contains(hex)) return;
  // Summed in 64 bits, since a large amount could overflow an int before the cap applies.
  gRailUsage[hex] =
      static_cast<std::uint16_t>(std::min<std::int64_t>(std::int64_t{gRailUsage[hex]} + amount, kMaxRailUsage));
}

}  // namespace qv
