/*
 * Rebuilds the air directives of the side to move from nothing. SetAIAirMissions clears the old
 * ones, refreshes the supply trace and the front counts, orders the naval patrols, then visits the
 * AOGs in three passes by level rank. For each AOG, PlanMissionsOfAirDiv picks an enemy target
 * near the HQ it follows, orders strikes there, and then support and recon for that HQ. One
 * MadeFor is shared by all passes, so an HQ already served by one AOG is not served again by the
 * next. The clearing must come first, since leftover recon directives would count as cover when
 * targets are picked.
 */
#include "game/ai/air/air_missions.h"

#include <array>
#include <vector>

#include "engine/random.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_directives.h"
#include "game/ai/air/naval_air_operations.h"
#include "game/ai/assists/opponent_services.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/state/selection.h"

namespace qv {
namespace {

// Indexed by the aircraft's type. Class 8 does not appear because AircraftClassOfGroup gives it to
// naval-only groups before it looks here.
constexpr std::array<int, 13> kClassOfRole = {1, 1, 7, 2, 3, 4, 1, 6, 5, 6, 6, 6, 3};

// The supported HQs that already have a recon or a ground support directive this week.
struct MadeFor {
  std::vector<bool> recon = std::vector<bool>(kUnitSlots);
  std::vector<bool> support = std::vector<bool>(kUnitSlots);
};

// For an AOG that follows an air HQ: the last army-level HQ of its nation that it can support.
UnitId SupportedHqOfAirHq(UnitId airHq, Side side) {
  const unit_s& air = gUnits[airHq];
  UnitId found = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (UnitIsAirHq(id) || unit.nat != air.nat || unit.player != side || unit.x <= 0) continue;
    if (UnitNameContains(id, "RHG")) continue;
    const bool front = unit.hq == kHqArmyGroup && UnitNameContains(id, "Front");
    const bool axisArmy = side == kSideAxis && unit.hq == kHqArmy;
    // A corps HQ qualifies only for an Axis air HQ that is not German, so a German air HQ cannot
    // end up supporting a corps.
    const bool alliedCorps = side == kSideAxis && air.nat != kNationGermany && unit.hq == kHqCorps;
    if ((front || axisArmy || alliedCorps) && DistanceUnitToUnit(airHq, id) < 999) found = id;
  }
  return found;
}

// Whether a recon directive already watches the hex, over enemy ground.
bool IsCoveredByRecon(Hex hex) {
  for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size()); ++id) {
    const airTask_s& directive = gAirTask[id];
    if (directive.type != kDirectiveRecon || HexController(directive.target) == gGame.side) continue;
    // Four steps is also the area radius that PlanStrikesAtTarget gives its recon directives, so a
    // new target has to lie outside the area of such a directive.
    if (MapHexSteps(directive.target, hex) <= 4) return true;
  }
  return false;
}

// The front records' AOG that a group counts for: its own AOG's, its parent's or its grandparent's, whichever a
// front record names first.
AirDivId FrontAirDivOfGroup(const airGroup_s& group) {
  // One level is compared with all the records before the walk moves up, so the closer AOG wins
  // even when an earlier record names its parent. A missing AOG ends the walk with 0.
  AirDivId level = group.airDivIndex;
  for (int up = 0; up < 3 && level > 0; ++up) {
    for (int record = 1; record < kFrontSlots; ++record) {
      if (gFrontRecords[record].airGroupIndex == level) return level;
    }
    const airDiv_c* div = gAirDivs.Find(level);
    level = div ? div->parent : 0;
  }
  return 0;
}

// Distances are measured from the followed HQ, not from the air HQ or a base. Kinds without a case
// order no strike here and can only get the support missions of PlanSupportOfHq.
void PlanStrikesAtTarget(AirDivId aog, int kind, UnitId airHq, UnitId follow, UnitId target, MadeFor& made) {
  const Hex hex = GetUnitHex(target);
  const int distance = DistanceUnitToUnit(follow, target);
  switch (kind) {
    case kAirCommandRecon:
      if (distance <= 29 && !made.recon[follow]) {
        BuildAIAirDirective(airHq, kDirectiveRecon, 4, hex, 12, 0, 0, 0, -1, aog);
        made.recon[follow] = true;
      }
      break;
    case kAirCommandNightBomber:
      if (distance <= 19) BuildAIAirDirective(airHq, kDirectiveGroundAttack, 4, hex, 160, 0, 25, 0, -1, aog);
      break;
    case kAirCommandLongRange:
      if (distance <= 49) BuildAIAirDirective(airHq, kDirectiveBombCity, 12, hex, 200, 0, 17, 0, -1, aog);
      break;
    case kAirCommandFighter:
      // The distance is tested first, so no random number is drawn for a far target. Of the 100
      // possible values 25 pass, one chance in four.
      if (distance <= 15 && RandomBelow(100) <= 24) {
        BuildAIAirDirective(airHq, kDirectiveSuperiority, 0, hex, 0, 40, 10, 0, -1, aog);
      }
      break;
    default: break;
  }
}

