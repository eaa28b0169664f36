// The translucent shades that lie between the terrain and the counters.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/zones.h"
#include "game/air/aog/selection.h"
#include "game/air/transport.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/scripts.h"
#include "game/data/unit.h"
#include "game/orders/box_transfer.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/preferences.h"
#include "game/turn/units/city_queries.h"
#include "ui/air/air_panels.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/layers/directive_tints.h"
#include "ui/map/layers/editor_tints.h"
#include "ui/map/layers/hex_shading.h"
#include "ui/map/layers/label_stack.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"
#include "ui/map/layers/trace_layers.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

// The top byte is the alpha, so 0x44 lets more of the terrain through than 0x88.
constexpr Color kEnemyShade = 0x44880000;
constexpr Color kLightShade = 0x44000000;
constexpr Color kDarkShade = 0x88000000;
constexpr Color kNoStopShade = 0x55000000;
constexpr Color kFaultShade = 0x88FF0000;

// Marks of gAIMarkGrid.
constexpr int kScriptOriginMark = 7;
constexpr int kScriptTargetMark = 11;
constexpr int kAiObjectiveMark = 78;

Side Enemy() { return OtherSide(gGame.side); }

bool IsRailOrAirliftMode() { return gGame.mapMode == MapMode::Rail || gGame.mapMode == MapMode::AirTransport; }

// The less the enemy has seen of a side's hex, the darker.
Color HexReconShade(Hex hex) {
  const Side owner = HexOwner(hex);
  if (HexIsWater(hex) || !IsPlayingSide(owner)) return kTransparent;
  // A recon value of 20 leaves 40 unseen and gives an alpha of 76; 0 gives 190. Below 16 unseen
  // the alpha stays at 30, which also catches the negative results of values above 33.
  const int unseen = 100 - 3 * gHexes[hex].recon[OtherSide(owner)];
  return SetColourAlpha(owner == kSideAxis ? 0x222244 : 0x224422, unseen < 16 ? 30 : unseen * 190 / 100);
}

Color CityReconShade(Hex hex) {
  constexpr int kNeverSeen = 10;
  const city_s& city = gCities.get(HexCityId(hex));
  if (city.player != Enemy() || city.pop < 0) return kTransparent;
  // The longer ago the photo, the darker the city: 3 gives 17 * 4 = 68, and from 14 on the alpha
  // stays at 255. A city without a photo time counts as level 10, which gives 187.
  const int level = city.timeAfterPhoto < 1 ? kNeverSeen : city.timeAfterPhoto;
  return SetColourAlpha(0x443333, std::min(17 * (level + 1), 0xFF));
}

Color RoadOrRegionShade(Hex hex) {
  constexpr Array<Color, 3> kOfRoadQuality = {{0x44F17C0A, 0x44F1DE0A, 0x44DBE9BF}};
  const hexData_s& data = gHexes[hex];
  // At the other zooms the terrain draws the roads themselves.
  if (gShowRoads && (MapZoom() < kZoomFar || IsMapEditing())) {
    return HexIsWater(hex) ? kTransparent : kOfRoadQuality.get(data.roadSystem);
  }
  if (!gShowMapRegions || IsMapEditing() || data.region < 1) return kTransparent;
  const mapRegion_s& region = gMapRegions.get(data.region);
  // A region without a colour of its own gets no shade, and one that belongs to a theatre box is
  // tinted more faintly than the others.
  return region.color == 0 ? kTransparent : SetColourAlpha(region.color, region.theaterBox > 0 ? 0x44 : 0x66);
}

// What the planning of a rail move or an airlift leaves at a hex, five 16-bit values. Only the second, the budget
// left where the search of the order reached the hex, is filled so far; the others stay 0.
struct ModeReach {
  int m1 = 0;
  int m2 = 0;
  int m3 = 0;
  int m4 = 0;
  int m5 = 0;
};

Color AssaultShade(Hex hex) {
  const MapMode mode = gGame.mapMode;
  if (mode != MapMode::AirTransport && mode != MapMode::Amphibious && mode != MapMode::NavalTransport)
    return kTransparent;
  // A hex may play several of these parts; the target of a task force wins over its port, and the
  // port over an amphibious target.
  if (IsTaskForceTargetHex(hex)) return 0x88CC0000;
  return IsTaskForcePortHex(hex) ? 0x880033CC : IsAmphibiousTargetHex(hex) ? 0x880088CC : kTransparent;
}

