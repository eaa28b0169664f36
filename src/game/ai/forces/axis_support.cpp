/*
 * Hands Axis support units to divisions and corps, one kind after another. For divisions, a row of
 * names and thresholds drives a common loop that gives each qualifying division the first suitable
 * battalion. For corps, pairs of tests are passed to SupplyCorps, which goes through the source
 * headquarters levels. Both ways end in HandOver, which changes the unit record at once, so each
 * later step sees the attachments made before it and the order of the steps decides who gets
 * scarce units.
 */
#include "game/ai/forces/axis_support.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "game/ai/core/turn_state.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/unit_refit.h"
#include "game/ai/front/front_records.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

using Names = std::vector<std::string_view>;

constexpr int kMostSupportOfADivision = 3;
constexpr int kMostSupportOfACorps = 10;
constexpr int kFlakReach = 6;
constexpr int kArtilleryReach = 7;
constexpr int kArtilleryRounds = 4;
constexpr int kAlliedPercent = 50;
constexpr int kFirstSourceLevel = kHqHighCommand;
constexpr int kLastSourceLevel = kHqArmy;

bool NameHasAny(UnitId id, const Names& names) {
  return std::ranges::any_of(names, [id](std::string_view name) { return UnitNameContains(id, name); });
}

int HqLevelOf(int id) { return NamesUnit(id) ? int{gUnits[id].hq} : 0; }
bool IsAttachedToHq(const unit_s& unit) { return HqLevelOf(unit.hhq) > kHqNone; }

int FrontModeOf(const unit_s& unit) {
  // A unit whose front has no record counts as mode 0, so it gets support only when the posture is
  // below 1.
  return gFrontRecords.contains(unit.front) ? static_cast<int>(gFrontRecords[unit.front].mode) : 0;
}
bool FrontWantsSupport(const unit_s& unit, int threshold) { return FrontModeOf(unit) > threshold || gAIPosture < 1; }

// The result keeps one entry for each name, in the same order, even where the lookup finds no
// usable TOE. Callers therefore test for values above 0 and may pick entries by position.
std::vector<ToeId> ToesNamed(const Names& names) {
  std::vector<ToeId> toes;
  for (std::string_view name : names) toes.push_back(FindToeByName(kNationGermany, name));
  return toes;
}

bool HasAnyToe(const std::vector<ToeId>& toes) {
  for (const ToeId toe : toes) {
    if (toe > 0) return true;
  }
  return false;
}

bool HoldsAnyOffMap(UnitId hq, const std::vector<ToeId>& toes) {
  for (const ToeId toe : toes) {
    if (toe > 0 && HasOffMapAttachedUnitOfToe(hq, toe)) return true;
  }
  return false;
}

// What every unit handed out must be: of the side, arrived, with a template, in good order and strong enough.
bool IsReadyAxisUnit(const unit_s& unit, UnitId id, NationId nation, int percent) {
  return unit.player == kSideAxis && unit.nat == nation && unit.delay < 1 && unit.type >= 1 && !unit.routed &&
         UnitToePercent(id, true) >= percent;
}

void HandOver(UnitId unit, UnitId to, bool offTheMap) {
  unit_s& record = gUnits[unit];
  SetUnitHq(unit, to);
  record.theaterBox = kBoxMap;
  if (offTheMap && record.x > 0) {
    // Clearing the position takes the unit off its hex, so the stacks must be rebuilt or they
    // would still list it there.
    record.x = record.y = 0;
    RebuildHexStacks();
  }
  AIRefitUnit(unit, 100);
}

// --- Divisions ---

struct DivisionRow {
  Names battalions;
  Names divisions;
  int percent;
  int frontMode;
  // When set, the guards value of battalion and division must be equal.
  bool sameGuards = true;
  bool onlyFromHqs = false;  // not from any theatre box, the reserve included
};

bool DivisionQualifies(UnitId id, const DivisionRow& row, const std::vector<ToeId>& toes) {
  const unit_s& unit = gUnits[id];
  if (unit.player != kSideAxis || unit.nat != kNationGermany || unit.delay >= 1 || unit.inSupply == 0 ||
      unit.subTo >= 1 || !IsUnitOnMap(id)) {
    return false;
  }
  // A division that already holds an off-map unit of any TOE in the row is passed over, so the
  // names of a row count as one kind.
  if (!NameHasAny(id, row.divisions) || HoldsAnyOffMap(id, toes)) return false;
  return CountOffMapReadyUnitsOfHq(id) < kMostSupportOfADivision && IsUnitAtFullStrength(id) &&
         FrontWantsSupport(unit, row.frontMode);
}

bool IsBattalionFor(UnitId id, const unit_s& division, const DivisionRow& row) {
  const unit_s& unit = gUnits[id];
  if (!IsReadyAxisUnit(unit, id, kNationGermany, row.percent)) return false;
  if (row.sameGuards && unit.guards != division.guards) return false;
  if (!NameHasAny(id, row.battalions)) return false;
  // A superior that is no headquarters does not count as a source, so a battalion under such a
  // unit is not taken from it. Headquarters of any level do count, corps included.
  if (row.onlyFromHqs) return unit.theaterBox == kBoxMap && IsAttachedToHq(unit);
  return unit.theaterBox == kBoxAxisReserve || IsAttachedToHq(unit);
}

