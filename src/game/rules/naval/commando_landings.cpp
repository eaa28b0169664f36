/*
 * Puts commandos ashore on the coast around a fresh landing. LandCommandoUnits goes round the
 * hexsides of the landing hex, and for each unguarded coast hex takes one commando held off the
 * map under the base, which may first have to be reformed from its three parts. The commando then
 * seizes the hex, and passes to the new headquarters if there is one.
 */
#include <vector>

#include "game/ai/grids.h"
#include "game/air/detection.h"
#include "game/combat/retreat.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/placement.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kOverwhelmingOdds = 99;
constexpr int kSubUnitPrefixLength = 2;  // "1/"

bool IsUnguardedCoast(Hex hex) {
  // A beachhead is marked in gAIMarkGrid before its commandos go out, so a marked beach is not
  // taken a second time.
  return gAIMarkGrid.get(hex) == 0 && IsHexOnMap(hex) && !HexIsWater(hex) && HasSeaAccess(hex, /*skipFerry=*/false) &&
         !HexHasSideCombatUnit(hex, kSideAxis) && !HexHasSideCombatUnit(hex, kSideSoviet);
}

std::vector<UnitId> OtherParts(UnitId parent) {
  std::vector<UnitId> parts;
  for (UnitId id : CountedUnitIds()) {
    if (id != parent && gUnits[id].subTo == parent) parts.push_back(id);
  }
  return parts;
}

// False, with nothing changed, unless all three parts are together.
bool ReformDivision(UnitId id) {
  // The division is itself one of the three parts, so two others make it whole.
  const std::vector<UnitId> parts = OtherParts(id);
  if (parts.size() < 2) return false;
  const UnitId first = parts[0];
  const UnitId second = parts[1];
  unit_s& division = gUnits[id];
  // These tests come before the first change, so a refusal leaves the division and its parts as
  // they were.
  if (gUnits[first].hhq != division.hhq || gUnits[second].hhq != division.hhq) return false;
  if (!FindAttachedUnitAway(id, first, second)) return false;

  division.subTo = 0;
  // Drops the two leading characters, so that "1/Commando" becomes "Commando"; the length test
  // keeps substr within the name.
  if (division.name.length() >= kSubUnitPrefixLength) division.name = division.name.view().substr(kSubUnitPrefixLength);
  CombineLogistics(id, first, second);
  for (UnitId part : {first, second}) {
    ClearUnit(part);
    gUnitSupply[part] = {};
  }
  ForgetUnitPosition(id);
  RebuildHexStacks();
  return true;
}

// The next commando held under the base, put together again if it was split; 0 when there is none.
UnitId MusterCommando(UnitId base) {
  for (UnitId id : UnitsUnder(base)) {
    if (id >= gUnitCount || gUnits[id].x >= 1 || !IsCommandoUnit(id)) continue;
    const UnitId parent = gUnits[id].subTo;
    // On turn 1 a part lands as it stands, without being put together with the others.
    const bool split = parent >= 1 && gGame.turn > 1;
    if (split && !ReformDivision(parent)) continue;
    const UnitId commando = split ? parent : id;
    if (IsCombatUnit(commando)) return commando;
  }
  return 0;
}

void SeizeCoast(UnitId commando, Hex hex, Side side) {
  hexUnitList_s surprised;
  // The coast was chosen for having no combat units, so what is listed here is of other kinds; it
  // has to go before the hex changes hands.
  if (ListSideUnitsInHex(hex, OtherSide(side), &surprised) > 0) RetreatBeatenDefenders(surprised, kOverwhelmingOdds);
  OccupyHex(hex, side, /*hexOnly=*/true);
  UpdateHexZoc(hex);
  MoveUnitToHex(commando, hex);
  ChangeDetectionLevel(commando, 1);
}

}  // namespace

void LandCommandoUnits(UnitId base, Hex hex, UnitId newHq) {
  WaitForPendingFloods();
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsUnguardedCoast(edge.to)) continue;
    // Mustered only once a fit hex is found, so that no division is reformed without a place to
    // land.
    const UnitId commando = MusterCommando(base);
    if (commando == 0) continue;
    SeizeCoast(commando, edge.to, gUnits[base].player);
    if (newHq > 0) SetUnitHq(commando, newHq);
  }
}

}  // namespace qv