// How the side's air bases relate to the selected one.
Color AirBaseShade(Hex hex) {
  const unit_s& selected = gUnits.get(gGame.selectedStack.ids[0]);
  if (!IsRailOrAirliftMode() || selected.hq != kHqAirBase || selected.atCity < 1) return kTransparent;
  const CityId city = HexCityId(hex);
  const UnitId base = HexAirBaseUnit(hex);
  if (gCities[city].player != gGame.side) return kTransparent;
  // The city of the selected base comes first, then bases under the same HQ, then the side's
  // remaining bases. Cities of other sides have dropped out before.
  if (city == selected.atCity) return 0x44D800C6;
  return base < 1 ? kTransparent : gUnits[base].hhq == selected.hhq ? 0x44FFFF00 : 0x440000FF;
}

Color ScriptMarkShade(Hex hex) {
  // The same grid carries the objectives that TintComputerAreas reads, so its values count as
  // script marks in this editor mode alone.
  if (!gEditorActive || gGame.mapMode != MapMode::ScriptMove) return kTransparent;
  const int mark = gAIMarkGrid.get(hex);
  return mark == kScriptTargetMark ? 0x88660000 : mark == kScriptOriginMark ? kDarkShade : kTransparent;
}

// How the computer opponent, playing both sides, has shared out the map: neighbouring zones in different colours,
// the hexes it keeps out of, and its objectives.
void TintComputerAreas(const MapPainter& map, Hex hex) {
  if (!BothSidesAreComputer()) return;
  constexpr Array<Color, 3> kOfZone = {{0x55660000, 0x44005500, 0x55000033}};
  // The remainder cycles through the three colours: zone 3 takes entry 0 and zone 4 entry 1. Zone
  // 0 means that the hex belongs to none.
  if (const int zone = gAIZoneGrid.get(hex); zone > 0) map.Tint(hex, kOfZone.get(zone % kOfZone.size()));
  if (IsAIRestrictedHexIfEnabled(hex)) map.Tint(hex, 0x33000033);
  if (gAIMarkGrid.get(hex) == kAiObjectiveMark && !HexIsWater(hex)) map.Tint(hex, 0x66CC0000);
}

Color ThirdPartyShade(Hex hex) {
  if (!gShowEnemyHexes || HexIsWater(hex)) return kTransparent;
  return HexController(hex) == kSideNeutral         ? kDarkShade
         : HexController(hex) == kSideAlliedControl ? 0x88005500
                                                    : kTransparent;
}

Color ThreatShade(Hex hex) {
  const int threat = HexThreat(hex, gGame.side);
  return threat < 1 ? kTransparent : threat <= 100 ? 0x44008800 : 0x44888800;
}

Color SeaInterdictionShade(Hex hex) {
  // The division drops parts of a level, so the two sides are compared in whole levels.
  const int own = gHexes[hex].interdiction.get(gGame.side) / kInterdictionPerLevel;
  const int enemy = gHexes[hex].interdiction.get(Enemy()) / kInterdictionPerLevel;
  return own - enemy > 1 ? kEnemyShade : enemy - own < 2 ? kLightShade : kTransparent;
}

bool IsPlacingFactory() { return gGame.factoryMove.source > 0 && !gCityDetailMode && !gGame.computerTurnActive; }

Color FactorySiteShade(Hex hex) {
  const CityId city = HexCityId(hex);
  // A negative slot number means that the city is full. The green shade needs an own city with a
  // free slot and a supply trace shorter than kTracePerMovePoint.
  const bool hasRoom = gCities.get(city).player == gGame.side && FirstFreeFactorySlot(city) >= 0;
  if (hasRoom && gSupplyTrace.get(hex) < kTracePerMovePoint) return 0x88008800;
  return gShowEnemyHexes && HexController(hex) == Enemy() ? kEnemyShade : kTransparent;
}

