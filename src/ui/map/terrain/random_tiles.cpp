/*
 * Gives the hexes of a chosen area random tile art for one terrain. The choice of terrain, tile
 * range and area is read from gTileRandomizer, the new indices go into the hex art, and the
 * painted terrain is then dropped so that the next draw shows them.
 */
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "game/data/hex_art.h"
#include "game/data/terrain.h"
#include "game/rules/hex/hex_queries.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_randomizer.h"

namespace qv {
namespace {

bool IsBaseTerrain(int terrain) {
  return terrain == kTerrainClear || terrain == kTerrainWater || terrain == kTerrainDesert;
}

// The terrain whose tiles lie under a hex of this one.
int BaseTerrainUnder(int terrain) {
  if (terrain == kTerrainWater || terrain == kTerrainFerry) return kTerrainWater;
  return terrain == kTerrainDesert || terrain == kTerrainSand ? kTerrainDesert : kTerrainClear;
}

}  // namespace

void AssignRandomTileArt() {
  const TileRandomizer& choice = gTileRandomizer;
  const std::vector<int> tiles = TerrainTileIndices(choice.terrain, choice.first, choice.last);
  if (tiles.empty()) return;
  // A base terrain changes the art under the hex, any other terrain the art on top of it.
  const bool isBase = IsBaseTerrain(choice.terrain);
  for (int x = choice.northWest.x; x <= choice.southEast.x; ++x) {
    for (int y = choice.northWest.y; y < choice.southEast.y; ++y) {
      const int terrain = HexTerrain({x, y});
      // For a base terrain the match is on what lies underneath, so choosing desert also takes in
      // sand hexes.
      if ((isBase ? BaseTerrainUnder(terrain) : terrain) != choice.terrain) continue;
      hexArt_s& art = gHexArt(x, y);
      (isBase ? art.baseCurArtIdx : art.terrCurArtIdx) =
          static_cast<std::int16_t>(tiles[RandomFromOne(static_cast<int>(tiles.size())) - 1]);
    }
  }
}

// Water is reset without a question. The answer is false only if the user declines, and then
// nothing has changed.
bool RandomizeTileArt() {
  if (gTileRandomizer.terrain == kTerrainWater) {
    ResetWaterTiles();
  } else if (ShowMessage(u"Randomize tile art?")) {
    AssignRandomTileArt();
  } else {
    return false;
  }
  ClearTerrainTiles();
  return true;
}

}  // namespace qv
