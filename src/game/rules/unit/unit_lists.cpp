/*
 * Lists or counts the units and air groups in a hex that meet a given condition. The list
 * functions pair a source of ids, such as the hex's unit chain, a scan of the units or an air
 * base's groups, with a test, and hand both to Collect. Most hex lists go through CollectChain,
 * which also refuses cells outside the playable map. The filters compare against the current side
 * in gGame, so the same hex can give another result once the turn passes. MergeHexUnitLists and
 * RevealListedUnits work on lists already made.
 */
#include "game/rules/unit/unit_lists.h"
#include "game/air/detection.h"

#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kListCapacity = hexUnitList_s::kCapacity;

// Least movement points left for a deliberate attack, checked before the cost of the attack
// itself.
constexpr int kLeastPointsToAttack = 3;
constexpr int kLeastMotorizedPointsToAttack = 8;

// Counts the ids that pass the test and, when there is a list to fill, enters them.
template <class Ids, class Test>
int Collect(Hex hex, const Ids& ids, hexUnitList_s* out, bool flag, Test passes, int most = kListCapacity) {
  // Clears the list before filling it, so old entries never survive. `ids` must therefore not
  // refer to the ids held in `out`.
  if (out) *out = {.x = hex.x, .y = hex.y};
  int count = 0;
  for (int id : ids) {
    if (!passes(id)) continue;
    if (out) out->Add(id, flag);
    // Stops at the limit even when no list is given, so a count can be lower than the number of
    // matches. `most` must be at least 1, because the count is compared after it has risen.
    if (++count == most) break;
  }
  return count;
}

template <class Test>
int CollectChain(Hex hex, hexUnitList_s* out, Test passes, bool flag = true) {
  // For a cell outside the playable map the list is left as it was, so callers must go by the
  // returned 0.
  return IsPlayableCell(hex) ? Collect(hex, HexChain(hex), out, flag, passes) : 0;
}

bool PassesFilter(SideFilter filter, bool isCurrentSide) {
  // The two comparisons must agree: Current accepts the current side, and the remaining filter
  // accepts the others.
  return filter == SideFilter::All || (filter == SideFilter::Current) == isCurrentSide;
}

bool PassesFilterByNation(UnitId unit, SideFilter filter) {
  if (filter == SideFilter::All) return true;
  // A current side other than the Axis is taken as Soviet, so the filter always compares with one
  // of these two.
  return PassesFilter(filter, RefreshUnitSide(unit) == (gGame.side == kSideAxis ? kSideAxis : kSideSoviet));
}

bool PassesScanFilter(Side side, ScanFilter filter) {
  switch (filter) {
    case ScanFilter::All: return true;
    case ScanFilter::Current: return side == gGame.side;
    case ScanFilter::Other: return side != gGame.side;
    case ScanFilter::Axis: return side == kSideAxis;
    case ScanFilter::Soviet: return side == kSideSoviet;
  }
  return false;
}

bool IsFitToFight(UnitId unit) {
  return !gUnits[unit].routed && IsCombatUnit(unit) && !IsUnitEmpty(unit) && !TestUnitAndAttached(unit);
}

bool FightsFor(UnitId unit, Side side) {
  return gUnits[unit].player == side && gUnits[unit].loaded != kLoadedSea && IsFitToFight(unit);
}

// City forts are not field forts, so leaving out forts in ListSideCombatUnitsInHex does not drop
// them.
bool IsFieldFort(UnitId unit) { return ToeOf(unit).type == kToeTypeFort && ToeOf(unit).obClass != kToeClassCityFort; }

