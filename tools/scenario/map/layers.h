#pragma once

#include "engine/hex.h"
#include "game/data/hex_map.h"
#include "scenario/content.h"

// The steps of LoadMap, in its order; each builds on those before.
namespace qv {

void LoadTerrain(const Content& content);
void LoadRegions(Content& content);
void LoadRivers(const Content& content);
void LoadRailways(const Content& content);
void LoadRoads(const Content& content);
void LoadPlaces(Content& content);
void LoadLabels(const Content& content);
// How many pixels below its town's centre, at a zoom level, the name of a town in a font of that many points begins
// when nothing pushes it aside: from the 80% zoom, just clear of a counter on the town.
int TownNameDrop(int level, int points);
// Every art index but those of roads and towns, which only their tables can give.
void ChooseHexArt();

inline NameIndex RoadSystems() {
  return {"road class", {{"poor", kRoadPoor}, {"average", kRoadAverage}, {"good", kRoadGood}}};
}

constexpr bool IsMapHex(Hex hex) { return hex.x >= 1 && hex.x < kMapColumns && hex.y >= 0 && hex.y < kMapRows; }

inline bool IsMapLand(Hex hex) {
  return IsMapHex(hex) && gHexes[hex].terrain != kTerrainWater && gHexes[hex].terrain != kTerrainFerry;
}

template <class Visit>
void ForEachMapHex(Visit visit) {
  for (int y = 0; y < kMapRows; ++y) {
    for (int x = 1; x < kMapColumns; ++x) visit(Hex{x, y});
  }
}

}  // namespace qv
