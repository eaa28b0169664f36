// Ports, forts, transport marks and the dates on which cities changed hands.
#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_chain.h"
#include "game/state/map_layers.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/city_owners.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

enum PortLook { kPlainPort, kImportPort, kExportPort };

// An enemy port with a depot looks plain when fog hides it and its stock rating is below 1, so the
// picture does not betray the depot. Otherwise a depot that is not an import port gets the export
// look.
PortLook LookOfPort(CityId id) {
  const city_s& city = gCities[id];
  if (city.depot == kDepotNone) return kPlainPort;
  const bool unknown =
      city.player == OtherSide(gGame.side) && FogOfWarHides(LocationOfCity(id)) && LocationStockRating(city.hex()) < 1;
  return unknown ? kPlainPort : city.depot == kDepotImportPort ? kImportPort : kExportPort;
}

void DrawCombatDelay(const MapPainter& map, Hex hex) {
  const int symbol = gHexSymbols.prepFatigueDelay[map.size][kDelayBadge];
  const Point centre = Shifted(map.Corner(hex), 5 * map.level);
  // Moving the badge back by half its width and height puts its middle on the point where the
  // number is centred.
  map.Image(symbol, Shifted(centre, -ImageWidth(symbol) / 2, -ImageHeight(symbol) / 2));
  map.CentredNumber(FONT_NARROW, kWhite, Shifted(centre, 0, -2), gHexes[hex].battleDelay);
}

void DrawFortLevel(const MapPainter& map, Hex hex) {
  const int level = gHexControl[hex].fortPoints / kFortPointsPerLevel;
  // Fort points short of a whole level round down to level 0. Those beginnings are drawn only from
  // the medium zoom inwards, and not during the computer's turn.
  const bool showsBeginnings = MapZoom() >= kZoomMedium && !gGame.computerTurnActive;
  if ((level < 1 && !showsBeginnings) || IsHexContentHidden(hex)) return;
  const auto& symbols = gHexSymbols.fortLevels[map.size].get(HexController(hex));
  // Levels beyond the last picture use the last one, which keeps the index inside the array.
  map.Image(symbols[std::min(level, symbols.size() - 1)], Shifted(map.Corner(hex), 0, -2 * map.level));
}

// The year loses its century, so 1943 is written as 43. An owner that is neither Axis nor Soviet
// is written WA, and a marked change ends in a star.
std::u16string CaptureLine(const cityOwnerEntry_s& change) {
  const std::u16string_view owner = change.owner == kSideAxis ? u"Ax" : change.owner == kSideSoviet ? u"So" : u"WA";
  return Format(u"%s %d %d => %s%s", gMonthNames[change.month], change.day, change.year - 1900, owner,
                change.marker ? u"*" : u"");
}

void DrawCaptureBox(const MapPainter& map, Hex hex, const std::vector<cityOwnerEntry_s>& changes) {
  constexpr int kWidth = 99;
  const int line = TextHeight(SelectFont(FONT_SMALL_BOLD)) + 1;
  // The boxes of neighbouring columns are staggered.
  const Point start = Shifted(map.Centre(hex), 0, hex.x % 2 == 1 ? map.cell / 4 : -map.cell / 4);
  // A line for each change, and half a line of margin above and below them.
  const Rect box = Rect::FromSize(map.Marker(hex).x + map.cell / 3 + 2, start.y + line / 2, kWidth,
                                  line * (static_cast<int>(changes.size()) + 2));
  ShadeRect(box, gGame.side == kSideAxis ? GC_AXIS_ROW_DARK : GC_SOVIET_ROW_DARK, &map.clip);
  DrawPopupBackground(box, &map.clip);
  // Rows count from 1, which puts the first text a full line below `start` and so about half a
  // line below the box's top edge.
  for (int row = 1; const cityOwnerEntry_s& change : changes) {
    const Color color = change.owner == kSideAxis ? 0xFF5555FF : change.owner == kSideSoviet ? 0xFFFF5555 : 0xFF55FF55;
    map.Text(FONT_SMALL_BOLD, color, Shifted(start, 0, line * row++), CaptureLine(change));
  }
}

}  // namespace

// Ports need at least the far zoom and a port value other than 0. Where a visible unit stands in
// the hex the symbol is drawn in kOverCounterColor instead of white.
void DrawPortSymbols() {
  if (MapZoom() < kZoomFar) return;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const CityId city = HexCityId(hex);
    if (city < 1 || gCities[city].portValue == 0) return;
    map.Image(gHexSymbols.ports[map.size][LookOfPort(city)], map.Marker(hex),
              HexHasVisibleUnit(hex) ? kOverCounterColor : kWhite);
  });
}

void DrawFortAndDelayLayer() {
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    // Delays show only at the near zooms. Forts have no zoom limit here because DrawFortLevel
    // applies its own, which depends on the level.
    const bool delayed = gShowCombatDelays && MapZoom() >= kZoomNear && gHexes[hex].battleDelay != 0;
    const bool fortified = gShowFortLevels && gHexControl[hex].fortPoints > 0;
    if ((!delayed && !fortified) || IsHexInTheaterBoxArea(hex)) return;
    if (delayed) DrawCombatDelay(map, hex);
    if (fortified) DrawFortLevel(map, hex);
  });
}

// Marks the hexes where the player's side has units loaded on trains or ships. Nothing is drawn in
// the computer's turn or when the computer runs that side.
void DrawTransportMarkers() {
  if (MapZoom() < kZoomFar || gGame.computerTurnActive || gGame.IsComputerRun(gGame.side)) return;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const auto holds = [hex](int loaded) {
      return AnyUnitInHex(
          hex, [loaded](UnitId id) { return gUnits[id].player == gGame.side && gUnits[id].loaded == loaded; });
    };
    // A hex gets one mark at most, and rail comes before sea: with units of both sorts in the hex
    // the train is shown. Symbol 0 stands for no such unit.
    const int symbol = holds(kLoadedRail)  ? gHexSymbols.onTrain[map.size]
                       : holds(kLoadedSea) ? gHexSymbols.onShips[map.size]
                                           : 0;
    if (symbol == 0 || !map.Shows(hex) || IsHexInTheaterBoxArea(hex)) return;
    map.Image(symbol, Shifted(map.Corner(hex), 4 * map.level, -2 * map.level));
  });
}

// Goes through the city histories instead of the hexes in view, so a city without recorded changes
// costs nothing but the test. Cities outside the view are passed over.
void DrawCaptureDates() {
  const MapPainter map;
  for (const cityOwner_s& history : gCityOwners) {
    const Hex hex = gCities.get(history.city).hex();
    if (!history.entries.empty() && map.view.Contains(hex)) DrawCaptureBox(map, hex, history.entries);
  }
}

}  // namespace qv
