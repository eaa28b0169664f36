/*
 * Works small hand-built cities through a turn's production and compares city stores, national
 * pools, factory records and log lines with figures reckoned in advance. A test that runs
 * factories puts them into city slots, which also rebuilds the factory records, then sets stores,
 * damage or dates and calls an entry point such as RunProduction, ExpandProduction or
 * UpgradeProduction. Cities, pools and factories are global tables shared with the code under
 * test, so whatever is set before the call decides the result. Products are signed numbers:
 * positive for ground elements and resources, negative for aircraft.
 */
#include "game/turn/economy/production.h"

#include <gmock/gmock.h>

#include "game/data/aircraft.h"
#include "game/data/nation.h"
#include "game/factory/factory.h"
#include "game/turn/economy/bombing_report.h"
#include "game/turn/economy/factory_growth.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Member initializers run in declaration order before the constructor body, so essen exists when
// city is bound to its record and when the body links it. Tests start with usage at 100 percent
// and Essen linked; one that wants scaling or a cut-off city must change that itself.
class ProductionTest : public SupplyTest {
 protected:
  ProductionTest() {
    gGame.productionUsage.fill(100);
    gCities[essen].linkedToMain = 1;
  }

  static int AddFactory(CityId city, int product, int size, int damage = 0) {
    const int slot = AddFactorySlot(city, product, size);
    // The damage is written before the rebuild, so that the rebuild already finds it in the slot.
    gCities[city].damage[slot] = damage;
    RebuildCityFactories(city);
    return slot;
  }

  static int AddIndustry(CityId city, int typeCode, int size, int damage = 0) {
    return AddFactory(city, ResourceElement(typeCode), size, damage);
  }

  // The town is on the Axis side whatever its nation, which keeps the holder of a factory apart
  // from the nation it works for.
  static CityId AddCityOf(NationId nation, Hex hex = {20, 5}) {
    const CityId id = AddCity("Town", hex, kSideAxis);
    gCities[id].nat = nation;
    return id;
  }

  const CityId essen = AddCity("Essen", {5, 5}, kSideAxis);
  city_s& city = gCities[essen];
  const ElementId tank = AddElement("Tank", kMediumTankClass);
};

// The consumers are added before their suppliers, and the expected sums start from empty stores.
// Working in slot order would leave the first factories without input, so the result depends on
// production going by kind.
TEST_F(ProductionTest, EachKindWorksWithWhatTheEarlierOnesHaveJustMade) {
  const AircraftId fighter = AddAircraft("Fighter");
  AddFactory(essen, -fighter, 4);
  AddIndustry(essen, kClassTruck, 2);
  AddIndustry(essen, kClassArmaments, 3);
  AddIndustry(essen, kClassSyntheticFuel, 1);
  AddIndustry(essen, kClassFuelPlant, 1);
  const int steelworks = AddIndustry(essen, kClassHeavyIndustry, 2);
  AddIndustry(essen, kClassOil, 1);
  AddIndustry(essen, kClassResources, 3);
  AddIndustry(essen, kClassManpower, 7);
  RunProduction(kSideAxis);

  // Three resource factories bring 10,000 each. The heavy industry of size 2 takes 7000 per point
  // of size, and the other 8000 is left for synthetic fuel.
  EXPECT_EQ(city.resourceStore, 30'000 - 14'000 - 8000);
  EXPECT_EQ(city.oilStore, 4000 - 2000);
  EXPECT_EQ(city.fuelStore, 1000 + 2000);
  // The 2000 loads come from the steelworks in this same run; its customers take 1100 of them and
  // 900 stay.
  EXPECT_EQ(city.supplyStore, 2000 - 600 - 400 - 4 * 25);
  EXPECT_EQ(ArmamentsOf(kNationGermany), 600);
  // Adjusting a pool by 0 changes nothing and returns what it holds.
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), kPooledTrucks + 20);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 7);
  EXPECT_EQ(gAircraftPools[kNationGermany][fighter], 4);
  EXPECT_EQ(gAircraftBuilt[kNationGermany][fighter], 4);
  EXPECT_EQ(gAircraftBuiltTurn[kNationGermany][fighter], 4);
  EXPECT_EQ(gFactories[FindFactory(essen, steelworks)].produced, 2000);
  EXPECT_EQ(gFactories[FindFactory(essen, steelworks)].used, 14'000);
  EXPECT_THAT(Logged(LogCategory::Production),
              Contains(u"     RESOURCES[100%]           7K           -            3           3           0"
                       u"         -         -         0"));
}

