/*
 * Builds the map in layers: lines need the land in place, and places may still change terrain
 * before the art is chosen.
 */
#include "scenario/map/load_map.h"

#include "scenario/map/layers.h"

namespace qv {

void LoadMap(Content& content) {
  LoadTerrain(content);
  LoadRegions(content);
  LoadRivers(content);
  LoadRailways(content);
  LoadRoads(content);
  LoadPlaces(content);
  LoadLabels(content);
  ChooseHexArt();
}

}  // namespace qv
