/*
 * Moves damaged and surplus elements out of a unit's slots and books what becomes of them and
 * their men. SendSlotExcessToPool first sends damaged elements through
 * ReturnDamagedElementsToPool, which limits how many can go, and SendDamagedToRear then splits
 * them into wrecks and returns. Damaged elements and their fit men enter the returns tables, while
 * sound surplus goes straight to the pools. Either way the unit's count of replacement men
 * received falls, so it can end up below zero.
 */
#include "game/turn/supply/element_returns.h"

#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/stat_counters.h"
#include "game/data/supply_records.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/toe_matching.h"
#include "game/turn/units/city_queries.h"

namespace qv {
namespace {

// Indexed by the ground condition at the unit's hex.
constexpr Array<int, kGroundConditionCount> kHaulablePercentByGround = {{90, 80, 40, 70, 60, 40}};
constexpr int kBaseWreckedPercent = 15;

// The move points of the unit's supply path, as the side's logistics level makes them count.
int SupplyBand(UnitId id) {
  if (ToeOf(id).type == kToeTypeFort && TestUnitAndAttached(id)) return 1;
  const int band = gSupplyTrace.get(GetUnitHex(id)) / kTracePerMovePoint;
  // A logistics level of twice the normal halves the band. The floor of 1 prevents a division by
  // zero.
  return band * kNormalLevel / std::max(gGame.options[gUnits[id].player].logisticsLevel, 1);
}

int RollWreckedArmor(UnitId id, int count) {
  const int percent = kBaseWreckedPercent + (IsUnitInTheaterBox(id) ? 0 : SupplyBand(id) / 2);
  // The random 0 to 99 rounds the fraction up or down by chance, so small groups still lose their
  // fair share on average. Ten vehicles at 15 percent make 150 to 249, hence 1 or 2 wrecks. The
  // cap matters on long supply paths, where the percentage can pass 100.
  return std::min(count, (RandomBelow(100) + count * percent) / 100);
}

}  // namespace

int HaulableArmor(UnitId unit, CityId depot, int count) {
  if (depot <= 0) return 0;
  // Ground is applied before distance: 20 vehicles at 80 percent make 16, and a depot 12 hexes
  // away leaves 4 of them. Beyond 20 hexes none can be hauled.
  count = count * kHaulablePercentByGround[GetUnitGroundCondition(unit)] / 100;
  const int distance = DistanceUnitToHex(unit, CityHex(depot));
  return distance > 20 ? 0 : distance > 10 ? count / 4 : distance > 5 ? count / 2 : count;
}

void BookMenDisabled(Side side, int men) {
  gGame.menLosses[side].disabled += men;
  AddStatCounter(StatKind::MenDisabled, 0, men, side);
}

// The disabled share rounds down: of 25 men at 10 percent, 2 are disabled and 23 return. They go
// back to the unit's nation, which need not be that of the element.
void ReturnCrews(const unit_s& unit, int men, int disabledPercent) {
  const int disabled = men * disabledPercent / 100;
  BookMenDisabled(unit.player, disabled);
  if (const ElementId manpower = FindGroundElementKindOfType(kClassManpower); manpower > 0) {
    gGame.elementLosses.turn[unit.player][manpower] += disabled;
    gGame.elementLosses.total[unit.player][manpower] += disabled;
    gElementReturns[unit.nat][manpower] += men - disabled;
  }
}

int SendDamagedToRear(UnitId id, int slot, int count) {
  if (count <= 0) return 0;
  unit_s& unit = gUnits[id];
  const ElementId element = unit.sqd[slot].u;
  const ground_s& kind = gGroundElements[element];
  unit.sqd[slot].dam -= count;
  if (!IsUnitInTheaterBox(id)) ReduceSidePool(element, unit.player, count);
  // All the men leave the unit here, including the crews of vehicles that turn out to be wrecked
  // below.
  gUnitSupply[id].replacementsReceived -= count * kind.men;

  const bool inReserve = IsUnitInReserveBox(id);
  // Only armour can be wrecked on the way, and not from a reserve box.
  const int wrecked = kind.armor != 0 && !inReserve ? RollWreckedArmor(id, count) : 0;
  for (int i = 0; i < wrecked; ++i) RecordElementLoss(id, slot, element, unit.player, Casualty::Disabled, false);
  ReturnsOf(element) += count - wrecked;
  // Wrecked vehicles are left out. If 2 of 10 vehicles with 5 men each are wrecked, 40 men remain;
  // outside a reserve box 24 of them are disabled and 16 return.
  ReturnCrews(unit, (count - wrecked) * kind.men, inReserve ? 10 : 60);
  return wrecked;
}

int ReturnDamagedElementsToPool(UnitId id, int slot) {
  const unit_s& unit = gUnits[id];
  int count = unit.sqd[slot].dam / kDamagedPerReturn;
  // A single vehicle skips the haulage test, since the rounding there would often reduce it to
  // none and it would never leave.
  if (count > 1 && gGroundElements[unit.sqd[slot].u].armor != 0 && !IsUnitInTheaterBox(id)) {
    const CityId depot = unit.supplyDumpCity > 0 ? unit.supplyDumpCity : NearestOwnDepotCity(id);
    count = HaulableArmor(id, depot, count);
  }
  SendDamagedToRear(id, slot, count);
  // Includes the wrecks, as they have left the slot too.
  return count;
}

void SendSlotExcessToPool(UnitId id, int slot, int line) {
  unit_s& unit = gUnits[id];
  elementSlot_s& held = unit.sqd[slot];
  if (int excess = UnitSlotExcess(id, slot, line); excess > 0) {
    // Damaged elements go first and reduce the excess. They may exceed it: an excess of 2 with 12
    // damaged sends 3 and leaves -1, which the clamp below turns into 0.
    if (held.dam >= kDamagedPerReturn) excess -= ReturnDamagedElementsToPool(id, slot);
    const ground_s& kind = gGroundElements[held.u];
    const int count = std::max(0, std::min<int>(excess, held.num));
    held.num -= count;
    PoolOf(held.u) += count;
    ManpowerFor(unit, held.u) += count * kind.men;
    gUnitSupply[id].replacementsReceived -= count * kind.men;
    if (kind.type == kClassSupportSquad) {
      AddGameEvent(LogCategory::Debug, u"%s: %s (%d) sent excess to the pool  -  %d (MP %d) ", FormatUnitName(id),
                   kind.name, held.u, count, ManpowerFor(unit, held.u));
    }
  }
  // Releases an empty slot for another element, but only when it is not tied to a TOE line. This
  // happens even if there was no excess.
  if (line < 0 && ElementsInSlot(held) < 1) held = {};
}

}  // namespace qv