// Shades the hexes in view for one kind of overlay. The switches and tables that hold for the
// whole pass are settled on construction, so Run only reads them for each hex; an instance must
// not outlive its painter or be reused after the game state has changed.
class OverlayPass {
 public:
  OverlayPass(const MapPainter& map, OverlayKind kind) : map_(map), kind_(kind), directives_(map) {
    // In other modes the table stays empty, so TintRecordedOrders declines at once and the general
    // shades get their turn.
    if (gGame.mapMode == MapMode::ScriptAttack) CollectRecordedOrders();
    // PaintCityStatusHex runs later for single hexes, behind the same traceShown_ test, so the
    // preparation belongs here, ahead of the pass.
    if (traceShown_) PrepareCityStatusShades();
    // The map's texts, drawn later, keep their places; the locations' labels keep clear of them.
    if (IsMapEditing(MapEditMode::City)) {
      for (const Rect& box : MapTextBoxes(map.view.Grown(kMapTextReach))) cityLabels_.Keep(box);
    }
  }

  void Run() const {
    map_.ForEachHex([this](Hex hex) { TintHex(hex); });
    // Drawn after the last hex, so that no shade of a neighbouring hex covers the targets.
    directives_.DrawAirDirectiveTargets();
  }

 private:
  void CollectRecordedOrders() {
    const hexUnitList_s& selection = gGame.selectedStack;
    for (int place = 0; place < selection.Size(); ++place) {
      if (!selection.flags[place]) continue;
      for (int number = 0; number < kScriptSlots; ++number) {
        const recordedOrder_s& order = gRecordedScript[number];
        // An order is filed under its own x and y, not under the hex of the unit, and several
        // orders may share one hex.
        if (std::ranges::count(order.units, selection.ids[place]) > 0)
          recordedOrders_[{order.x, order.y}].push_back(number);
      }
    }
  }

  // Whether there was a shade to give.
  bool Tinted(Hex hex, Color shade) const {
    map_.Tint(hex, shade);
    return shade != kTransparent;
  }

  void TintHex(Hex hex) const {
    // This case and the next two claim the hex for themselves and end it. ShowsCityNation repeats
    // those that can occur in CITY mode, so a change here must be made there too.
    if (gShowRailDamage && IsReserveArrivalHex(hex)) return map_.Tint(hex, 0xBBFFFF00, /*full=*/true);
    if (IsMapEditing(MapEditMode::OffMap) && TintOffMapSet(map_, hex)) return;
    if (PaintRegionHex(map_, hex)) return;

    if (gAirInfoLayer == AirInfoLayer::ReconByHex && !gAirReconByCity) map_.Tint(hex, HexReconShade(hex));
    // The order of the calls is the order of the layers: directive tints lie over the recon of
    // hexes and under the recon of cities.
    directives_.TintPlace(hex);
    if (gAirInfoLayer == AirInfoLayer::ReconByCity && gAirReconByCity) map_.Tint(hex, CityReconShade(hex));
    if (IsMapEditing(MapEditMode::City)) DrawCityNation(map_, hex, cityLabels_);
    map_.Tint(hex, RoadOrRegionShade(hex));
    if (IsMapEditing()) TintEditedProperty(map_, hex);
    // Recorded orders replace the general shades of their hex instead of mixing with them.
    if (!TintRecordedOrders(hex) && traceShown_ && HasGeneralShades(hex)) TintGeneralShades(hex);
  }

  bool TintRecordedOrders(Hex hex) const {
    const auto orders = recordedOrders_.find({hex.x, hex.y});
    if (orders == recordedOrders_.end()) return false;
    for (const int number : orders->second) {
      map_.Tint(hex, gRecordedScript[number].kind >= kRecordedAttack ? 0x44CC0000 : 0x4400CC00);
      map_.Text(FONT_HEADER, kBlack, Shifted(map_.Marker(hex), map_.cell / 4), Format(u"%d", number));
    }
    return true;
  }

  // Decides whether TintGeneralShades runs for the hex at all. A new general shade that depends on
  // a condition not tested here would fail to appear, so the two must be changed together.
  bool HasGeneralShades(Hex hex) const {
    if (showsRange_ || placingFactory_ || gShowNoUnits || gAirInfoLayer == AirInfoLayer::Interdiction) return true;
    if (gAIZoneGrid.get(hex) > 0) return true;
    return (gShowRailDamage && gSupplyTrace.get(hex) == 1) || HexShadedInMapMode(hex, kind_);
  }

