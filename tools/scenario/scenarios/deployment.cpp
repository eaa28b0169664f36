/*
 * Finds hexes for units to start on. Sector::Parse reads a row's "at" as two ends of a line, and
 * Deployment::Place picks the cheapest hex with room around a wanted one. Place books each unit in
 * stacks_, so earlier calls push later units aside and the order of calls shapes the result. All
 * of it reads terrain, owners and place names, so the map must be loaded first.
 */
#include "scenario/scenarios/deployment.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "engine/hex_grid.h"
#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/placement.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr int kSearchRange = 8;
// A unit would rather stand a hex further off than join a stack, and keeps out of mountains and marshes.
constexpr int kCostPerHex = 2;
constexpr int kCostPerUnitInHex = 3;
constexpr int kCostOfBadGround = 2;

Hex ParseLocation(const Content& content, const std::string& text, const SourcePlace& place) {
  // A leading digit means coordinates, anything else the name of a place. The cast keeps bytes
  // above 127 within what isdigit accepts.
  if (std::isdigit(static_cast<unsigned char>(text[0]))) return ParseHex(text, place);
  return gCities[content.places.IdOf(text, place)].hex();
}

// Hexes off the map are included, so callers must test each one before they look it up. They come
// in rising y, then rising x, which settles ties in Place.
std::vector<Hex> HexesWithin(Hex centre, int range) {
  std::vector<Hex> hexes;
  for (int y = centre.y - range; y <= centre.y + range; ++y) {
    for (int x = centre.x - range; x <= centre.x + range; ++x) {
      if (HexGridDistance(centre, {x, y}) <= range) hexes.push_back({x, y});
    }
  }
  return hexes;
}

// Behind means no enemy land next to the hex, Rear none within two hexes; a Rear hex would
// therefore pass for Behind too.
bool IsInLine(Hex hex, Side side, Deployment::Line line) {
  switch (line) {
    case Deployment::Line::Frontier: return IsNearEnemy(hex, side, 1);
    case Deployment::Line::Behind: return !IsNearEnemy(hex, side, 1);
    case Deployment::Line::Rear: return !IsNearEnemy(hex, side, 2);
  }
  return false;
}

bool IsBadGround(Hex hex) { return gHexes[hex].terrain == kTerrainMountain || gHexes[hex].terrain == kTerrainSwamp; }

}  // namespace

Sector Sector::Parse(const Content& content, const Row& row) {
  constexpr std::string_view kFront = "front ";
  std::string_view text = row.Text("at");
  const bool onFrontier = text.starts_with(kFront);
  if (onFrontier) text.remove_prefix(kFront.size());
  const auto [from, to] = SplitSpan(text);
  return {ParseLocation(content, from, row.place()), ParseLocation(content, to, row.place()), onFrontier};
}

bool IsOwnLand(Hex hex, Side side) {
  // IsMapLand comes first because it checks the bounds before the hex is used as an index.
  return IsMapLand(hex) && IsHexOnMap(hex) && gHexControl[hex].owner == side &&
         gHexes[hex].terrain != kTerrainImpassable;
}

// Looks for land that the other side owns, not for its units.
bool IsNearEnemy(Hex hex, Side side, int range) {
  return std::ranges::any_of(HexesWithin(hex, range), [&](Hex near) { return IsOwnLand(near, OtherSide(side)); });
}

Hex Deployment::Place(Hex wanted, Line line, NationId nation, const SourcePlace& place) {
  const Side side = NationSide(nation);
  Hex best;
  int lowest = INT_MAX;
  for (const Hex hex : HexesWithin(wanted, kSearchRange)) {
    if (!IsOwnLand(hex, side)) continue;
    const Stack& stack = stacks_[{hex.x, hex.y}];
    // A stack holds one nation only, up to the limit; an empty hex takes any.
    if (stack.units >= kStackingLimit || (stack.units > 0 && stack.nation != nation)) continue;
    // With one unit on the wanted hex, staying costs 3, a clear empty hex next to it 2, and a
    // marsh next to it 4.
    const int cost = kCostPerHex * HexGridDistance(wanted, hex) + kCostPerUnitInHex * stack.units +
                     (IsBadGround(hex) ? kCostOfBadGround : 0);
    // The cost is compared first, which spares the search for enemy land around hexes that could
    // not win anyway.
    if (cost >= lowest || !IsInLine(hex, side, line)) continue;
    best = hex;
    lowest = cost;
  }
  if (lowest == INT_MAX) place.Fail("there is no room for a unit near " + HexText(wanted));
  Stack& stack = stacks_[{best.x, best.y}];
  // Takes the room at once, so that the next call sees this unit.
  stack = {nation, stack.units + 1};
  return best;
}

}  // namespace qv
