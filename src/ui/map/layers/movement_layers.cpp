// What helps to plan a move: the path, the capacity of yards and ports, and the cost of an attack.
#include <algorithm>

#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/theatre/box_queries.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

// Yards and ports share this code: the two member pointers choose which of the city's fields hold
// the size and the points, and the table gives the symbol by counter size and side.
void DrawCapacities(const PerSize<Array<int, 2>>& symbols, std::uint16_t city_s::*size, std::int32_t city_s::*points) {
  constexpr int kLoadsPerThousandTons = 1000 * kLoadsPerTon;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const CityId id = HexCityId(hex);
    // Leaving the lambda skips just this hex. A city shows only if it has a yard or port of some
    // size and its hex is controlled by the side in play.
    if (id < 1 || gCities[id].*size == 0 || HexController(hex) != gGame.side) return;
    if (FogOfWarHides(LocationOfCity(id)) || IsHexInTheaterBoxArea(hex) || !map.Shows(hex)) return;
    const Point corner = map.Corner(hex);
    map.Image(symbols[map.size][gGame.side == kSideSoviet], Shifted(corner, map.level));
    if (MapZoom() < kZoomMedium) return;
    // Points below zero count as none, and the division drops any part of a thousand tons, so
    // 1,900 tons' worth shows as 1.
    const int left = std::max(gCities[id].*points, 0) / kLoadsPerThousandTons;
    map.CentredNumber(FONT_NARROW, kWhite, Shifted(corner, 6 * map.level, 6 * map.level + 1), left);
  });
}

// The strategic move points with which the marked units put to sea.
int PointsAtSea() {
  constexpr int kLoadingCost = 30;
  const hexUnitList_s& selection = gGame.selectedStack;
  // With no unit marked, the full allowance stands.
  int points = kFullStrategicMove;
  for (int place = 0; place < selection.Size(); ++place) {
    const unit_s& unit = gUnits.get(selection.ids[place]);
    if (selection.ids[place] < 1 || !selection.flags[place] || unit.curStrat >= points) continue;
    // A unit that is not yet loaded for sea pays 30 points first, but never drops below 0: 50
    // points become 20, and 20 become 0.
    points = unit.loaded == kLoadedSea ? unit.curStrat : std::max(unit.curStrat - kLoadingCost, 0);
  }
  return points;
}

void DrawStepBadges(const MapPainter& map, Hex hex) {
  const bool nearest = MapZoom() == kZoomNearest;
  const auto& badges = gHexSymbols.prepFatigueDelay[map.size];
  const Point row = Shifted(map.Corner(hex), 0, nearest ? 44 : 32);
  // The first badge tells whose ground the hex is, and any owner but the side in play counts as
  // the enemy.
  map.Image(badges[HexOwner(hex) == gGame.side ? kOwnGroundBadge : kEnemyGroundBadge],
            Shifted(row, nearest ? 4 : 2, 0));
  map.Image(badges[kFatigueBadge], Shifted(row, nearest ? 40 : 32, 0));
}

// `budget` is one more than the move points left on arriving.
void DrawStep(const MapPainter& map, Hex hex, int budget) {
  // A budget of 0 or less means the hex cannot be reached. A hex where units of the other side are
  // visible gets no symbol either.
  if (budget < 1 || !map.Shows(hex) || ListVisibleUnitsInHex(hex, SideFilter::Other) > 0) return;
  map.Image(gHexSymbols.movePoints[map.size][gGame.side == kSideSoviet], Shifted(map.Corner(hex), map.level));
  if (MapZoom() >= kZoomNear && gGame.mapMode == MapMode::Move) DrawStepBadges(map, hex);
  if (MapZoom() >= kZoomMedium)
    map.CentredNumber(FONT_NARROW, kWhite, Shifted(map.Corner(hex), 6 * map.level), budget - 1);
}

}  // namespace

void DrawRailyardCapacities() { DrawCapacities(gHexSymbols.railyardCapacity, &city_s::railValue, &city_s::railPoints); }

void DrawPortCapacities() { DrawCapacities(gHexSymbols.portCapacity, &city_s::portValue, &city_s::portPoints); }

void DrawPlannedPath() {
  // In rail mode, a chosen factory source means that a factory is being moved, and no path is
  // shown.
  if (gGame.mapMode == MapMode::Rail && gGame.factoryMove.source > 0) return;
  if (gOverlayKind != OverlayKind::PlannedPath || gPreferences.showMovePath == 0) return;
  const MapPainter map;
  const HexPath path = OrderMovePath();
  const bool bySea = gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport;
  // The path begins with its destination, and every hex at sea costs one point.
  int seaBudget = PointsAtSea() - static_cast<int>(path.size());
  // The budget rises from the destination back to the start. With 70 points and 3 hexes it begins
  // at 67, so the destination gets 68 and shows 67 points left, and the next two show 68 and 69.
  // The increment must come before the call, since DrawStep takes off the extra one.
  for (const Hex hex : path) DrawStep(map, hex, bySea ? ++seaBudget : gSearchGrid.Budget(hex));
}

void DrawHoverHexIndicator(Side side, Point pointer, Hex hex, bool deliberate) {
  // Before 25 June 1941 a side other than the Soviet one pays nothing for enemies next to the hex,
  // but a deliberate attack still costs 1.
  const bool surprise = side != kSideSoviet && DateIsBefore(1941, 6, 25);
  const bool costs = deliberate || (!surprise && EnemyCombatUnitAdjacent(hex, side));
  // These badges hang from the pointer and not from a hex, so one fixed counter size serves at
  // every zoom.
  const auto& badges = gHexSymbols.prepFatigueDelay[kCounter44];
  const MapPainter map;
  map.Image(badges[kPreparationBadge], Shifted(pointer, -10, 25));
  map.Image(badges[kDelayBadge], Shifted(pointer, 25, 25));
  map.CentredNumber(FONT_NARROW, GC_MAIN_TEXT, Shifted(pointer, 2, 36), costs ? 1 : 0);
}

}  // namespace qv
