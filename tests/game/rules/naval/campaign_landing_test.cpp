// An assault from the sea with the campaign's own fleet, ports and coast, played turn by turn.

#include <gmock/gmock.h>

#include <optional>

#include "engine/hex_grid.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/turn_machine.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

constexpr int kFarthestBeach = 40;

UnitId FindTaskForce(std::string_view name) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hq == kHqNavalTaskForce && UnitNameContains(id, name)) return id;
  }
  return 0;
}

bool IsOnCoastOf(Hex hex, int seaZone) {
  for (const Hexside& edge : Hexsides(hex)) {
    if (HexIsWater(edge.to) && GetHexSeaZone(edge.to) == seaZone) return true;
  }
  return false;
}

// The nearest open and empty stretch of the enemy's coast on the port's sea, away from any town.
std::optional<Hex> NearestEnemyBeach(Hex port, Side enemy) {
  for (int distance = 1; distance < kFarthestBeach; ++distance) {
    for (int x = port.x - distance; x <= port.x + distance; ++x) {
      for (int y = port.y - distance; y <= port.y + distance; ++y) {
        const Hex hex{x, y};
        if (!IsHexOnMap(hex) || HexStepDistance(port, hex) != distance || HexIsWater(hex)) continue;
        if (HexController(hex) != enemy || ListUnitsInHex(hex) > 0 || HexCityId(hex) > 0) continue;
        if (HexTerrain(hex) == kTerrainClear && IsOnCoastOf(hex, GetHexSeaZone(port))) return hex;
      }
    }
  }
  return std::nullopt;
}

void OrderPortStackTo(Hex port, Hex beach) {
  ListSideUnitsInHex(port, kSideSoviet, &gGame.selectedStack);
  gGame.selectedStack.target = beach;
}

void PlaySovietTurn() {
  do {
    EndTurnAtOnce();
  } while (gGame.side != kSideSoviet);
}

// The Black Sea Fleet's amphibious force and the naval infantry of Sevastopol choose a beach on the Rumanian coast,
// train for it, sail, and land in the Axis turn.
TEST(CampaignLanding, TheBlackSeaFleetLandsItsNavalInfantryAndOpensAPortOnTheBeach) {
  StartedScenario game(kCampaignScenario);
  const UnitId taskForce = FindTaskForce("Black Sea");
  ASSERT_GT(taskForce, 0);
  const Hex port = gUnits[taskForce].hex();
  const UnitId infantry = FindUnitByName("7th Naval Infantry Brigade", /*exact=*/true);
  ASSERT_EQ(gUnits[infantry].hex(), port);
  while (gUnits[taskForce].frozen > 0) PlaySovietTurn();
  const std::optional<Hex> beach = NearestEnemyBeach(port, kSideAxis);
  ASSERT_TRUE(beach);

  OrderPortStackTo(port, *beach);
  ValidateAmphibiousOrders();
  EXPECT_EQ((Hex{gUnits[infantry].atx, gUnits[infantry].aty}), *beach);
  while (gUnits[infantry].amphibPrep < kMinAmphibiousPreparation) PlaySovietTurn();

  OrderPortStackTo(port, *beach);
  game.frontend.answers = {true, true};  // to launch, and to sail through enemy waters
  LaunchAmphibiousAssault(taskForce);
  EXPECT_TRUE(game.frontend.Saw(u"Amphibious Path Attrition: "));
  EXPECT_EQ(gUnits[infantry].loaded, kLoadedSea);
  EXPECT_NE(gUnits[infantry].hex(), port);

  EndTurnAtOnce();
  EXPECT_EQ(gUnits[infantry].hex(), *beach);
  EXPECT_EQ(gUnits[infantry].loaded, kLoadedNone);
  EXPECT_EQ(HexController(*beach), kSideSoviet);
  const city_s& landing = gCities[HexCityId(*beach)];
  EXPECT_EQ(landing.name, "temporary port");
  EXPECT_EQ(landing.player, kSideSoviet);
  EXPECT_EQ(landing.temporaryPort, 1);
  // Every landing's airstrip takes the first free slot from 3000, whichever side lands, and a new crew's morale.
  const unit_s& airstrip = gUnits[landing.abUnit];
  EXPECT_EQ(airstrip.hq, kHqAirBase);
  EXPECT_GE(landing.abUnit, 3000);
  EXPECT_EQ(airstrip.morale, 50);
}

}  // namespace
}  // namespace qv
