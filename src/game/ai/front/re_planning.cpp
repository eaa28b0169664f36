/*
 * Re-plans the side to move as a fixed chain of passes that hand results on through shared state:
 * the influence grid, the front-point list, the front records and the zones. Both plans drop the
 * no-go cache first and map the zones last, because zones are read off the finished points and
 * records. In between, the point list is built, shortened where allowed, rated and divided among
 * the fronts. The two plans order these steps differently, so a step moved in one has no exact
 * twin in the other.
 */
#include "game/ai/front/re_planning.h"

#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_commands.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_segments.h"
#include "game/ai/front/front_shortening.h"
#include "game/ai/front/front_stretches.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/front/zone_map.h"
#include "game/ai/grids.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

constexpr int kPlannedMotorizedAllowance = 100;
constexpr int kScenarioWithFixedSegments = 102;

Side InfluenceSide(int mode, Side side) { return mode != 0 ? OtherSide(side) : side; }

// Shortening is tried only once a pass, and only when the enemy is weighed and the side is on the defensive.
bool ShouldShortenFront(int mode) { return !RebuildFrontListIfSparse() && mode > 0 && gAIPosture < 1; }

void ShortenAxisFront(Side side, int mode) {
  FloodFromSafestSourceCity(side);
  RefreshAIStrengthAndInfluence(side, 0, OtherSide(side));
  MarkThinFrontNoGoHexes(side);
  RefreshFrontPointList(side, mode != 0);
  // The list is rebuilt a second time only when the salient pass reports a count above zero;
  // otherwise the list just built stands.
  if (MarkSalientNoGoHexes() > 0) RefreshFrontPointList(side, mode != 0);
  RebuildFrontListIfSparse();
}

void ShortenSovietFront(Side side, int mode) {
  RefreshAIStrengthAndInfluence(side, 0, OtherSide(side));
  RefreshFrontPointList(side, mode != 0);
  if (MarkSalientNoGoHexes() > 0) RefreshFrontPointList(side, mode != 0);
  MarkThinFrontNoGoHexes(side);
  RefreshFrontPointList(side, mode != 0);
}

// Turns 0 and 1 both count as the opening, and only for the side that starts; its opponent plans
// in full on turn 1.
bool IsOpeningTurnOfStartingSide(Side side) { return side == gGame.startingSide && gGame.turn <= 1; }

// A Soviet air army whose front already has one serves every front still without.
void ShareSovietAirArmies() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.delay >= 1 || !UnitIsAirHq(id) || !UnitNameContains(id, "Air Army")) {
      continue;
    }
    const FrontRecord* own = FrontOfUnit(id);
    if (own == nullptr || own->airHq <= 0 || own->airHq == id) continue;
    // There is no break, so one spare air army fills every vacant record from slot 1 up. Its own
    // front field is overwritten each time and ends at the last slot filled.
    for (int front = 1; front < kFrontSlots; ++front) {
      FrontRecord& record = gFrontRecords[front];
      if (record.airHq >= 1) continue;
      record.airHq = id;
      gUnits[id].front = static_cast<std::int16_t>(front);
      SetUnitHq(id, record.hq);
    }
  }
}

}  // namespace

void RefreshAIPlanA(int mode) {
  const Side side = gGame.side;
  gAINoGoCache.clear();
  AbsorbEmptyEnemyPockets(side);
  gAIMotorizedAllowance = kPlannedMotorizedAllowance;
  MarkCaucasusNoGo();
  RefreshFrontPointList(side, mode != 0);
  RefreshAIStrengthAndInfluence(side, 0, InfluenceSide(mode, side));
  // The condition has an effect of its own: RebuildFrontListIfSparse runs first in it, whatever
  // the mode and posture.
  if (ShouldShortenFront(mode)) ShortenAxisFront(side, mode);
  RateFrontPoints();
  if (!IsOpeningTurnOfStartingSide(side)) {
    BuildFrontRecords(side);
    ApplyHistoricalAxisCommand();
  }
  AttachArmiesToAlliedArmyGroup();
  TallyFrontStrengths();
  // Posture 0 gets the line segments, and so does scenario 102 at any posture.
  if (gAIPosture >= 1 && gGame.scenarioAiId != kScenarioWithFixedSegments) {
    AssignFrontStretches(side);
  } else {
    AssignFrontLineSegments(side);
  }
  if (mode == 1) PlaceFrontHqUnits();
  SetFrontOperationModes();
  if (gGame.turn >= 2) {
    ApplyHistoricalAxisCommand();
    ClaimWaterHexesAtFrontPoints();
    ManFrontPointsMay1942();
    // Has to follow the division of the line above, since the HQs are placed behind their
    // stretches.
    PositionFrontHqs(side);
  }
  MapFrontZones();
}

void RefreshAIPlanB(int mode) {
  const Side side = gGame.side;
  gAINoGoCache.clear();
  AbsorbEmptyEnemyPockets(side);
  RefreshAIStrengthAndInfluence(side, 0, InfluenceSide(mode, side));
  gAIMotorizedAllowance = kPlannedMotorizedAllowance;
  RefreshFrontPointList(side, mode != 0);
  FloodFromSafestSourceCity(side);
  if (ShouldShortenFront(mode)) ShortenSovietFront(side, mode);
  RateFrontPoints();
  BuildFrontRecords(side);
  ShareSovietAirArmies();
  AssignFrontStretches(side);
  if (mode == 1) PlaceFrontHqUnits();
  ClaimWaterHexesAtFrontPoints();
  SetFrontOperationModes();
  // Weighs the enemy whatever the mode, so a mode 0 pass, which began with the side itself, still
  // leaves the grid in that state.
  RefreshAIStrengthAndInfluence(side, 0, OtherSide(side));
  MapFrontZones();
}

}  // namespace qv
