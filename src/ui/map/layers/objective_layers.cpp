// The victory locations, and the objectives that a scenario sets the computer opponent.
#include <algorithm>

#include "engine/gfx/images.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

// Follows the two symbols that ObjectiveSymbol picks by side: 1 for the Soviet side and 0 for the
// other.
constexpr int kSharedObjective = 2;

int ObjectiveSymbol(Side side) { return gHexSymbols.objectives[side == kSideSoviet]; }

// The id is checked first, because an empty slot in a list must not be used to look up a city.
bool IsInView(const MapPainter& map, CityId city) { return CityIds().contains(city) && map.Shows(gCities[city].hex()); }

// A small symbol with its place in the list.
void DrawListEntry(const MapPainter& map, int symbol, Point at, int place, Color color = kWhite) {
  // Dividing by the zoom undoes the growth of the cell, so the symbol keeps about the same size on
  // the screen. An image 64 pixels wide is scaled by 0.5 to fill a width of 32.
  const int width = map.cell * kNaturalZoom / MapZoom();
  // The test also keeps a missing image out of the division; the number is drawn all the same.
  if (symbol != 0)
    map.ScaledImage(symbol, at, static_cast<float>(width) / static_cast<float>(ImageWidth(symbol)), color);
  map.CentredText(FONT_NARROW, 0xFFEEEEEE, Shifted(at, 12, 10), Format(u"%d", place));
}

void DrawVictoryLocation(const MapPainter& map, Side side, int place) {
  constexpr Array<int, 7> kOffsetByLevel = {{0, -50, -46, 0, -30, -24, -20}};
  const CityId city = gGame.objectiveCity[side][place];
  if (!IsInView(map, city)) return;
  const Point corner = map.Corner(gCities[city].hex());
  const Color tint = BothSidesAreComputer() ? 0xFF888888 : kWhite;
  if (gEditorActive) {
    // The division is whole, so zooms below the natural one give 0, which is raised to 1 to keep a
    // shift of at least 4 pixels up and left.
    const Point at = Shifted(corner, -4 * std::max(MapZoom() / kNaturalZoom, 1));
    const bool red = side == kSideSoviet && BothSidesAreComputer();
    return DrawListEntry(map, ObjectiveSymbol(gGame.side), at, place, red ? 0xFF880000 : tint);
  }
  // A city on both lists gets the shared symbol whichever side is being drawn, so the second
  // drawing does not change which symbol is seen.
  const bool shared = std::ranges::count(gGame.objectiveCity[OtherSide(side)], city) > 0;
  map.Image(shared ? gHexSymbols.objectives[kSharedObjective] : ObjectiveSymbol(side),
            Shifted(corner, kOffsetByLevel[map.level]), tint);
}

void DrawObjectiveList(const Array<std::int16_t, kObjectiveSlots>& cities, int symbol) {
  const MapPainter map;
  for (int place = 0; place < kObjectiveSlots; ++place) {
    // Skipped cities keep their number: if only slots 0 and 3 are in view, the map shows 0 and 3.
    if (!IsInView(map, cities[place])) continue;
    const Point corner = map.Corner(gCities[cities[place]].hex());
    DrawListEntry(map, symbol, MapZoom() < kZoomMedium ? corner : Shifted(corner, 7, 14), place);
  }
}

}  // namespace

void DrawVictoryLocations() {
  if (gGame.IsCampaign()) return;
  const MapPainter map;
  for (int place = 0; place < kObjectiveSlots; ++place) {
    DrawVictoryLocation(map, gGame.side, place);
    DrawVictoryLocation(map, OtherSide(gGame.side), place);
  }
}

void DrawObjectiveMarkers() {
  const Side side = gGame.side;
  if (gEditorActive && gEditorPicks.objectives) {
    // List 0 stands for the side's victory locations, and higher numbers for the lists of its
    // computer opponent.
    if (gEditorPicks.objectiveList < 1) return DrawObjectiveList(gGame.objectiveCity[side], gHexSymbols.scorePoints);
    DrawObjectiveList(gGame.aiObjectives[side].get(gEditorPicks.objectiveList), ObjectiveSymbol(side));
  } else if (BothSidesAreComputer() && gGame.selectedStack.count > 0) {
    // Outside the editor's picks, the first unit of the selected stack decides: its front chooses
    // the list.
    DrawObjectiveList(gGame.aiObjectives[side].get(gUnits.get(gGame.selectedStack.ids[0]).front),
                      ObjectiveSymbol(side));
  }
}

}  // namespace qv
