/*
 * Lets the user choose a terrain, a range of tile indices and a map rectangle, and then starts the
 * change of tile art. The choices live in gTileRandomizer, which the setters write and the page
 * shows. Each field button runs its setter and then invalidates the panel; input that fails a
 * check is dropped silently, so the old value shows again.
 */
#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"
#include "game/data/terrain.h"
#include "game/window_keys.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_randomizer.h"
#include "ui/screens/forces/multi_purpose_pages.h"
#include "ui/screens/forces/multi_purpose_panel.h"

namespace qv {
namespace {

constexpr int kLastTile = 999;

void SetRandomTileTerrain() {
  const int terrain = PromptInteger(u"Enter Terrain Type");
  // The page indexes gTerrainNames with this value, so a number outside the terrain list must
  // never be stored.
  if (terrain < kTerrainClear || terrain >= kTerrainCount) return;
  gTileRandomizer.terrain = terrain;
  for (const int tile : TerrainTileIndices(terrain, 1, kLastScannedRandomTile)) {
    (gTileRandomizer.first < 1 ? gTileRandomizer.first : gTileRandomizer.last) = tile;
  }
}

void SetRandomTileFirst() {
  const int tile = PromptInteger(u"Enter Starting Tle Idx");
  // Each end is checked against the other, so the order of entry matters. To move a range from
  // 10-20 to 30-40, enter 40 as the end first, since 30 is refused while the end is still 20.
  if (tile >= 1 && tile < gTileRandomizer.last) gTileRandomizer.first = tile;
}

void SetRandomTileLast() {
  const int tile = PromptInteger(u"Enter Ending Tle Idx");
  if (tile > gTileRandomizer.first && tile <= kLastTile) gTileRandomizer.last = tile;
}

std::optional<Hex> PromptCorner(std::u16string_view corner) {
  const int x = PromptInteger(u"Enter %s corner 'X'", corner);
  const int y = AskOptionalInteger(Format(u"Enter %s corner 'Y'", corner)).value_or(-1);
  // Columns start at 1 but rows at 0. A cancelled Y prompt becomes -1 and fails here like any
  // other bad corner.
  if (x < 1 || x >= kMapColumns || y < 0 || y >= kMapRows) return std::nullopt;
  return Hex{x, y};
}

// Strict in both directions: (5,5) and (5,9) fail because they share a column, so an accepted
// rectangle spans at least two columns and two rows.
bool IsNorthWestOf(Hex a, Hex b) { return a.x < b.x && a.y < b.y; }

void SetRandomTileNW() {
  const std::optional<Hex> corner = PromptCorner(u"NW");
  if (corner && IsNorthWestOf(*corner, gTileRandomizer.southEast)) gTileRandomizer.northWest = *corner;
}

void SetRandomTileSE() {
  const std::optional<Hex> corner = PromptCorner(u"SE");
  if (corner && IsNorthWestOf(gTileRandomizer.northWest, *corner)) gTileRandomizer.southEast = *corner;
}

void Randomize() {
  // A true result closes the panel, so only the other case has a panel left to refresh along with
  // the map.
  if (RandomizeTileArt()) return CloseMultiPurposePanel();
  InvalidateWindow(kWindowMap);
  InvalidateWindow(kWindowMultiPurpose);
}

void AddField(int y, std::u16string_view label, std::u16string_view value, void (*edit)()) {
  AddText(20, y, label);
  const auto click = [edit] {
    edit();
    InvalidateWindow(kWindowMultiPurpose);
  };
  AddTextButton(kAutoId, click, 120, y, value);
}

}  // namespace

void BuildRandomizeTilesPage() {
  const TileRandomizer& choice = gTileRandomizer;
  const bool water = choice.terrain == kTerrainWater;
  AddText(20, 12, u"RANDOMIZE MAP TILES");
  SelectFont(FONT_SMALL);
  AddField(50, u"terrain", Format(u"%s (%d)", gTerrainNames[choice.terrain], choice.terrain), SetRandomTileTerrain);
  // For water the range and corners are hidden and the button gets another caption, but it still
  // calls the same Randomize.
  if (!water) {
    AddField(70, u"tile idx start", Format(u"%d", choice.first), SetRandomTileFirst);
    AddField(90, u"tile idx end", Format(u"%d", choice.last), SetRandomTileLast);
    AddField(110, u"map NW", Format(u"%d , %d", choice.northWest.x, choice.northWest.y), SetRandomTileNW);
    AddField(130, u"map SE", Format(u"%d , %d", choice.southEast.x, choice.southEast.y), SetRandomTileSE);
  }
  AddTextButton(kAutoId, Randomize, 20, 160, water ? u"SET WATER DEPTH TILES" : u"RANDOMIZE");
}

}  // namespace qv
