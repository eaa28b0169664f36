#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "scenario/content.h"
#include "scenario/scenarios/notes.h"

namespace qv {

// Where the units of a row stand: "Minsk", "Orsha to Mogilev", or along the frontier, "front Suwalki to 179,155".
struct Sector {
  Hex from;
  Hex to;
  bool onFrontier = false;

  static Sector Parse(const Content& content, const Row& row);
  Hex PointOf(Ordinal unit) const { return {unit.Between(from.x, to.x), unit.Between(from.y, to.y)}; }
};

// Whether the hex is land in play that the side owns.
bool IsOwnLand(Hex hex, Side side);
// Whether the enemy's land lies within so many hexes.
bool IsNearEnemy(Hex hex, Side side, int range);

// Finds hexes for units, keeping count of the stacks.
class Deployment {
 public:
  enum class Line { Frontier, Behind, Rear };

  // The best hex near `wanted` that has room and no unit of another nation. Fails if there is none.
  Hex Place(Hex wanted, Line line, NationId nation, const SourcePlace& place);

 private:
  struct Stack {
    NationId nation = 0;
    int units = 0;
  };

  std::map<std::pair<int, int>, Stack> stacks_;
};

}  // namespace qv
