/*
 * Reshapes one side's air command tree and hands out its air groups, in a fixed chain of passes
 * over the shared AOG, group, unit and front records. The tree is mended first, then fronts and
 * orphans are tied to it, and the reserves are spread last, because later passes choose commands
 * by the links that earlier ones left. Some helpers go by gGame.side and not by the side passed
 * in, so the chain expects the side to move.
 */
#include "game/ai/air/air_command_organisation.h"

#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_command_tree.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/air/air_group_states.h"
#include "game/ai/air/special_air_commands.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_subordinates.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kAircraftClassPasses = 8;

// The first front record tied to the AOG. Slots count from 1, which leaves 0 free to mean none.
int FrontRecordOfAirDiv(AirDivId aog) {
  for (int id = 1; id < kFrontSlots; ++id) {
    if (gFrontRecords[id].airGroupIndex == aog) return id;
  }
  return 0;
}

// Where an AOG's groups should stand: by the HQ it follows, else by its naval port.
Hex HomeHexOf(const airDiv_c& div) {
  // A followed HQ that is gone from the unit store falls through to the port. With neither, the
  // default hex is returned, and callers test its x before using it.
  if (div.followHq > 0 && gUnits.contains(div.followHq)) return GetUnitHex(div.followHq);
  if (div.navalPort > 0) return CityHex(div.navalPort);
  return {};
}

bool IsTopCommandName(UnitId unit) {
  return unit > 0 && (UnitNameContains(unit, "OKL") || UnitNameContains(unit, "STAVKA"));
}

// Commands where they belong, sub-commands shared out, weak divisions topped up and tiny Soviet ones merged.
void KeepTreeInShape(Side side) {
  ClearSelfParentedAirDivs();
  ReattachDetachedAirDivs(side);
  FillAirCommandKinds(side);
  TopUpWeakAirDivs(side);
  PushCommandGroupsDown(side);
  // Merging comes last, so that a division which the passes above have filled to three groups or
  // more is left alone.
  if (side == kSideSoviet) MergeSmallAirDivs(side);
}

// The Soviet commands that follow no front, and the top commands grown with corps.
void PlaceSovietSpecialCommands() {
  SetupSovietSpecialAirCommands();
  PlacePVOAirCorps();
  LinkSovietAirCommandsToArmies();
  ReattachSovietSpecialAirCommands(kSideSoviet);
  GrowSovietTopAirCommands();
}

}  // namespace

void DistributeAirGroupsByPass(Side side) {
  const bool backwards = gGame.turn % 2 == 1;
  for (int pass = 1; pass <= kAircraftClassPasses; ++pass) {
    // On an odd turn pass 1 takes class 8 + 1 - 1 = 8 and pass 8 takes class 1, so the same
    // classes do not get first pick every turn.
    const int aircraftClass = backwards ? kAircraftClassPasses + 1 - pass : pass;
    // Within a pass, step numbers the eligible commands and nation carries the nation of the last
    // chosen front's HQ into the next choice. Both start anew for each class.
    int step = 0;
    NationId nation = 0;
    for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
      const airDiv_c& div = gAirDivs.divs[aog];
      if (div.player != side || div.LevelRank() != 2 || !div.IsUsable() || !AirDivStanceAllowsAI(aog)) continue;
      // The front that most needs aircraft of the class takes them; without one, the command's own front.
      int front = ChooseFrontForAirClass(aircraftClass, ++step, nation);
      if (front > 0) {
        nation = gUnits[gFrontRecords[front].hq].nat;
      } else {
        front = FrontRecordOfAirDiv(aog);
      }
      // The front is 0 here when none was chosen and no front record names the command.
      DistributeAirGroupsOfCommand(front, aircraftClass, aog);
    }
  }
}