  void TintGeneralShades(Hex hex) const {
    map_.Tint(hex, AssaultShade(hex));
    // A hex with an air base shade is finished here, though the assault shade under it remains.
    if (Tinted(hex, AirBaseShade(hex))) return;
    map_.Tint(hex, ScriptMarkShade(hex));
    TintComputerAreas(map_, hex);
    // In the editor, land without an owner is marked as a fault over the full hex, and nothing
    // further is laid on it.
    if (gEditorActive && !HexIsWater(hex) && HexOwner(hex) == kSideNone)
      return map_.Tint(hex, kFaultShade, /*full=*/true);
    if (Tinted(hex, ThirdPartyShade(hex))) return;

    if (gEditorActive && gShowEnemyHexes && !HexIsWater(hex)) map_.Tint(hex, FrontShade(hex, kLightShade));
    // Rail and airlift planning show their reach in place of the displays. Outside those modes the
    // editor shows no display either, only the front shade above.
    if (IsRailOrAirliftMode()) {
      TintReach(hex);
      if (gEditorActive && HexAirBaseUnit(hex) > 0) map_.Tint(hex, kFaultShade);
    } else if (!gEditorActive) {
      TintDisplay(hex);
    }
    if (gShowFactoryLocations && CityHasNonBaseFactory(hex)) map_.Tint(hex, 0x22FF2222);
    // Laid over the reach or the display, so a hex where the stack may not stop is darkened
    // whatever lies beneath.
    if (movesStack_ && !StackCanEnterHex(hex, /*testStacking=*/true)) map_.Tint(hex, kNoStopShade);
    if (gPreferences.hexShading != 0) PaintCityStatusHex(map_, hex);
    if (placingFactory_) map_.Tint(hex, FactorySiteShade(hex));
  }

  // The move order of a ground stack has the say; else the first display that has one.
  void TintDisplay(Hex hex) const {
    // The first unit of the selection decides whether the stack counts as a ground stack.
    if (movesStack_ && gUnits.get(gGame.selectedStack.ids[0]).hq != kHqAirBase) return PaintMoveOrderHex(map_, hex);
    map_.Tint(hex, DisplayShade(hex));
  }

  // That of the first display which has a say about the hex.
  Color DisplayShade(Hex hex) const {
    // The order of the tests is the precedence: with weather zones and rail damage both switched
    // on, only the weather shows. Threat, sea interdiction and weather come before the water test
    // because they may shade sea hexes; the displays after it are for land.
    if (kind_ == OverlayKind::Threat) return ThreatShade(hex);
    const bool water = HexIsWater(hex);
    if (water && gAirInfoLayer == AirInfoLayer::Interdiction && gHexes[hex].seaZone > 0)
      return SeaInterdictionShade(hex);
    if (gShowWeatherZones) return WeatherZoneShade(hex);
    if (water) return kTransparent;
    if (gShowRailDamage) return SupplyShade(hex);
    if (gShowEnemyHexes) return FrontShade(hex, 0x66000000);
    return kind_ == OverlayKind::EnemyZoc ? kEnemyShade : kTransparent;
  }

  // Where a rail move or an airlift can go, as their planning left it.
  void TintReach(Hex hex) const {
    const ModeReach reach = ModeReachAt(hex);
    const bool own = HexController(hex) == gGame.side;
    if (gGame.mapMode == MapMode::Rail) {
      // As long as m1 is 0, the two tests exclude each other: a budget of 12 gives the light shade
      // alone, and a budget of 0 gives the enemy shade alone, even on an own hex.
      if ((reach.m2 < 1 || reach.m1 > 0) && !(own && reach.m2 > 0)) map_.Tint(hex, kEnemyShade);
      if (reach.m2 > 0 && reach.m1 < 1) map_.Tint(hex, kLightShade);
      if (reach.m5 > 0) map_.Tint(hex, kFaultShade);
      return;
    }
    // An own hex that the search reached turns bluish, an own hex out of reach reddish. Enemy
    // hexes are marked as closed unless the first selected unit is airborne.
    if (own && reach.m2 + reach.m4 > 0 && reach.m1 < 1) {
      map_.Tint(hex, 0x22000044);
    } else if (HexController(hex) == Enemy() && !plansAirborneDrop_) {
      map_.Tint(hex, 0x44660000);
    } else if (own) {
      map_.Tint(hex, 0x22330000);
    }
  }

