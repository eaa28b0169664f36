#pragma once

#include "game/data/ids.h"

// The steps of the re-planning passes that concern the fronts: their stretches of the line and strengths, empty enemy
// pockets taken over, a sparse list rebuilt, and the regions that the Axis must leave.

namespace qv {

// Divides the front-point list among the front records around their anchors, sized by their sub-HQs, and moves each
// front HQ to the middle of its stretch (from turn 2).
void AssignFrontStretches(Side side);
// Totals each front's strength (60 a HQ and its units' sizes, less for allied Axis troops) and stamps its units with
// the front's index.
void TallyFrontStrengths();
// Takes over the empty enemy hexes that the side's traced hexes surround (more than three of them).
void AbsorbEmptyEnemyPockets(Side side);
// Rebuilds the front-point list when it covers two thirds of the contact line or less; true when it did.
bool RebuildFrontListIfSparse();
// Marks the Baltic ground that the Axis gives up on the defensive as no-go; true when it marked any.
bool MarkBalticWithdrawalNoGo();
// Marks the Caucasus ground beyond the Axis line as no-go; true only when the line there was found and held.
bool MarkCaucasusNoGo();

}  // namespace qv
