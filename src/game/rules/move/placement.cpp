/*
 * Decides whether a unit may enter or stand on a hex, and puts units there. CanUnitEnterHex is the
 * shared gate, used by the ferry, stack and single-unit functions. It is more than a query, since
 * it can first change a city's owner. MoveListedUnitsToHex doesn't pass through that gate, so its
 * caller must have settled that the hex is fit. Both functions that place units write coordinates
 * directly and then rebuild the hex stacks.
 */
#include "game/rules/move/placement.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// Hungary has not yet joined the war on its first day.
constexpr Date kInvasionDay{1941, 6, 22};
constexpr std::string_view kHungarianRegions[] = {"Ruthenia", "Tizantul", "Central Hungary"};

constexpr int kNorthernmostRowOfAxisMinors = 150;
constexpr int kMostUnitsAfterBattle = 4;

bool IsClosedOnInvasionDay(const hexData_s& hex) {
  return hex.region > 0 && GetCurrentDate() == kInvasionDay &&
         std::ranges::count(kHungarianRegions, gMapRegions.get(hex.region).name.view()) > 0;
}

// The editor opens Switzerland and Greece, as does being an Axis air headquarters, but neither
// lifts the closure on invasion day, which is tested first.
bool IsClosedCountry(UnitId unit, Side side, const hexData_s& hex) {
  const bool axis = side == kSideAxis;
  if (axis && IsClosedOnInvasionDay(hex)) return true;
  if (hex.nation != kNationSwitzerland && hex.nation != kNationGreece) return false;
  return !gEditorActive && !(axis && UnitIsAirHq(unit));
}

// The city follows its hex, never the reverse, and loses its depot when it changes hands. Nothing
// happens when the two already agree.
void HandCityToController(Hex hex) {
  const CityId city = HexCityId(hex);
  if (city == 0 || gCities[city].player == HexController(hex)) return;
  SetHexControl(hex, HexController(hex));
  gCities[city].player = static_cast<std::int16_t>(HexController(hex));
  gCities[city].depot = kDepotNone;
}

bool WouldRunAground(const unit_s& unit, Side side, Hex hex) {
  if (unit.hq != kHqNavalTaskForce || gGame.mapMode == MapMode::Amphibious || HexIsWater(hex)) return false;
  return !HexHasPort(hex) || gCities[HexCityId(hex)].player != side;
}

// Hungary's neighbours have old scores to settle with it.
bool NationMayEnter(NationId nation, Hex hex) {
  // This range test relies on the order of the nation values; nations outside it have no limits
  // here.
  if (nation < kNationItaly || nation > kNationSlovakia) return true;
  if (hex.y < kNorthernmostRowOfAxisMinors) return false;
  const auto isBarredFrom = [hex](NationId country) {
    // A country's land stops barring its rival once it has surrendered.
    return gHexes[hex].nation == country && !gGame.nationSurrendered[country];
  };
  // Slovak units are stopped only by units on the hex, while Rumanian and Hungarian ones are also
  // kept off each other's land.
  switch (nation) {
    case kNationSlovakia: return !HexHasNation5Unit(hex);
    case kNationRumania: return !HexHasNation5Unit(hex) && !isBarredFrom(kNationHungary);
    case kNationHungary:
      return !isBarredFrom(kNationRumania) && !AnyUnitInHex(hex, [](UnitId id) {
        return gUnits[id].nat == kNationSlovakia || gUnits[id].nat == kNationRumania;
      });
    default: return true;
  }
}

// Support units are refused unless they are engineers, construction, multi-role or commando units.
// A city fort is refused before those exceptions count.
bool CanStandAlone(UnitId unit) {
  const oblist_s& toe = ToeOf(unit);
  if (toe.obClass == kToeClassCityFort) return false;
  return !IsSupportUnit(unit) || toe.type == kToeTypeEngineer || toe.type == kToeTypeConstruction ||
         toe.obClass == kToeClassMultiRole || IsCommandoUnit(unit);
}

bool IsInItsElement(const unit_s& unit, Hex hex) {
  const bool atSea = unit.loaded == kLoadedSea;
  if (HexIsWater(hex)) return atSea || unit.hq == kHqNavalTaskForce;
  // A unit still aboard ship may be on land only during a landing or in a port.
  return !atSea || gGame.mapMode == MapMode::Amphibious || HexHasPort(hex);
}

