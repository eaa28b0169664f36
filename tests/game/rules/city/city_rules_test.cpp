/*
 * Exercises the rules that change a city: ports and rail yards, factory repair and damage,
 * evacuation, temporary sites, air bases and victory points. The cases share one Soviet city,
 * Orel, into which AddPlant puts factories; the returned slot indexes the city's parallel arrays
 * factory, fNum and damage. Most rules write straight into the global records, so a case that
 * calls a rule twice starts the second call from what the first one left, unless it resets the
 * fields itself.
 */
#include "game/data/clear.h"
#include "game/data/stat_counters.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/key_cities.h"
#include "game/rules/city/loss_totals.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kTown{100, 100};

class CityRulesTest : public GameTest {
 protected:
  CityRulesTest() {
    AddResourceElements();
    AddLand({95, 95}, {105, 105}, kSideSoviet);
    id = AddCity("Orel", kTown, kSideSoviet);
    gSupplyTrace[kTown] = 1;
  }

  city_s& city() const { return gCities[id]; }

  // AddFactorySlot takes no damage, so it is written afterwards into the same slot. The default of
  // 0 gives an intact plant.
  int AddPlant(int productClass, int size, int damage = 0) const {
    const int slot = AddFactorySlot(id, ResourceElement(productClass), size);
    city().damage[slot] = static_cast<std::uint8_t>(damage);
    return slot;
  }

  CityId id = 0;
};

TEST_F(CityRulesTest, ShipsComeFromTheFleetOfTheirSeaAndAreExpectedBack) {
  const ElementId cargo = FindElementType95();
  gGroundPools[kNationSovietUnion][cargo] = 10;
  EXPECT_EQ(AdjustType95Pool(kSideSoviet, -3, kSeaZoneLadoga), 7);
  // Asks for 9 of the 7 ships left, and the pool stops at 0. Being taken for good, they are not
  // expected back: cargoShipsAway stays at the 3 of the first call.
  EXPECT_EQ(AdjustType95Pool(kSideSoviet, -9, kSeaZoneBarents, /*forGood=*/true), 0);
  EXPECT_EQ(gGame.cargoShipsAway[kNationSovietUnion], 3);
  // The Axis has no fleet to draw on in the Barents Sea, so the ships are not added; in the Black
  // Sea they go to Rumania's pool.
  EXPECT_EQ(AdjustType95Pool(kSideAxis, 5, kSeaZoneBarents), 0);
  AdjustType95Pool(kSideAxis, 5, kSeaZoneBlackSea);
  EXPECT_EQ(gGroundPools[kNationRumania][cargo], 5);
}

TEST_F(CityRulesTest, VehiclePoolsStopAtAMillionAndFollowANewElementTable) {
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 1'000'000), 0);
  EXPECT_EQ(gGame.truckPoolValue, 1'000'000);
  EXPECT_EQ(AdjustType96Pool(kSideAxis, 1'000'000), 1'000'000);
  EXPECT_EQ(AdjustType96Pool(kSideAxis, 0), 0);

  gGroundElements[7].type = kClassTruck;
  // The element number is looked up through a cache, which has to be dropped once the table
  // changes.
  DropGameCaches();
  EXPECT_EQ(FindElementType108(), 7);
}

