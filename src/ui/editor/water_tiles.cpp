/*
 * Asks for the water depth ranges and tiles, hands them to SetWaterDepthTiles in one call once
 * every prompt is answered, then invalidates the top bar and map windows and clears the terrain
 * tiles.
 */
#include "engine/dialogs/prompts.h"
#include "engine/gui/windows.h"
#include "game/log/messages.h"
#include "game/rules/hex/water_depth.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/map/terrain/terrain_batch.h"

namespace qv {
namespace {

// A range of 1 to 99 hexes; anything else takes the default.
int AskRange(std::u16string_view question, int fallback) {
  const int range = AskInteger(question);
  return range >= 1 && range <= 99 ? range : fallback;
}

// Answering no gives a default WaterDepthTiles; the ranges already entered are still applied with
// it.
WaterDepthTiles AskTiles() {
  if (!ShowMessage(u"Set WATER tile indexes?")) return {};
  WaterDepthTiles tiles;
  tiles.shallow = AskInteger(u"Enter Tile Index for the 'Shallow'");
  tiles.medium = AskInteger(u"Enter Tile Index for the 'Medium'");
  tiles.deep = AskInteger(u"Enter Tile Index for the 'Deep'");
  return tiles;
}

}  // namespace

void ResetWaterTiles() {
  if (!ShowMessage(u"Reset Water Tiles")) return;
  const int medium = AskRange(u"Enter Hex Range To Medium 'Depth'", 3);
  int deep = AskRange(u"Enter Hex Range To Deep 'Depth'", 7);
  // Keeps deep from falling below medium: medium 9 with deep left at its default 7 gives deep 10.
  if (deep < medium) deep = medium + 1;
  SetWaterDepthTiles(medium, deep, AskTiles());
  ShowTimedMessage(u"Done.");
  InvalidateWindow(kWindowTopBar);
  InvalidateWindow(kWindowMap);
  ClearTerrainTiles();
}

}  // namespace qv
