// Air transport planning on the map: the hexes tinted by what they can be in the plan, the lines of the plan, and the
// clicks that choose its destination and staging base.

#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "game/air/airlift/planning_modes.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/window_keys.h"
#include "ui/air/air_panels.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/layers/map_painter.h"
#include "ui/map/map_modes.h"

namespace qv {
namespace {

constexpr Color kOffMapTint = 0x88000000;
constexpr int kPlanLineWidth = 3;

// Half a cell in from the hex's corner, so that lines meet in the middle of a hex instead of at
// its edge.
Point LineEnd(const MapPainter& map, Hex hex) { return Shifted(map.Corner(hex), map.cell / 2); }

void DrawGroupLines(const MapPainter& map, const AirTransportMode& mode) {
  const Hex staging = GetUnitHex(mode.stagingBase);
  for (const transportGroupEntry_s& entry : mode.groups.entries) {
    // A planned group that is deselected gets no line, so the lines on the map follow the pick
    // boxes in the panel.
    if (!entry.inPlan || !entry.selected) continue;
    const Color colour = CarriesFreight(entry.group) ? GC_MAP_AIR_COLOR_2 : GC_MAP_AIR_COLOR_1;
    map.Line(LineEnd(map, GetUnitHex(gAirGroups.get(entry.group).base)), LineEnd(map, staging), colour, kPlanLineWidth);
  }
}

}  // namespace

void DrawAirTransportTints() {
  const AirTransportMode* mode = SelectedAirTransportMode();
  if (!mode) return;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    // Returning here keeps HexTint from being asked about a hex that is off the map.
    if (!IsHexOnMap(hex)) return map.Tint(hex, kOffMapTint, true);
    if (const std::uint32_t tint = mode->HexTint(hex); tint != 0) map.Tint(hex, tint, true);
  });
}

void DrawAirTransportLines() {
  const AirTransportMode* mode = SelectedAirTransportMode();
  // Both ends have to be on the map: the group lines run to the staging base as well, so without a
  // base or a destination nothing is drawn.
  if (!mode || !IsHexOnMap(mode->destination) || !IsUnitOnMap(mode->stagingBase)) return;
  const MapPainter map;
  DrawGroupLines(map, *mode);
  map.Line(LineEnd(map, mode->destination), LineEnd(map, GetUnitHex(mode->stagingBase)), GC_METRIC_SU_1,
           kPlanLineWidth);
}

// True means that the click was used here; false leaves it to the caller. When both buttons are
// set, left wins.
bool HandleAirTransportMapClick(bool left, bool right, Hex hex) {
  // Outside planning this discards the modes, so that planning starts afresh.
  if (!InAirTransportMode() || IsSpecialMapModeActive()) return false;
  AirTransportMode* mode = SelectedAirTransportMode();
  if (!mode) return false;
  if (left) {
    if (mode->SetDestination(hex)) RefreshTargetMarkerLists();
  } else if (right) {
    const CityId city = HexCityId(hex);
    // A hex without a city passes 0 for the base, so a right click there still reaches
    // PickStagingBase.
    mode->PickStagingBase(city > 0 ? gCities.get(city).abUnit : 0, true);
  } else {
    return false;
  }
  InvalidateWindow(kWindowMap);
  return true;
}

}  // namespace qv
