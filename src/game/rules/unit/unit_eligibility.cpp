/*
 * Decides whether a unit may disband, may go to a theatre box, or is soon due for withdrawal. The
 * first two questions run through a series of refusals: the unit's kind and commitments come
 * first, then its location picks the test that settles the matter. Units in a box are judged by
 * the state of that box, units on the map by supply, enemies and rail access. The supply trace
 * must be up to date before either is asked.
 */
#include "game/rules/unit/unit_eligibility.h"

#include <algorithm>

#include "game/ai/enemy_distance.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/box_transfer.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kWithdrawalNoticeTurns = 5;
// Hexes that must lie between a unit and the enemy for it to disband.
constexpr int kSafeDisbandDistance = 4;
// The highest supply trace value of a hex on the rail network.
constexpr int kMaxRailTrace = 999;

bool IsKindThatDisbands(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.hq != kHqHighCommand && unit.hq != kHqAirBase && !UnitIsAirHq(id);
}

bool IsTiedDown(UnitId id) {
  const unit_s& unit = gUnits[id];
  return gGame.unitStatus[id] == UnitStatus::Static || unit.delay > 0 || unit.frozen != 0 || unit.atCity > 0;
}

// A removal order in any slot counts. Otherwise a dated first withdrawal matters when the game has
// no theatre box control, unless its destination is disbanding anyway.
bool IsWantedElsewhere(const unit_s& unit) {
  if (std::ranges::find(unit.withDest, kDestinationRemove) != unit.withDest.end()) return true;
  return !gGame.HasTheaterBoxControl() && unit.withTurn[0] > 0 && unit.withDest[0] != kDestinationDisband;
}

// An attached unit counts once it is on the map, so a fort whose units are all still to come may
// disband.
bool IsMannedCityFort(UnitId id) {
  if (ToeOf(id).obClass != kToeClassCityFort) return false;
  for (UnitId held : UnitIds()) {
    if (gUnits[held].attachedToFort == id && IsUnitOnMap(held)) return true;
  }
  return false;
}

// Supply is required of all units, forts included. A fort then passes however near the enemy is,
// while another unit needs movement points left if on the map, and a distance of 4 or more: 3 is
// refused.
bool CanDisbandWhereItStands(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (gSupplyTrace.get(GetUnitHex(id)) < 1) return false;
  if (ToeOf(unit).type == kToeTypeFort) return true;
  if (unit.x > 0 && unit.cur < 1) return false;
  return UnitEnemyDistance(id, kSafeDisbandDistance) >= kSafeDisbandDistance;
}

bool IsBarredFromBoxes(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqHighCommand || unit.hq == kHqArmyGroup || unit.hq > kHqCorps) return true;
  if (unit.thBoxLock != 0 || unit.delay > 0 || unit.unitArrived != 0 || unit.subTo > 0) return true;
  if (ToeOf(unit).type == kToeTypeFort || unit.attachedToFort > 0) return true;
  // An anti-aircraft unit stays while its city has anti-aircraft elements. This count scans the
  // units, so it comes after the cheap tests.
  return unit.atCity > 0 && IsAntiAircraftUnit(id) && CountCityAntiAirElements(unit.atCity) > 0;
}

bool CanLeaveMapForBox(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  const int trace = gSupplyTrace.get(hex);
  // A trace from 1 to 999 passes; 0 and 1000 are refused.
  if (trace <= 0 || trace > kMaxRailTrace || unit.hqChange != 0 || HexInEnemyZoc(hex, unit.player)) return false;
  if (IsSupportUnit(id)) return true;
  // Support units have already been accepted above, without rail or loading. Other units need rail
  // usable by their side, and the test-only call asks whether they could embark.
  return gHexes[hex].rail.get(unit.player) != 0 && EmbarkUnit(id, /*testOnly=*/true);
}

}  // namespace

bool CanDisbandUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsKindThatDisbands(id) || IsTiedDown(id) || IsWantedElsewhere(unit)) return false;
  // The admin point condition binds the Axis side alone.
  if (unit.player == kSideAxis && gGame.adminPoints[kSideAxis] < 1) return false;
  if (IsMannedCityFort(id)) return false;
  return IsUnitInTheaterBox(id) ? IsUnitFreeInTheaterBox(id) : CanDisbandWhereItStands(id);
}

bool CanUnitTransferToBox(UnitId id) {
  if (IsBarredFromBoxes(id)) return false;
  if (IsUnitInReserveBox(id)) return true;
  // Without theatre box control, a unit in an ordinary box falls through to the map test below.
  // With control, an entry found by FindUnitDefense keeps the unit where it is.
  if (gGame.HasTheaterBoxControl() && IsUnitInTheaterBox(id)) {
    return gTheaterBoxes[gUnits[id].theaterBox].FindUnitDefense(id).empty();
  }
  return CanLeaveMapForBox(id);
}

bool IsUnitScheduleDue(UnitId id) {
  const unit_s& unit = gUnits[id];
  // On turn 20 a withdrawal on turn 25 is due and one on turn 26 is not; an overdue one still is.
  // The destination test matters because an unset turn of 0 would pass the comparison.
  return unit.theaterBox <= 0 && unit.withDest[0] > 0 && unit.withTurn[0] <= gGame.turn + kWithdrawalNoticeTurns;
}

}  // namespace qv
