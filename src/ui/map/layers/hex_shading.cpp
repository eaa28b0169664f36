/*
 * Works out which colour a hex gets from the state of the game and tints it on the map. The
 * functions that choose a shade return kTransparent for none, and the painting functions hand
 * their result to MapPainter::Tint. Order shades combine the selected stack with the budgets in
 * gSearchGrid, so they are only as current as that grid. The Axis city shades read the western
 * garrison table, which PrepareCityStatusShades has to build before the hexes of a pass are
 * painted. HexShadedInMapMode picks no colour and answers for the displays whether a hex may have
 * one.
 */
#include "ui/map/layers/hex_shading.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/map_region.h"
#include "game/data/unit.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/preferences.h"
#include "game/theatre/theater_box.h"
#include "game/turn/units/city_queries.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr Color kOutOfReach = 0x88660000;
constexpr Color kCaution = 0x88AA8800;

bool IsSeaMode() { return gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport; }

bool IsOrderHeld() { return gGame.selectedStack.ids[0] > 0; }

// Only places whose flag is set count as marked; the other units of the stack are ignored. An
// empty order gives false.
template <class Test>
bool AnyMarkedUnit(Test passes) {
  const hexUnitList_s& order = gGame.selectedStack;
  for (int place = 0; place < order.Size(); ++place) {
    if (order.flags[place] && passes(gUnits.get(order.ids[place]))) return true;
  }
  return false;
}

// Water is shaded only while an order is held, darker under enemy control than under neutral. On
// land a valid target is green, or amber where an invasion would land on enemy-owned ground.
// kTransparent lets MoveOrderShade go on to its general shades.
Color SeaOrderShade(Hex hex) {
  const Side enemy = OtherSide(gGame.side);
  if (HexIsWater(hex)) {
    if (!IsOrderHeld()) return kTransparent;
    return HexController(hex) == enemy ? 0x55000000 : HexController(hex) == kSideNeutral ? 0x33000000 : kTransparent;
  }
  if (!IsValidSeaTarget(hex, /*relaxed=*/true)) return kTransparent;
  return gGame.mapMode == MapMode::Amphibious && HexOwner(hex) == enemy ? kCaution : 0x88008800;
}

// With movement fog the player learns nothing of the way beyond the hexes next to his own.
bool LiesInMovementFog(Hex hex) {
  const Side side = gGame.side;
  if (!gGame.HasFogOfWar(side) || gGame.options[side].movementFogOfWar == 0) return false;
  if (HexOwner(hex) == side || HexController(hex) == side) return false;
  // These hexes stay open in spite of the fog: the coast when planning a landing, hexes that a
  // friendly unit on an adjacent ferry opens, and water in each map mode but Move.
  const bool openToView = (gGame.mapMode == MapMode::Amphibious && IsCoastalHex(hex)) ||
                          FriendlyUnitOnAdjacentFerry(hex) || (HexIsWater(hex) && gGame.mapMode != MapMode::Move);
  return !openToView && !HasAdjacentHexOf(hex, side);
}

Color ReachedShade(Hex hex) {
  // The fog is tested first, so a hex that the stack could reach but the player may not know about
  // looks just like one out of reach.
  if (LiesInMovementFog(hex)) return kOutOfReach;
  const bool held = HexController(hex) == gGame.side;
  const int railDamage = gHexes[hex].railDamage;
  // Rail damage matters only to an order with a marked construction unit, on hexes the side
  // controls. Damage of exactly 1 gives the caution shade, and more gives the red one. This comes
  // before the ownership test, which would leave the side's own hexes clear.
  if (railDamage > 0 && held && gGame.mapMode == MapMode::Move && OrderHasActiveType6Unit()) {
    return railDamage > 1 ? 0x66880000 : kCaution;
  }
  if (HexOwner(hex) == gGame.side || IsSeaMode()) return kTransparent;
  return held ? 0x44000000 : HexIsWater(hex) ? 0x88000044 : 0x44AA0000;
}