// Half of 20 factories work and need 200 supplies each, 2000 in all. The city has 800, hence 40
// percent and 800 armaments. The log shows a quarter of both figures, 500 and 200. The second slot
// is wholly damaged and adds only to the totals: 25 factories, 10 working, 15 damaged.
TEST_F(ProductionTest, ShortagesAndDamageAreReported) {
  AddIndustry(essen, kClassArmaments, 20, /*damage=*/50);
  AddIndustry(essen, kClassArmaments, 5, /*damage=*/100);
  AddFactory(essen, tank, 6);
  city.supplyStore = 800;
  RunProduction(kSideAxis);

  EXPECT_EQ(ArmamentsOf(kNationGermany), 800);
  const auto lines = Logged(LogCategory::Production);
  EXPECT_EQ(lines[0], u"LOW SUPPLY in Essen for 10 x ARMAMENTS (40 %) Need: 500, City: 200, Pool 250000");
  // Tanks come after armaments and find the store used up. The pool is quoted in the message, but
  // a city on the map goes short all the same.
  EXPECT_EQ(lines[1], u"NO SUPPLY in Essen for 6 x Tank Need: 3, City: 0, Pool 250000");
  EXPECT_THAT(lines, Contains(u"     ARMAMENTS[ 20%]         800          200           25          10          15"
                              u"        10         0         0"));
}

TEST_F(ProductionTest, AnIsolatedCityFillsOnlyItsOwnStores) {
  AddIndustry(essen, kClassHeavyIndustry, 1);
  AddIndustry(essen, kClassManpower, 5);
  AddFactory(essen, tank, 6);
  city.resourceStore = 7000;
  // A trace of 0 on its hex isolates the city, even though linkedToMain is still 1 from the
  // fixture.
  gSupplyTrace[city.hex()] = 0;
  RunProduction(kSideAxis);
  // The whole output of the heavy industry is still there, so the isolated tank factories have
  // used no supplies either.
  EXPECT_EQ(city.supplyStore, 1000);
  EXPECT_EQ(PoolOf(tank), 0);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen);
  EXPECT_TRUE(LogHas(u"6 ISOLATED Tank factories in Essen"));
}

TEST_F(ProductionTest, ACityOffTheMapWorksFromTheSidesPools) {
  // Coordinates of 0 take the city off the map. Its 10,000 resources then go to the side's pool,
  // where heavy industry takes 7000 and leaves 3000, and the city's own stores stay empty.
  city.x = city.y = 0;
  AddIndustry(essen, kClassResources, 1);
  AddIndustry(essen, kClassHeavyIndustry, 1);
  RunProduction(kSideAxis);
  EXPECT_EQ(AdjustResourcePool(kSideAxis, 0), 3000);
  EXPECT_EQ(AdjustSupplyPool(kSideAxis, 0), kPooledLoads + 1000);
  EXPECT_EQ(city.resourceStore + city.supplyStore, 0);
}

// Czech men join the German pool, Finnish men their own, and French men neither. The Soviet town's
// oil fields work, but its fuel plant makes nothing.
TEST_F(ProductionTest, TheCitysNationDecidesWhatWorksAndWhoReceivesIt) {
  const CityId soviet = AddCityOf(kNationSovietUnion);
  AddIndustry(soviet, kClassOil, 4);
  AddIndustry(soviet, kClassFuelPlant, 1);
  AddIndustry(AddCityOf(kNationCzech), kClassManpower, 3);
  AddIndustry(AddCityOf(kNationFrance), kClassManpower, 50);
  AddIndustry(AddCityOf(kNationFinland), kClassManpower, 9);
  const CityId poolless = AddCityOf(kNationLuxembourg);
  AddIndustry(poolless, kClassArmaments, 1);
  // One armaments factory uses exactly 200 supplies, and its 200 armaments go to Germany because
  // Luxembourg has no pool.
  gCities[poolless].supplyStore = 200;
  RunProduction(kSideAxis);

  EXPECT_EQ(gCities[soviet].oilStore, 8000);
  EXPECT_EQ(gCities[soviet].fuelStore, 0);
  EXPECT_EQ(ManpowerOf(kNationGermany), kPooledMen + 3);
  EXPECT_EQ(ManpowerOf(kNationFrance), 0);
  EXPECT_EQ(ManpowerOf(kNationFinland), 9);
  EXPECT_EQ(ArmamentsOf(kNationGermany), 200);
}

