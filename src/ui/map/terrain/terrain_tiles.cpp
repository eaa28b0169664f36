/*
 * Collects the tiles that make up a part of the map and puts them in painting order. A collector
 * visits the hexes, picks art and variant for ground, cover, rivers, rails, symbols and borders,
 * and gives each tile a depth. Sorting is a separate step, since callers compare the list as
 * collected before they stack it. The display settings and the art indices of the hexes decide
 * what is added, so a change to either needs a new collection.
 */
#include "ui/map/terrain/terrain_tiles.h"

#include <algorithm>
#include <array>

#include "engine/hex_grid.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_art.h"
#include "game/state/map_layers.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_order.h"
#include "ui/map/terrain/tile_tables.h"
#include "ui/map/terrain/tile_variants.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

constexpr Color kRoadSystemTint = 0xFFFF2222;

// Within each of the first three, the hexes of one ground condition are laid down before those of the next.
constexpr int kPasses = kFirstTilePass + 1;
constexpr int kBaseDepth = 0;
constexpr int kCoastDepth = kBaseDepth + kTileVariants;
// The cover band needs room for each pair of variant and pass, hence the product in the next
// depth. If a band were too narrow, its upper tiles would mix with the layer above.
constexpr int kCoverDepth = kCoastDepth + kTileVariants;
constexpr int kLineDepth = kCoverDepth + kTileVariants * kPasses;
constexpr int kGridDepth = kLineDepth + 1;
constexpr int kBorderDepth = kGridDepth + 1;

// These values also serve as the variant index into the rail tile sets. From kRailLight on, the
// order must follow the load, since steps are added to it.
enum RailColour { kRailPlain, kRailIdle, kRailLight, kRailBusy, kRailHeavy, kRailFull };