Color UnreachedShade(Hex hex) {
  // This stands before the test of control, so that water beside a stack with an adjacent sea zone
  // gets the same shade whoever controls it.
  if (HexIsWater(hex) && !IsSeaMode() && AdjacentSeaZone(gGame.selectedStack.Position()) >= 0) return 0x88000000;
  if (HexController(hex) != gGame.side) return kOutOfReach;
  if (!HexIsWater(hex) && HexOwner(hex) != gGame.side) return 0x55110000;
  return HexTerrain(hex) != kTerrainWater ? 0x77000000 : kTransparent;
}

// One slot is enough if it holds at least one factory with a product number other than 0 whose
// class is not in the fixed list.
bool HasMovableFactory(const city_s& city) {
  constexpr int kFixedClasses[] = {kClassManpower,  kClassOil,      kClassFuelPlant,
                                   kClassResources, kClassRailyard, kClassPort};
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int elementClass = gGroundElements.get(city.factory[slot]).type;
    if (city.fNum[slot] > 0 && city.factory[slot] != 0 && std::ranges::count(kFixedClasses, elementClass) == 0)
      return true;
  }
  return false;
}

bool IsAssaultHex(Hex hex) {
  if (!IsSeaMode() && gGame.mapMode != MapMode::AirTransport) return false;
  return IsAmphibiousTargetHex(hex) || IsTaskForceTargetHex(hex) || IsTaskForcePortHex(hex);
}

// The comparison relies on the order of the MapMode values: everything from BombAirfield to
// AirTransport counts as an air mode, with Rail taken out by name. It holds only until the
// transport stack has something in it.
bool AwaitsAirGroups() {
  const MapMode mode = gGame.mapMode;
  return mode >= MapMode::BombAirfield && mode <= MapMode::AirTransport && mode != MapMode::Rail &&
         gGame.transportStack.count == 0;
}

bool IsShadedByDisplay(Hex hex) {
  const bool ownCity = gPreferences.hexShading != 0 && gCities.get(HexCityId(hex)).player == gGame.side;
  return ownCity || gShowUnitModes || (gShowFactoryLocations && CityHasNonBaseFactory(hex));
}

// The search grid counts only while an order is held and the allowed movement is displayed.
// Without that the stack's right of entry, stacking included, decides alone.
bool IsClosedToStack(Hex hex) {
  const bool unreached = IsOrderHeld() && gPreferences.showAllowedMovement != 0 && gSearchGrid.Budget(hex) < 1;
  return unreached || !StackCanEnterHex(hex, /*testStacking=*/true);
}

// On land enemy or neutral control is enough. A hex that the side controls but the enemy still
// owns counts too, and there water is included.
bool IsShadedAsEnemy(Hex hex) {
  const Side enemy = OtherSide(gGame.side);
  const Side controller = HexController(hex);
  if (!HexIsWater(hex) && (controller == enemy || controller == kSideNeutral)) return true;
  return controller == gGame.side && HexOwner(hex) == enemy;
}

Color RegionShade(Hex hex) {
  const hexData_s& data = gHexes[hex];
  // Theatre boxes are settled first, whether or not the hex is on the map. They take the colour of
  // the side that holds the box, and none while the map regions are displayed.
  if (const BoxId box = gMapRegions.get(data.region).theaterBox; box > 0) {
    if (gShowMapRegions) return kTransparent;
    return gTheaterBoxes.get(box).player == kSideAxis ? 0x88000044 : 0x88440000;
  }
  const bool neutral = HexController(hex) == kSideAlliedControl;
  if (IsHexOnMap(hex)) return neutral && !gEditorActive ? 0x88005500 : kTransparent;
  if (neutral && HexOwner(hex) == kSideAlliedControl) return 0x66004400;
  // What is left lies beyond the map's limits and is darkened. Only when the editor works on the
  // off-map hexes do the unusable ones turn red.
  return data.unusable && IsMapEditing(MapEditMode::OffMap) ? 0x88FF0000 : 0x88000000;
}

}  // namespace

