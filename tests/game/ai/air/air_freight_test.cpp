/*
 * Checks how the computer flies freight from a rail depot to an airfield short of fuel. The
 * fixture builds one transport wing and two airfields ten hexes apart, and each test then changes
 * the stock or the turn and calls the freight code. Results are read back from the shared game
 * tables: the depot city's freight, the air bases' fuel and supply, and the wing's base.
 */
#include "game/ai/air/air_freight.h"

#include <gtest/gtest.h>

#include "game/ai/air/air_command_kinds.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// A transport wing at a depot behind the front, and an airfield nearer the front that is short of fuel.
class AIAirFreight : public AogTest {
 protected:
  AIAirFreight() {
    gGame.side = kSideAxis;
    gGame.turn = 5;
    for (int x = 30; x <= 70; ++x) {
      for (int y = 10; y <= 40; ++y) gSupplyTrace[Hex{x, y}] = 5;
    }
    gAircraft[ju52].range = 600;  // 20 hexes of freight range
    gAircraft[ju52].maxLoad = 4000;
    gCities[depot].depot = kDepotRailyard;
    gCities[depot].freight = 5000;
    gCities[field].abSize = 1;
    gUnits[fieldBase].fNeed = 400000;
    // Ten ready aircraft of 4,000 pounds each make the 40,000-pound lift that the expected numbers
    // rest on.
    gAirGroups[wing].ready = 10;
    gAirDivs.Refresh();
  }

  CityId CityOf(UnitId base) const { return gUnits[base].atCity; }

  // Members are initialised in declared order and before the constructor body: the wing needs the
  // model, command and airfield above it, and the city ids are read from units already added.
  const AircraftId ju52 = AddAircraft("Ju 52", kAircraftTransport);
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {40, 20});
  const AirDivId transports = AddAirDiv(u"KGr zbV 172", kAirDivCorpsLevel, fleet);
  const UnitId depotBase = AddAirfield("Pskov", {40, 22});
  const UnitId fieldBase = AddAirfield("Ostrov", {50, 22});
  const CityId depot = CityOf(depotBase);
  const CityId field = CityOf(fieldBase);
  // The wing starts at the short airfield, so its base shows whether it has gathered at the depot.
  const AirGroupId wing = AddGroupTo(transports, "KGr zbV 172", ju52, fieldBase);
};

TEST_F(AIAirFreight, TheShortAirfieldGetsFreightFromTheNearestDepot) {
  ASSERT_EQ(ClassifyAirCommand(transports), kAirCommandTransport);
  EXPECT_EQ(PickFreightDestination(transports, 0, 20), field);
  const int fuelBefore = gUnits[depotBase].fuel;
  FlyAirDivFreight(transports);
  EXPECT_EQ(gAirGroups[wing].base, depotBase) << "the wing gathers at the depot it flies from";
  EXPECT_GT(gUnits[fieldBase].airSupplyTons, 0) << "the freight was flown";
  // The flights take nothing more from the depot than it loaded before them.
  EXPECT_EQ(gCities[depot].freight, 5000 - 3 * 21) << "three flights, each lift of 40,000 pounds is 21 loads";
  EXPECT_EQ(gUnits[depotBase].fuel, fuelBefore + 3 * 2000 * 21) << "each lift is loaded at the depot's air base";
}

TEST_F(AIAirFreight, ADepotNeedsMoreThanOneLiftAndAReserveOf999) {
  // This is 40 + 999 = 1,039, exactly at the limit; a depot must hold more than that before a lift
  // leaves.
  gCities[depot].freight = 40000 / 1000 + 999;
  FlyAirDivFreight(transports);
  EXPECT_EQ(gCities[depot].freight, 40000 / 1000 + 999) << "nothing flown";
  EXPECT_EQ(gAirGroups[wing].base, fieldBase);
}

TEST_F(AIAirFreight, TransportsGatherOnlyUntilTheBaseIsFull) {
  gGame.turn = 1;
  // Forty groups of 30 aircraft, with neither command nor base, are more than one base can take.
  for (int i = 0; i < 40; ++i) gAirGroups[AddGroupTo(0, "KGr zbV 9", ju52, 0)].ready = 30;
  const int load = RebaseTransportGroups(depot, 0, 0);
  EXPECT_GE(load, 200);
  int left = 0;
  // The fixture's own wing has a base from the start, so only the added groups can be counted
  // here.
  for (AirGroupId id : AirGroupIds()) left += gAirGroups[id].airType == ju52 && gAirGroups[id].base == 0;
  EXPECT_GT(left, 0) << "the last groups stay unbased once the base is at 200 percent";
}

}  // namespace
}  // namespace qv
