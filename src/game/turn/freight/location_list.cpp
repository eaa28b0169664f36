// The list of the locations in use.

#include <algorithm>
#include <cstdint>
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

// The places are also filed by square patches of the map, so that a search around a hex reads only the patches near
// it. A place off the map is filed with the patch at the edge nearest to it.
constexpr int kPatchSpan = 16;
constexpr int kPatchRows = (kMapRows + kPatchSpan - 1) / kPatchSpan;
constexpr int kPatches = (kMapColumns + kPatchSpan - 1) / kPatchSpan * kPatchRows;
// Where each patch's places begin in gPatchPlaces, and one more for where the last one's end; each patch lists its
// places in the order of the list.
constinit std::vector<int> gPatchStarts;
constinit std::vector<int> gPatchPlaces;

// The patches that a column or a row lies in; one beyond the map counts as the edge nearest to it. The line is a wide
// number, so that the edges of any square that a search asks about fit.
int PatchLine(std::int64_t at, int lines) {
  return static_cast<int>(std::clamp<std::int64_t>(at, 0, lines - 1)) / kPatchSpan;
}
int PatchColumn(std::int64_t x) { return PatchLine(x, kMapColumns); }
int PatchRow(std::int64_t y) { return PatchLine(y, kMapRows); }
int PatchOf(Hex hex) { return PatchColumn(hex.x) * kPatchRows + PatchRow(hex.y); }

void FileByPatch() {
  gPatchStarts.assign(kPatches + 1, 0);
  for (Hex place : gPlaces) ++gPatchStarts[PatchOf(place) + 1];
  for (int patch = 0; patch < kPatches; ++patch) gPatchStarts[patch + 1] += gPatchStarts[patch];
  std::vector<int> filled(gPatchStarts.begin(), gPatchStarts.end() - 1);
  gPatchPlaces.resize(gPlaces.size());
  for (std::size_t i = 0; i < gPlaces.size(); ++i) gPatchPlaces[filled[PatchOf(gPlaces[i])]++] = static_cast<int>(i);
}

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
  FileByPatch();
}

LocationList::~LocationList() { --gHolders; }

std::span<const CityId> LocationList::All() const { return gIds; }

std::vector<CityId> LocationList::Within(int steps, Hex centre) const {
  return Within(steps, centre, [](CityId) { return true; });
}

std::vector<CityId> LocationList::Within(int steps, Hex centre, const std::function<bool(CityId)>& passes) const {
  std::vector<int> places;
  const std::int64_t reach = steps;
  for (int column = PatchColumn(centre.x - reach); column <= PatchColumn(centre.x + reach); ++column) {
    for (int row = PatchRow(centre.y - reach); row <= PatchRow(centre.y + reach); ++row) {
      const int patch = column * kPatchRows + row;
      for (int at = gPatchStarts[patch]; at < gPatchStarts[patch + 1]; ++at) {
        const Hex place = gPlaces[gPatchPlaces[at]];
        const bool inSquare = std::max(std::abs(place.x - centre.x), std::abs(place.y - centre.y)) <= steps;
        if (inSquare && passes(gIds[gPatchPlaces[at]]) && MapHexSteps(centre, place) <= steps) {
          places.push_back(gPatchPlaces[at]);
        }
      }
    }
  }
  std::ranges::sort(places);
  std::vector<CityId> near(places.size());
  std::ranges::transform(places, near.begin(), [](int place) { return gIds[place]; });
  return near;
}

CityId LocationList::Nearest(Hex hex, const std::function<bool(CityId)>& passes) const {
  CityId nearest = 0;
  int shortest = kMapColumns + kMapRows;
  // The tests ask about little and pass few, so they go before the distance.
  for (std::size_t i = 0; i < gPlaces.size(); ++i) {
    if (!passes(gIds[i])) continue;
    const int distance = MapHexSteps(hex, gPlaces[i]);
    if (distance >= shortest) continue;
    nearest = gIds[i];
    shortest = distance;
  }
  return nearest;
}

}  // namespace qv
