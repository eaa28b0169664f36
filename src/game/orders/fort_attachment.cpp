// Finding a city fort for a unit, and putting it there.
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/orders/city_forts.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/selection.h"

namespace qv {
namespace {

constexpr int kFullStack = 3;
constexpr int kMostStackingInFort = 100;

// A fort already in the hex is its sole candidate, and the early return keeps the hex from being
// offered for a new one as well. Without a fort, the hex qualifies if it is a friendly city with
// room in the stack.
void AddCandidateOfHex(CityFortCandidates& candidates, Hex hex, bool allowFullHex) {
  hexUnitList_s stack;
  const int own = ListSideUnitsInHex(hex, gGame.side, &stack);
  for (int i = 0; i < own && i < kFullStack; ++i) {
    if (ToeOf(stack.ids[i]).obClass == kToeClassCityFort) return candidates.forts.push_back(stack.ids[i]);
  }
  if (IsFriendlyCityHex(hex, gGame.side) && (allowFullHex || ListUnitsInHex(hex) < kFullStack))
    candidates.hexes.push_back(hex);
}

}  // namespace

CityFortCandidates CollectCityFortCandidates(UnitId unit) {
  CityFortCandidates candidates;
  const Hex hex = gUnits[unit].hex();
  // In its own hex the new fort takes the unit's place in the stack.
  AddCandidateOfHex(candidates, hex, /*allowFullHex=*/true);
  // The unit's own hex is entered first, so its candidates come ahead of those of the neighbours.
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const Hex neighbour = HexNeighbor(hex, direction);
    if (IsPlayableCell(neighbour)) AddCandidateOfHex(candidates, neighbour, /*allowFullHex=*/false);
  }
  return candidates;
}

void AttachToCityFort(UnitId id, UnitId fort) {
  unit_s& unit = gUnits[id];
  const bool tooMany = FortAttachedCount(fort) >= kMostUnitsInFort;
  // A stacking value of exactly 100 still passes. Both limits are tested before leaving, so the
  // player may see both messages.
  const bool tooLarge = FortStackingValue(fort) > kMostStackingInFort;
  if (tooMany || tooLarge) {
    unit.attachedToFort = 0;
    if (tooMany) ShowTimedMessage(u"Can't attach more than 10 units to City Fort");
    if (tooLarge) ShowTimedMessage(u"Can't have more than 100 stacking value in City Fort");
    return;
  }
  unit.moved = 1;
  unit.move = unit.cur = 0;
  // Without a position the unit is no longer on the map by itself. The selection that may still
  // list it is therefore cleared and the stacks are rebuilt afterwards.
  unit.x = unit.y = 0;
  unit.attachedToFort = fort;
  gSelectedHex = gUnits[fort].hex();
  gGame.selectedStack.Clear();
  RebuildHexStacks();
}

}  // namespace qv