void PlanSupportOfHq(AirDivId aog, int kind, UnitId airHq, UnitId follow, MadeFor& made) {
  const bool supportKind = kind == kAirCommandHeadquarters || kind == kAirCommandFighter ||
                           kind == kAirCommandGroundAttack || kind == kAirCommandBomber;
  if (!made.support[follow] && supportKind) {
    // The target names a unit instead of a map hex: x is 0 and the second number is the HQ's id.
    // AssignGroupsToAirDirective tests range only when x is above 0, so such a directive has no
    // range limit there.
    BuildAIAirDirective(airHq, kDirectiveGroundSupport, 9, {0, follow}, 1000, 1000, 1, 100, -1, aog);
    made.support[follow] = true;
  }
  const bool reconKind = kind == kAirCommandRecon ||
                         (kind == kAirCommandHeadquarters && CountAirCommandsOfKind(aog, kAirCommandRecon) > 0);
  if (!made.recon[follow] && reconKind) {
    ReconSubordinateArmies(follow, airHq, aog);
    if (gSelectedAirDirective >= 0) made.recon[follow] = true;
  }
}

void PlanMissionsOfAirDiv(AirDivId aog, MadeFor& made) {
  const airDiv_c& div = gAirDivs.divs[aog];
  const int kind = ClassifyAirCommand(aog);
  const UnitId airHq = AirDivCommandHq(aog);
  UnitId follow = div.followHq;
  if (follow == 0) return;
  if (UnitIsAirHq(follow)) {
    // From here on the ground HQ stands in for the air HQ, both as the centre of the target search
    // and as the unit to support. If none is found, the air HQ stays and only the strikes are
    // planned.
    if (const UnitId supported = SupportedHqOfAirHq(follow, gGame.side); supported > 0) follow = supported;
  }
  const UnitId target = PickAirTargetNear(follow, kind == kAirCommandRecon);
  if (target > 0 && airHq > 0) PlanStrikesAtTarget(aog, kind, airHq, follow, target, made);
  if (UnitIsAirHq(follow) || DistanceUnitToUnit(follow, target) > 99) return;
  if (gAirDivs.divs[aog].CountAirGroups(true) < 1) return;
  PlanSupportOfHq(aog, kind, airHq, follow, made);
}

}  // namespace

// Adds up the units in the neighbouring hexes and leaves out the hex itself, so an enemy unit with
// no combat units of its own side beside it gives 0.
int EnemyFrontStrengthAt(Hex hex, Side side) {
  int strength = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    hexUnitList_s units;
    ListUnitsInHex(edge.to, SideFilter::All, &units);
    for (UnitId id : units.Ids()) {
      if (gUnits[id].player != side && gUnits[id].player > 0 && IsCombatUnit(id)) strength += UnitSizeValue(id);
    }
  }
  return strength;
}

