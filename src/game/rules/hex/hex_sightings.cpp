/*
 * Answers two yes-or-no questions about the stack in a hex under the fog of war. Both list the
 * units whatever their side and stop at the first that passes the test, so an empty hex gives
 * false.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"

namespace qv {
namespace {

// From this detection level on, a unit under the fog of war is identified.
constexpr int kIdentifiedDetection = 5;

template <class Test>
bool AnyUnitInHex(Hex hex, Test passes) {
  hexUnitList_s stack;
  ListUnitsInHex(hex, SideFilter::All, &stack);
  return std::ranges::any_of(stack.Ids(), passes);
}

bool IsEnemyCityUnderRecon(Hex hex) {
  const CityId city = HexCityId(hex);
  return gAirInfoLayer == AirInfoLayer::ReconByHex && !gAirReconByCity && city > 0 &&
         gCities[city].player == OtherSide(gGame.side);
}

}  // namespace

bool HexHasHiddenLowDetectionUnit(Hex hex) {
  return AnyUnitInHex(hex, [](UnitId id) { return gUnits[id].detect < kIdentifiedDetection && FogOfWarHides(id); });
}

bool HexHasVisibleUnit(Hex hex) {
  // With gShowNoUnits set, only an enemy city on the by-hex recon layer gets past this line.
  if (gShowNoUnits && !IsEnemyCityUnderRecon(hex)) return false;
  // A unit that the fog hides still counts if its detect value is above 0 and its hidden field is
  // 0.
  return AnyUnitInHex(
      hex, [](UnitId id) { return !FogOfWarHides(id) || (gUnits[id].detect > 0 && gUnits[id].hidden == 0); });
}

}  // namespace qv