bool IsShownToCurrentSide(UnitId id, SideFilter filter, bool mustBeDetected) {
  const unit_s& unit = gUnits[id];
  const bool own = unit.player == gGame.side;
  if (unit.type < 1 || (gGame.mapMode == MapMode::BombCity && !own)) return false;
  const bool concealed = unit.hidden || (mustBeDetected && unit.detect == 0);
  // Concealment matters under fog of war alone. Fog never applies in the editor, and hides the
  // current side's own units just while the computer plays. An undetected enemy is thus dropped
  // under fog but listed without it.
  const bool fogApplies = !gEditorActive && (!own || gGame.computerTurnActive) && gGame.HasFogOfWar(gGame.side);
  return !(concealed && fogApplies) && PassesFilter(filter, own) && gFrontend->HasCounterArt(id);
}

bool IsAirBaseOf(UnitId base, Side side) {
  const unit_s& unit = gUnits.get(base);
  return base > 0 && unit.type != 0 && unit.hq == kHqAirBase && unit.player == side;
}

// Base 0 lists nothing.
int CollectAirGroups(Hex hex, UnitId base, hexUnitList_s* out, bool flag, int most) {
  const auto isPresent = [base](AirGroupId id) { return gAirGroups[id].base == base && gAirGroups[id].delay < 1; };
  // Groups without a base would match base 0, hence the empty range. Collect still runs, so the
  // list is cleared and gets the hex.
  return Collect(hex, base > 0 ? AirGroupIds() : IdRange(0, 0), out, flag, isPresent, most);
}

bool CanStillAttackDeliberately(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const bool motorized = unit.motorized > 0;
  // HQs never qualify. With 7 points left a motorized unit fails here, while one on foot passes
  // with 3.
  if (unit.hq > kHqNone || unit.cur < (motorized ? kLeastMotorizedPointsToAttack : kLeastPointsToAttack)) return false;
  // A unit that has already spent points must be at full strength.
  if (unit.cur < unit.move && !IsUnitAtFullStrength(id)) return false;
  const int discount = !motorized && ToeOf(unit).mtzType == kPartlyMotorizedToe ? 1 : 0;
  // A unit on foot with a partly motorized template gets one point off the cost: at a cost of 4 it
  // can attack with 3. The opening turn waives the cost, but not the tests above.
  return unit.cur >= AttackMoveCost(AttackKind::Deliberate, unit.motorized) - discount || IsOpeningTurnJune1941();
}

}  // namespace

// Enters its units with the flag clear, where the other chain lists set it.
int ListUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out) {
  const auto passes = [filter](UnitId id) { return PassesFilterByNation(id, filter); };
  return CollectChain(hex, out, passes, false);
}

int ListSideUnitsInHex(Hex hex, Side side, hexUnitList_s* out) {
  return CollectChain(hex, out, [side](UnitId id) { return gUnits[id].player == side; });
}

int ListCombatUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out) {
  return CollectChain(hex, out, [filter](UnitId id) { return PassesFilterByNation(id, filter) && IsFitToFight(id); });
}

UnitId FirstCombatUnitInHex(Hex hex) { return FindUnitInHex(hex, IsFitToFight); }

// Matches the stored side directly and leaves out units loaded at sea, unlike
// ListCombatUnitsInHex, which goes by the refreshed side.
int ListSideCombatUnitsInHex(Hex hex, Side side, hexUnitList_s* out, bool includeForts) {
  return CollectChain(hex, out, [=](UnitId id) { return (includeForts || !IsFieldFort(id)) && FightsFor(id, side); });
}

bool HexHasSideCombatUnit(Hex hex, Side side) {
  return AnyUnitInHex(hex, [side](UnitId id) { return FightsFor(id, side); });
}

int ListInSupplyUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out) {
  return CollectChain(hex, out, [filter](UnitId id) {
    return gUnits[id].inSupply && PassesFilterByNation(id, filter) && IsFitToFight(id);
  });
}

int ListVisibleUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out) {
  return CollectChain(hex, out, [filter](UnitId id) { return IsShownToCurrentSide(id, filter, true); });
}

// Differs from ListVisibleUnitsInHex in one point: an undetected unit is listed as long as it is
// not marked hidden.
int ListUnhiddenUnitsInHex(Hex hex, SideFilter filter, hexUnitList_s* out) {
  return CollectChain(hex, out, [filter](UnitId id) { return IsShownToCurrentSide(id, filter, false); });
}

