#pragma once

#include <cstdint>
#include <memory>

#include "game/data/hex_map.h"
#include "game/data/ids.h"

namespace qv {

// HexInEnemyZoc for a pass over the whole map, during which no combat unit moves and no hex changes hands. Only hexes
// at or next to an enemy unit are looked into, and each hex and each stack once.
class EnemyZones {
 public:
  explicit EnemyZones(Side side);

  bool Cover(Hex hex) {
    const Answer known = cells_->get(hex).covered;
    return known != Answer::No && (known == Answer::Yes || LookInto(hex));
  }

 private:
  enum class Answer : std::uint8_t { No, Unknown, Yes };

  struct Cell {
    Answer covered : 2;
    Answer manned : 2;  // by an enemy combat unit
  };

  bool LookInto(Hex hex);
  bool IsManned(Hex hex);

  Side enemy_;
  std::unique_ptr<MapGrid<Cell>> cells_ = std::make_unique<MapGrid<Cell>>();
};

}  // namespace qv
