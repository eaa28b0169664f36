// Walking the units of a hex without building a list.
#pragma once

#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {

// The head of the hex's chain. A chain that loops or leaves the unit table is mended first, by rebuilding the stacks.
UnitId SoundChainHead(Hex hex);

// The units that ListUnitsInHex would list, in its order: `for (UnitId id : HexChain(hex))`. A loop whose body moves
// units or rebuilds the stacks needs the list instead.
class HexChain {
 public:
  class Iterator {
   public:
    Iterator(Hex hex, UnitId id) : hex_(hex), id_(id) { SkipAbsent(); }
    UnitId operator*() const { return id_; }
    Iterator& operator++() {
      id_ = gUnits[id_].next;
      SkipAbsent();
      return *this;
    }
    bool operator==(const Iterator& other) const { return id_ == other.id_; }

   private:
    // A unit that has left or been cleared stays linked until the next rebuild.
    void SkipAbsent() {
      while (id_ > 0 && (gUnits[id_].type == 0 || gUnits[id_].hex() != hex_)) id_ = gUnits[id_].next;
      if (id_ < 0) id_ = 0;
    }

    Hex hex_;
    UnitId id_;
  };

  explicit HexChain(Hex hex)
      : hex_(hex), head_(IsPlayableCell(hex) && HexFirstUnit(hex) > 0 ? SoundChainHead(hex) : 0) {}
  Iterator begin() const { return {hex_, head_}; }
  Iterator end() const { return {hex_, 0}; }

 private:
  Hex hex_;
  UnitId head_;
};

// The first unit of the hex that passes the test, or 0.
template <class Test>
UnitId FindUnitInHex(Hex hex, Test passes) {
  for (UnitId id : HexChain(hex)) {
    if (passes(id)) return id;
  }
  return 0;
}

template <class Test>
bool AnyUnitInHex(Hex hex, Test passes) {
  return FindUnitInHex(hex, passes) != 0;
}

}  // namespace qv
