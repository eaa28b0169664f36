/*
 * Turns key presses in the scenario editor into changes to the map, its hexes and the side in
 * play. HandleEditorKey takes the weather window's key first, then passes the rest to
 * HandleMapKey, which picks between hex art and scenario data by the edit mode. The handlers
 * answer whether the key was theirs, not whether anything changed. A true answer makes
 * HandleEditorKey clear the terrain tiles and rebuild the map and the bar, while false leaves the
 * key to its caller.
 */
#include "ui/screens/shell/editor_keys.h"

#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_art.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/turn/freight/temporary_ports.h"
#include "game/turn/weather/weather.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_scroll.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_set.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kRiverBrushes = 4;
constexpr int kTownBrushes = 7;
constexpr int kHighestFortLevel = 5;

// A cancelled prompt and a number out of range both give nullopt, so callers have one case to
// skip: with a `most` of 5, an answer of 6 changes nothing.
std::optional<int> AskUpTo(int most, std::u16string_view question) {
  const std::optional<int> answer = AskOptionalInteger(question);
  return answer && *answer >= 0 && *answer <= most ? answer : std::nullopt;
}

void AskTile(std::u16string_view layer, std::int16_t& tile) {
  if (const auto index = AskUpTo(kLastTileIndex, Format(u"Enter %s tile#", layer)))
    tile = static_cast<std::int16_t>(*index);
}

// For layers with a tile for each hex side: asks for the direction first, and for the tile only if
// that was 0 to 5, which keeps the index within the array.
void AskTile(std::u16string_view layer, Array<std::int16_t, kDirectionCount>& tiles) {
  const auto direction = AskUpTo(kDirectionCount - 1, Format(u"Enter %s tile direction (0-5)", layer));
  if (direction) AskTile(layer, tiles[*direction]);
}

// True for a known key even if the prompt was cancelled, so the key does not go on to another
// command.
bool EditTile(int key, hexArt_s& art) {
  switch (key) {
    case 'b': AskTile(u"base", art.baseCurArtIdx); break;
    case 'c': AskTile(u"coast", art.coastArtIdx); break;
    case 'd': AskTile(u"road", art.roadArtIdx); break;
    case 'i': AskTile(u"river", art.riverArtIdx); break;
    case 'o': AskTile(u"border", art.borderArtIdx); break;
    case 'r': AskTile(u"rail", art.railArtIdx); break;
    case 't': AskTile(u"terrain", art.terrCurArtIdx); break;
    case 'u': AskTile(u"custom", art.customArtIdx); break;
    case 'w': AskTile(u"town", art.townArtIdx); break;
    default: return false;
  }
  return true;
}

bool HandleHexArtKey(int key, KeyModifier modifier) {
  // The lookup comes first, so that a hex without art is not indexed and its key is reported as
  // unused.
  if (modifier == KeyModifier::None) return gHexArt.contains(gSelectedHex) && EditTile(key, gHexArt[gSelectedHex]);
  // Steps through brushes 0 to 3 and wraps: (3 + 1) % 4 is 0.
  if (key == 'i') gMapEdit.riverBrush = (gMapEdit.riverBrush + 1) % kRiverBrushes;
  if (key == 'w') gMapEdit.townBrush = (gMapEdit.townBrush + 1) % kTownBrushes;
  return key == 'i' || key == 'w';
}

void ToggleRailDamageInHex() {
  if (!IsPlayableCell(gSelectedHex)) return;
  std::uint8_t& damage = gHexes[gSelectedHex].railDamage;
  // Any damage at all counts as damaged: 40 becomes 0, and only 0 becomes 100.
  damage = damage == 0 ? 100 : 0;
}

void GiveHexToSideInPlay() {
  if (!IsPlayableCell(gSelectedHex)) return;
  SetHexControl(gSelectedHex, gGame.side);
  // The owner is copied from the controller, so control must be set first.
  gHexControl[gSelectedHex].owner = gHexControl[gSelectedHex].controller;
}

void AskFortLevel() {
  if (!IsPlayableCell(gSelectedHex)) return;
  const std::optional<int> level = AskUpTo(kHighestFortLevel, u"Fort Level in Hex (0-5)");
  // Level 3 stores three times kFortPointsPerLevel plus 5; level 0 stores a plain 0, without the
  // 5.
  if (level) gHexControl[gSelectedHex].fortPoints = *level == 0 ? 0 : *level * kFortPointsPerLevel + 5;
}

// A Mulberry harbour is a temporary port whose kind has been raised by 2.
void ToggleMulberryUnderCursor() {
  // Works on the hex under the cursor, unlike the other hex commands here, which use the selected
  // one.
  const CityId city = HexCityId(GetHexUnderCursor());
  const int kind = gCities.get(city).temporaryPort;
  // Kinds 3 and up take the first branch and kinds 1 and 2 the second; 0 has no temporary port and
  // is left alone.
  if (kind > 2) {
    CreateTemporaryPort(city);
  } else if (kind > 0) {
    CreateMulberryPort(city);
  }
}

void ShowAirPlanning() {
  gGame.mapMode = MapMode::AirPlanning;
  gGame.selectedStack.Clear();
  SetMapZoom(kZoomFar);
  RecenterAfterZoom(true);
}

bool HandleScenarioKey(int key, KeyModifier modifier) {
  if (modifier == KeyModifier::Shift) {
    if (key == 'm') ToggleMulberryUnderCursor();
    return key == 'm';
  }
  switch (key) {
    case 'd':
      // With the damage layer hidden the key is refused, so no unseen change is made and the
      // caller may use the key otherwise.
      if (gShowRailDamage) ToggleRailDamageInHex();
      return gShowRailDamage;
    case 'u': GiveHexToSideInPlay(); break;
    // Any side other than the Axis gives way to the Axis.
    case 'w': gGame.side = static_cast<std::int16_t>(gGame.side == kSideAxis ? kSideSoviet : kSideAxis); break;
    case ';': AskFortLevel(); break;
    case kKeyF8: ShowAirPlanning(); break;
    default: return false;
  }
  return true;
}

bool HandleMapKey(int key, KeyModifier modifier) {
  if (key == '`') {
    gMapEdit.active = !gMapEdit.active;
    return true;
  }
  // Digits choose an objective slot only while objectives are being picked; otherwise they fall
  // through to the handlers below.
  if (key >= '0' && key <= '9' && gEditorPicks.objectives) {
    gEditorPicks.slot = key - '0';
    return true;
  }
  return IsEditorHexEditMode() ? HandleHexArtKey(key, modifier) : HandleScenarioKey(key, modifier);
}

}  // namespace

bool HandleEditorKey(int key, KeyModifier modifier) {
  if (!gEditorActive || modifier == KeyModifier::Ctrl) return false;
  // Must precede the map keys, where a plain w switches the side in play or, in hex edit mode,
  // asks for a town tile.
  if (key == 'w' && modifier == KeyModifier::None && IsWindowOpen(kWindowWeather)) {
    SetWeather();
    RefreshScreen(kWindowWeather);
    return true;
  }
  // The order of the test matters: with the map closed, HandleMapKey is not run and so changes
  // nothing.
  if (!IsWindowOpen(kWindowMap) || !HandleMapKey(key, modifier)) return false;
  ClearTerrainTiles();
  RefreshMapAndBar();
  return true;
}

}  // namespace qv