void AssignDivisionRow(const DivisionRow& row) {
  const std::vector<ToeId> toes = ToesNamed(row.battalions);
  // Without a single known TOE the row is dropped before the costly double loop over all units.
  if (!HasAnyToe(toes)) return;
  for (const UnitId division : CountedUnitIds()) {
    if (!DivisionQualifies(division, row, toes)) continue;
    for (const UnitId id : CountedUnitIds()) {
      if (!IsBattalionFor(id, gUnits[division], row)) continue;
      HandOver(id, division, false);
      // One battalion is enough for each division and row; the next division searches from the
      // start again and no longer finds this one free.
      break;
    }
  }
}

const Names kArmouredDivisions = {"Panzer Division", "Panzergrenadier Division"};

void AssignHeavyPanzerBattalions() { AssignDivisionRow({{"Heavy Panzer Battalion"}, kArmouredDivisions, 50, 0}); }

void AssignJagdpanzerBattalions() {
  AssignDivisionRow({{"Heavy Jagdpanzer Battalion"}, {"Panzergrenadier Division"}, 40, 0});
  // This name is also part of the heavy battalions' name, so heavy ones left over from the first
  // row can be handed out here, to panzer divisions as well.
  AssignDivisionRow({{"Jagdpanzer Battalion"}, kArmouredDivisions, 40, 0});
}

// Heavy panzer battalions match this name too, but their own row has already run. This is the one
// row that leaves the reserve untouched and draws only on units under a headquarters.
void AssignPanzerBattalions() { AssignDivisionRow({{"Panzer Battalion"}, kArmouredDivisions, 50, 0, true, true}); }

void AssignPanzerReconBattalions() { AssignDivisionRow({{"Panzer Recon Battalion"}, kArmouredDivisions, 50, 0}); }

void AssignStugBrigades() {
  AssignDivisionRow({{"Stug Brigade", "Sturm Artillery Brigade"}, {"Panzergrenadier Division"}, 45, 0});
}

void AssignStugBattalions() {
  // Infantry divisions take these units whatever their guards value, unlike in the other rows.
  AssignDivisionRow({{"Stug Battalion", "Stug Battery", "Sturmpanzer"}, {"Infantry Division"}, 45, 0, false});
}

// --- Corps ---

using CandidateTest = std::function<bool(UnitId, int sourceLevel)>;

// A unit in the reserve passes at every source level, so it can be taken in the first pass
// already.
bool InReserveOrUnderLevel(const unit_s& unit, int level) {
  return unit.theaterBox == kBoxAxisReserve || HqLevelOf(unit.hhq) == level;
}

bool IsFightingCorps(UnitId id, NationId nation, bool german) {
  const unit_s& hq = gUnits[id];
  if (hq.player != kSideAxis || hq.delay >= 1 || hq.inSupply == 0 || hq.hq != kHqCorps) return false;
  // For allied corps the nation argument is not used: any nation numbered above Germany qualifies.
  if (german ? hq.nat != nation : hq.nat <= kNationGermany) return false;
  // At least two class 1 units must be under the corps on the map.
  return IsUnitOnMap(id) && CountOnMapClass1UnitsOfHq(id) > 1;
}

// Each qualifying HQ takes at most one unit from each source level.
void SupplyCorps(const std::function<bool(UnitId)>& qualifies, const CandidateTest& passes, int percent,
                 bool offTheMap) {
  for (int level = kFirstSourceLevel; level <= kLastSourceLevel; ++level) {
    for (const UnitId hq : CountedUnitIds()) {
      // The test is repeated at every level, so a corps that has reached its limit through earlier
      // levels gets nothing more.
      if (!qualifies(hq)) continue;
      const unit_s& corps = gUnits[hq];
      for (const UnitId id : CountedUnitIds()) {
        const unit_s& unit = gUnits[id];
        // Candidates must share the nation and guards value of the corps, which is how allied
        // corps end up with support of their own nation.
        if (!IsReadyAxisUnit(unit, id, corps.nat, percent) || unit.guards != corps.guards || !passes(id, level)) {
          continue;
        }
        HandOver(id, hq, offTheMap);
        break;
      }
    }
  }
}

void AssignAxisFlakBattalionsToCorps() {
  const Names kFlak = {"Mixed Flak Battalion", "Army Flak Battalion", "Motorized Flak Battalion",
                       "Light Flak Battalion"};
  const std::vector<ToeId> toes = ToesNamed(kFlak);
  if (toes[0] <= 0 && toes[1] <= 0 && toes[2] <= 0) return;
  const auto qualifies = [&](UnitId hq) {
    return IsFightingCorps(hq, kNationGermany, true) && !HoldsAnyOffMap(hq, toes) &&
           UnitEnemyDistance(hq, kFlakReach) < kFlakReach && FrontWantsSupport(gUnits[hq], 0);
  };
  const auto passes = [&](UnitId id, int level) {
    return InReserveOrUnderLevel(gUnits[id], level) && IsSupportUnit(id) && NameHasAny(id, kFlak);
  };
  SupplyCorps(qualifies, passes, 60, false);
}

