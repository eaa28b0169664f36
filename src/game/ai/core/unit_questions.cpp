/*
 * Answers the computer's questions about a single unit from its record, its TOE and the hexes
 * around it. Most answers only read state, but IsUnitNotEncircled can set hqSupply to -1. While
 * that mark stands, later calls return false at once for a unit that is neither a headquarters nor
 * in a theater box. The fire value is summed slot by slot, and the encirclement answer combines a
 * test of whether the surroundings can be judged with a score of the neighbouring hexes.
 */
#include "game/ai/core/unit_questions.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kLongRange = 2000;
constexpr int kEncircledMark = -1;
constexpr int kTrappedScore = 11;

int LongRangeWeight(const elementSlot_s& slot) {
  int sum = 0;
  for (const int deviceId : gGroundElements.get(slot.u).wpn) {
    const device_s& device = gDevices.get(deviceId);
    if (deviceId <= 0 || device.rg < kLongRange) continue;
    // A device with soft attack 40, blast 10 and range 13,000 weighs 2 + 2 + 130 = 134. With
    // experience 50 and 12 elements it adds 134 * 50 * 12 / 100 = 804, so range dominates the sum.
    sum += (device.antiSoft / 20 + device.blast / 5 + device.rg / 100) * slot.exp * slot.num / 100;
  }
  return sum;
}

// How closely the enemy surrounds a hex: 3 for each enemy neighbour, less for a neighbour under pressure.
int EncirclementScore(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return SumOverHexsides(hex, [side, enemy](const Hexside& edge) {
    if (HexController(edge.to) == enemy) return 3;
    if (!HexInEnemyZoc(edge.to, side)) return 0;
    // A neighbour not held by the enemy counts only inside an enemy zone of control and with at
    // least three enemy unit hexes beside it: three give 1, four or more give 2.
    const int pressed = CountAdjacentEnemyUnitHexes(edge.to, side);
    return pressed > 3 ? 2 : pressed > 2 ? 1 : 0;
  });
}

// Whether the unit can be judged by its surroundings at all; if not, only its having moved tells.
bool CanJudgeSurroundings(const unit_s& unit, int network) {
  if (network <= 0 || unit.move < 1) return false;
  const bool onFlood = gAINetworkGrid.get(unit.hex()) != 0;
  if (unit.player == kSideAxis && !onFlood) return false;
  // Soviet units, like Axis ones, must stand on gAINetworkGrid to be judged. A routed unit also
  // needs a current move that covers the network value: 5 moves cover up to 5,000.
  return (unit.nat != kNationSovietUnion || onFlood) && (unit.routed == 0 || unit.cur * 1000 >= network);
}

bool IsGrouped(const unit_s& unit) { return unit.subTo >= 1; }

}  // namespace

int UnitFireValue(UnitId id) {
  int sum = 0;
  for (const elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u > 0 && slot.num > 0 && IsElementTypeInFireList(slot.u)) sum += LongRangeWeight(slot);
  }
  return sum / 10;
}

bool IsUnitNotEncircled(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone || IsUnitInTheaterBox(id)) return true;
  if (unit.hqSupply < 0) return false;
  const bool moved = unit.moved > 0;
  const int network = gSupplyTrace.get(unit.hex());
  if (CanJudgeSurroundings(unit, network)) {
    // Three enemy neighbours and one under heavy pressure make 3 * 3 + 2 = 11, which traps the
    // unit; with 10 it still counts as free.
    if (EncirclementScore(unit.hex(), unit.player) < kTrappedScore) return true;
    // A unit that has not moved also gets false, but without the mark, so it is judged afresh next
    // time.
    if (moved) unit.hqSupply = kEncircledMark;
    return false;
  }
  if (moved && gAIPosture < 1) unit.hqSupply = kEncircledMark;
  return false;
}

bool CanUnitReachHexSoon(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const int distance = DistanceUnitToHex(id, hex);
  if (unit.cur >= distance) return true;
  // With 8 moves left and a distance of 10, the two network values must total less than 4,000 and
  // the strategic move must be at least 21.
  return gSupplyTrace.get(unit.hex()) + gSupplyTrace.get(hex) < 500 * unit.cur && unit.curStrat > 2 * distance;
}

// The order of the tests matters: names stand in for the class of corps and divisions only when
// the class is 0, and class 4 gives 5 even for a grouped unit. Other grouped units get 3, or 5
// when named a corps. The final 0 is left for classes above 6 without a matching name.
int UnitKindSizeCode(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int obClass = ToeOf(unit).obClass;
  const bool grouped = IsGrouped(unit);
  const auto named = [id](const char* word) { return UnitNameContains(id, word); };
  if (IsUnitObType15Or16(id)) return 0;
  if (!grouped && (obClass == 6 || (obClass == 0 && named("Corps")))) {
    // The corps of Germany's allies are hardly bigger than a German division.
    return unit.player == kSideAxis && unit.nat != kNationGermany ? 7 : 15;
  }
  if (!grouped && (obClass == 5 || (obClass == 0 && named("Division")))) return 9;
  if (obClass == 4) return 5;
  if (!grouped && (named("Brigade") || named("Garrison"))) return 5;
  if (grouped) return named("Corps") ? 5 : 3;
  if (obClass == 3 || named("Regiment") || named("Group")) return 3;
  if (obClass < 3 || named("Fortified") || named("Battalion") || named("Detachment")) return 1;
  return 0;
}

bool IsArtilleryTypeUnit(UnitId id) {
  const int type = ToeOf(id).type;
  return type == kToeTypeArtillery || type == kToeTypeMortar || type == kToeTypeRocket;
}

bool IsUnitFitForDuty(UnitId id, int minPercent) {
  const unit_s& unit = gUnits[id];
  return unit.type >= 1 && unit.routed == 0 && UnitToePercent(id, true) >= minPercent;
}

}  // namespace qv
