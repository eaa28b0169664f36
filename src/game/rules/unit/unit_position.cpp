/*
 * Resolves a unit's coordinates from its own record, then from gUnitPositionTable, then from the
 * holder that HoldersHex finds; the map test and the distances build on that. These queries can
 * write: a lookup may repair an HQ link, and IsUnitOnMap records its failures in gUnitOffMapMarks.
 */
#include "game/rules/unit/unit_position.h"

#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kDelayAfterLosingHq = 2;

Hex OwnOrCarriersHex(const unit_s& unit) {
  return unit.attachedToFort > 0 ? gUnits.get(unit.attachedToFort).hex() : unit.hex();
}

// Afterwards the delay is at least 1, so until it has run out HoldersHex gives this unit an empty
// hex at its first check.
void RepairNegativeHq(UnitId id) {
  SetUnitHq(id, 0);
  if (gUnits[id].delay < 1) gUnits[id].delay = kDelayAfterLosingHq;
}

// The hex of the city, HQ or carrier that holds the unit.
Hex HoldersHex(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (unit.delay > 0 || unit.type < 1 || unit.theaterBox != 0) return {};
  if (unit.atCity > 0) return CityHex(unit.atCity);
  // Only a support unit without a column of its own goes on to its HQ; the others end at their
  // carrier's hex or their own.
  if (unit.x > 0 || !IsSupportUnit(id)) return OwnOrCarriersHex(unit);
  if (unit.hhq < 0) RepairNegativeHq(id);
  return OwnOrCarriersHex(gUnits.get(unit.hhq));
}

bool IsAboardTaskForce(const unit_s& unit) {
  const unit_s& hq = gUnits.get(unit.hhq);
  return hq.hq == kHqNavalTaskForce && hq.x > 0 && unit.type > 0 && unit.delay < 1;
}

Hex HexOfUnitOrLocation(int id) { return IsCityLocation(id) ? CityHex(CityOfLocation(id)) : GetUnitHex(id); }

}  // namespace

int GetUnitX(UnitId unit) {
  if (const int own = gUnits.get(unit).x; own > 0) return own;
  const int known = gUnitPositionTable.get(unit).x;
  return known > 0 ? known : HoldersHex(unit).x;
}

int GetUnitY(UnitId unit) {
  // Row 0 is part of the map, unlike column 0.
  if (const Hex own = gUnits.get(unit).hex(); own.y > 0 || (own.y == 0 && own.x > 0)) return own.y;
  const int known = gUnitPositionTable.get(unit).y;
  return known >= 0 ? known : HoldersHex(unit).y;
}

Hex GetUnitHex(UnitId unit) { return {GetUnitX(unit), GetUnitY(unit)}; }

bool IsUnitOnMap(UnitId unit) {
  if (!gUnits.contains(unit)) return false;
  if (IsHexOnMap(GetUnitHex(unit))) return true;
  // Read only after the hex test has failed, so a marked unit that has since gained a hex in play
  // still gives true, while one that has merely boarded a task force stays false.
  if (gUnitOffMapMarks[unit]) return false;
  if (IsAboardTaskForce(gUnits[unit])) return true;
  gUnitOffMapMarks[unit] = true;
  return false;
}

int DistanceUnitToHex(int unitOrLocation, Hex hex) { return MapHexSteps(HexOfUnitOrLocation(unitOrLocation), hex); }

int DistanceUnitToUnit(int firstUnitOrLocation, int secondUnitOrLocation) {
  return DistanceUnitToHex(firstUnitOrLocation, HexOfUnitOrLocation(secondUnitOrLocation));
}

}  // namespace qv