// The loads from which a line is busy, heavy and full.
constexpr std::array kSingleTrackLoads = {4'000, 12'000, 24'000};
constexpr std::array kDoubleTrackLoads = {10'000, 30'000, 60'000};

// The damage view comes first and knows two colours. In the logistics view damaged rail stays
// plain and unused rail is idle; otherwise each load step reached moves one colour up from light.
// A load of 12,000 reaches two steps on single track, which is heavy, but one on double track,
// which is busy.
int OwnRailColour(Hex hex, bool doubleTrack) {
  const bool damaged = gHexes[hex].railDamage != 0;
  if (gShowRailDamage) return damaged ? kRailFull : kRailLight;
  if (!gShowLogisticsInfo || damaged) return kRailPlain;
  const int load = gRailUsage[hex];
  if (load == 0) return kRailIdle;
  const auto& steps = doubleTrack ? kDoubleTrackLoads : kSingleTrackLoads;
  return kRailLight + static_cast<int>(std::ranges::count_if(steps, [load](int step) { return load >= step; }));
}

// Joins the rails of the three owners into one mask, with a bit for each direction.
int RailSides(const hexData_s& hex) { return hex.rail[kSideAxis] | hex.rail[kSideSoviet] | hex.rail[kSideNeutral]; }

bool HasSide(int mask, int direction) { return (mask >> direction & 1) != 0; }

// The built-up terrains bring their own houses, and a site without people has none.
bool ShowsTown(const hexData_s& hex) {
  const bool builtUp = hex.terrain == kTerrainCity || hex.terrain == kTerrainUrban || hex.terrain == kTerrainHeavyUrban;
  // A population of 0 still shows a town; only a negative one hides it. The city id is checked
  // before it is used as an index.
  return !builtUp && CityIds().contains(hex.city) && gCities[hex.city].pop >= 0;
}

Color LayerColour(TileLayer layer) { return SetColourAlpha(kWhite, gTileLayerAlpha[layer]); }
Color TerrainColour(int terrain) {
  // The opacities of the terrains follow that of the border layer in the same table, so terrain 1
  // uses the entry right after Border.
  return SetColourAlpha(kWhite, gTileLayerAlpha[static_cast<int>(TileLayer::Border) + terrain]);
}

TerrainTile MakeTileBatchEntry(int art, Hex hex, Color colour, int depth) {
  // Odd rows are shifted right by half a cell. With cells 100 wide, column 3 lies at 300 in an
  // even row and at 350 in an odd one. Both positions are stored in 16 bits, so the map's width
  // and height at this scale must stay within 32767.
  const int x = hex.x * gMapGrid.cellWidth + (hex.y % 2 == 1 ? gMapGrid.cellWidth / 2 : 0);
  return {art, static_cast<std::int16_t>(x), static_cast<std::int16_t>(hex.y * gMapGrid.cellHeight), colour, depth};
}

// Reads the zoom and weather settings once when it is made, so it should serve a single
// collection. It keeps a reference to the list, which must outlive it.
class TileCollector {
 public:
  explicit TileCollector(std::vector<TerrainTile>& tiles) : tiles_(tiles) {}

  void AddHex(Hex hex) {
    const hexData_s& data = gHexes[hex];
    const hexArt_s& art = gHexArt[hex];
    const int ground = variants_.Ground(hex);
    AddGround(hex, data, art, ground);
    AddCover(hex, data, art, variants_.Cover(data, ground));
    AddRiversAndRails(hex, data, art);
    if (airWeatherShown_) Add(gWeatherSymbolArt.get(data.weather), hex, LayerColour(TileLayer::Weather), kLineDepth);
    if (detailed_ && gShowHexGrid) Add(gHexGridArt, hex, LayerColour(TileLayer::HexGrid), kGridDepth);
    AddBorders(hex, art);
  }

 private:
  void Add(int art, Hex hex, Color colour, int depth) {
    // An art number of 0 or less means there is no tile, so callers can pass on the result of a
    // lookup unchecked.
    if (art > 0) tiles_.push_back(MakeTileBatchEntry(art, hex, colour, depth));
  }

  void AddGround(Hex hex, const hexData_s& data, const hexArt_s& art, int ground) {
    const BaseTile base = BaseTileOf(data.terrain, ground);
    Add(gTerrainTileArt[base.terrain].Tile(base.variant, art.baseCurArtIdx), hex, LayerColour(TileLayer::Base),
        kBaseDepth + ground);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      if (art.coastArtIdx[direction] == 0) continue;
      // Coast art is stored with this hex but painted on its neighbour, in the ground variant of
      // this hex. Neighbours off the map are skipped.
      const Hex neighbour = HexNeighbor(hex, direction);
      if (!HexGridContains(gMapGrid, neighbour)) continue;
      Add(gCoastTileArt[direction].Tile(ground, art.coastArtIdx[direction]), neighbour, LayerColour(TileLayer::Coast),
          kCoastDepth + ground);
    }
  }

  void AddCover(Hex hex, const hexData_s& data, const hexArt_s& art, int variant) {
    const auto add = [&](int entry, TileSet& set, int index, Color colour) {
      // The draw order of an entry decides whether and where it is painted. Passes outside 0 to
      // kFirstTilePass leave it out. Within a variant, pass kFirstTilePass lies lowest and pass 0
      // on top, as the pass is subtracted; a higher variant lies above the passes of a lower one.
      const int pass = gTileDrawOrder[entry];
      if (pass < 0 || pass > kFirstTilePass) return;
      Add(set.Tile(variant, index), hex, colour, kCoverDepth + variant * kPasses + kFirstTilePass - pass);
    };
    const int terrain = data.terrain;
    // Terrain in the first pass gets no cover tile and is shown by its base tile alone.
    if (gTerrainTileArt.contains(terrain) && gTileDrawOrder[terrain] != kFirstTilePass) {
      add(terrain, gTerrainTileArt[terrain], art.terrCurArtIdx, TerrainColour(terrain));
    }
    if (art.customArtIdx > 0) add(kCustomTileEntry, gCustomTileArt, art.customArtIdx, LayerColour(TileLayer::Custom));
    if (detailed_ && gRoadTileArt.contains(data.roadSystem)) {
      add(kRoadTileEntry, gRoadTileArt[data.roadSystem], art.roadArtIdx,
          gShowRoads ? kRoadSystemTint : LayerColour(TileLayer::Road));
    }
    if (ShowsTown(data)) add(kTownTileEntry, gTownTileArt, art.townArtIdx, LayerColour(TileLayer::Town));
  }

  void AddRiversAndRails(Hex hex, const hexData_s& data, const hexArt_s& art) {
    // At far zooms the rails count as none, so a hex without rivers can be left at once.
    const int rails = detailed_ ? RailSides(data) : 0;
    if ((rails | data.minorRiver | data.majorRiver | data.impassableRiver) == 0) return;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      // River and rail share a depth, so the order of adding decides: on the same hexside the rail
      // comes later and lies over the river.
      if (const int river = RiverTileClass(data, direction); river >= 0) {
        Add(gRiverTileArt[river][direction].Tile(variants_.River(data, direction, river), art.riverArtIdx[direction]),
            hex, LayerColour(TileLayer::River), kLineDepth);
      }
      if (HasSide(rails, direction)) Add(RailTile(hex, direction), hex, LayerColour(TileLayer::Rail), kLineDepth);
    }
  }

  static int RailTile(Hex hex, int direction) {
    // The track is double where the hexes on both sides can use rail. Load and damage colours
    // apply only to rail of the side to move; other rail stays plain.
    const bool doubleTrack = HexSideOnMap(hex, direction);
    const bool own = IsPlayingSide(gGame.side) && HasSide(gHexes[hex].rail[gGame.side], direction);
    const int colour = own ? OwnRailColour(hex, doubleTrack) : kRailPlain;
    const hexArt_s& art = gHexArt[hex];
    return doubleTrack ? gDoubleRailTileArt[direction].Tile(colour, art.dblRailArtIdx[direction])
                       : gRailTileArt[direction].Tile(colour, art.railArtIdx[direction]);
  }

  void AddBorders(Hex hex, const hexArt_s& art) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      if (art.borderArtIdx[direction] == 0) continue;
      Add(gBorderTileArt[direction].Tile(kBorderVariant, art.borderArtIdx[direction]), hex,
          LayerColour(TileLayer::Border), kBorderDepth);
    }
  }

  std::vector<TerrainTile>& tiles_;
  TileVariants variants_;
  bool detailed_ = MapZoom() >= kZoomFar;  // with roads, rails and outlines
  bool airWeatherShown_ = gWeatherDisplay == WeatherDisplay::AirAndGround || gWeatherDisplay == WeatherDisplay::Air;
};

}  // namespace

