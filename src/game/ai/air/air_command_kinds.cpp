// Stands in for the turn drivers' reading of air commands: an AOG's kind comes from the designation in its name, and
// a group suits any AOG that would accept it and goes to the first such sub-command, and a small corps-level
// command is the first of its kind.
#include <array>

#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/air/aog/air_div.h"
#include "game/data/game_record.h"

namespace qv {

int ClassifyAirCommand(AirDivId aog) {
  static constexpr std::array<int, kDesignationCount> kKindOfRow = {
      kAirCommandFighter,   kAirCommandBomber,       kAirCommandGroundAttack, kAirCommandNightBomber,
      kAirCommandLongRange, kAirCommandLongRange,    kAirCommandNaval,        kAirCommandNaval,
      kAirCommandFighter,   kAirCommandHeavyFighter, kAirCommandGroundAttack, kAirCommandBomber,
      kAirCommandRecon,     kAirCommandRecon};
  const int row = AirCommandDesignationKind(aog);
  return row < 0 ? kAirCommandHeadquarters : kKindOfRow[row];
}

bool AirGroupFitsAirCommand(AirGroupId group, AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  return div && div->CanAcceptAirGroup(group);
}

int CountAirCommandsOfKind(AirDivId parent, int kind) {
  const airDiv_c* top = gAirDivs.Find(parent);
  if (!top) return 0;
  int count = 0;
  for (AirDivId child : top->children) {
    if (gAirDivs.divs[child].player == top->player && ClassifyAirCommand(child) == kind) ++count;
  }
  return count;
}

AirDivId FindSmallSecondLevelCommandOfKind(AirDivId parent, int kind) {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.player != gGame.side || div.LevelRank() != 1 || ClassifyAirCommand(id) != kind) continue;
    if (div.CountChildren(/*subtree=*/false) <= 2 && (div.parent == 0 || div.parent == parent)) return id;
  }
  return 0;
}

void AssignGroupToSubCommand(AirGroupId group, AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return;
  for (AirDivId child : div->children) {
    if (AirGroupFitsAirCommand(group, child)) return gAirDivs.AssignAirGroup(group, child, /*dropEmptied=*/false);
  }
}

}  // namespace qv
