#include "game/rules/unit/hex_chain.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "game/data/game_record.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {
namespace {

bool ChainEnds(UnitId id) {
  for (int links = 0; id > 0; ++links, id = gUnits[id].next) {
    if (links == kUnitSlots || id >= kUnitSlots) return false;
  }
  return true;
}

void PushOnChain(Hex hex, UnitId unit) {
  gUnits[unit].next = static_cast<std::int16_t>(gHexes[hex].firstUnit);
  SetHexFirstUnit(hex, unit);
}

}  // namespace

UnitId SoundChainHead(Hex hex) {
  if (ChainEnds(HexFirstUnit(hex))) return HexFirstUnit(hex);
  RebuildHexStacks();
  return ChainEnds(HexFirstUnit(hex)) ? HexFirstUnit(hex) : 0;
}

void RemoveUnitFromHexStack(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  if (!HexGridContains(gMapGrid, hex)) return;
  std::vector<UnitId> staying;
  for (UnitId id : HexChain(hex)) {
    RefreshUnitSide(id);
    if (id != unit) staying.push_back(id);
  }
  std::ranges::sort(staying, std::greater{});
  gUnits[unit].next = 0;
  SetHexFirstUnit(hex, 0);
  for (UnitId id : staying) PushOnChain(hex, id);
}

void AddUnitToHexStack(UnitId unit) {
  const Hex hex = gUnits[unit].hex();
  if (gGame.mapLimits.Contains(hex.x, hex.y) && gHexes.contains(hex)) PushOnChain(hex, unit);
}

}  // namespace qv
