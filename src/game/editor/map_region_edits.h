#pragma once

#include "game/data/ids.h"

// The editor's changes to the list of map regions. The hexes keep their regions through every change of the list.

namespace qv {

struct RegionHexCounts {
  int land = 0;
  int water = 0;
};

// An empty list becomes one empty region after the placeholder.
void EnsureMapRegionList();
// Adds empty regions up to and including this index.
void GrowMapRegionList(RegionId region);
// A new empty region at the index; the regions from there on move up by one. False, with nothing changed, for an index
// outside the list.
bool InsertMapRegion(RegionId region);
// Its hexes belong to no region after; the regions after it move down by one. False for a region not in the list.
bool DeleteMapRegion(RegionId region);
// The region and its hexes take the slot `to`; the slot `from` stays, empty. False, with nothing moved, for a slot
// outside the list or the same slot twice.
bool MoveMapRegion(RegionId from, RegionId to);
// Takes the region from its land hexes, or from its water hexes, and finds its centre again.
void ClearMapRegionHexes(RegionId region, bool water);
// Over the playable map, without its first row and column.
RegionHexCounts CountMapRegionHexes(RegionId region);

}  // namespace qv