// Compares stored positions instead of following the hex chain, so it does not depend on the chain
// being up to date. The price is a pass over all counted units.
int ListUnitsAtHexByScan(Hex hex, ScanFilter filter, hexUnitList_s* out) {
  return Collect(hex, CountedUnitIds(), out, true, [=](UnitId id) {
    return gUnits[id].hex() == hex && gUnits[id].type != 0 && PassesScanFilter(RefreshUnitSide(id), filter);
  });
}

int ListAirBaseUnitInHex(Hex hex, Side side, hexUnitList_s* out) {
  const UnitId bases[] = {HexAirBaseUnit(hex)};
  // Goes by the side that holds the city, not the side of the base unit. The base is tested first,
  // so a hex without one never leads to a city lookup.
  return Collect(hex, bases, out, true,
                 [=](UnitId base) { return base > 0 && gCities[HexCityId(hex)].player == side; });
}

UnitId FriendlyAirBaseAt(Hex hex, Side side) { return ListAirBaseUnitInHex(hex, side) > 0 ? HexAirBaseUnit(hex) : 0; }

int ListAirGroupsAtBaseInHex(Hex hex, Side side, hexUnitList_s* out) {
  // A filled transport stack takes the place of the base's groups, whatever hex and side were
  // asked for.
  if (gGame.transportStack.count > 0) {
    if (out) *out = gGame.transportStack;
    return gGame.transportStack.Size();
  }
  if (!IsCityCell(hex)) return 0;
  const UnitId base = HexAirBaseUnit(hex);
  const bool usable = IsAirBaseOf(base, side) && GetUnitHex(base) == hex;
  return CollectAirGroups(hex, usable ? base : 0, out, gGame.mapMode != MapMode::AirTransfer, kListCapacity);
}

// An enemy base must be detected before its groups are listed; the current side's own need not be.
// The base must also be placed in the city of this hex. The list stops one short of its capacity.
int ListAirGroupsAtHexBase(Hex hex, Side side, hexUnitList_s* out) {
  if (!IsPlayableCell(hex)) return 0;
  const UnitId base = HexAirBaseUnit(hex);
  const bool known = IsAirBaseOf(base, side) && gUnits[base].atCity == HexCityId(hex) &&
                     (gUnits[base].detect != 0 || side == gGame.side);
  return CollectAirGroups(hex, known ? base : 0, out, true, kListCapacity - 1);
}

int MergeHexUnitLists(const hexUnitList_s& source, hexUnitList_s& destination) {
  for (UnitId id : source.Ids()) {
    if (id >= 0 && !destination.Contains(id)) destination.Add(id, false);
  }
  // Comes after the merge because every flag is worked out afresh, also for units that were in the
  // destination before. Flags set earlier are lost.
  for (int i = 0; i < destination.Size(); ++i) destination.flags[i] = CanStillAttackDeliberately(destination.ids[i]);
  return destination.count;
}

// Field forts and city forts both count, whichever side they belong to and whether or not they are
// manned.
bool HexHasObType20OrClass6Unit(Hex hex) {
  return AnyUnitInHex(
      hex, [](UnitId id) { return ToeOf(id).type == kToeTypeFort || ToeOf(id).obClass == kToeClassCityFort; });
}

bool HexHasNation5Unit(Hex hex) {
  return AnyUnitInHex(hex, [](UnitId id) { return gUnits[id].nat == kNationHungary; });
}

// Reads the first entry alone, so the stack must not be empty and should hold units of a single
// side.
Side StackSide(const hexUnitList_s& stack) { return gUnits.get(stack.ids[0]).player; }

void RevealListedUnits(const hexUnitList_s& list) {
  for (UnitId id : list.Ids()) {
    if (id < 1) continue;
    gUnits[id].hidden = 0;
    ChangeDetectionLevel(id, 1);
  }
}

}  // namespace qv
