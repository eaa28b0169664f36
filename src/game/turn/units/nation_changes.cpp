/*
 * Carries out changes of nation and readiness: Rumanian forces are dissolved and their equipment
 * and empty land go to the Soviets, Italian and Hungarian units are unfrozen, and an air base
 * takes on the nation of its air HQ. The functions that change anything first test their own
 * condition and leave the game alone if it fails. In the Rumanian handover the land comes last,
 * because hexes that still hold units are passed over.
 */
#include "game/turn/units/nation_changes.h"

#include <algorithm>
#include <utility>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

void DissolveRumanianForces() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.nat != kNationRumania || unit.hq == kHqAirBase) continue;
    // Units that are still delayed or carry a rename are simply cleared; those already in play go
    // through the regular disbanding.
    if (unit.delay > 0 || unit.renameUnit > 0) {
      ClearUnit(id);
    } else {
      DisbandUnit(id);
    }
  }
  RebuildHexStacks();
  for (airGroup_s& group : gAirGroups) {
    if (group.nat == kNationRumania) group.delay = kDelayDisabled;
  }
}

void HandOverRumanianEquipment() {
  for (ElementId id : ElementIds()) {
    if (gGroundElements[id].nat != kNationRumania) continue;
    gGroundElements[id].nat = kNationSovietUnion;
    std::int32_t& stock = gGroundPools[kNationRumania][id];
    // Taking the stock and zeroing it in one step keeps the same equipment from being counted in
    // both pools.
    if (stock > 0) gGroundPools[kNationSovietUnion][id] += std::exchange(stock, 0);
  }
  // The tables change nation together with the elements, so that both end up Soviet.
  for (oblist_s& toe : gObList) {
    if (toe.nat == kNationRumania) toe.nat = kNationSovietUnion;
  }
}

void HandOverEmptyRumanianLand() {
  // Columns start at 1, as an x below 1 marks a unit without a position of its own.
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      const Hex hex{x, y};
      if (!HexNationIs(kNationRumania, hex) || HexController(hex) != kSideAxis || ListUnitsInHex(hex) > 0) continue;
      SetHexControl(hex, kSideSoviet);
      gHexes[hex].railDamage = 0;
    }
  }
}

bool IsSovietFootholdOnTheDanube(const city_s& city) {
  // The city must be linked to the main network and lie west of column 60 or beyond row 120.
  return city.player == kSideSoviet && city.linkedToMain != 0 && (city.x < 60 || city.y > 120) &&
         (city.nat == kNationRumania || city.nat == kNationHungary);
}

bool KeepsItsAirBases(NationId nation) {
  return nation == kNationRumania || nation == kNationHungary || nation == kNationBulgaria;
}

}  // namespace

void TransferNationFourToSoviets() {
  if (gGame.nationSurrendered[kNationRumania]) return;
  DissolveRumanianForces();
  HandOverRumanianEquipment();
  HandOverEmptyRumanianLand();
}

void UnfreezeNation3And5Units() {
  // A single such city, Rumanian or Hungarian, is enough to release the units of both nations.
  if (std::ranges::none_of(gCities.cities, IsSovietFootholdOnTheDanube)) return;
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.nat == kNationItaly || unit.nat == kNationHungary) unit.frozen = 0;
  }
}

bool ServesAirHqOfOtherNation(UnitId id) {
  const unit_s& base = gUnits[id];
  const unit_s& hq = gUnits[HigherHq(id)];
  if (hq.type < 1 || hq.nat == base.nat || base.autoAvSupport == 0 || KeepsItsAirBases(base.nat)) return false;
  // The range test comes first because it guards the index. The city must also name this very unit
  // as its air base.
  return CityIds().contains(base.atCity) && gCities[base.atCity].abUnit == id && IsUnitOnTracedHex(id);
}

void RebaseAirBaseToHqNation(UnitId id) {
  if (!ServesAirHqOfOtherNation(id)) return;
  // A full copy, because the lines below empty this unit and may replace it, while its stocks and
  // settings are needed afterwards.
  const unit_s old = gUnits[id];
  const UnitId hqId = HigherHq(id);
  const unit_s& hq = gUnits[hqId];

  // The stocks stay on the airfield, and so go neither to the pool nor to the city, while the old crews go home.
  unit_s& leaving = gUnits[id];
  for (auto stock : {&unit_s::fuel, &unit_s::truck, &unit_s::ammo, &unit_s::sup}) leaving.*stock = 0;
  NameAirBaseOrAirHq(hq.player, old.atCity, hq.nat, /*status=*/1, /*keepSlot=*/true);
  // Read back from the city, since the renaming decides which unit is now the base there.
  const UnitId baseId = gCities[old.atCity].abUnit;
  if (baseId < 1) return;
  unit_s& base = gUnits[baseId];
  base.autoAvSupport = 1;
  base.guards = hq.guards;
  // The saved stocks return only now, once the new base exists.
  for (auto stock : {&unit_s::fuel, &unit_s::truck, &unit_s::ammo, &unit_s::sup}) base.*stock = old.*stock;
  base.priority = old.priority;
  base.maxTOE = old.maxTOE;
  SetUnitHq(baseId, hqId);
}

}  // namespace qv
