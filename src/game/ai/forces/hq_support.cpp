/*
 * Evens out support units among a side's HQs. A tally of the size each HQ has on and off the map
 * decides whether it draws support from the HQs above it or passes some up, and an HQ left without
 * combat units may be staffed from its superior. AddSupportToHQUnits drives this in two balancing
 * passes followed by a last draw for the stronger HQs. Most transfers go through
 * AITryAttachUnitToHq, which may refuse them. The tally is shared global state and has to be
 * rebuilt before decisions that depend on fresh figures.
 */
#include "game/ai/forces/hq_support.h"

#include <string_view>

#include "engine/random.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/grids.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/replacements.h"

namespace qv {

// Indexed by unit id, with row 0 for the side's totals. Drawing support and passing it up do not
// adjust it here, so within a pass BalanceHq judges by the figures from the start of that pass.
Table<HqTally, kUnitSlots> gHqSupportTally;

namespace {

constexpr int kFrontMark = 4;  // the mark of a hex in the fighting, in gAIMarkGrid
// Compared with the number of units an HQ already leads, to decide whether it is offered more
// combat units.
constexpr int kAxisCombatDrawCap = 4;
constexpr int kCombatDrawCap = 10;
// The quotas and leading strengths are sums of UnitSizeValue, not counts of units.
constexpr int kAxisStaffQuota = 36;
constexpr int kStaffQuota = 90;
constexpr int kAxisLeadingStrength = 6;
constexpr int kSovietLeadingStrength = 18;
constexpr int kStaffPlacementMode = 3;
constexpr int kStaffPlacementRadius = 1;
constexpr int kRearRefitPercent = 75;
constexpr int kRearRefitChance = 5;
constexpr int kRearNetworkLimit = 1000;
constexpr int kRoleNoAntiTank = 3;

bool IsOnMapHex(const unit_s& unit) { return unit.x >= 1; }
bool IsArrived(const unit_s& unit) { return unit.delay < 1; }
int ToeType(const unit_s& unit) { return ToeOf(unit).type; }

// The HQ must be a real unit: with 0 the value would go into the totals twice. TallyUnit ensures
// this through NamesUnit.
void Add(UnitId hq, int counter, int value) {
  gHqSupportTally[hq][counter] += value;
  gHqSupportTally[0][counter] += value;
}

int OnMapKindCounter(const unit_s& unit) {
  switch (ToeType(unit)) {
    case kToeTypeArtillery: return kTallyOnMapArtillery;
    case kToeTypeAntiTank: return kTallyOnMapAntiTank;
    case kToeTypeSpArtillery: return kTallyOnMapSpArtillery;
    case kToeTypeCavalry: return kTallyOnMapCavalry;
    default: return unit.motorized != 0 ? kTallyOnMapMotorized : kTallyOnMapFoot;
  }
}

// Engineers and construction units have counters of their own here, while on the map they fall
// under motorized or foot.
int OffMapKindCounter(const unit_s& unit) {
  switch (ToeType(unit)) {
    case kToeTypeArtillery: return kTallyOffMapArtillery;
    case kToeTypeAntiTank: return kTallyOffMapAntiTank;
    case kToeTypeSpArtillery: return kTallyOffMapSpArtillery;
    case kToeTypeCavalry: return kTallyOffMapCavalry;
    case kToeTypeEngineer: return kTallyOffMapEngineer;
    case kToeTypeConstruction: return kTallyOffMapConstruction;
    default: return unit.motorized > 0 ? kTallyOffMapMotorized : kTallyOffMapFoot;
  }
}

// The size is counted twice, once overall and once by kind. Contact is a count of units, kept for
// the HQ alone and not in the totals.
void TallyOnMapCombatUnit(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  const UnitId hq = unit.hhq;
  const int size = UnitSizeValue(id);
  Add(hq, kTallyOnMapSize, size);
  Add(hq, OnMapKindCounter(unit), size);
  if (HexAdjacentToEnemyHex(unit.hex(), side) || gAIMarkGrid(unit.x, unit.y) == kFrontMark) {
    ++gHqSupportTally[hq][kTallyInContact];
  }
}

void TallyOffMapUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  const UnitId hq = unit.hhq;
  const int size = UnitSizeValue(id);
  // Written directly rather than through Add, so row 0 holds no overall off-map size, only the
  // sizes by kind.
  gHqSupportTally[hq][kTallyOffMapSize] += size;
  Add(hq, OffMapKindCounter(unit), size);
}

// A support unit standing on the map adds to neither size. Off the map, units attached to an HQ or
// a division count whether or not they are support units.
void TallyUnit(UnitId id, Side side, int workingLevel) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == workingLevel && !UnitIsAirHq(id) && IsArrived(unit) && IsOnMapHex(unit) && unit.player == side) {
    ++gHqSupportTally[0][kTallyHqs];
  }
  if (unit.type <= 0) return;
  const bool attachedCombat = NamesUnit(unit.hhq) && unit.player == side && unit.hq < kHqHighCommand && IsArrived(unit);
  if (attachedCombat && IsOnMapHex(unit) && !IsSupportUnit(id)) {
    TallyOnMapCombatUnit(id, side);
  } else if (attachedCombat && !IsOnMapHex(unit)) {
    TallyOffMapUnit(id);
  } else if (IsHqLevel(unit.hq) && unit.player == side && unit.hhq > 0) {
    const UnitId army = ArmyHQOfUnit(id);
    // Record 0 holds the side's totals, so an HQ with no army above it adds to nobody's count.
    if (army > 0) ++gHqSupportTally[army][kTallyHqs];
    // This column holds a unit id, not a count, and is 0 when there is no army above.
    gHqSupportTally[id][kTallyArmyHq] = army;
  }
}

