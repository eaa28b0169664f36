/*
 * Sends units to threatened hexes of the side to move, in a box, a slanted band or a list of
 * cities. The box scan lays marks in gAIMarkGrid while it asks for marked neighbours, so the
 * second line depends on the order of the scan, column by column from the west. Box hexes are
 * filled by chains of pickers under a HexFill count, while the band and the cities go to
 * AIReinforceHex.
 */
#include "game/ai/operations/area_reinforcement.h"

#include "game/ai/core/area_strength.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/line_filling.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kAreaMark = 78;
constexpr int kFullHex = 3;
constexpr int kCorpsSize = 15;
constexpr int kDivisionSize = 9;
constexpr int kEnemyReach = 20;
constexpr CityId kNovember1941Cities[] = {1663, 1609, 1950, 1952, 1953, 1559};

// The units of the side on the hex, as the picks bring more.
class HexFill {
 public:
  HexFill(Hex hex, Side side) : units_(ListSideUnitsInHex(hex, side)) {}

  bool Full() const { return units_ >= kFullHex; }
  // Counts a unit brought; true when the hex has enough and the picks stop.
  bool Brought() {
    // The unit that makes three is reported but not added: from 1, the first call counts 2 and
    // returns false, the next returns true. Units() of 2 after that can mean a full hex.
    if (units_ >= 2) return true;
    ++units_;
    return false;
  }
  int Units() const { return units_; }

 private:
  int units_;
};

bool IsFrontHex(Hex hex, Side side) {
  return gAITargetGrid[hex] > 0 || HexAdjacentToEnemyHex(hex, side) || BordersAIRestrictedHex(hex);
}

bool RelocateStrongest(Hex hex, int leastSize, HexFill& fill) {
  const UnitId unit = PickUnitForHexByStrength(hex, 0, leastSize);
  // False means either that nobody was found or that there is still room, so the caller goes on to
  // its next pick in both cases.
  if (unit < 1) return false;
  AIRelocateUnit(unit, hex, false);
  return fill.Brought();
}

void ReinforceFrontHex(Hex hex, Side side) {
  HexFill fill(hex, side);
  if (fill.Full()) return;
  if (side == kSideSoviet) {
    if (RelocateStrongest(hex, kCorpsSize, fill) || RelocateStrongest(hex, kDivisionSize, fill)) return;
  }
  // This pick is not counted, so the test asks whether two units were there before it. If so the
  // hex now has three and the last pick must not run.
  if (PickMotorizedUnitForHex(hex, 0, kDivisionSize, true) > 0 && fill.Units() >= 2) return;
  PickObType6UnitForHex(hex, 0, kDivisionSize, true);
}

void ReinforceSecondLineHex(Hex hex, Side side) {
  HexFill fill(hex, side);
  if (fill.Full()) return;
  if (PickMotorizedUnitForHex(hex, 0, kDivisionSize, true) > 0 && fill.Brought()) return;
  // From an empty hex the first two picks leave the count at 1, so the third pick runs. From one
  // unit the count is 2 and a successful second pick fills the hex.
  if (PickObType6UnitForHex(hex, 0, kDivisionSize, true) == 0 || fill.Units() < 2) {
    PickObType7Or17Or18UnitForHex(hex, 0, kDivisionSize, true);
  }
}

// How far into the box the band reaches on its row `k`, from the west edge.
int BandWidth(Hex northWest, Hex southEast, int k, int pattern) {
  const int height = southEast.y - northWest.y;
  // Patterns 1 and 4 narrow toward the south, the others widen. In a box 10 wide and 5 high, row 2
  // gives 6 for pattern 1 and 4 for pattern 2. The height must not be 0, which the caller's size
  // check ensures.
  const int depth = pattern == 1 || pattern == 4 ? height - k : k;
  return (southEast.x - northWest.x) * depth / height;
}

bool IsInBand(int x, int westX, int width, int pattern) {
  if (pattern == 1 || pattern == 2) return x <= westX + width;
  if (pattern == 3 || pattern == 4) return x >= westX + width;
  return true;
}

}  // namespace

void ReinforceAreaHexes(Hex northWest, Hex southEast) {
  if (southEast.x - northWest.x <= 0 || southEast.y - northWest.y <= 0) return;
  const Side side = gGame.side;
  for (int x = northWest.x; x < southEast.x; ++x) {
    for (int y = northWest.y; y < southEast.y; ++y) {
      const Hex hex{x, y};
      if (!IsPlayableCell(hex) || HexController(hex) != side || HexOwner(hex) != side) continue;
      if (IsFrontHex(hex, side)) {
        gAIMarkGrid[hex] = kAreaMark;
        ReinforceFrontHex(hex, side);
      } else if (gAITargetGrid[hex] < 1 && HasMarkedLandNeighbour(hex)) {
        gAIMarkGrid[hex] = kAreaMark;
        ReinforceSecondLineHex(hex, side);
      }
    }
  }
}

void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern) {
  if (southEast.x - northWest.x < 1 || southEast.y - northWest.y < 1) return;
  const Side side = gGame.side;
  for (int x = northWest.x; x < southEast.x; ++x) {
    for (int k = 0; northWest.y + k < southEast.y; ++k) {
      const Hex hex{x, northWest.y + k};
      if (!IsPlayableCell(hex) || HexIsWater(hex) || gAINoGoCache[hex]) continue;
      if (pattern > 0 && !IsInBand(x, northWest.x, BandWidth(northWest, southEast, k, pattern), pattern)) continue;
      if (HexAdjacentToEnemyHex(hex, side) || BordersAIRestrictedHex(hex)) AIReinforceHex(hex, 0, kEnemyReach);
    }
  }
}

void ReinforceNovember1941Cities() {
  if (gGame.year != 1941 || gGame.month != 11) return;
  for (CityId city : kNovember1941Cities) {
    const Hex hex = CityHex(city);
    if (gCities[city].player == kSideSoviet && gAINetworkGrid.get(hex) > 0) AIReinforceHex(hex, 0, kEnemyReach);
  }
}

}  // namespace qv
