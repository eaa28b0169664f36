/*
 * Puts one side's air command tree in order and then hands its groups out, through a fixed chain
 * of calls. Aircraft are counted first, the tree and the Soviet special commands are settled next,
 * and groups then move up, down and in from the reserve. Each step relies on the parent links that
 * the steps before it left.
 */
#include "game/ai/air/air_command_set_up.h"

#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_command_tree.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/air/air_group_states.h"
#include "game/ai/air/special_air_commands.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/air/aog/air_div.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"

namespace qv {
namespace {

constexpr int kAircraftClasses = 8;

// Commands where they belong, sub-commands shared out, weak divisions topped up and tiny Soviet ones merged.
void KeepTreeInShape(Side side) {
  ClearSelfParentedAirDivs();
  ReattachDetachedAirDivs(side);
  FillAirCommandKinds(side);
  TopUpWeakAirDivs(side);
  PushCommandGroupsDown(side);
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

void OrganizeAIAirCommands(Side side) {
  CountReserveBoxAircraft(side);
  CountBasedAircraft(side);
  KeepTreeInShape(side);
  if (side == kSideSoviet) PlaceSovietSpecialCommands();
  // Misfits must go up before the next call, which looks only at groups held above the lowest
  // level and passes them down.
  AttachGroupsToTopAirCommands(side);
  ReassignGroupsOfUpperAirDivs();
  ManageAIAirGroupStates(side);
  DistributeAirGroupsByPass(side);
}

void DistributeAirGroupsByPass(Side side) {
  const bool reversed = gGame.turn % 2 == 1;
  for (int pass = 1; pass <= kAircraftClasses; ++pass) {
    // Pass 3 handles class 3 on an even turn and class 8 + 1 - 3 = 6 on an odd one.
    const int aircraftClass = reversed ? kAircraftClasses + 1 - pass : pass;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      const airDiv_c& div = gAirDivs.divs[id];
      if (div.player != side || div.LevelRank() != 2 || !div.IsUsable() || !AirDivStanceAllowsAI(id)) continue;
      DistributeAirGroupsOfCommand(0, aircraftClass, id);
    }
  }
}

}  // namespace qv