UnitId PickAirTargetNear(UnitId hq, bool forRecon) {
  const Side owner = gUnits[hq].player;
  // The first pass wants targets with a neighbouring strength of at least 4, and each later pass
  // asks for one less. The last still needs 1, so an isolated unit is not picked and the answer
  // can be 0.
  for (int threshold = 3; threshold >= 0; --threshold) {
    UnitId best = 0;
    int bestScore = 0;
    for (UnitId id : UnitIds()) {
      const unit_s& unit = gUnits[id];
      if (unit.x <= 0 || unit.player == owner || unit.inSupply == 0 || !IsCombatUnit(id)) continue;
      const Hex hex = GetUnitHex(id);
      if (EnemyFrontStrengthAt(hex, owner) <= threshold || (forRecon && IsCoveredByRecon(hex))) continue;
      // The random part makes near targets likely but not certain: one at 10 hexes scores 10 to 21
      // and can lose to one at 15. It is rolled again in each pass.
      const int score = DistanceUnitToUnit(hq, id) + RandomBelow(12);
      if (best == 0 || score < bestScore || (score == bestScore && StreamRandom1(id, 2) != 0)) {
        best = id;
        bestScore = score;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

UnitId PickReconTargetUnitNear(UnitId unit) { return PickAirTargetNear(unit, true); }

void ReconSubordinateArmies(UnitId hq, UnitId airHq, AirDivId aog) {
  auto reconNear = [&](UnitId unit, int planIndex) {
    if (const UnitId target = PickReconTargetUnitNear(unit); target > 0) {
      BuildAIAirDirective(airHq, kDirectiveRecon, 5, GetUnitHex(target), 12, 0, 0, 0, planIndex, aog);
    }
  };
  // Only an Axis army group is split up among its armies. Any other HQ gets a single search around
  // itself.
  if (gGame.side != kSideAxis || gUnits[hq].hq != kHqArmyGroup) return reconNear(hq, 0);
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Takes only the armies directly under this HQ that are on the map and not delayed. Recon
    // directives standing after one army's turn count as cover for the next, which spreads the
    // targets.
    if (unit.player != kSideAxis || unit.hq != kHqArmy || unit.hhq != hq || unit.delay > 0 || !IsUnitOnMap(id)) {
      continue;
    }
    reconNear(id, 0);
  }
}

int AircraftClassOfGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  if (group.navalOnly != 0) return 8;
  const int role = gAircraft.get(group.airType).type;
  return role >= 0 && role < static_cast<int>(kClassOfRole.size()) ? kClassOfRole[role] : 0;
}

void CountFrontAirClasses(int frontRecord, bool readyOnly) {
  FrontRecord& record = gFrontRecords[frontRecord];
  record.readyAircraft.fill(0);
  // The counts are cleared before this test, so a record that has lost its HQ shows zeros and not
  // old numbers.
  if (record.hq == 0) return;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gGame.side || group.delay >= 1 || group.airType <= 0) continue;
    // Outside the Soviet side only German groups are counted.
    if (group.player != kSideSoviet && group.nat != kNationGermany) continue;
    if (record.airGroupIndex <= 0 || FrontAirDivOfGroup(group) != record.airGroupIndex) continue;
    const int aircraftClass = AircraftClassOfGroup(id);
    if (aircraftClass < 1 || aircraftClass > kAircraftClasses) continue;
    // A group with 20 ready, 5 damaged and 3 in reserve adds 20 when only ready aircraft count,
    // otherwise 28.
    record.readyAircraft[aircraftClass] += group.ready + (readyOnly ? 0 : group.damaged + group.reserve);
  }
}

void RefreshFrontAirClassCounts(Side /*side*/, bool readyOnly) {
  gFrontAirClassTotals.fill(0);
  for (int id = 1; id < kFrontSlots; ++id) {
    const FrontRecord& record = gFrontRecords[id];
    // A record with an AOG but no HQ is not skipped, because the call below then clears its
    // counts.
    if (record.hq == 0 && record.airGroupIndex == 0) continue;
    CountFrontAirClasses(id, readyOnly);
    for (int aircraftClass = 1; aircraftClass <= kAircraftClasses; ++aircraftClass) {
      gFrontAirClassTotals[aircraftClass] += record.readyAircraft[aircraftClass];
    }
  }
}

void SetAIAirMissions() {
  const Side side = gGame.side;
  MadeFor made;
  ClearSideAirDirectives(side);
  // The port searches called below read this trace to tell which ports are cut off by land, so it
  // must be fresh before them.
  TraceSupplyNetwork();
  RefreshFrontAirClassCounts(side, true);
  if (gGame.IsComputerRun(side)) {
    SetFleetAirPortStrike();
    SetFleetAirPortDefence();
  } else {
    SetNavalPatrolsForAirDivs(side);
  }
  // AOGs of rank 0 plan first and so have first claim on the HQs recorded in MadeFor; ranks 1 and
  // 2 fill what is left.
  for (int rank = 0; rank <= 2; ++rank) {
    for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
      const airDiv_c& div = gAirDivs.divs[aog];
      if (div.player != side || div.LevelRank() != rank || !div.IsUsable() || div.CountAirGroups(true) < 1) continue;
      PlanMissionsOfAirDiv(aog, made);
    }
  }
}

}  // namespace qv
