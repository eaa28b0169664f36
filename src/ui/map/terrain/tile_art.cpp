/*
 * Holds the sets of tile pictures and decides when they are loaded and freed. Roads, rails,
 * borders, the hex outline and the weather symbols are loaded by LoadFixedTileArt, while the sets
 * visited by ForEachChangingSet are replaced as the map's look changes. ReloadTerrainArt frees
 * those, lets the hexes note the cells they show, and then reads the noted sheets. LoadAllTileArt
 * reads every sheet of them instead, and gAllTileArtLoaded spares it the work until the next free.
 */
#include "ui/map/terrain/tile_art.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/text/format.h"
#include "game/data/hex_art.h"
#include "game/log/messages.h"
#include "game/rules/hex/hexsides.h"
#include "ui/map/art/art_sheet.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_tables.h"
#include "ui/map/terrain/tile_variants.h"
#include "ui/shell/splash.h"

namespace qv {
namespace {

// The direction becomes a digit behind the stem, so COAST//COAST with 2 gives sheets named
// COAST2_001.tga and on.
constexpr TileSetByDirection ByDirection(const char16_t* stem) {
  return {{{stem, 0}, {stem, 1}, {stem, 2}, {stem, 3}, {stem, 4}, {stem, 5}}};
}

bool gAllTileArtLoaded = false;
std::optional<WeatherDisplay> gLoadedDisplay;

template <class Visit>
void ForEachChangingSet(Visit visit) {
  for (int terrain = kTerrainClear; terrain < kTerrainCount; ++terrain) visit(gTerrainTileArt[terrain]);
  visit(gTownTileArt);
  visit(gCustomTileArt);
  for (TileSet& set : gCoastTileArt) visit(set);
  for (TileSetByDirection& river : gRiverTileArt) {
    for (TileSet& set : river) visit(set);
  }
}

void WantTilesOf(Hex hex, const TileVariants& variants) {
  const hexData_s& data = gHexes[hex];
  const hexArt_s& art = gHexArt[hex];
  const int ground = variants.Ground(hex);
  const int cover = variants.Cover(data, ground);

  // A hex wants two ground tiles: a base from the water, clear or desert set, and its own
  // terrain's tile to lie on it. Woods can differ in variant between the two, as the base follows
  // the ground and the trees follow the season.
  const BaseTile base = BaseTileOf(data.terrain, ground);
  gTerrainTileArt[base.terrain].Want(base.variant, art.baseCurArtIdx);
  if (gTerrainTileArt.contains(data.terrain)) gTerrainTileArt[data.terrain].Want(cover, art.terrCurArtIdx);
  gCustomTileArt.Want(cover, art.customArtIdx);
  gTownTileArt.Want(cover, art.townArtIdx);

  for (const auto& [from, to, direction] : Hexsides(hex)) {
    // A side at the edge of the map wants neither coast nor river.
    if (!MapGrid<int>::contains(to)) continue;
    // An index of 0 in the hex's record means no tile, which Want ignores.
    gCoastTileArt[direction].Want(ground, art.coastArtIdx[direction]);
    if (const int river = RiverTileClass(data, direction); river >= 0) {
      gRiverTileArt[river][direction].Want(variants.River(data, direction, river), art.riverArtIdx[direction]);
    }
  }
}

}  // namespace

constinit Array<TileSet, kTerrainCount> gTerrainTileArt = {
    {u"NONE//NONE", u"CLEAR//CLEAR", u"WATER//WATER", u"ROUGH//ROUGH", u"MOUNTAIN//MOUNTAIN", u"SWAMP//SWAMP",
     u"WOODS//WOODS", u"FOREST//FOREST", u"CITY//CITY", u"URBAN//URBAN", u"HVY_URBAN//HVY_URBAN", u"TUNDRA//TUNDRA",
     u"BOCAGE//BOCAGE", u"SAND//SAND", u"DESERT//DESERT", u"FERRY//FERRY", u"IMPASSABLE//IMPASSABLE"}};
constinit TileSet gCustomTileArt = u"CUSTOM//CUSTOM";
constinit TileSet gTownTileArt = u"TOWN//TOWN";
constinit TileSetByDirection gCoastTileArt = ByDirection(u"COAST//COAST");
// RiverTileClass gives the index into this table, so the rows must keep the order of the river
// classes.
constinit Array<TileSetByDirection, 3> gRiverTileArt = {
    {ByDirection(u"RIVER//MINOR//R"), ByDirection(u"RIVER//MAJOR//MR"), ByDirection(u"RIVER//IMPASS//IR")}};
constinit Array<TileSet, 3> gRoadTileArt = {{u"ROAD//POOR//POOR", u"ROAD//AVERAGE//AVERAGE", u"ROAD//GOOD//GOOD"}};
constinit TileSetByDirection gRailTileArt = ByDirection(u"RAIL//RAIL");
constinit TileSetByDirection gDoubleRailTileArt = ByDirection(u"DRAIL//DRAIL");
constinit TileSetByDirection gBorderTileArt = ByDirection(u"BORDER//BORDER");

void LoadFixedTileArt() {
  // The image table is new, so any slots still held are void.
  ForEachChangingSet([](TileSet& set) { set.Forget(); });
  // The sets are empty by now, so this releases no slot, but it resets gAllTileArtLoaded and
  // clears the built tiles.
  FreeTerrainArt();

  const auto loadAfresh = [](auto& sets) {
    for (TileSet& set : sets) {
      // Without this the old tried bits would make LoadSheet pass over the sheets and leave void
      // slots in place.
      set.Forget();
      set.LoadAll();
    }
    DrawProgressBar();
  };
  loadAfresh(gRoadTileArt);
  loadAfresh(gRailTileArt);
  loadAfresh(gDoubleRailTileArt);
  loadAfresh(gBorderTileArt);

  gHexGridArt = LoadArt(u"//Tiles//HexB_1.tga");
  // The names must follow the order of the weather codes from kWeatherRain on, since each takes
  // the next code.
  for (int weather = kWeatherRain;
       const std::u16string_view name : {u"RAIN", u"H_RAIN", u"COLD", u"SNOWFALL", u"BLIZZARD"}) {
    gWeatherSymbolArt[weather++] = LoadArt(Format(u"//Tiles//WEATHER//WT_%s.tga", name));
  }
}

void ReloadTerrainArt() {
  // Freeing also drops the wanted bits of the last load, so it has to come before the hexes note
  // theirs.
  FreeTerrainArt();
  gLoadedDisplay = gWeatherDisplay;
  const TileVariants variants;
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) WantTilesOf({x, y}, variants);
  }
  ForEachChangingSet([](TileSet& set) { set.LoadWanted(); });
}

