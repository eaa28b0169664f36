// The two modes of the map's edit panel that show the selected hex itself: its terrain and hexsides, and its tiles.

#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/editor/map_edits.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/editor/hex_art_editor.h"
#include "ui/editor/map_edit_panel.h"
#include "ui/map/place_names.h"
#include "ui/map/terrain/terrain_tiles.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_tables.h"
#include "ui/map/terrain/tile_variants.h"

namespace qv {
namespace {

// All three are white and differ only in the top byte, the opacity, so a dimmed text or image
// keeps its hue.
constexpr Color kDim = 0x55FFFFFF;
constexpr Color kDimName = 0x66FFFFFF;
constexpr Color kFull = 0xFFFFFFFF;

// --- TERR: terrain and hexsides ---

void SetHexTerrain(int button) {
  // The grid numbers its buttons 150 plus the terrain, so taking 150 off gives the terrain back.
  ChangeHexTerrain(gSelectedHex, button - 150);
  InvalidateWindow(kWindowTopBar);
}

void AddTerrainGrid() {
  SelectFont(FONT_SMALL);
  for (int terrain = kTerrainClear; terrain < kTerrainCount; ++terrain) {
    // Cells run down four rows and then into the next column: cell 5 is the second row of the
    // second column, at 320, 78.
    const int cell = terrain - kTerrainClear;
    AddTextButton(150 + terrain, SetHexTerrain, 220 + 100 * (cell / 4), 63 + 15 * (cell % 4), gTerrainTitles[terrain]);
  }
}

// The six glyphs of a column draw a hex's outline; a glyph is the button of its side.
struct SideGlyph {
  std::u16string_view glyph;
  Point at;
};
// The place of a glyph in `sides` is the number of its hexside. It also gives the button's ID,
// firstId plus side, and the bit tested in the feature's mask, so the order of the glyphs must not
// change.
struct SideColumn {
  std::u16string_view heading;
  int headingX;
  int firstId;
  SideGlyph sides[kDirectionCount];
};

constexpr SideColumn kRailColumn = {u"Rails",
                                    635,
                                    200,
                                    {{u"__", {651, 63}},
                                     {u"\\", {650, 80}},
                                     {u"/", {642, 80}},
                                     {u"__", {628, 63}},
                                     {u"\\", {642, 62}},
                                     {u"/", {650, 62}}}};

// The three river columns share one outline, shifted by `left`. With 740 the heading starts at 735
// and the bar of side 0 stands at 763, 80.
constexpr SideColumn RiverColumn(std::u16string_view heading, int left, int firstId) {
  return {heading,
          left - 5,
          firstId,
          {{u"|", {left + 23, 80}},
           {u"/", {left + 20, 98}},
           {u"\\", {left, 98}},
           {u"|", {left - 4, 80}},
           {u"/", {left, 62}},
           {u"\\", {left + 20, 62}}}};
}

void Refresh() { RefreshMapEditPanel(); }

// A side that has the feature is drawn bright, one without it dim.
void AddSideColumn(const SideColumn& column, unsigned present, ClickHandler toggle) {
  SelectFont(FONT_SMALL);
  AddText(column.headingX, 50, column.heading);
  SelectFont(FONT_MEDIUM);
  for (int side = 0; side < kDirectionCount; ++side) {
    const SideGlyph& glyph = column.sides[side];
    // Bit n of the mask stands for side n: a mask of 5 lights sides 0 and 2. The shift binds
    // tighter than the &, so the expression needs no inner brackets.
    AddTextButton(column.firstId + side, toggle, glyph.at.x, glyph.at.y, glyph.glyph)
        .Color((present >> side & 1) != 0 ? kFull : kDim);
  }
}

// Button 403 with a firstId of 400 is side 3.
void ToggleRiverAt(int button, int firstId, RiverClass river) {
  ToggleHexsideRiver(gSelectedHex, button - firstId, river);
  Refresh();
}

void AddHexsideDiagram() {
  const hexData_s& data = gHexes[gSelectedHex];
  // A side counts as having rail if any of the three masks has its bit. The handler repeats the
  // column's first ID, here 200, so the two must be changed together; the same goes for the river
  // columns below.
  AddSideColumn(kRailColumn, data.rail[1] | data.rail[2] | data.rail[3], [](int button) {
    ToggleHexRail(gSelectedHex, button - 200);
    Refresh();
  });
  // One button for the hex as a whole: it is lit as soon as railUsable has any bit set.
  AddTextButton(
      210,
      [] {
        ToggleDoubleRail(gSelectedHex);
        Refresh();
      },
      640, 98, u"DL")
      .Color(data.railUsable != 0 ? kFull : kDim);
  AddSideColumn(RiverColumn(u"Min River", 740, 300), data.minorRiver,
                [](int button) { ToggleRiverAt(button, 300, RiverClass::Minor); });
  AddSideColumn(RiverColumn(u"Maj River", 840, 400), data.majorRiver,
                [](int button) { ToggleRiverAt(button, 400, RiverClass::Major); });
  AddSideColumn(RiverColumn(u"Impassable", 940, 500), data.impassableRiver,
                [](int button) { ToggleRiverAt(button, 500, RiverClass::Impassable); });
}

void AddCityLine(Hex hex) {
  const CityId id = HexCityId(hex);
  // IDs start at 1, so anything lower means that the hex has no city and the line is left out.
  if (id < 1) return;
  const city_s& city = gCities[id];
  // The port is tested first, so a place with a port value is shown as a port even if its
  // population is negative. Without one, a negative population marks an air base.
  if (city.portValue != 0) {
    AddText(20, 83, u"Port/city: %s", city.name);
  } else if (city.pop < 0) {
    AddText(20, 83, u"Air Base: %s", city.name);
  } else {
    AddText(20, 83, u"City: %s", city.name);
  }
}

// --- TILE: the hex's tiles ---

void AddTilesAt(Hex hex, Point corner, Color base, Color overlay) {
  constexpr int kScaledSide = kTileSide * 7 / 10;
  const hexArt_s& art = gHexArt[hex];
  // The element comes first because the images that follow are attached to it.
  AddElement(kPlaceFixed, corner.x, corner.y);
  const auto add = [corner](int slot, Color color) {
    // A slot of 0 means there is no tile to draw, as OverlayTileSlot returns for terrain without
    // cover art.
    if (slot > 0) AddImageToElement(slot, corner.x, corner.y, corner.x + kScaledSide, corner.y + kScaledSide, color);
  };
  // The order is the layering: the base tile, then a custom tile over it, then the terrain's cover
  // on top.
  add(BaseTileSlot(hex, art.baseCurArtIdx), base);
  if (art.customArtIdx > 0) add(gCustomTileArt.LoadedTile(0, art.customArtIdx), base);
  if (HasTerrainOverlay(HexTerrain(hex))) add(OverlayTileSlot(hex, art.terrCurArtIdx), overlay);
}

void AddTilePreview(Hex hex) {
  // Corners are listed by side number around the middle tile at 400, 40, so side 0 lies 36 to its
  // right and side 3 36 to its left.
  constexpr Point kNeighbourCorners[kDirectionCount] = {{436, 40}, {418, 76}, {382, 76}, {364, 40}, {382, 4}, {418, 4}};
  for (int side = 0; side < kDirectionCount; ++side) {
    const Hex neighbour = HexNeighbor(hex, side);
    // At the edge of the map some neighbours do not exist; their places stay empty, and the art
    // arrays are not read for them.
    if (!MapGrid<int>::contains(neighbour)) continue;
    AddTilesAt(neighbour, kNeighbourCorners[side], 0xAAFFFFFF, 0x99FFFFFF);
  }
  // Drawn last and at full opacity, so the selected hex stands out from its fainter neighbours.
  AddTilesAt(hex, {400, 40}, kFull, 0xBBFFFFFF);
}

void AddHexIndices(Hex hex) {
  const hexArt_s& art = gHexArt[hex];
  const int terrain = HexTerrain(hex);
  SelectFont(FONT_SMALL);
  AddText(200, 48, u"Terrain:");
  AddText(260, 48, gTerrainTitles[terrain]);
  AddText(200, 63, u"Base Art Idx:");
  AddText(300, 63, u"%d", art.baseCurArtIdx);
  if (HasTerrainOverlay(terrain)) {
    AddText(200, 78, u"Terr Art Idx:");
    AddText(300, 78, u"%d", art.terrCurArtIdx);
  }
  const CityId city = HexCityId(hex);
  // The custom and town indices share the line at 93. The custom tab takes it for itself;
  // otherwise it shows the town index, only for a city that is not an air base and whose terrain
  // is neither kind of urban.
  if (gHexArtTab == HexArtTab::Custom) {
    AddText(200, 93, u"Custom Art Idx:");
    AddText(310, 93, u"%d", art.customArtIdx);
  } else if (city > 0 && gCities[city].pop >= 0 && terrain != kTerrainUrban && terrain != kTerrainHeavyUrban) {
    AddText(200, 93, u"Town Art Idx:");
    AddText(300, 93, u"%d", art.townArtIdx);
  }
  AddText(200, 108, u"Road Art Idx:");
  AddText(300, 108, u"%d", art.roadArtIdx);
}

void AddSideRow(int nameX, int y, int side, std::u16string index, bool full, Color dimName) {
  AddText(nameX, y, u"%s:", kSideNames[side]).Color(full ? kFull : dimName);
  AddText(nameX + 40, y, index).Color(full ? kFull : kDim);
}

// The first match wins, so a side with both minor and major bits reads Minor. An empty result
// means no river, and AddSideIndices uses it as the test for dimming the row.
std::u16string_view RiverName(const hexData_s& data, int side) {
  if ((data.minorRiver >> side & 1) != 0) return u"Minor";
  if ((data.majorRiver >> side & 1) != 0) return u"Major";
  if ((data.impassableRiver >> side & 1) != 0) return u"Impass";
  return {};
}

void AddSideIndices(Hex hex) {
  const hexData_s& data = gHexes[hex];
  const hexArt_s& art = gHexArt[hex];
  SelectFont(FONT_SMALL);
  AddText(530, 18, u"River Art Idx");
  AddText(650, 18, u"Rail Art Idx");
  AddText(770, 18, u"Coast Art Idx");
  AddText(890, 18, u"Border Art Idx");
  int coastRow = 0;
  for (int side = 0; side < kDirectionCount; ++side) {
    const int y = 33 + 15 * side;
    const std::u16string_view river = RiverName(data, side);
    if (!river.empty()) AddText(520, y, river);
    AddSideRow(570, y, side, Format(u"%d", art.riverArtIdx[side]), !river.empty(), kDimName);

    const bool rail = ((data.rail[1] | data.rail[2] | data.rail[3]) >> side & 1) != 0;
    const std::u16string railIndex =
        HexSideOnMap(hex, side) ? Format(u"%d DL", art.dblRailArtIdx[side]) : Format(u"%d", art.railArtIdx[side]);
    AddSideRow(690, y, side, railIndex, rail, kDim);

    const Hex neighbour = HexNeighbor(hex, side);
    if (MapGrid<int>::contains(neighbour)) {
      // A coast lies between a water hex and a land hex, so the row is bright only where the two
      // differ.
      const bool sameKind = HexIsWater(neighbour) == HexIsWater(hex);
      // Coast rows close up: the counter moves only for neighbours on the map. If side 0 has none,
      // side 1 takes the first coast row at 33, while the other columns show it at 48.
      AddSideRow(810, 33 + 15 * coastRow++, side, Format(u"%d", art.coastArtIdx[side]), !sameKind, kDim);
    }
    AddSideRow(930, y, side, Format(u"%d", art.borderArtIdx[side]), true, kFull);
  }
}

}  // namespace

// Clear, water and desert consist of the base tile alone. The preview and the index lines both ask
// here, so an index is listed only where an overlay may be drawn.
bool HasTerrainOverlay(int terrain) {
  return terrain != kTerrainClear && terrain != kTerrainWater && terrain != kTerrainDesert;
}

int BaseTileSlot(Hex hex, int index) {
  const TileVariants variants;
  // The tile's terrain comes from BaseTileOf and not straight from the hex, so the art table must
  // be indexed with base.terrain.
  const BaseTile base = BaseTileOf(HexTerrain(hex), variants.Ground(hex));
  return gTerrainTileArt[base.terrain].LoadedTile(base.variant, index);
}

int OverlayTileSlot(Hex hex, int index) {
  const int terrain = HexTerrain(hex);
  // Checked before indexing; 0 tells the caller that there is nothing to draw.
  if (!gTerrainTileArt.contains(terrain)) return 0;
  const TileVariants variants;
  // The cover variant is chosen from the ground variant as well as the hex's data, using the same
  // Ground call as BaseTileSlot so that the two layers agree.
  return gTerrainTileArt[terrain].LoadedTile(variants.Cover(gHexes[hex], variants.Ground(hex)), index);
}

void AddTerrainModeContents() {
  // This copy serves the drawing only. The click handlers read gSelectedHex again and act on the
  // hex selected at that moment.
  const Hex hex = gSelectedHex;
  SelectFont(FONT_SMALL);
  AddText(20, 68, u"Hex: %d,%d", hex.x, hex.y);
  AddCityLine(hex);
  AddText(200, 48, u"Terrain:");
  AddText(250, 48, gTerrainTitles[HexTerrain(hex)]);
  AddTerrainGrid();
  AddHexsideDiagram();
}

void AddTileModeContents() {
  LoadAllTileArt();  // as the art editor beside the map does, for the tiles that the preview reads
  const Hex hex = gSelectedHex;
  SelectFont(FONT_HEADER);
  AddTextButton(101, OpenTileRandomizer, 20, 68, u"RANDOMIZE TILES");
  SelectFont(FONT_SMALL);
  AddText(20, 88, u"Hex: %d,%d", hex.x, hex.y);
  AddHexIndices(hex);
  AddTilePreview(hex);
  AddSideIndices(hex);
}

}  // namespace qv
