// Bringing the stored zones of control up to date after units have moved.

#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {
namespace {

// Per hex, the zone-of-control bit of each side that has a unit on it or next to it. Elsewhere it can have no zone.
const MapGrid<std::uint8_t>& MarkHexesNearUnits() {
  static MapGrid<std::uint8_t> near;
  near.clear();
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsPlayableCell(unit.hex())) continue;
    near[unit.hex()] |= ZocBit(unit.player);
    for (const Hexside& edge : Hexsides(unit.hex())) {
      if (near.contains(edge.to)) near[edge.to] |= ZocBit(unit.player);
    }
  }
  return near;
}

bool IsStale(Hex hex, int storedBits, int nearbyBits) {
  for (Side side : kPlayingSides) {
    const bool exerted = (nearbyBits & ZocBit(side)) != 0 && HexInEnemyZoc(hex, OtherSide(side));
    if (exerted != ((storedBits & ZocBit(side)) != 0)) return true;
  }
  return false;
}

}  // namespace

void RefreshStaleZoc(Side /*side*/) {
  RebuildHexStacks();
  const MapGrid<std::uint8_t>& near = MarkHexesNearUnits();
  const MapLimits limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east && x < kMapColumns; ++x) {
    for (int y = limits.north; y < limits.south && y < kMapRows; ++y) {
      const int stored = gHexControl(x, y).zocBits;
      if ((stored | near(x, y)) != 0 && IsStale({x, y}, stored, near(x, y))) UpdateHexZoc({x, y});
    }
  }
}

void RefreshStaleZocAround(Hex centre, int radius) {
  constexpr int kBothSides = ZocBit(kSideAxis) | ZocBit(kSideSoviet);
  RebuildHexStacks();
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      if (!gGame.mapLimits.Contains(x, y) || !MapGrid<int>::contains(x, y)) continue;
      if (IsStale({x, y}, gHexControl(x, y).zocBits, kBothSides)) UpdateHexZoc({x, y});
    }
  }
}

}  // namespace qv