Color CityStatusShade(Hex hex) {
  const CityId id = HexCityId(hex);
  if (id < 1) return kTransparent;
  const city_s& city = gCities[id];
  if (gGame.side == kSideSoviet) {
    return city.player == kSideSoviet && city.nat == kNationSovietUnion && HasMovableFactory(city) ? 0x66FF0000
                                                                                                   : kTransparent;
  }
  // A city in Soviet hands gets -1 without a look at the table, and a negative value means no
  // shade. Of the others, 0 percent is red, 60 yellow and 100 blue.
  const int percent = city.player == kSideSoviet ? -1 : WesternRegionCityGarrisonPct(id);
  return percent < 0 ? kTransparent : percent < 1 ? 0x66FF0000 : percent < 100 ? 0x88FFDD00 : 0x660000FF;
}

// The table of western garrisons is working data that is not saved, and every reader measures it afresh. Nothing
// else would between a load, or the Soviet turn, and the first Axis order. The editor is left alone: measuring
// rates its units, and that would change them there.
void PrepareCityStatusShades() {
  if (gPreferences.hexShading != 0 && gGame.side == kSideAxis && !gEditorActive) BuildWesternRegionTable();
}

// A sea shade takes precedence over the movement shades. After that a hex counts as reached only
// with a budget above 0 and no marked unit whose `move` and `cur` are both below 1: a single such
// unit makes each hex unreached, because the stack moves together. Without a held order an
// unreached hex stays clear.
Color MoveOrderShade(Hex hex) {
  if (const Color shade = IsSeaMode() ? SeaOrderShade(hex) : kTransparent) return shade;
  const auto isImmobile = [](const unit_s& unit) { return unit.move < 1 && unit.cur < 1; };
  if (gSearchGrid.Budget(hex) > 0 && gGame.selectedStack.count > 0 && !AnyMarkedUnit(isImmobile))
    return ReachedShade(hex);
  return IsOrderHeld() ? UnreachedShade(hex) : kTransparent;
}

bool OrderHasActiveType6Unit() {
  return AnyMarkedUnit([](const unit_s& unit) { return unit.hq == kHqConstruction; });
}

bool IsRegionShadedHex(Hex hex) { return RegionShade(hex) != kTransparent; }

bool PaintRegionHex(const MapPainter& map, Hex hex) {
  const Color shade = RegionShade(hex);
  map.Tint(hex, shade, /*full=*/true);
  return shade != kTransparent;
}

void PaintMoveOrderHex(const MapPainter& map, Hex hex) { map.Tint(hex, MoveOrderShade(hex)); }

void PaintCityStatusHex(const MapPainter& map, Hex hex) { map.Tint(hex, CityStatusShade(hex)); }

// The tests run from the general to the particular, and the first that applies decides. The early
// ones answer true for whatever display is asked about, since the map mode or another display may
// shade the hex.
bool HexShadedInMapMode(Hex hex, OverlayKind kind) {
  if (gEditorActive && !IsPlayingSide(HexOwner(hex)) && HexTerrain(hex) != kTerrainWater) return true;
  if (!IsHexOnMap(hex) || IsAssaultHex(hex) || IsShadedByDisplay(hex) || AwaitsAirGroups()) return true;
  if (kind == OverlayKind::PlannedPath && IsClosedToStack(hex)) return true;
  if (kind == OverlayKind::Supplied) return gUnits.get(HexFirstUnit(hex)).inSupply != 0;

  const bool held = HexController(hex) == gGame.side;
  // A display that is switched on counts even when another kind is asked about. The supply test
  // only adds hexes, so those it lets pass go on to the later tests, whereas the enemy test below
  // ends the matter with its own answer.
  const bool showsSupply = kind == OverlayKind::RailDamage || gShowRailDamage;
  if (showsSupply && (!held || gSupplyTrace.get(hex) > kLongSupplyTrace)) return true;
  if (kind == OverlayKind::EnemyHexes || gShowEnemyHexes) return IsShadedAsEnemy(hex);
  if (kind == OverlayKind::EnemyZoc) return held && (gHexControl[hex].zocBits & ZocBit(OtherSide(gGame.side))) != 0;
  if (kind == OverlayKind::Threat) return HexThreatBalance(hex) != 0;
  return kind == OverlayKind::EveryHex;
}

}  // namespace qv
