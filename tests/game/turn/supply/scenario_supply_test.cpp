// Freight, supply and replacements working together over whole turns of a real scenario.

#include <gmock/gmock.h>

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/turn_machine.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

// The Axis is to move, so the next logistics phase is the Soviet one.
class ScenarioSupplyTest : public testing::Test {
 protected:
  // Gives the first Soviet rifle division that is on the map and not delayed, or 0 if there is
  // none. Callers assert on the id before they use it.
  static UnitId FindRifleDivision() {
    for (UnitId id : UnitsOfSide(kSideSoviet)) {
      if (gUnits[id].x > 0 && gUnits[id].delay == 0 && UnitNameContains(id, "Rifle Division")) return id;
    }
    return 0;
  }

  // The one farthest from the front.
  static CityId FindRearRailyard() {
    std::vector<CityId> yards = DepotsOfSide(kSideSoviet);
    std::erase_if(yards, [](CityId id) { return gCities[id].depot != kDepotRailyard || gCities[id].priority < 1; });
    // Taking the maximum of an empty range is undefined, so the case without yards is answered
    // first, with 0. The Soviet rear lies towards larger x.
    return yards.empty() ? 0 : std::ranges::max(yards, {}, [](CityId id) { return gCities[id].x; });
  }

  static void Place(UnitId id, Hex hex) {
    gUnits[id].x = hex.x;
    gUnits[id].y = hex.y;
    // The stacks follow from unit positions, so they have to be rebuilt once the coordinates are
    // written directly.
    RebuildHexStacks();
  }

  // The test framework builds a new fixture for every test, so each one begins with a newly
  // started scenario.
  const StartedScenario game{kSmolenskScenario};
};

TEST_F(ScenarioSupplyTest, FreightReachesARailyardAndTheDivisionRefittingBesideIt) {
  const CityId yard = FindRearRailyard();
  const UnitId id = FindRifleDivision();
  ASSERT_TRUE(yard > 0 && id > 0);
  unit_s& unit = gUnits[id];
  Place(id, {gCities[yard].x - 1, gCities[yard].y});
  // With no freight in the yard and no stocks in the unit, whatever is found after the turn was
  // delivered during it.
  gCities[yard].freight = 0;
  gGame.unitStatus[id] = UnitStatus::Refit;
  unit.sup = unit.fuel = unit.ammo = 0;
  unit.comPrep = 100;  // or its staff may fail every roll
  unit.sqd[0].num = 10;
  const ElementId squad = unit.sqd[0].u;
  constexpr int kPooled = 50'000;
  PoolOf(squad) = kPooled;

  EndTurnAtOnce();

  const std::u16string arrival = u" freight to " + Format(u"%s", gCities[yard].name);
  // The log holds the lines of a whole turn, so the arrival is searched for anywhere in it.
  EXPECT_TRUE(std::ranges::any_of(gLog, [&](const log_s& line) { return line.text.find(arrival) != line.text.npos; }));
  EXPECT_GT(unit.sup, unit.sNeed / 4);
  EXPECT_GT(unit.fuel, 0);  // its need grows with the stocks that it has to haul
  EXPECT_GT(unit.ammo, unit.aNeed / 4);
  EXPECT_GT(unit.sqd[0].num, 10);
  EXPECT_LT(PoolOf(squad), kPooled);
}

TEST_F(ScenarioSupplyTest, AnEncircledDivisionIsIsolated) {
  const UnitId id = FindRifleDivision();
  const std::vector<CityId> depots = DepotsOfSide(kSideAxis);
  ASSERT_TRUE(id > 0 && !depots.empty());
  // The smallest x is the depot deepest on the Axis side, which keeps the pocket far from Soviet
  // supply.
  const Hex depot = CityHex(std::ranges::min(depots, {}, [](CityId city) { return gCities[city].x; }));
  const Hex pocket{depot.x + 1, depot.y + 2};
  ASSERT_TRUE(IsHexOnMap(pocket) && HexController(pocket) == kSideAxis);
  // The division gets a single hex of its own side's ground with Axis territory around it.
  gHexControl[pocket].controller = kSideSoviet;
  Place(id, pocket);

  EndTurnAtOnce();

  EXPECT_EQ(gUnits[id].inSupply, 0);
  // Exactly one isolated unit also means that no other unit was counted as cut off by the change.
  EXPECT_EQ(gGame.turnSummary.isolated, 1);
}

}  // namespace
}  // namespace qv
