/*
 * Draws the unit counters of the map, pile by pile, and keeps a record of the piles for other
 * layers. DrawMapCounters empties that record, draws the circles and lines of the selection first
 * so that the counters cover them, and then lets a CounterPass walk the draw list. The pass shifts
 * a counter by its place in the pile and notes the top unit and the size of the pile. Hex pair
 * lines and air transport lines come last and lie over the counters.
 */
#include "ui/map/layers/map_counters.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/gfx/window.h"
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/stack_values.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "ui/air/air_panels.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_lines.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr int kLargestStackStep = 4;  // pixels
constexpr int kStatusFrameMargin = 3;

std::vector<DrawnStack> gDrawnStacks;

bool IsCounterOnScreen(Point corner) {
  constexpr int kOverhang = 10;
  return Rect{1, 1, ScreenWidth() + kOverhang, ScreenHeight() + kOverhang}.Contains(corner);
}

// Withholds the other side's hidden units under fog of war. While the computer's turn runs, the
// viewing side's own hidden units are withheld too; without fog for that side, nothing is.
bool StaysHidden(const unit_s& unit) {
  return unit.hidden && (unit.player != gGame.side || gGame.computerTurnActive) && gGame.HasFogOfWar(gGame.side);
}

Color SymbolTint(UnitId unit) {
  if (gUnits[unit].hex() != gSelectedHex) return UnitArmyColor(unit);
  return gGame.side == kSideSoviet ? 0xFFFF88FF : 0xFFFF0000;
}

void DrawMapUnitCounter(const MapPainter& map, UnitId unit, int stackPosition, bool isTop) {
  // A level of 6 is capped at a step of 4 pixels, so the third counter, at position 2, lies 8
  // pixels from the bottom one.
  const Point at = Shifted(map.Counter(gUnits[unit].hex()), stackPosition * std::min(map.level, kLargestStackStep));
  if (!IsCounterOnScreen(at)) return;
  map.Image(GetCounterBaseTexture(unit, map.size), at);
  if (isTop) {
    map.Image(UnitTypeSymbolArt(unit, map.size), at, SymbolTint(unit));
    map.Image(UnitSizeMarkerArt(unit, map.size), at);
  }
  map.Image(GetRoutedMarkerArt(unit, map.size), at);
  if (MapZoom() >= kZoomMedium) {
    map.Image(GetUnitMoveMarkerTexture(unit, map.size), at);
    map.Image(UnitMapModeLevel(unit, map.size), at);
    if (gPreferences.unitValuesDisplay == kCounterShowsBar) map.Image(StackStrengthArt(unit, map.size), at);
  }
  map.Image(UnitStatusFrameArt(unit, map.size), Shifted(at, -kStatusFrameMargin));
}

void DrawCounterDropShadow(const MapPainter& map, int counters, Hex hex) {
  constexpr int kTallestStack = 3;
  constexpr Array<Point, 6> kOffsets = {{{-3, -8}, {-9, -10}, {-13, -13}, {0, 5}, {-4, 2}, {-5, -1}}};
  if (gPreferences.counterDropShadow == 0 || MapZoom() < kZoomNear || counters < 1 || counters > kTallestStack) return;
  // The art and the offsets share this order: three entries for kZoomNear, then three for greater
  // zooms, from the highest pile down to the single counter. Two counters at kZoomNear give 0 + 3
  // - 2 = 1, a single one at a greater zoom gives 3 + 3 - 1 = 5.
  const int entry = (MapZoom() == kZoomNear ? 0 : kTallestStack) + kTallestStack - counters;
  map.Image(gDropShadowArt[entry], Shifted(map.Marker(hex), kOffsets[entry].x, kOffsets[entry].y));
}

// Piles up each hex's counters when the first of its units comes up.
class CounterPass {
 public:
  CounterPass(const MapPainter& map, bool showHidden) : map_(map), showHidden_(showHidden) {}

  void Run() {
    for (const UnitId id : CounterDrawList()) {
      const Hex hex = gUnits[id].hex();
      if (map_.view.Contains(hex) && IsDue(id) && !IsHexInTheaterBoxArea(hex)) DrawStackOf(id);
    }
  }

 private:
  // DrawStackOf draws a whole pile at once, so its other units are passed over when the list
  // reaches them.
  bool IsDue(UnitId id) const { return !drawn_[id] && IsUnitCounterVisible(map_, id, showHidden_); }

  void DrawStackOf(UnitId first) {
    const Hex hex = gUnits[first].hex();
    pile_ = {.counters = ListUnhiddenUnitsInHex(hex, SideFilter::All, &units_)};
    position_ = 0;
    DrawCounterDropShadow(map_, pile_.counters, hex);
    if (pile_.counters > 1) {
      DrawPile(hex);
    } else {
      Draw(first, /*isTop=*/true);
    }
    // A count of 0 still draws the unit that came up but leaves no record, so readers of the list
    // meet no empty pile.
    if (pile_.top != 0 && pile_.counters > 0) gDrawnStacks.push_back(pile_);
  }

  void DrawPile(Hex hex) {
    const int own = ListUnitsInHex(hex, SideFilter::Current);
    // With 3 own units, those whose stackTop is 2 or more wait for the second loop and land above
    // the rest. Without own units nothing waits.
    const auto wasPutOnTop = [own](UnitId id) { return own > 0 && gUnits[id].stackTop >= own - 1; };
    for (const UnitId id : units_.Ids()) {
      if (!wasPutOnTop(id) && IsDue(id)) Draw(id, /*isTop=*/id == units_.Ids().back());
    }
    for (const UnitId id : units_.Ids()) {
      if (wasPutOnTop(id) && IsDue(id)) Draw(id, /*isTop=*/true);
    }
  }

  void Draw(UnitId id, bool isTop) {
    DrawMapUnitCounter(map_, id, position_++, isTop);
    drawn_[id] = true;
    // A later top counter replaces an earlier one here, so the record names the one drawn last as
    // top.
    if (isTop) pile_.top = id;
  }

  const MapPainter& map_;
  bool showHidden_;
  std::bitset<kUnitSlots> drawn_;
  hexUnitList_s units_;
  DrawnStack pile_;
  int position_ = 0;
};

}  // namespace

bool IsUnitCounterVisible(const MapPainter& map, UnitId id, bool showHidden) {
  const unit_s& unit = gUnits[id];
  if (unit.type < 1 || unit.x < 1 || !IsCounterOnScreen(map.Counter(unit.hex())) || !IsUnitOnMap(id)) return false;
  if (gGame.mapMode == MapMode::BombCity && unit.player != gGame.side) return false;
  if (FogOfWarHides(id) && !HexInEnemyZoc(unit.hex(), gGame.side)) return false;
  if (StaysHidden(unit) && !(gEditorActive && showHidden)) return false;
  return GetCounterBaseTexture(id, map.size) > 0;
}

// The span looks into gDrawnStacks and is invalid once DrawMapCounters clears and refills it.
std::span<const DrawnStack> DrawnStacks() { return gDrawnStacks; }

void DrawMapCounters(bool showHidden) {
  const MapPainter map;
  gDrawnStacks.clear();
  DrawAirRangeCircles(map);
  if (!gShowNoUnits) {
    DrawSupplyLinks(map);
    DrawHqLines(map);
    DrawAirDirectivePath(map);
    CounterPass(map, showHidden).Run();
  }
  DrawHexPairLines(map);
  if (InAirTransportMode()) DrawAirTransportLines();
}

}  // namespace qv
