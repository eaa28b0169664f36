// The computer's upkeep of its tree of air commands (AOGs): where commands are attached and which groups they hold.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Puts `child` under `parent` when it ranks lower and, for the Soviets, when its designation fits the parent's:
// fleet air commands take only their fleet's, the long-range command only long-range ones, and a corps only its
// own designation (a long-range corps only long-range divisions). Whether it tried.
bool TryReattachAirCommand(AirDivId parent, AirDivId child);

// Each of the following leaves alone the AOGs that are locked or whose stance keeps the computer off them.
// Detaches every usable AOG that names itself as its parent.
void ClearSelfParentedAirDivs();
// Spreads the sub-commands of each kind between the side's command AOGs by their priorities.
void FillAirCommandKinds(Side side);
// Gives each Soviet corps-level AOG with at most one AOG under it a top command and sub-commands of its kind.
void ReattachDetachedAirDivs(Side side);
// Fills the side's weak low-level AOGs with fitting groups of their peers and commands.
void TopUpWeakAirDivs(Side side);
// Moves the groups that command AOGs hold themselves down into weak low-level AOGs.
void PushCommandGroupsDown(Side side);
// Joins low-level AOGs of one or two groups with others of their kind under the same parent.
void MergeSmallAirDivs(Side side);
// Puts the groups held by top and corps-level AOGs of the side to move into their fitting sub-commands.
void ReassignGroupsOfUpperAirDivs();
// Puts Soviet air defence and long-range AOGs under their own commands, and misplaced AOGs under a top command.
void ReattachSovietSpecialAirCommands(Side side);
// Moves groups that do not fit their AOG up to its top command, and puts groups of no AOG under the nearest air HQ.
void AttachGroupsToTopAirCommands(Side side);

}  // namespace qv