void AssignWerferToCorps() {
  const Names kWerfer = {"Werfer", "Nebelwerfer"};
  const std::vector<ToeId> toes = ToesNamed(kWerfer);
  const auto qualifies = [&](UnitId hq) {
    // A corps that holds either kind is passed over, and one with ten ready off-map units is full.
    return IsFightingCorps(hq, kNationGermany, true) && !HoldsAnyOffMap(hq, toes) &&
           CountOffMapReadyUnitsOfHq(hq) < kMostSupportOfACorps && UnitEnemyDistance(hq, kFlakReach) < kFlakReach &&
           FrontWantsSupport(gUnits[hq], 0);
  };
  const auto passes = [&](UnitId id, int level) {
    return InReserveOrUnderLevel(gUnits[id], level) && IsSupportUnit(id) && NameHasAny(id, kWerfer);
  };
  SupplyCorps(qualifies, passes, 50, false);
}

// Corps artillery, and artillery brigades wherever they stand.
void AssignAxisArtilleryToCorps() {
  const auto qualifies = [](UnitId hq) {
    return IsFightingCorps(hq, kNationGermany, true) && CountOffMapReadyUnitsOfHq(hq) < kMostSupportOfACorps &&
           UnitEnemyDistance(hq, kArtilleryReach) < kArtilleryReach && FrontWantsSupport(gUnits[hq], 0);
  };
  const auto passes = [](UnitId id, int level) {
    if (!IsUnitObType7Or17Or18(id)) return false;
    const unit_s& unit = gUnits[id];
    if (InReserveOrUnderLevel(unit, level) && IsSupportUnit(id) &&
        UnitNameContainsAny(id, {"Artillery", "Howitzer", "Gun", "Heavy Cannon"})) {
      return true;
    }
    // An artillery brigade standing on the map may be taken from any superior, not just from the
    // reserve or the current level.
    return (InReserveOrUnderLevel(unit, level) || IsUnitOnMap(id)) && UnitNameContains(id, "Artillery Brigade");
  };
  // One call gives a corps at most one unit for each source level, so repeating it lets artillery
  // build up until the limit of ten. The units leave the map when handed over.
  for (int round = 0; round < kArtilleryRounds; ++round) SupplyCorps(qualifies, passes, 33, true);
}

// The corps of the allied nations take support of their own nation, kind by kind.
void AssignSupportToAlliedCorps() {
  const auto qualifies = [](UnitId hq) {
    // Unlike for German corps, the front mode plays no part here; nearness to the enemy and room
    // for support are enough.
    return IsFightingCorps(hq, kNationGermany, false) && CountOffMapReadyUnitsOfHq(hq) < kMostSupportOfACorps &&
           UnitEnemyDistance(hq, kArtilleryReach) < kArtilleryReach;
  };
  // Going by TOE type spreads the ten places over the kinds: lower types are served first, and
  // each can give a corps one unit for each source level.
  for (int kind = 1; kind < kToeTypeCount; ++kind) {
    const auto passes = [kind](UnitId id, int level) {
      return InReserveOrUnderLevel(gUnits[id], level) && IsSupportUnit(id) && ToeOf(id).type == kind &&
             !UnitNameContains(id, "Flak Regiment");
    };
    SupplyCorps(qualifies, passes, kAlliedPercent, true);
  }
}

}  // namespace

// The order sets the priorities. Divisions come before corps, so a battalion that suits both goes
// to a division first. The rows share the limit of three ready off-map units, so a division filled
// by early rows gets nothing from later ones such as the infantry battalions.
void AssignAxisSupportBattalions() {
  ReturnWeakSupportToHq(kSideAxis);
  AssignDivisionRow({{"SP Light Flak Battalion"}, {"Panzer Division"}, 40, 0});
  AssignHeavyPanzerBattalions();
  AssignJagdpanzerBattalions();
  AssignPanzerBattalions();
  AssignPanzerReconBattalions();
  AssignDivisionRow({{"Pioneer Battalion"}, {"Infantry Division"}, 40, 1});
  AssignStugBrigades();
  AssignStugBattalions();
  AssignDivisionRow({{"Panzerjaeger Battalion"}, {"Infantry Division"}, 40, 0});
  AssignDivisionRow({{"Infantry Battalion"}, {"Infantry Division"}, 55, 0});
  AssignAxisFlakBattalionsToCorps();
  AssignWerferToCorps();
  AssignAxisArtilleryToCorps();
  AssignSupportToAlliedCorps();
}

}  // namespace qv