TEST_F(CityRulesTest, MoreThanLightDamageHalvesAPort) {
  const int slot = AddPlant(kClassPort, 2, 4);
  RunCityPortsAndRailYards(kSideSoviet);
  EXPECT_EQ(city().portValue, 193);
  EXPECT_EQ(city().portPoints, 115'200);

  // Damage 4 still leaves a full port, 5 halves it. The points halve once more for the logistics
  // level of 50: 190 * 600 = 114'000, then 57'000, then 28'500. The capacity of 190 is not halved.
  city().damage[slot] = 5;
  gGame.options[kSideSoviet].logisticsLevel = 50;
  RunCityPortsAndRailYards(kSideSoviet);
  EXPECT_EQ(city().portValue, 96);
  EXPECT_EQ(city().portPoints, 28'500);
  EXPECT_EQ(CityCapacityType110(id, true), 190);
}

TEST_F(CityRulesTest, RailYardsWorkFromSizeTwoAndMakeNoResources) {
  city().depot = kDepotNationalSource;
  city().resourceStore = 500;
  AddRail(kTown, {101, 100}, kSideSoviet);
  RunCityPortsAndRailYards(kSideSoviet);
  // The test adds no yard itself; the run has put one into slot 13, which gives no rail points
  // yet.
  ASSERT_EQ(city().factory[13], kElementRailyard);
  EXPECT_EQ(city().railPoints, 0);

  city().fNum[13] = 2;
  city().damage[13] = 0;
  RunCityPortsAndRailYards(kSideSoviet);
  EXPECT_EQ(city().railValue, 1600);
  EXPECT_EQ(city().railPoints, 1'600'000);
  EXPECT_EQ(city().resourceReq, 160);

  // The points are still full from the run before, so the store keeps its 500. Once they are used
  // up, the next run takes 16, a tenth of resourceReq.
  RunCityPortsAndRailYards(kSideSoviet);
  EXPECT_EQ(city().resourceStore, 500);
  city().railPoints = 0;
  RunCityPortsAndRailYards(kSideSoviet);
  EXPECT_EQ(city().resourceStore, 484);
}

TEST_F(CityRulesTest, SmallFactoriesAreRepairedFaster) {
  struct Case {
    int productClass, size, before, after;
  };
  // Repair depends on class and size: a port of size 2 loses all 5 points of damage and one of
  // size 8 loses 3, while oil plants of size 3 and 9 lose 3 and 1. The fifth row shows that damage
  // ends at 0.
  constexpr Case kCases[] = {
      {kClassPort, 2, 5, 0}, {kClassPort, 8, 5, 2},       {kClassOil, 3, 10, 7},       {kClassOil, 9, 10, 9},
      {kClassOil, 9, 1, 0},  {kClassFuelPlant, 3, 10, 4}, {kClassFuelPlant, 5, 10, 6}, {kClassManpower, 5, 50, 44},
  };
  for (const Case& c : kCases) AddPlant(c.productClass, c.size, c.before);
  RepairCityFactories(kSideSoviet);
  // The city starts without factories, so the position of a case in the table is also its slot.
  int slot = 0;
  for (const Case& c : kCases) EXPECT_EQ(city().damage[slot++], c.after) << slot;

  // Limited to one city, the second repair leaves the oil plant of size 9 at 9, while manpower
  // goes on from 44 to 38.
  RepairCityFactories(kSideSoviet, id);
  EXPECT_EQ(city().damage[3], 9);
  EXPECT_EQ(city().damage[7], 38);
}

TEST_F(CityRulesTest, BattleSparesThePortAndCaptureRemovesArmsPlants) {
  const int port = AddPlant(kClassPort, 2);
  const int oil = AddPlant(kClassOil, 2, 99);
  const int industry = AddPlant(kClassHeavyIndustry, 2);
  // A factory slot holds an aircraft model as its negated number, which sets it apart from ground
  // elements.
  const int aircraft = AddFactorySlot(id, -AddAircraft("Yak-1"), 2);
  DamageCityFactories(id, 90);
  EXPECT_EQ(city().damage[port], 0);
  // Battle damage can't finish a plant off: 99 stays 99 even under 90 more. Capture below does
  // take it to 100.
  EXPECT_EQ(city().damage[oil], 99);
  EXPECT_GT(city().damage[industry], 0);
  EXPECT_EQ(gLog[0].text, u"Missing factory in Orel: 1480 slot 0");

  DamageCityFactories(id, kCaptureDamage);
  EXPECT_GT(city().damage[port], 25);
  EXPECT_EQ(city().damage[oil], 100);
  EXPECT_EQ(city().factory[industry], 0);
  EXPECT_EQ(city().factory[aircraft], 0);

  // The city's nationality, not its owner, decides this: Orel is still held by the Soviets, yet
  // the German plant keeps its size and is wrecked instead of removed.
  city().nat = kNationGermany;
  const int german = AddPlant(kClassHeavyIndustry, 2);
  DamageCityFactories(id, kCaptureDamage);
  EXPECT_EQ(city().fNum[german], 2);
  EXPECT_EQ(city().damage[german], 100);
}

TEST_F(CityRulesTest, SovietsFleeOnlyInTheEnemysTurnFromJuly1941To1942) {
  struct Case {
    Date date;
    Side toMove;
    bool flees;
  };
  const int slot = AddPlant(kClassManpower, 20);
  // Each refusal has its own reason: a day too early, the Soviets' own turn inside the period, and
  // a date past its end.
  for (const Case& c : {Case{{1941, 6, 30}, kSideAxis, false}, Case{{1941, 7, 1}, kSideAxis, true},
                        Case{{1942, 6, 1}, kSideSoviet, false}, Case{{1943, 1, 1}, kSideAxis, false}}) {
    SetDate(c.date.year, c.date.month, c.date.day);
    gGame.side = static_cast<std::int16_t>(c.toMove);
    // An evacuation shrinks the slot, so the size is restored for the next date.
    city().fNum[slot] = 20;
    EvacuateCityPopulation(id, slot);
    EXPECT_EQ(city().fNum[slot] < 20, c.flees) << c.date.year << '-' << c.date.month;
  }
}

TEST_F(CityRulesTest, GermanRefugeesArriveInASafeCity) {
  gGame.side = kSideSoviet;
  city().nat = kNationGermany;
  const int slot = AddPlant(kClassManpower, 20);
  const CityId refuge = AddCity("Kassel", {50, 100}, kSideAxis);
  AddFactorySlot(refuge, kElementManpower, 5);
  // The number moved isn't fixed, so the checks rest on the balance: what Orel loses, Kassel gains
  // and the Axis counter records.
  const int moved = EvacuateCityPopulation(id, slot);
  EXPECT_GT(moved, 0);
  EXPECT_EQ(city().fNum[slot], 20 - moved);
  EXPECT_EQ(gCities[refuge].fNum[0], 5 + moved);
  EXPECT_EQ(gGame.populationEvacuated[kSideAxis], moved);
  EXPECT_TRUE(frontend.Saw(u"Orel population evacuates ~ to Kassel"));
}

TEST_F(CityRulesTest, DisruptionNeedsAnEnemyAndCarriesItsExcessOver) {
  const int first = AddPlant(kClassManpower, 1, 80);
  const int second = AddPlant(kClassManpower, 1);
  gSupplyTrace[kTown] = 0;
  CityManpowerDisruption(id);
  EXPECT_EQ(city().damage[first], 80);

  const Hex front{96, 100};
  AddLand(front, front, kSideAxis);
  AddDivision(kSideAxis, front);
  gSupplyTrace[front] = 1;
  CityManpowerDisruption(id);
  // The disruption comes to 25 points. The first slot takes 19 of them, from 80 up to its limit of
  // 99, and the other 6 pass to the second.
  EXPECT_EQ(city().damage[first], 99);
  EXPECT_EQ(city().damage[second], 6);
}

TEST_F(CityRulesTest, AnEmptyTemporaryDepotVanishesAndSendsItsTrucksBack) {
  const CityId depot = AddCity("depot", {102, 100}, kSideSoviet);
  gCities[depot].temporaryDepot = 1;
  gCities[depot].trucks = 10;
  gCities[depot].trucksUsed = 5;
  gCities[depot].freightSource = static_cast<std::uint16_t>(id);
  // Orel is marked as a temporary depot as well, but its population keeps it on the map: it loses
  // just the mark, while the empty depot is removed.
  city().temporaryDepot = 1;
  city().pop = 1;
  RemoveTemporaryDepots(kSideSoviet);
  EXPECT_EQ(HexCityId({102, 100}), 0);
  // Trucks in use return together with the idle ones: 10 + 5 = 15.
  EXPECT_EQ(AdjustType108Pool(kSideSoviet, 0), 15);
  EXPECT_EQ(city().freight, 60);
  EXPECT_EQ(city().temporaryDepot, 0);
}

TEST_F(CityRulesTest, NoPortIsMadeWithoutAFreeSlot) {
  // A nation set marks a city slot as taken, so filling the range from 4000 leaves no room for a
  // new port.
  for (CityId taken : IdRange(4000, kCitySlots)) gCities[taken].nat = kNationItaly;
  MakeTemporaryPort({102, 100}, kSideAxis, kNationGermany);
  EXPECT_EQ(HexCityId({102, 100}), 0);
  EXPECT_EQ(gCities[4000].nat, kNationItaly);
}

TEST_F(CityRulesTest, ABaseIsKeptByItsOwnerButNotTakenOverInPoland) {
  gHexes[kTown].nation = kNationPoland;
  const UnitId base = AddAirBase(id);
  const AirGroupId group = AddAirGroup("1 IAP", AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion), base);
  RebuildCityAirBaseUnit(id);
  EXPECT_EQ(city().abUnit, base);

  city().player = kSideAxis;
  CaptureAirBase(id);
  EXPECT_EQ(city().abUnit, 0);
  EXPECT_EQ(gUnits[base].hq, kHqNone);
  EXPECT_EQ(gAirGroups[group].delay, 4);
  // The group was added without a plane count, so the 40 lost are the helper's default. They show
  // up under kAllStatSlots but not under kStatSlots.
  EXPECT_EQ(AircraftTypeLosses(kAircraftFighter, kSideSoviet, kAllStatSlots), 40);
  EXPECT_EQ(AircraftTypeLosses(kAircraftFighter, kSideSoviet, kStatSlots), 0);
}

TEST_F(CityRulesTest, HeldObjectivesAreProjectedToTheLastTurn) {
  gGame.lastTurn = 60;
  gGame.objectiveCity[kSideSoviet][0] = gGame.objectiveCity[kSideAxis][0] = static_cast<std::int16_t>(id);
  gGame.objectiveVpPerTurn[kSideSoviet][0] = gGame.objectiveVpPerTurn[kSideAxis][0] = 2;
  gGame.objectiveEndBonus[kSideSoviet][0] = 100;
  // The holder is credited with 2 points for each of 19 turns on top of the end bonus: 138. The
  // Axis doesn't hold the city and gets 1, not 0.
  EXPECT_EQ(ProjectedVictoryPoints(kSideSoviet), 100 + 2 * 19);
  EXPECT_EQ(ProjectedVictoryPoints(kSideAxis), 1);
}

TEST_F(CityRulesTest, OwnershipFollowsControlExceptAtSea) {
  AddSea({90, 90}, {90, 90});
  // Both hexes are given to the Axis, but the reset accepts that for the land hex alone and
  // returns the sea hex to nobody.
  gHexControl(90, 90).controller = gHexControl[kTown].controller = kSideAxis;
  ResetHexOwnership();
  EXPECT_EQ(HexOwner(kTown), kSideAxis);
  EXPECT_EQ(HexController({90, 90}), kSideNone);
}

}  // namespace

}  // namespace qv
