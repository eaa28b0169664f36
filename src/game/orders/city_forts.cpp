/*
 * Founds a fort in a hex at the player's request and moves the founding unit into it, and measures
 * what a fort holds. PromptBuildFortifiedRegion makes every check, asks the player and finds a
 * unit slot before it changes anything, so a return of 0 has cost no admin points. Units inside
 * have no hex of their own and are found through attachedToFort by a scan of the unit table.
 */
#include "game/orders/city_forts.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {
namespace {

constexpr UnitId kFirstCityFortSlot = 4000;
constexpr int kStandardCost = 4;

// The fallback replaces the quota as a whole: when the scheduled cost is 0, the scheduled limit is
// not used either.
BuildQuota CityFortQuota(ToeId toe) {
  const BuildQuota scheduled = BuildQuotaOf(toe);
  return scheduled.cost > 0 ? scheduled : BuildQuota{.cost = kStandardCost};
}

void FoundCityFort(UnitId id, Hex hex, Side side, ToeId toe) {
  unit_s& fort = StartUnitRecord(id, side, MainNationOf(side), toe);
  fort.hidden = 1;
  fort.maxTOE = 100;
  fort.morale = DrawRecruitMorale(fort.nat, side);
  fort.x = hex.x;
  fort.y = hex.y;
  // A trace of 0 gives 1, and a large one stops at 255, the most that eight bits hold.
  fort.inSupply = std::clamp(gSupplyTrace.get(hex) / kTracePerMovePoint + 1, 1, UINT8_MAX);
  fort.name = gCities[HexCityId(hex)].name;
  gGame.unitStatus[id] = UnitStatus::Refit;
  SetUnitHq(id, FindHomeHq(side));
  AddFoundingCadre(fort);
}

// The quota and the side's admin points allow another, and the player accepts its cost.
bool MayBuildCityFort(Side side, ToeId toe, const BuildQuota& quota) {
  if (quota.IsFull()) {
    ShowTimedMessage(u"Can't build more than %d \"%s\" units", quota.limit, gObList[toe].suffix);
    return false;
  }
  if (gGame.adminPoints[side] < quota.cost) {
    ShowTimedMessage(u"%d admin points are required.", quota.cost);
    return false;
  }
  // Asked last, so the player is never offered a fort that the quota or the points rule out.
  return gFrontend->ShowMessage(FortQuestion(side, quota));
}

// The builder goes off the map into its fort, whose hex is then the one selected.
void ShutBuilderInFort(unit_s& builder, UnitId fort, Hex hex) {
  builder.attachedToFort = fort;
  builder.x = builder.y = 0;
  gSelectedHex = hex;
  gGame.selectedStack.Clear();
  // The stacks must be rebuilt after the builder has lost its hex, or they would still hold it
  // there.
  RebuildHexStacks();
}

bool IsInFort(UnitId unit, UnitId fort) { return gUnits[unit].attachedToFort == fort && IsUnitOnMap(unit); }

}  // namespace

UnitId PromptBuildFortifiedRegion(UnitId builderId, Hex hex) {
  unit_s& builder = gUnits[builderId];
  const Side side = builder.player;
  const ToeId toe = FindAvailableToeForSide(side);
  // The builder's own hex is not tested for stacking, because the builder leaves the map as the
  // fort comes onto it.
  if (toe < 1 || (hex != builder.hex() && ListUnitsInHex(hex) >= kStackingLimit)) return 0;

  const BuildQuota quota = CityFortQuota(toe);
  if (!MayBuildCityFort(side, toe, quota)) return 0;
  // Sought before payment, so that a full unit table costs the side nothing.
  const UnitId fort = FindReusableUnitSlot(kFirstCityFortSlot);
  if (fort == 0) return 0;

  AdjustAdminPoints(side, -quota.cost);
  // The founding reads gSupplyTrace, so floods still pending must finish first.
  WaitForPendingFloods();
  FoundCityFort(fort, hex, side, toe);
  ShutBuilderInFort(builder, fort, hex);
  return fort;
}

int FortStackingValue(UnitId fort) {
  int value = 0;
  for (UnitId id : UnitIds()) {
    // HQs add nothing to the size, though FortAttachedCount does count them.
    if (IsInFort(id, fort) && gUnits[id].hq == kHqNone) value += UnitSizeValue(id);
  }
  return value;
}

int FortAttachedCount(UnitId fort) {
  int count = 0;
  for (UnitId id : UnitIds()) count += IsInFort(id, fort);
  return count;
}

}  // namespace qv
