/*
 * Keeps the region index stored in the hexes in step with the region list. An insertion, deletion
 * or move changes the list first and then passes once over the grid with a function from old index
 * to new. Index 0 means no region, so these three edits refuse anything below 1. Clearing and
 * counting hexes work on the map and leave the list's length alone.
 */
#include "game/editor/map_region_edits.h"

#include <functional>

#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/orders/hex_brushes.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

// Every hex of the map, with its first row and column, gets the index that `renumber` gives its old one.
void RenumberHexRegions(const std::function<int(int)>& renumber) {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      std::int16_t& region = gHexes(x, y).region;
      region = static_cast<std::int16_t>(renumber(region));
    }
  }
}

template <class Visit>
void ForEachRegionHex(RegionId region, Visit visit) {
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 1; y < kMapRows; ++y) {
      if (gHexes(x, y).region == region) visit(Hex{x, y});
    }
  }
}

}  // namespace

void EnsureMapRegionList() {
  if (gMapRegions.empty()) gMapRegions.resize(2, mapRegion_s{});
}

void GrowMapRegionList(RegionId region) {
  if (region >= 0 && gMapRegions.size() < region + 1) gMapRegions.resize(region + 1, mapRegion_s{});
}

bool InsertMapRegion(RegionId region) {
  // An index equal to the size is allowed and appends the new region at the end.
  if (region < 1 || region > gMapRegions.size()) return false;
  gMapRegions.insert(gMapRegions.begin() + region, mapRegion_s{});
  // Inserting at 3 leaves 2 alone and turns 3 into 4 and 5 into 6, as the list itself shifted.
  RenumberHexRegions([region](int old) { return old >= region ? old + 1 : old; });
  return true;
}

bool DeleteMapRegion(RegionId region) {
  if (region < 1 || !gMapRegions.contains(region)) return false;
  gMapRegions.erase(gMapRegions.begin() + region);
  RenumberHexRegions([region](int old) {
    if (old == region) return 0;
    return old > region ? old - 1 : old;
  });
  return true;
}

bool MoveMapRegion(RegionId from, RegionId to) {
  if (from == to || from < 1 || to < 1 || !gMapRegions.contains(from) || !gMapRegions.contains(to)) return false;
  // What `to` held is overwritten, but hexes already numbered `to` keep that number and so join
  // the moved ones.
  gMapRegions[to] = gMapRegions[from];
  gMapRegions[from] = mapRegion_s{};
  RenumberHexRegions([from, to](int old) { return old == from ? to : old; });
  return true;
}

void ClearMapRegionHexes(RegionId region, bool water) {
  ForEachRegionHex(region, [water](Hex hex) {
    if (HexIsWater(hex) == water) gHexes[hex].region = 0;
  });
  UpdateRegionCenter(region);
}

RegionHexCounts CountMapRegionHexes(RegionId region) {
  RegionHexCounts counts;
  ForEachRegionHex(region, [&counts](Hex hex) { ++(HexIsWater(hex) ? counts.water : counts.land); });
  return counts;
}

}  // namespace qv
