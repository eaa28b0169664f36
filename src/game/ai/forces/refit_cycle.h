#pragma once

#include "game/data/ids.h"

// The computer's refit of worn units: merging like units, sending them to the side's refit box, repairing them and
// filling them from the pools. All work for the side to move.
namespace qv {

// The Soviet side's weekly cycle through the STAVKA reserve: merges, refits and HQ attachment.
void RunSovietRefitCycle();
// Foot units, then motorized and support units, of one template merge in the side's refit box.
void MergeUnitsInRefitBox();
// Cut-off units of one template that share a hex merge, when together they hold less than 120 percent of a TOE.
void MergeWeakUnitsInHex();
// Half of each slot's damaged elements are made ready again at the cost of the side's pool of damaged ones; then
// surplus support squads and some damaged elements go back to the pools.
void RepairDamagedElements(UnitId unit);
// The unit of the higher TOE percentage absorbs the other (the second on a tie) and is trimmed to its TOE; returns it.
UnitId MergeWeakerIntoStronger(UnitId first, int firstPercent, UnitId second, int secondPercent);
// Three passes (below 11, 16 and 21 percent) over the units of the side to move's refit box that the test picks: a
// worn unit whose template may not be built again may be disbanded on a draw against its morale (and, with
// `hopelessIsLeftOut`, is not merged that pass); one at most 55 percent merges with the first like unit there when
// they hold less than a whole TOE together. Stops after 9,999 partners.
void RunRefitBoxMergePasses(bool (*isCandidate)(UnitId, Side), bool hopelessIsLeftOut);
// A unit of the side on the map goes to the side's refit box to be repaired and marked as refitting.
void SendUnitToRefitBox(UnitId unit);

}  // namespace qv