bool HexAccepts(UnitId unit, Hex hex) {
  return CanUnitEnterHex(unit, hex) && IsInItsElement(gUnits[unit], hex) &&
         ListSideUnitsInHex(hex, gGame.side) < kStackingLimit;
}

template <class Action>
void ForFlaggedUnits(const hexUnitList_s& list, Action act) {
  for (int i = 0; i < list.Size(); ++i) {
    if (list.ids[i] > 0 && list.flags[i]) act(gUnits[list.ids[i]]);
  }
}

}  // namespace

bool CanUnitEnterHex(UnitId id, Hex hex) { return CanUnitEnterHex(id, gUnits[id].player, hex); }

bool CanUnitEnterHex(UnitId id, Side side, Hex hex) {
  // The map test comes first because gHexes is indexed with the hex right after it.
  if (!IsHexOnMap(hex) || IsClosedCountry(id, side, gHexes[hex])) return false;
  // The supply flood may run beside the main thread, and must not capture anything.
  if (id != kSupplyPseudoUnit) HandCityToController(hex);
  const unit_s& unit = gUnits[id];
  const hexData_s& data = gHexes[hex];
  // The port test reads the city's owner, so it must follow the handover above.
  if (WouldRunAground(unit, side, hex) || HexOwner(hex) == kSideNeutral || data.terrain == kTerrainImpassable)
    return false;
  if (data.nation == kNationSovietUnion && gGame.expansion != Expansion::ThisGame) return false;
  return NationMayEnter(unit.nat, hex);
}

bool FerryHexHasExit(UnitId unit, Side unitSide, Side sideToMove, Hex hex, Hex from) {
  if (HexTerrain(hex) != kTerrainFerry) return true;
  return AnyHexside(hex, [=](const Hexside& edge) {
    const bool leadsBack = edge.to.x == from.x || edge.to.y == from.y;
    // One open hexside is enough: the unit may enter the hex beyond, and no combat unit opposing
    // the side to move holds it.
    return !leadsBack && CanUnitEnterHex(unit, unitSide, edge.to) &&
           !HexHasSideCombatUnit(edge.to, OtherSide(sideToMove));
  });
}

void MoveUnitToHex(UnitId id, Hex hex) {
  if (!UnitIds().contains(id) || !CanStandAlone(id)) return;
  // An x below 1 means off the map, where the entry tests don't apply.
  if (hex.x > 0 && !HexAccepts(id, hex)) return;
  // The count must exceed the highest id in use: placing unit 500 when it is 480 raises it to 501.
  gUnitCount = std::max(gUnitCount, id + 1);
  if (ListUnitsInHex(hex) < kStackingLimit) {
    unit_s& unit = gUnits[id];
    unit.x = hex.x;
    unit.y = hex.y;
    unit.atCity = 0;
  }
  RebuildHexStacks();
  gFrontend->ClampMapScroll();
}

void MoveListedUnitsToHex(const hexUnitList_s& list, Hex hex, bool queue) {
  // Queueing only sets targets; no unit changes place, so the stacks need no rebuilding.
  if (queue) {
    ForFlaggedUnits(list, [hex](unit_s& unit) {
      unit.tx = hex.x;
      unit.ty = hex.y;
    });
    return;
  }
  int present = ListUnitsInHex(hex);
  ForFlaggedUnits(list, [&](unit_s& unit) {
    // The running count stands in for the stacks, which are rebuilt only after the loop. With 3
    // units present and 2 flagged, the first makes 4 and the second stays where it was.
    if (present >= kMostUnitsAfterBattle) return;
    unit.x = hex.x;
    unit.y = hex.y;
    ++present;
  });
  RebuildHexStacks();
  gFrontend->ClampMapScroll();
  gFrontend->RedrawAllWindows();
}

bool StackCanEnterHex(Hex hex, bool testStacking) {
  const std::vector<UnitId> units = OrderedUnits();
  // An order with no selected units passes this test.
  if (!std::ranges::all_of(units, [hex](UnitId id) { return CanUnitEnterHex(id, hex); })) return false;
  return !testStacking || static_cast<int>(units.size()) + ListUnitsInHex(hex, SideFilter::Current) <= kStackingLimit;
}

}  // namespace qv
