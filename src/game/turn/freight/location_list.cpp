// The list of the locations in use.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/data/city.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/freight/location_list.h"

namespace qv {
namespace {

int gHolders = 0;
constinit std::vector<CityId> gIds;
constinit std::vector<Hex> gPlaces;  // of those ids

}  // namespace

LocationList::LocationList() {
  if (gHolders++ > 0) return;
  gIds.clear();
  gPlaces.clear();
  for (CityId id : CityIds()) {
    if (gCities[id].player == kSideNone && gCities[id].x < 1) continue;
    gIds.push_back(id);
    gPlaces.push_back(gCities[id].hex());
  }
}

LocationList::~LocationList() { --gHolders; }

std::span<const CityId> LocationList::All() const { return gIds; }

std::vector<CityId> LocationList::Within(int steps, Hex centre) const {
  std::vector<CityId> near;
  for (std::size_t i = 0; i < gPlaces.size(); ++i) {
    const Hex place = gPlaces[i];
    const bool inSquare = std::max(std::abs(place.x - centre.x), std::abs(place.y - centre.y)) <= steps;
    if (inSquare && MapHexSteps(centre, place) <= steps) near.push_back(gIds[i]);
  }
  return near;
}

CityId LocationList::Nearest(Hex hex, const std::function<bool(CityId)>& passes) const {
  CityId nearest = 0;
  int shortest = kMapColumns + kMapRows;
  for (std::size_t i = 0; i < gPlaces.size(); ++i) {
    const int distance = MapHexSteps(hex, gPlaces[i]);
    if (distance >= shortest || !passes(gIds[i])) continue;
    nearest = gIds[i];
    shortest = distance;
  }
  return nearest;
}

}  // namespace qv
