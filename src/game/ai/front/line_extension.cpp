// Carrying the line on from a unit that faces the enemy: first make its hex hold, then step along the front into the
// empty hexes that matter most.
#include <climits>
#include <optional>

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_line.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kFullHex = 3;
constexpr int kMostSteps = 400;  // a walk along the whole front is far shorter

bool HoldsFort(Hex hex) { return HexHasObType20OrClass6Unit(hex); }

// Brings up to three units onto a hex that its neighbours outgun, or up to two beside a fort.
void ShoreUpHex(Hex hex, UnitId hq, Side side) {
  for (int arrivals = 0; IsHexOutgunnedByNeighbours(hex, side) || HoldsFort(hex);) {
    if (ListSideUnitsInHex(hex, side) >= kFullHex) return;
    const UnitId unit = PickUnitForFrontPoint(hex, hq, 0);
    if (unit < 1 || !AIMoveUnitInto(unit, hex)) return;
    if (HexInEnemyZoc(hex, side)) AIStrikeFromHex(hex, side, 0);
    ++arrivals;
    if ((arrivals >= 2 && !HoldsFort(hex)) || arrivals >= 3) return;
  }
}

bool HasSideCombatNeighbour(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) { return HexHasSideCombatUnit(edge.to, side); });
}

// The neighbour that the line should run on to; none when no neighbour will do.
std::optional<Hex> NextLineHex(Hex hex, Side side) {
  std::optional<Hex> next;
  int best = INT_MIN;
  for (const Hexside& edge : Hexsides(hex)) {
    const Hex to = edge.to;
    if (!IsHexOnMap(to) || ListSideUnitsInHex(to, OtherSide(side)) > 0) continue;
    if (ListSideUnitsInHex(to, side) >= kFullHex || !HasSideCombatNeighbour(to, side)) continue;
    int score = HexLineScore(to);
    if (gAIMarkGrid[hex] != 0 && gAIMarkGrid[to] != 0) score *= 10;
    if (score > best) {
      best = score;
      next = to;
    }
  }
  return next;
}

// Steps along the line while a unit can be brought into each next hex; the hex where it stopped.
Hex ExtendLine(Hex hex, UnitId hq, Side side) {
  for (int step = 0; step < kMostSteps; ++step) {
    const std::optional<Hex> next = NextLineHex(hex, side);
    if (!next) return hex;
    if (IsOpeningTurnJune1941() && gAIMotorizedAllowance < 2 && !HexInEnemyZoc(*next, side)) return hex;
    if (ListUnitsInHex(*next) > 0) return hex;
    const UnitId unit = PickUnitForFrontPoint(*next, hq, 0);
    if (unit < 1 || !AIMoveUnitInto(unit, *next)) return hex;
    hex = *next;
    if (IsHexOutgunnedByNeighbours(hex, side)) return hex;
  }
  return hex;
}

}  // namespace

void AIExtendLineFromUnitHex(UnitId unit) {
  const unit_s& from = gUnits[unit];
  const Side side = from.player;
  const Hex hex = from.hex();
  if (!HasAdjacentEnemyTracedUnitHex(hex, side)) return;
  const int above = from.hhq;
  const UnitId hq = IsHqLevel(from.hq) ? unit : IsCityLocation(above) ? 0 : above;
  ShoreUpHex(hex, hq, side);
  const Hex reached = ExtendLine(hex, hq, side);
  if (hq > 0) AIPlaceHQNearHex(hq, reached);
}

}  // namespace qv
