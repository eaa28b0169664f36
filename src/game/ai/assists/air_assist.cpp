// The computer manages a player's air force for one turn: the AOG tree, bases, groups, moves and directives.
#include "game/ai/assists/air_assist.h"

#include "engine/scoped_value.h"
#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_organisation.h"
#include "game/ai/air/air_command_tree.h"
#include "game/ai/air/air_freight.h"
#include "game/ai/air/air_group_states.h"
#include "game/ai/air/air_missions.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/ai/computer_turn.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hq_lookup.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/air/missions.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"

namespace qv {
namespace {

constexpr int kBaseHqReach = 9;     // hexes from its HQ before an air base reports to the top command instead
constexpr int kBaseNeedsHq = 1000;  // of ammunition and fuel together

// Air bases that need little, or stand far from their HQ, report to the top air command.
void ReattachAirBases(Side side) {
  const UnitId top = FindUnitByName(side == kSideAxis ? "OKL" : "STAVKA", false);
  for (UnitId id : UnitIds()) {
    const unit_s& base = gUnits[id];
    if (base.hq != kHqAirBase || base.player != side) continue;
    // A base keeps its HQ only if it needs 1000 or more and stands within reach: a need of 1200 at
    // 9 hexes stays, while 900 at any distance or 1200 at 10 hexes goes to the top.
    if (base.aNeed + base.fNeed < kBaseNeedsHq || DistanceUnitToUnit(id, base.hhq) > kBaseHqReach) {
      SetUnitHq(id, top);
    }
  }
}

void TidyAirCommands(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    // Filling the special commands accepts only groups with a count of 0, so last turn's marks
    // have to go first.
    if (gAirGroups[id].player == side) gAirGroups[id].traveled = 0;
  }
  // An AOG that is its own parent would send a walk up the tree round in circles, so this comes
  // before the steps that use the tree.
  ClearSelfParentedAirDivs();
  ReattachAirBases(side);
  ManageAIAirGroupStates(side);
}

void RegroupAirCommands(Side side) {
  RefreshFrontAirCommands(side);
  AttachGroupsToTopAirCommands(side);
  RefreshFrontAirClassCounts(side, true);
  CountReserveBoxAircraft(side);
  CountBasedAircraft(side);
  DistributeAirGroupsByPass(side);
  // Groups have just changed hands, so the AOG data is refreshed before the steps that judge and
  // reattach commands.
  gAirDivs.Refresh();
  AttachOrphanAirCommands(side);
  ReattachSovietSpecialAirCommands(side);
  ReassignGroupsOfUpperAirDivs();
  if (side == kSideSoviet) {
    MergeSmallAirDivs(side);
    // The second pass works on the tree left by the first.
    MergeSmallAirDivs(side);
  }
  TopUpWeakAirDivs(side);
  FillAirCommandKinds(side);
  ReattachDetachedAirDivs(side);
  // Repeated because the steps since the first call may have changed the tree again.
  AttachOrphanAirCommands(side);
  PlaceAxisNavalAirGroups();
}

// A Soviet command hands its follow HQ and port down again before the moves.
void RestateAirDivLinks(airDiv_c& div) {
  if (div.followHq > 0) div.SetFollowHq(div.followHq);
  if (div.navalPort > 0) div.SetNavalPort(div.navalPort);
}

// The assist moves only the commands whose follow HQ stands on a hex; a port alone does not take a command along.
bool FollowHqStandsOnHex(AirDivId aog) {
  const UnitId follow = gAirDivs.divs[aog].followHq;
  if (follow <= 0) return false;
  const Hex at = GetUnitHex(follow);
  // Hexes on the map count from 1, so a 0 in either coordinate means the HQ is not on one.
  return at.x >= 1 && at.y >= 1;
}

void MoveAirCommands(Side side) {
  // From rank 2 down to 0, so that higher commands have moved before the lower ones are looked at.
  for (int rank = 2; rank >= 0; --rank) {
    for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
      // Done in the first pass only, right before the same command is tested, so the test sees the
      // restated links.
      if (rank == 2 && side == kSideSoviet && gAirDivs.divs[aog].player == kSideSoviet) {
        RestateAirDivLinks(gAirDivs.divs[aog]);
      }
      if (!ShouldMoveAirDivToFollowHq(aog, side, rank) || !FollowHqStandsOnHex(aog)) continue;
      // Refreshed before each move, as the one before may have changed what this one relies on.
      gAirDivs.Refresh();
      MoveAirDivToFollowHq(aog);
    }
  }
}

}  // namespace