UnitId HighCommandOf(Side side) {
  if (side == kSideAxis) return FindUnitByName("OKH", false);
  if (side == kSideSoviet) return FindUnitByName("STAVKA", false);
  return FindUnitByName(DateIsBefore(1944, 1, 1) ? "AFHQ" : "SHAEF", false);
}

// Answers 0 for nobody or a city, so the calls can be nested: a chain that ends early simply stays
// at 0.
UnitId HqOf(int id) { return NamesUnit(id) ? UnitId{gUnits[id].hhq} : 0; }

// Whether the HQ is not one of the working level that is short of support, so that it has support to spare.
bool PassesSupportUp(const unit_s& hq, int on, int off, int workingLevel) {
  return off > on / 2 || hq.hq != workingLevel;
}

// One own-nation support unit of each kind goes up, with every Construct unit and every unit of another nation.
void PassSupportUp(UnitId hq) {
  UnitId up = gUnits[hq].hhq;
  // A Military District is skipped, and the support goes to the HQ above it.
  if (NamesUnit(up) && UnitNameContains(up, "Military District")) up = gUnits[up].hhq;
  const NationId nation = gUnits[hq].nat;
  for (int kind = 0; kind < kToeTypeCount; ++kind) {
    for (UnitId id = NextUnitUnder(hq, 0); id > 0;) {
      // Found before the transfer, which takes the unit out of this HQ's list.
      const UnitId next = NextUnitUnder(hq, id);
      const unit_s& unit = gUnits[id];
      const bool own = unit.nat == nation;
      // Units of another nation match whatever the kind, so they are already offered during the
      // first round of the outer loop.
      if (IsArrived(unit) && !IsOnMapHex(unit) && IsSupportUnit(id) && (ToeType(unit) == kind || !own)) {
        AITryAttachUnitToHq(id, NamesUnit(up) ? up : 0);
        if (own && ToeType(unit) != kToeTypeConstruction) break;
      }
      id = next;
    }
  }
}

bool IsLeadingHq(UnitId id, Side side, int workingLevel) {
  const unit_s& unit = gUnits[id];
  return unit.hq == workingLevel && unit.player == side && IsOnMapHex(unit) && !UnitIsAirHq(id);
}

// Each call can bring one support unit per kind, so an HQ may gain up to three of a kind. The
// shortage is not measured again between the calls.
void DrawFromChain(UnitId hq, UnitId highCommand) {
  DrawSupportFromHq(hq, highCommand);
  DrawSupportFromHq(hq, HqOf(hq));
  DrawSupportFromHq(hq, HqOf(HqOf(hq)));
}

