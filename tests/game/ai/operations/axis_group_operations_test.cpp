/*
 * Checks the scripted operations of the Axis corps, the search for enemies off the supply network
 * and the split of a division sent to attack. The operations look up cities by fixed number and
 * units by name, so the fixture has to supply both in the expected form. No supply is traced at
 * the start, which leaves the map off the network until a test says otherwise.
 */
#include "game/ai/operations/axis_group_operations.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground to column 110, Soviet beyond; city 1487, the first of II Corps' list, Soviet-held at (115, 110).
class AxisGroupOperationsTest : public GameTest {
 protected:
  AxisGroupOperationsTest() {
    AddCostTables();
    AddLand({100, 100}, {110, 120}, kSideAxis);
    AddLand({111, 100}, {130, 120}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1941, 8, 1);
    const CityId town = AddCity("Town", {115, 110}, kSideSoviet);
    // AddCity hands out its own number, but the corps looks for 1487. The record is copied there
    // and the map hex is pointed at the copy, so tests must change kFirstCity and not the town
    // first added.
    gCities[kFirstCity] = gCities[town];
    gHexes(115, 110).city = kFirstCity;
    army_ = AddHq("16th Army", kSideAxis, {101, 101}, kHqArmy);
    corps_ = AddHq("II Corps", kSideAxis, {102, 102});
    division_ = AddDivision(kSideAxis, {105, 110});
    gUnits[division_].name = "12th";  // with the template's suffix, "12th Infantry Division"
  }

  static constexpr CityId kFirstCity = 1487;
  UnitId army_ = 0;
  UnitId corps_ = 0;
  UnitId division_ = 0;
};

TEST_F(AxisGroupOperationsTest, OnlyTheFirstFlagRunsTheOperations) {
  // With flag 0 the division keeps front 0; with flag 1 it gets front 29, priority 4 and II Corps
  // as its higher HQ.
  RunAxisGroupOperations(0);
  EXPECT_EQ(gUnits[division_].front, 0);
  RunAxisGroupOperations(1);
  EXPECT_EQ(std::tuple(gUnits[division_].front, gUnits[division_].priority, static_cast<int>(gUnits[division_].hhq)),
            std::tuple(29, 4, corps_));
}

TEST_F(AxisGroupOperationsTest, ACorpsWithNothingLeftToTakeDoesNothing) {
  // Handing over the city is enough to stop the corps, since the division is otherwise just as
  // available as in the test above.
  gCities[kFirstCity].player = kSideAxis;
  RunIICorpsOps();
  EXPECT_EQ(gUnits[division_].front, 0);
}

TEST_F(AxisGroupOperationsTest, TheHuntLooksForEnemiesOffTheNetworkOnly) {
  const UnitId enemy = AddDivision(kSideSoviet, {113, 110});
  EXPECT_EQ(FindEnemyInUntracedHexNear({110, 110}, kSideAxis, 4), enemy);
  EXPECT_EQ(FindEnemyInUntracedHexNear({110, 110}, kSideAxis, 2), 0) << "three rings away";
  // The enemy has not moved; putting its hex on the network is what hides it from the same search
  // at radius 4.
  gSupplyTrace(113, 110) = 2000;
  EXPECT_EQ(FindEnemyInUntracedHexNear({110, 110}, kSideAxis, 4), 0);
}

TEST_F(AxisGroupOperationsTest, ALoneGermanDivisionSentToAttackIsSplitFirst) {
  AIAttackTowardsHex(division_, {115, 110});
  // A subTo equal to the division's own id marks it as split.
  EXPECT_EQ(gUnits[division_].subTo, division_);
  EXPECT_EQ(gAIAttackMode, 5);
}

}  // namespace
}  // namespace qv
