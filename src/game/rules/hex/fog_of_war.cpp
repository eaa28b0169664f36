/*
 * Judges fog in two ways. A single unit or city is judged by its owner: the viewer is the other
 * side, and only a human viewer who plays with fog is kept from it. A whole hex is judged for the
 * side to move, and one sufficiently detected unit opens the whole stack.
 */
#include "game/rules/hex/fog_of_war.h"

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/hex_chain.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kDetectionThatShowsAHex = 3;

// Whether the human at the screen is the side to move, and so may see that side's unit or city.
bool ShowsOwnForces(bool isCity) {
  if (isCity) return !gGame.computerTurnActive;
  return gEditorActive || !(gGame.computerTurnActive || gGame.IsComputerRun(gGame.side));
}

}  // namespace

bool FogOfWarHides(int unitOrLocation) {
  const bool isCity = IsCityLocation(unitOrLocation);
  const Side owner = isCity ? gCities.get(CityOfLocation(unitOrLocation)).player : gUnits.get(unitOrLocation).player;
  if (owner == gGame.side && ShowsOwnForces(isCity)) return false;
  if (BothSidesAreComputer()) return false;
  const Side viewer = OtherSide(owner);
  return gGame.HasFogOfWar(viewer) && !gGame.IsComputerRun(viewer);
}

bool IsHexContentHidden(Hex hex) {
  const Side controller = HexController(hex);
  if (controller == gGame.side && !gGame.computerTurnActive) return false;
  // The neighbour test is asked for the controller, so an opponent's hex is open to view when it
  // borders land of the side to move.
  if (!gGame.HasFogOfWar(gGame.side) || HexAdjacentToEnemyHex(hex, controller)) return false;
  return !AnyUnitInHex(hex, [](UnitId id) { return gUnits[id].detect >= kDetectionThatShowsAHex; });
}

}  // namespace qv