// The halves are whole numbers, which leaves a resting point: with 10 on the map a working-level
// HQ draws at 4 off the map, passes up at 6 and does nothing at 5. HQs of the other level, army or
// corps, pass support up whatever their figures.
void BalanceHq(UnitId id, Side side, int workingLevel, UnitId highCommand) {
  const unit_s& unit = gUnits[id];
  const int on = gHqSupportTally[id][kTallyOnMapSize];
  const int off = gHqSupportTally[id][kTallyOffMapSize];
  if (IsLeadingHq(id, side, workingLevel) && on > 0 && off < on / 2) {
    DrawFromChain(id, highCommand);
    StaffEmptyCorpsHq(id);
  } else if ((unit.hq == kHqArmy || unit.hq == kHqCorps) && unit.player == side && IsOnMapHex(unit) &&
             !UnitIsAirHq(id) && PassesSupportUp(unit, on, off, workingLevel)) {
    PassSupportUp(id);
    StaffEmptyCorpsHq(id);
  }
}

// A German motorized unit in the rear now and then gets a depot at its city and extra replacements.
void RefitInTheRear(UnitId id) {
  unit_s& unit = gUnits[id];
  // The random draw stands last, so it is made only for units that meet the other conditions; one
  // in five of those goes on.
  if (unit.nat != kNationGermany || !IsCombatUnit(id) || unit.hq >= kHqHighCommand || !IsArrived(unit) ||
      unit.motorized != 1 || RandomFromOne(kRearRefitChance) != 1) {
    return;
  }
  // Guards the grid read that follows against coordinates outside it.
  if (!gSupplyTrace.contains(unit.x, unit.y)) return;
  const int network = gSupplyTrace(unit.x, unit.y);
  if (network < 1 || network >= kRearNetworkLimit) return;
  const CityId city = HexCityId(unit.hex());
  if (city > 0 && gCities[city].depot == 0) gCities[city].depot = 1;
  unit.maxTOE = 100;
  SendReplacementsToUnit(id, kRearRefitPercent);
}

bool IsReadySupportFor(UnitId id, UnitId source, const unit_s& hq, int kind) {
  const unit_s& unit = gUnits[id];
  // A unit in the side's reserve box is available whoever commands it, so a source of 0 can still
  // yield support.
  const bool available = (source > 0 && unit.hhq == source) || unit.theaterBox == kBoxAxisReserve * hq.player;
  return available && IsArrived(unit) && !IsOnMapHex(unit) && IsSupportUnit(id) && ToeType(unit) == kind &&
         unit.nat == hq.nat && IsUnitAtFullStrength(id);
}

// Offers every matching unit of the source, not just one per kind as with support. These are
// combat units on the map, so a source of 0 has nothing to give.
void OfferCombatUnits(UnitId hq, UnitId source, int kind) {
  if (source <= 0) return;
  for (UnitId id = NextUnitUnder(source, 0); id > 0;) {
    const UnitId next = NextUnitUnder(source, id);
    const unit_s& unit = gUnits[id];
    if (IsArrived(unit) && IsOnMapHex(unit) && IsCombatUnit(id) && ToeType(unit) == kind &&
        unit.nat == gUnits[hq].nat && IsUnitAtFullStrength(id)) {
      AITryAttachUnitToHq(id, hq);
    }
    id = next;
  }
}

}  // namespace

// The level whose HQs draw support and get staffed; Soviet armies take the place that corps have
// on the other sides.
int WorkingHqLevel(Side side) { return side == kSideSoviet ? kHqArmy : kHqCorps; }

// Counts for the side in gGame.side, as StaffEmptyCorpsHq does, so the side given to
// AddSupportToHQUnits should be the one whose turn it is.
void BuildHqSupportTally() {
  gHqSupportTally.clear();
  const Side side = gGame.side;
  const int workingLevel = WorkingHqLevel(side);
  for (const UnitId id : UnitIds()) TallyUnit(id, side, workingLevel);
}

