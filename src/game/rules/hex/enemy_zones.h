#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

// HexInEnemyZoc of one side, for a run of searches during which nothing moves, changes or changes hands. Each hex is
// looked into once; starting again forgets every answer at once.
class RememberedZones {
 public:
  void StartAgain(Side side);
  bool Cover(Hex hex);

 private:
  struct Cell {
    std::uint32_t generation = 0;
    bool covered = false;
  };

  Side side_ = 0;
  std::uint32_t generation_ = 0;
  std::vector<Cell> cells_;
};

// The zones of control of both sides at once, as an EnemyZones of each would answer them, for the same kind of pass.
// They are spread out from each stack that holds a combat unit instead of being looked for around every hex, so the
// work grows with the stacks, not with the hexes asked about.
class ExertedZones {
 public:
  ExertedZones();

  // ZocBit of each side whose zone of control covers the hex.
  int At(Hex hex) const { return cells_->get(hex) & kCoverBits; }

 private:
  static constexpr int kCoverBits = 0x0F;
  static constexpr int kLookedAtShift = 4;  // the same bits, once the stack has been looked at

  static constexpr int kFetchDistance = 8;  // units

  void SpreadFrom(Hex post, Side side);
  void FetchAhead(const IdRange& units, UnitId id) const;

  std::unique_ptr<MapGrid<std::uint8_t>> cells_ = std::make_unique<MapGrid<std::uint8_t>>();
};

}  // namespace qv