TEST_F(ProductionTest, ClosedAndCorruptRecordsArePurgedAndDelayedFactoriesWait) {
  // The slot is cleared after AddIndustry has rebuilt the records, which leaves a record that
  // points to an empty slot. The purge must drop it along with the one for city 99'999, while the
  // delayed factory keeps its record.
  city.factory[AddIndustry(essen, kClassOil, 1)] = 0;
  const CityId other = AddCityOf(kNationGermany);
  gCities[other].delay[AddIndustry(other, kClassManpower, 5)] = 2;
  gFactories.push_back({.product = tank, .city = 99'999});
  RunProduction(kSideAxis);
  EXPECT_EQ(gFactories.size(), 1);
  EXPECT_EQ(Logged(LogCategory::Production).size(), 4u) << "only the report's heading";
}

TEST_F(ProductionTest, UsageScalesEverythingButRawMaterials) {
  const ElementId allied = AddElement("Allied", kMediumTankClass, kNationHungary);
  gGame.productionUsage = {0, 50, 0, 0};
  EXPECT_EQ(ApplyProductionUsage(40, tank), 20);
  EXPECT_EQ(ApplyProductionUsage(40, allied), 0);
  EXPECT_EQ(ApplyProductionUsage(40, ResourceElement(kClassOil)), 40);
  // Half of a single item cannot be made, so chance decides between 0 and 1. Over 1000 calls the
  // standard deviation is about 16, which makes a margin of 60 nearly four deviations wide.
  int singles = 0;
  for (int i = 0; i < 1000; ++i) singles += ApplyProductionUsage(1, tank);
  EXPECT_NEAR(singles, 500, 60);

  // The Soviet entry is 0 here. The call sets it to 100 and returns the full 40 instead of scaling
  // it to nothing.
  gGame.side = kSideSoviet;
  EXPECT_EQ(ScaleBySideLevel(40, kNationSovietUnion), 40);
  EXPECT_EQ(gGame.productionUsage[kSideSoviet], 100);
}

TEST_F(ProductionTest, ModifiersGoByNationAndYear) {
  gNations[kNationGermany].prodMultiplier[1942][kProductionRowArmaments] = 700;
  gNations[kNationGermany].prodModifier[kProductionRowArmaments] = -50;
  // The year's multiplier and the standing modifier are added: 700 - 50 = 650. Tanks stay at 100.
  EXPECT_EQ(ProductionModifier(essen, kClassArmaments), 650);
  EXPECT_EQ(ProductionModifier(essen, kMediumTankClass), 100);

  EXPECT_EQ(DefaultProductionModifier(kSideAxis, kNationPoland, kSideAxis, kClassManpower, 1945), 80);
  EXPECT_EQ(DefaultProductionModifier(kSideSoviet, kNationSovietUnion, kSideSoviet, kClassManpower, 1939), 3500);
  EXPECT_EQ(DefaultProductionModifier(kSideAxis, kNationCzech, kSideAxis, kClassArmaments, 1944), 1000);
  EXPECT_EQ(DefaultProductionModifier(kSideAxis, kNationFrance, kSideAxis, kClassArmaments, 1944), 100);
  EXPECT_EQ(DefaultProductionModifier(kSideAxis, kNationFrance, kSideAxis, kClassOil, 1944), 350);
}

TEST_F(ProductionTest, FactoriesOpenAndGrowToTheirLimit) {
  const AircraftId fighter = AddAircraft("Fighter");
  gAircraft[fighter].expRate = 3;
  gGroundElements[tank].expRate = 5;
  gGroundElements[tank].buildLimit = 12;
  gGroundElements[ResourceElement(kClassOil)].expRate = 5;
  // Tanks grow by 5 up to 12, but a size of 20 already above the limit is not cut. One point of
  // damage stops them, though not aircraft: a fighter at 9 with damage 50 reaches 12. An empty
  // tank slot opens at 1, an empty fighter slot at 1 + 3, and 255 is the ceiling. Resources ignore
  // their rate.
  const struct {
    int product, size, damage, grown;
  } cases[] = {{tank, 4, 0, 9},       {tank, 10, 0, 12},       {tank, 20, 0, 20},
               {tank, 4, 1, 4},       {tank, 0, 0, 1},         {-fighter, 0, 0, 4},
               {-fighter, 9, 50, 12}, {-fighter, 254, 0, 255}, {ResourceElement(kClassOil), 4, 0, 4}};
  for (const auto& each : cases) AddFactory(essen, each.product, each.size, each.damage);
  const CityId cutOff = AddCityOf(kNationGermany);
  gCities[cutOff].linkedToMain = 0;
  AddFactory(cutOff, tank, 4);

  ExpandProduction(kSideAxis);
  for (int slot = 0; slot < std::ssize(cases); ++slot) {
    EXPECT_EQ(city.fNum[slot], cases[slot].grown) << slot;
    EXPECT_EQ(gFactories[FindFactory(essen, slot)].size, cases[slot].grown) << slot;
  }
  EXPECT_EQ(gCities[cutOff].fNum[0], 4);
}

TEST_F(ProductionTest, ADiscontinuedProductGivesWayToItsSuccessorOrCloses) {
  const ElementId old = AddElement("Old", kMediumTankClass);
  const ElementId last = AddElement("Last", kMediumTankClass);
  gGroundElements[old].upgrade = tank;
  gGroundElements[tank].buildLimit = 6;
  for (ElementId id : {old, last}) {
    gGroundElements[id].last = 1942;
    gGroundElements[id].lastMonth = 6;
    AddFactory(essen, id, 10);
  }
  // The last month counts to its end: nothing changes on the 29th, and the change comes on the
  // 30th.
  SetDate(1942, 6, 29);
  UpgradeProduction(kSideAxis);
  EXPECT_EQ(city.factory[0], old);

  SetDate(1942, 6, 30);
  UpgradeProduction(kSideAxis);
  const factory_s& retooled = gFactories[FindFactory(essen, 0)];
  // The size drops from 10 to the successor's limit of 6, and the damage of 1 marks the change of
  // product. The other element has no successor, so its slot is emptied.
  EXPECT_EQ(std::tuple(retooled.product, retooled.size, retooled.damage), std::tuple(tank, 6, 1));
  EXPECT_EQ(city.factory[1] + city.fNum[1], 0);
}

TEST_F(ProductionTest, AConvertedFactoryWorksAsItsNewKind) {
  AddFactory(essen, tank, 4);
  // The change is entered in the factory record, not in the city's slot, so UpgradeProduction has
  // to run first to apply it. Two oil factories then yield 4000 each.
  gFactories[0].changes.push_back({.year = 1942,
                                   .month = 5,
                                   .day = 1,
                                   .newSize = 2,
                                   .newProduct = ResourceElement(kClassOil),
                                   .kind = FactoryChangeKind::Type});
  UpgradeProduction(kSideAxis);
  RunProduction(kSideAxis);
  EXPECT_EQ(city.oilStore, 8000);
}

TEST_F(ProductionTest, TheBombingReportWeighsDamageByTheKindOfGame) {
  AddIndustry(essen, kClassFuelPlant, 20, /*damage=*/50);
  AddFactory(essen, -AddAircraft("Fighter"), 10, /*damage=*/30);
  const CityId taken = AddCityOf(kNationGermany);
  AddIndustry(taken, kClassHeavyIndustry, 7);
  gCities[taken].player = kSideSoviet;

  // The fuel plant counts half of its 20 and the captured town its full 7. The fighter factory is
  // listed but adds nothing in this kind of game.
  EXPECT_EQ(WriteStrategicBombingReport(), 10 + 7);
  const std::u16string rule = std::u16string(44, u'_') + u" ";
  EXPECT_THAT(Logged(LogCategory::FactoryDamage),
              ElementsAre(u" ", u"STRATEGIC BOMBING DAMAGE", u" ", u"Essen" + std::u16string(31, u' ') + u"photo 50",
                          u" 20    50%   Resource 104", u" 10    30%   Fighter", rule,
                          u"Town" + std::u16string(31, u' ') + u"captured", u"  7   ----   Resource 102", rule, u" "));

  // In an air battle the damaged size is multiplied by its category's weight: 10 x 100 for fuel
  // and 3 x 10 for fighters. The captured town no longer adds to the sum.
  gGame.victoryConditionType = VictoryConditionType::AirBattle;
  gGame.bombingCategoryWeights[8] = 100;
  gGame.bombingCategoryWeights[2] = 10;
  EXPECT_EQ(WriteStrategicBombingReport(), 1000 + 30);
}

}  // namespace
}  // namespace qv
