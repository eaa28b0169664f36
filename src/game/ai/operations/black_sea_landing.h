#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The Soviet opponent's landing operation in the Black Sea, prepared over several turns: a port of departure, a task
// force and two landing units gathered there, naval air support, and the landing against the Axis port nearest the
// Soviet lines once all are ready. Its state is kept in the landing-operation records of the game record.

namespace qv {

// One turn of the operation for the side to move (the Soviet side). The result is of no use to the callers.
int RunSovietBlackSeaLanding();
// The strongest free unit of the front (or, failing one, a small quiet one of another front) fit to land; 0 for none.
UnitId PickLandingUnit(int front);
// Whether a neighbouring sea hex, free of the side's units and crossable, offers a way to land on the hex.
bool HasUsableSeaApproach(Hex hex, Side side);

}  // namespace qv