  // What the search of the selected stack's order reached; nothing without one.
  ModeReach ModeReachAt(Hex hex) const {
    ModeReach reach;
    // Caps the budget at the largest signed 16-bit value, so 40000 becomes 32767. Without a stack
    // to move it stays 0, and the hex counts as out of reach.
    if (movesStack_) reach.m2 = std::min(gSearchGrid.Budget(hex), 0x7FFF);
    return reach;
  }

  const MapPainter& map_;
  const OverlayKind kind_;
  const DirectiveTints directives_;
  const bool traceShown_ = TraceLayersShown();  // the general shades and the city shades read the trace
  // Members are initialised in the order of their declaration. This one reads kind_ and the next
  // reads this one, so moving them would read values not yet set.
  const bool movesStack_ = kind_ == OverlayKind::PlannedPath && gGame.selectedStack.count > 0;
  const bool showsRange_ = movesStack_ && gPreferences.showAllowedMovement != 0 && FocusedAirDiv() == 0;
  const bool placingFactory_ = IsPlacingFactory();
  const bool plansAirborneDrop_ = IsAirborneUnit(gGame.selectedStack.ids[0]);
  std::map<std::pair<int, int>, std::vector<int>> recordedOrders_;  // of the marked units, by their hex
  // Mutable because the pass is const while a label that is written takes up room which later
  // labels must avoid.
  mutable LabelStack cityLabels_{kCityNationLine, map_.clip.top};   // what the editor's location labels keep off
};

void TintStopsOfPath(const MapPainter& map) {
  if (gGame.movingUnit != 0) return;
  for (const Hex hex : OrderMovePath()) {
    if (StackCanEnterHex(hex, /*testStacking=*/true)) map.Tint(hex, kNoStopShade);
  }
}

}  // namespace

Color FrontShade(Hex hex, Color taken) {
  const Side enemy = Enemy();
  const bool heldByEnemy = HexController(hex) == enemy;
  // The editor tells the enemy's own land from what he has only taken.
  if (heldByEnemy && (!gEditorActive || HexOwner(hex) == enemy)) return kEnemyShade;
  // The caller's colour marks enemy land that the viewing side now holds.
  return HexController(hex) == gGame.side && HexOwner(hex) == enemy ? taken : kTransparent;
}

Color SupplyShade(Hex hex) {
  if (HexController(hex) != gGame.side) return HexController(hex) == Enemy() ? kEnemyShade : kTransparent;
  const int trace = gSupplyTrace.get(hex);
  // Both bounds belong to the light shade: a trace from kDistantSupplyTrace up to and including
  // kLongSupplyTrace is light, a longer one dark, and a shorter one leaves the hex clear.
  return trace > kLongSupplyTrace ? kDarkShade : trace >= kDistantSupplyTrace ? kLightShade : kTransparent;
}

bool ShowsCityNation(Hex hex) {
  if (!IsMapEditing(MapEditMode::City) || HexCityId(hex) < 1) return false;
  // Repeats the early ends of OverlayPass::TintHex. If they differed, callers would count on a
  // label that is not drawn, or miss one that is.
  return !(gShowRailDamage && IsReserveArrivalHex(hex)) && !IsRegionShadedHex(hex);
}

void DrawMapOverlays(OverlayKind kind) {
  // The order of these exits matters: running logistics suppress the overlays altogether, and air
  // transport replaces them with its own tints before the kind is looked at.
  if (gGame.logisticsRunning) return;
  if (InAirTransportMode()) return DrawAirTransportTints();
  const MapPainter map;
  // During a move only the path is tinted; the editor gets the full pass even then.
  if (kind == OverlayKind::Moving && !gEditorActive) return TintStopsOfPath(map);
  OverlayPass(map, kind).Run();
}

}  // namespace qv
