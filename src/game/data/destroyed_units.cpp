/*
 * Keeps the list of units that have left the game, copying what is needed from the unit's record
 * into a free entry.
 */
#include "game/data/destroyed_units.h"

#include <algorithm>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

dunit_s& ClaimFreeEntry() {
  // Type 0 marks a free entry, so a unit recorded with type 0 would leave its entry free to be
  // overwritten.
  const auto free = std::ranges::find(gDunits, 0, &dunit_s::type);
  if (free != gDunits.end()) return *free;
  gDunits.clear();
  return gDunits[0];
}

bool IsListedThisTurn(const unit_s& unit) {
  return std::ranges::any_of(gDunits, [&](const dunit_s& entry) {
    return entry.turn == gGame.turn && entry.type == unit.type && entry.name == unit.name;
  });
}

int ListedSizeClass(UnitId id) {
  const Side side = gUnits[id].player;
  // The name is tested first, so a fort gets its side's class whatever UnitSizeClass would say.
  if (IsPlayingSide(side) && UnitNameContains(id, "Fort")) {
    return side == kSideAxis ? kSizeClassAxisFort : kSizeClassSovietFort;
  }
  return UnitSizeClass(id);
}

}  // namespace

// Call it while the unit's record is still filled in.
void RecordDestroyedUnit(UnitId id, int reason) {
  const unit_s& unit = gUnits[id];
  dunit_s& entry = ClaimFreeEntry();
  // If the first entry is the free one, the list is empty and needs no search.
  if (&entry != gDunits.begin() && IsListedThisTurn(unit)) return;

  entry.name = unit.name;
  entry.x = unit.x;
  entry.y = unit.y;
  entry.unit = id;
  entry.type = unit.type;
  entry.nat = unit.nat;
  entry.player = unit.player;
  entry.turn = gGame.turn;
  entry.theaterBox = unit.theaterBox;
  entry.reason = static_cast<uint8_t>(reason);
  entry.sizeClass = static_cast<uint8_t>(ListedSizeClass(id));
}

}  // namespace qv