void AttachOrphanAirCommands(Side side) {
  for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
    airDiv_c& div = gAirDivs.divs[aog];
    if (div.player != side || div.parent != 0 || div.LevelRank() == 2 || div.delay > 0) continue;
    if (div.CountAircraft(true) < 1) continue;
    // Asked again for each orphan, because every one that joins adds its groups to the load of its
    // top command.
    const AirDivId top = LeastLoadedTopAirCommand(side, 0);
    if (top < 1) continue;
    TryReparentAirDiv(top, aog);
    // The parent link shows whether the move took. An orphan that was refused keeps its HQ and its
    // bases.
    if (gAirDivs.divs[aog].parent != top) continue;
    gAirDivs.divs[aog].SetFollowHq(gAirDivs.divs[top].followHq);
    const Hex home = HomeHexOf(gAirDivs.divs[top]);
    // Without a home hex the orphan keeps its new place in the tree and only the basing is left
    // out.
    if (home.x < 1) continue;
    if (const UnitId base = FindFreeAirBaseNear(home, side); base > 0) {
      BaseAirGroupsOfAirDiv(aog, base, gAirDivs.divs[top].GetHq(), false);
    }
  }
}

void PlaceAxisNavalAirGroups() {
  if (gGame.side != kSideAxis) return;
  AirDivId naval = 0;
  for (AirDivId aog = 1; aog < gAirDivs.Count() && naval == 0; ++aog) {
    const airDiv_c& div = gAirDivs.divs[aog];
    if (div.player == kSideAxis && div.IsUsable() && ClassifyAirCommand(aog) == kAirCommandNaval) naval = aog;
  }
  if (naval == 0) return;
  const Hex home = HomeHexOf(gAirDivs.divs[naval]);
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != kSideAxis || group.navalOnly == 0 || group.delay > 0 || group.airDivIndex == naval) continue;
    // When the naval command has neither HQ nor port, the group joins it at the base it already
    // has; a group with no base either is passed over.
    const UnitId base = home.x > 0 ? FindFreeAirBaseNear(home, kSideAxis) : group.base;
    if (base > 0) MoveAirGroupToBase(id, base, naval, gAirDivs.divs[naval].GetHq());
  }
}

void RefreshFrontAirCommands(Side side) {
  for (int id = 1; id < kFrontSlots; ++id) {
    FrontRecord& record = gFrontRecords[id];
    if (record.hq == 0 || record.airHq <= 0 || !gUnits.contains(record.airHq)) continue;
    if (gUnits[record.airHq].player != side) continue;
    // An air HQ without a valid AOG leaves the record's former link in place, yet the HQ itself is
    // still tied to the front.
    if (const AirDivId aog = gUnits[record.airHq].airDivIndex; gAirDivs.IsValid(aog)) record.airGroupIndex = aog;
    gUnits[record.airHq].front = static_cast<std::int16_t>(id);
  }
}

void AttachAirDivToNearestAirHq(AirDivId aog, UnitId airHq, Hex hex, Side side) {
  // Yields 0 for the AOG that is being placed, so that it cannot be chosen as its own parent.
  auto ownAirDiv = [&](UnitId unit) -> AirDivId {
    if (unit <= 0 || !gUnits.contains(unit) || gUnits[unit].player != side) return 0;
    const AirDivId own = gUnits[unit].airDivIndex;
    return gAirDivs.IsValid(own) && own != aog ? own : 0;
  };
  AirDivId parent = IsTopCommandName(airHq) ? 0 : ownAirDiv(airHq);
  if (parent == 0) parent = ownAirDiv(NearestAirHQOfSide(hex));
  // The call refuses a parent whose rank is not above the AOG's, in which case the AOG stays where
  // it was.
  if (parent > 0) TryReattachAirCommand(parent, aog);
}

void OrganizeAIAirCommands(Side side) {
  gAirDivs.Refresh();
  CountReserveBoxAircraft(side);
  CountBasedAircraft(side);
  KeepTreeInShape(side);
  if (side == kSideSoviet) PlaceSovietSpecialCommands();
  RefreshFrontAirCommands(side);
  AttachOrphanAirCommands(side);
  // Sends groups that do not suit their AOG up to a top command, from where the next call can pass
  // them down to a fitting sub-command. In the other order they would wait at the top until the
  // next run.
  AttachGroupsToTopAirCommands(side);
  ReassignGroupsOfUpperAirDivs();
  PlaceAxisNavalAirGroups();
  ManageAIAirGroupStates(side);
  // Falls back on the AOG links of the front records, so it has to follow RefreshFrontAirCommands.
  DistributeAirGroupsByPass(side);
  gAirDivs.Refresh();
}

}  // namespace qv
