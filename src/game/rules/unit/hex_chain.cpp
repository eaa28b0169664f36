/*
 * Maintains the list of units in a hex, which runs from the hex's first unit through `next` to 0.
 * Adding pushes a unit on the front, removing rebuilds that one list, and SoundChainHead checks a
 * list before it is walked. Both changes read the hex from the unit itself, so removal has to come
 * before the unit's position changes and adding after it.
 */
#include "game/rules/unit/hex_chain.h"

#include <ranges>

#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

bool ChainEnds(UnitId id) {
  for (int links = 0; id > 0; ++links, id = gUnits[id].next) {
    // A list without a loop cannot have more links than there are slots, so reaching that count
    // proves a circle.
    if (links == kUnitSlots || id >= kUnitSlots) return false;
  }
  return true;
}

void PushOnChain(Hex hex, UnitId unit) {
  // The old head must be saved in the unit before the head is replaced, or the rest of the list is
  // lost.
  gUnits[unit].next = static_cast<std::int16_t>(gHexes[hex].firstUnit);
  SetHexFirstUnit(hex, unit);
}

}  // namespace

UnitId SoundChainHead(Hex hex) {
  if (ChainEnds(HexFirstUnit(hex))) return HexFirstUnit(hex);
  RebuildHexStacks();
  // If the rebuild did not help, the hex counts as empty, which spares the caller an endless walk.
  return ChainEnds(HexFirstUnit(hex)) ? HexFirstUnit(hex) : 0;
}

void RemoveUnitFromHexStack(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  if (!HexGridContains(gMapGrid, hex)) return;
  // By a scan of the units rather than the chain, so that units whose link has gone stale are relinked too.
  hexUnitList_s found;
  ListUnitsAtHexByScan(hex, ScanFilter::All, &found);
  gUnits[unit].next = 0;
  for (UnitId id : found.Ids()) gUnits[id].next = 0;
  SetHexFirstUnit(hex, 0);
  // Pushing on the front turns the order round, so going backwards restores it: 3, 7, 9 are pushed
  // as 9, 7, 3 and read as 3, 7, 9.
  for (UnitId id : std::views::reverse(found.Ids())) {
    if (id != unit) PushOnChain(hex, id);
  }
}

void AddUnitToHexStack(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  if (gGame.mapLimits.Contains(hex.x, hex.y) && gHexes.contains(hex)) PushOnChain(hex, unit);
}

}  // namespace qv
