// Finding working rail that leads back to the supply network.

#include <deque>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/open_list.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr std::size_t kMostQueuedHexes = 4999;
constexpr int kLongestLine = 200;
constexpr int kLastLinePlace = 7998;
constexpr int kLeastPortValue = 100;
// Lower than any count of steps left, so a hex reached with 0 left still improves on one never
// reached.
constexpr int kNotVisited = -1;

// The steps left on reaching each hex: around the start, and along the lines from one hex of those.
constinit SearchGrid gAreaVisits;
// Kept apart from gAreaVisits because LeadsToNetworkCity clears its grid on each call, and those
// calls come in the middle of the area search.
constinit SearchGrid gLineVisits;

const city_s& CityOn(Hex hex) { return gCities.get(HexCityId(hex)); }

bool HoldsNetworkCity(Hex hex) {
  const city_s& city = CityOn(hex);
  return city.player == gGame.side && city.linkedToMain != 0 && city.nat > 0;
}

bool HoldsFriendlyPort(Hex hex) { return CityOn(hex).player == gGame.side && CityOn(hex).portValue >= kLeastPortValue; }

// A sea step needs water at one end and more water or a friendly port at the other. A rail step
// looks only at the hex being left, so damage in the next hex is met when the line tries to leave
// it.
bool LineRunsAcross(const Hexside& step) {
  const bool toSea = HexTerrain(step.to) == kTerrainWater;
  if (toSea && HoldsFriendlyPort(step.from)) return true;
  if (HexTerrain(step.from) == kTerrainWater && (toSea || HoldsFriendlyPort(step.to))) return true;
  const hexData_s& from = gHexes[step.from];
  return (from.rail.get(gGame.side) & (1 << step.direction)) != 0 && from.railDamage == 0;
}

// Follows intact rail and sea lanes.
bool LeadsToNetworkCity(Hex start) {
  gLineVisits.Clear(kNotVisited);
  gLineVisits.SetBudget(start, kLongestLine);
  OpenList open;
  open.Push(start, kLongestLine);
  while (!open.Empty()) {
    const OpenHex from = open.Pop();
    const int stepsLeft = from.budget - 1;
    for (const Hexside& step : Hexsides(from.hex)) {
      // A hex is taken again only with more steps left than before. From a hex with 0 left,
      // stepsLeft is -1, which improves on no hex, so a line ends after kLongestLine steps.
      if (!SearchGrid::Contains(step.to) || stepsLeft <= gLineVisits.Budget(step.to) || !LineRunsAcross(step)) continue;
      if (HoldsNetworkCity(step.to)) return true;
      // Running out of places gives up the whole search and counts as finding no line.
      if (open.WouldInsertBeyond(kLastLinePlace, stepsLeft)) return false;
      gLineVisits.SetBudget(step.to, stepsLeft);
      open.Push(step.to, stepsLeft);
    }
  }
  return false;
}

bool HasWorkingRail(Hex hex, Side side) {
  if (gHexes[hex].rail.get(side) == 0 || gHexes[hex].railDamage != 0 || !IsOnRailNetwork(hex)) return false;
  return (gHexControl[hex].zocBits & ZocBit(OtherSide(side))) == 0 || HexHasSideCombatUnit(hex, side);
}

}  // namespace

Hex FindNearestNetworkRailHex(Side side, Hex start, int steps) {
  gAreaVisits.Clear(kNotVisited);
  std::deque<OpenHex> queue;
  if (SearchGrid::Contains(start)) queue.push_back({start, steps});
  while (!queue.empty()) {
    const auto [hex, stepsLeft] = queue.front();
    queue.pop_front();
    // Hexes leave the queue in order of distance, so the first to pass is the nearest.
    // LeadsToNetworkCity does not test its own start for a city, hence the separate test.
    if (HasWorkingRail(hex, side) && (HoldsNetworkCity(hex) || LeadsToNetworkCity(hex))) return hex;
    // With steps = 3 the start has 3 left, its neighbours 2 and theirs 1, which spread no further:
    // the reach is 2 hexes.
    if (stepsLeft < 2) continue;
    for (const Hexside& edge : Hexsides(hex)) {
      if (gAreaVisits.Budget(edge.to) != kNotVisited || HexController(edge.to) != side) continue;
      gAreaVisits.SetBudget(edge.to, stepsLeft - 1);
      if (queue.size() < kMostQueuedHexes) queue.push_back({edge.to, stepsLeft - 1});
    }
  }
  return {-1, -1};
}

}  // namespace qv