void ReattachSovietAirHqsToStavka() {
  const UnitId stavka = FindHqByExactName("STAVKA", 1);
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || !UnitIsAirHq(id) || !IsUnitOnMap(id)) continue;
    const int higher = unit.hhq;
    // Covers an air HQ with no superior, one that reports to itself and one under another air HQ.
    // Those under a ground HQ keep it.
    if (higher <= 0 || higher == id || (gUnits.contains(higher) && UnitIsAirHq(higher))) SetUnitHq(id, stavka);
  }
}

// `announce` may be null for a run without progress reports. The order matters: groups are settled
// before the AOGs move, and missions come last because they depend on where everything ended up.
void PlanAIAirForces(Side side, void (*announce)(std::u16string_view text, int percent)) {
  const auto stage = [announce](std::u16string_view text, int percent) {
    if (announce) announce(text, percent);
  };
  gAirDivs.Refresh();
  stage(u"aog assignment", 3);
  TidyAirCommands(side);
  stage(u"move groups", 20);
  ReassignGroupsOfUpperAirDivs();
  // On turn 1 the tree and the groups' assignment stay mostly as set up, and no missions are
  // planned below either.
  if (gGame.turn >= 2) RegroupAirCommands(side);

  gAirDivs.Refresh();
  stage(u"move aogs", 60);
  MoveAirCommands(side);

  stage(u"set missions", 80);
  // Counted afresh, because the regrouping and moves above have made the earlier counts stale.
  RefreshFrontAirClassCounts(side, true);
  if (!gAirExecutionDone && gGame.turn > 1) SetAIAirMissions();
}

void RunAirAIAssist(Side side) {
  // In air planning on turn 1 the side with the standing assist is left alone.
  if (gGame.mapMode == MapMode::AirPlanning && gGame.airAssistSide == side && gGame.turn == 1) return;
  // Put back on every way out, so the busy flag cannot stay set after the run.
  const ScopedValue busy(gAirAIBusy, true);
  gAirDivs.Refresh();
  ValidateAirDirectives();
  ResetAirGroupsOfProfile8(side);
  // Reads the real map mode, so it has to stay above the line that switches the mode to air
  // planning for the rest of the run.
  if (gAirExecutionDone && (gGame.mapMode != MapMode::AirPlanning || gGame.onlineGame)) {
    FlyTransportAirDivFreight(side);
  }
  gFrontend->ShowProgressWindow(u"air ai assist");
  gFrontend->SetProgressLine(u"starting", 1);
  const ScopedValue phase(gGame.mapMode, MapMode::AirPlanning);
  gAINoGoCache.clear();

  PlanAIAirForces(side, [](std::u16string_view text, int percent) { gFrontend->SetProgressLine(text, percent); });
  ReattachSovietAirHqsToStavka();
  gFrontend->SetProgressPercent(100);
  // Validated a second time, since the plan has moved the groups and AOGs that directives refer
  // to.
  ValidateAirDirectives();
  gAirDivs.Refresh();
  // The selected directive may not have outlived the run, so the selection is dropped.
  gSelectedAirDirective = 0;
  gFrontend->CloseProgressWindow();
  gFrontend->InvalidateWindow(kWindowTopBar);
}

}  // namespace qv
