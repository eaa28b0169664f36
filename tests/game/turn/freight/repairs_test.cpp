/*
 * Sends construction units from an army HQ to damaged factories, depots, air bases and rail, and
 * checks the work done, its price and the recall. Builders start off the map under the HQ. A
 * repair call posts them to a city or hex, and they stay there until RecallConstructionUnits finds
 * the work finished. A unit works once a turn, which makes the order of calls within a test
 * matter.
 */
#include "game/turn/freight/repairs.h"

#include "freight_fixture.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"

namespace qv {
namespace {

// The yard lies eight hexes from the army and two from the town, and supplies the freight for
// journeys. The town's 10,000 supplies pay for the repairs made there.
class RepairsTest : public FreightTest {
 protected:
  RepairsTest() {
    gGame.expansion = Expansion::ThisGame;
    gCities[town].supplyStore = 10'000;
  }

  // Each fresh labour squad does two points of work.
  UnitId AddBuilders(int squads, std::string_view suffix = "Construction Battalion") {
    const ToeId toe = AddToe(suffix, kNationGermany, {{labour, squads}}, kToeTypeConstruction, kToeClassSupport);
    // Hex {0, 0} is off the map: the unit waits with its HQ until a repair calls for it.
    return AddUnit("1st", toe, {0, 0}, army);
  }

  ElementId labour = AddElement("Labour Squad", kClassLaborSquad);
  UnitId army = AddHq("Army", kSideAxis, At(140), kHqArmy);
  CityId yard = AddYard(At(148));
  CityId town = AddCity("Town", At(150), kSideAxis);
};

TEST_F(RepairsTest, FactoryLosesATenthOfTheWorkButAtMostAFifthOfItsDamage) {
  gCities[yard].freight = 100'000;
  const int slot = AddFactorySlot(town, ResourceElement(kClassArmaments), 10);
  // 60 squads do 120 points; a tenth is 12, but a fifth of 50 caps it at 10, leaving 40. 45 squads
  // do 90 points and take off 9, leaving 41. The first battalion is still in town but does not
  // work again.
  for (const auto& [squads, damageLeft] : {std::pair{60, 40}, {45, 41}}) {
    const UnitId builders = AddBuilders(squads);
    gCities[town].damage[slot] = 50;
    RepairFactory(town, slot);
    EXPECT_EQ(gCities[town].damage[slot], damageLeft);
    EXPECT_EQ(gUnits[builders].atCity, town);
  }
  EXPECT_EQ(gCities[town].supplyStore, 9000);
  EXPECT_LT(gCities[yard].freight, 100'000) << "the journeys are paid in freight";

  RecallConstructionUnits(kSideAxis);
  // army + 1 is the first battalion, the next unit made after the HQ. It stays while damage is
  // left and goes back once there is none.
  EXPECT_EQ(gUnits[army + 1].atCity, town);
  gCities[town].damage[slot] = 0;
  RecallConstructionUnits(kSideAxis);
  EXPECT_EQ(gUnits[army + 1].atCity, 0);
}

TEST_F(RepairsTest, DepotIsRepairedOnlyWhenBadlyDamagedAndWithinReach) {
  AddBuilders(20);
  gCities[yard].supplyStore = 1000;
  gCities[yard].damage[0] = 30;
  RepairDepot(yard, kSideAxis);
  EXPECT_EQ(gCities[yard].damage[0], 30);
  gCities[yard].damage[0] = 80;
  // As a corps the HQ does not reach the yard eight hexes away, and no supplies are spent. For a
  // computer-run side the same HQ does.
  gUnits[army].hq = kHqCorps;
  RepairDepot(yard, kSideAxis);
  EXPECT_EQ(gCities[yard].supplyStore, 1000);
  gGame.options[kSideAxis].computerRun = 1;
  RepairDepot(yard, kSideAxis);
  EXPECT_EQ(gCities[yard].damage[0], 75);
  EXPECT_EQ(gCities[yard].supplyStore, 200);
}

TEST_F(RepairsTest, FirstAirstripIsBuiltFourTimesAsFast) {
  // 13 squads do 26 points, and four times that is 104, enough to finish in one turn. The surplus
  // is not carried over.
  AddBuilders(13);
  gCities[town].abBuildPct = 1;
  RepairAirBase(town, kSideAxis);
  EXPECT_EQ(gCities[town].abSize, 1);
  EXPECT_EQ(gCities[town].abBuildPct, 0);
}

TEST_F(RepairsTest, RailGangWorksAtTheRailheadAndComesBackWhenDone) {
  const UnitId gang = AddBuilders(10, "RR Construction Battalion");
  gHexes[At(152)].railDamage = gHexes[At(160)].railDamage = 100;
  // The supply trace was made before the damage, so the hexes beyond the break are given a poor
  // value by hand.
  for (int x = 153; x < 220; ++x) gSupplyTrace[At(x)] = 5000;
  RailRepair(kSideAxis);
  EXPECT_EQ(gUnits[gang].hex(), At(152));
  EXPECT_EQ(gHexes[At(152)].railDamage, 40);
  EXPECT_FALSE(RepairRailHex(At(152), kSideAxis)) << "once a turn";
  // Clearing the unit's movement stands in for a new turn.
  gUnits[gang].moved = 0;
  RailRepair(kSideAxis);
  // A second 60 points would more than cover the remaining 40, but repair stops at 1, and the
  // recall treats that as done.
  EXPECT_EQ(gHexes[At(152)].railDamage, 1);
  EXPECT_EQ(gHexes[At(160)].railDamage, 100);
  RecallConstructionUnits(kSideAxis);
  EXPECT_EQ(gUnits[gang].x, 0);
}

TEST_F(RepairsTest, StrongerConstructionHqRepairsForFewerMovePoints) {
  gUnits[army].hq = kHqConstruction;
  gHexes[At(140)].railDamage = 100;
  // Each pass adds a brigade before asking, so the first value is for one brigade, which is too
  // weak, and the last for six.
  for (int cost : {kCannotRepairRail, 4, 3, 3, 2, 1}) {
    AddBuilders(40, "Railway Construction Brigade");
    EXPECT_EQ(UnitRingDistance(army), cost);
  }
  // With the rail broken on both sides as well, even six brigades cannot repair the hex.
  gHexes[At(139)].railDamage = gHexes[At(141)].railDamage = 100;
  EXPECT_EQ(UnitRingDistance(army), kCannotRepairRail);
}

}  // namespace
}  // namespace qv