void SwitchTerrainArtSet(WeatherDisplay display) {
  if (display == gLoadedDisplay) return;
  // The reload picks its variants by gWeatherDisplay; the argument serves only for the comparison
  // and the record.
  ReloadTerrainArt();
  gLoadedDisplay = display;
}

void LoadAllTileArt() {
  if (gAllTileArtLoaded) return;
  ShowTimedMessage(u"Loading all art files");
  FreeTerrainArt();
  ForEachChangingSet([](TileSet& set) { set.LoadAll(); });
  // This has to follow FreeTerrainArt, which clears the flag.
  gAllTileArtLoaded = true;
}

void FreeTerrainArt() {
  ForEachChangingSet([](TileSet& set) { set.Free(); });
  gAllTileArtLoaded = false;
  // Built tiles hold image slots, so they must go together with the pictures.
  ClearTerrainTiles();
}

int TerrainTileArt(int terrain, int variant, int index) {
  return gTerrainTileArt.contains(terrain) ? gTerrainTileArt[terrain].LoadedTile(variant, index) : 0;
}

std::vector<int> TerrainTileIndices(int terrain, int first, int last) {
  LoadAllTileArt();
  std::vector<int> indices;
  for (int index = std::max(first, 1); index <= std::min(last, kLastTileIndex); ++index) {
    // LoadSheet cuts all variants that it is asked for from a sheet it finds, so after a full load
    // variant 0 tells whether the sheet exists.
    if (TerrainTileArt(terrain, 0, index) > 0) indices.push_back(index);
  }
  return indices;
}

}  // namespace qv