// Goes from the bottom row up and from right to left, so among tiles of equal depth those of hexes
// further up or left are painted later. The rectangle is cut to the map, leaving out column 0, and
// one wholly outside gives an empty list.
void BuildTerrainBatches(const HexRect& hexes, std::vector<TerrainTile>& tiles) {
  tiles.clear();
  TileCollector collector(tiles);
  for (int y = std::min(hexes.y1, kMapRows - 1); y >= std::max(hexes.y0, 0); --y) {
    for (int x = std::min(hexes.x1, kMapColumns - 1); x >= std::max(hexes.x0, 1); --x) collector.AddHex({x, y});
  }
}

// The sort has to be stable, since tiles of equal depth overlap and rely on the order in which
// they were collected.
void StackTerrainTiles(std::vector<TerrainTile>& tiles) { std::ranges::stable_sort(tiles, {}, &TerrainTile::depth); }

// The direction is checked before the neighbour is worked out, and the neighbour must be on the
// map before its data is read.
bool HexSideOnMap(Hex hex, int direction) {
  if (direction < 0 || direction >= kDirectionCount) return false;
  const Hex neighbour = HexNeighbor(hex, direction);
  return HexGridContains(gMapGrid, neighbour) && gHexes.get(hex).railUsable != 0 && gHexes[neighbour].railUsable != 0;
}

// Fills in index 1 where a hexside has double track but no art for it. Indices already chosen are
// kept, so a second run changes nothing. It writes to the hex art itself, and must run before the
// tiles are collected to have an effect on them.
void ChooseMissingDoubleRailTiles() {
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      if (gHexes(x, y).railUsable == 0) continue;
      for (int direction = 0; direction < kDirectionCount; ++direction) {
        std::int16_t& index = gHexArt(x, y).dblRailArtIdx[direction];
        if (index < 1 && HasSide(RailSides(gHexes(x, y)), direction) && HexSideOnMap({x, y}, direction)) index = 1;
      }
    }
  }
}

}  // namespace qv