void AddSupportToHQUnits(Side side) {
  const UnitId highCommand = HighCommandOf(side);
  if (side == kSideAxis) FlushPendingPoolForNation(kNationGermany);
  if (side == kSideSoviet) FlushPendingPoolForNation(kNationSovietUnion);
  const int workingLevel = WorkingHqLevel(side);
  // Support passed up in the first pass can be drawn by a needy HQ in the second, which works from
  // a rebuilt tally.
  for (int pass = 0; pass < 2; ++pass) {
    BuildHqSupportTally();
    for (const UnitId id : UnitIds()) BalanceHq(id, side, workingLevel, highCommand);
  }
  BuildHqSupportTally();
  const int leadingStrength = side == kSideSoviet ? kSovietLeadingStrength : kAxisLeadingStrength;
  for (const UnitId id : UnitIds()) {
    const int on = gHqSupportTally[id][kTallyOnMapSize];
    const int off = gHqSupportTally[id][kTallyOffMapSize];
    // An Axis corps with 9 on the map and 3 off it draws once more, as 9 reaches 6 and 3 is below
    // 9 / 2 = 4. With 5 on the map it would not.
    if (IsLeadingHq(id, side, workingLevel) && on >= leadingStrength && off < on / 2) {
      DrawFromChain(id, highCommand);
    } else if (side == kSideAxis) {
      RefitInTheRear(id);
    }
  }
}

void DrawSupportFromHq(UnitId hq, UnitId source) {
  const unit_s& target = gUnits[hq];
  if (target.hq < kHqHighCommand) return;
  const int cap = target.player == kSideAxis ? kAxisCombatDrawCap : kCombatDrawCap;
  // Taken once before the loop, so the cap decides whether combat units are offered at all, not
  // how many arrive. An Axis HQ that leads 3 can end up above 4.
  const int led = CountOnMapClass1UnitsOfHq(hq);
  for (int kind = 0; kind < kToeTypeCount; ++kind) {
    if (kind == kToeTypeConstruction || (kind == kToeTypeAntiTank && target.role == kRoleNoAntiTank)) continue;
    for (const UnitId id : CountedUnitIds()) {
      if (!IsReadySupportFor(id, source, target, kind)) continue;
      AITryAttachUnitToHq(id, hq);
      break;
    }
    if (led < cap) OfferCombatUnits(hq, source, kind);
  }
}

// The returns are set to 0 once added to the pool, so a second call does not count them again.
void FlushPendingPoolForNation(NationId nation) {
  for (const ElementId kind : ElementIds()) {
    if (gGroundElements[kind].nat != nation) continue;
    gGroundPools[nation][kind] += gElementReturns[nation][kind];
    gElementReturns[nation][kind] = 0;
  }
}

// Works only for an HQ of the working level that leads no combat units on the map and has a unit
// above it. The quota is checked before each unit, so the last may overshoot: with sizes of 10 and
// a quota of 36 it stops at 40.
void StaffEmptyCorpsHq(UnitId hq) {
  const Side side = gGame.side;
  if (gUnits[hq].hq != WorkingHqLevel(side) || CountOnMapClass1UnitsOfHq(hq) > 0) return;
  const int superior = gUnits[hq].hhq;
  if (!NamesUnit(superior)) return;
  const int quota = side == kSideAxis ? kAxisStaffQuota : kStaffQuota;
  int staffed = 0;
  bool moved = false;
  for (UnitId id = NextUnitUnder(superior, 0); id > 0 && staffed < quota;) {
    const UnitId next = NextUnitUnder(superior, id);
    if (IsCombatUnit(id)) {
      // Set directly, so the limits in AITryAttachUnitToHq, such as the one on the first turn, do
      // not apply.
      SetUnitHq(id, hq);
      staffed += UnitSizeValue(id);
      moved = true;
    }
    id = next;
  }
  if (!moved) return;
  // The HQ follows its new units only if some were moved, to a hex near its superior; if none is
  // found it stays where it is.
  const Hex place = FindPlacementHexNear(gUnits[superior].hex(), side, kStaffPlacementMode, kStaffPlacementRadius, 0);
  if (place.x > 0) AIRelocateUnit(hq, place, false);
}

}  // namespace qv
