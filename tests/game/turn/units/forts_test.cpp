/*
 * Checks how units and city populations raise fort points, what that costs and where the limits
 * lie. UnitsBuildForts and PopulationBuildForts work on one side's hexes and draw supplies from
 * units and cities, while a running count of points built caps the gain of a hex. Points are kept
 * per hex, and 50 of them make one level.
 */
#include "game/turn/units/forts.h"

#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/turn/turn_machine.h"
#include "support/roster_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

constexpr Hex kFront{239, 110};

class Forts : public RosterTest {
 protected:
  // The count of points built lives outside the fixture, so it is cleared before each test and
  // again afterwards for the tests that follow.
  Forts() { ClearFortPointsBuilt(); }
  ~Forts() override { ClearFortPointsBuilt(); }

  // 300 squads of 10 men with experience 70 dig 105, or 103 after the 99 percent of a full supply.
  UnitId AddDiggers(Hex hex) { return AddDivision(kSideAxis, hex, okh); }

  static int Points(Hex hex) { return gHexControl[hex].fortPoints; }
};

TEST_F(Forts, ADivisionLeftAtTheFrontGainsAtMostFiftyPointsATurn) {
  const TempGameFolder folder;
  // Without a railway to Berlin the division at the front would run short of the supplies it digs
  // with.
  AddRail(gCities[berlin].hex(), kFront, kSideAxis);
  AddEngineerBattalion(kSideAxis, AddInfantryDivision(kSideAxis, kFront, okh));
  EndTurnAtOnce();
  EXPECT_EQ(Points(kFront), 50);
  EXPECT_TRUE(IsHexTraced(kFront)) << "the builders dig in their enemy's phase, and need their own supply lines";
  EXPECT_TRUE(Logged(u"Units: 0 tons of supply used to build 1 level forts (50 fort points)"));
  EndTurnAtOnce();

  // Read after the Axis phase, so the difference below covers a single building phase.
  const int before = Points(kFront);
  EndTurnAtOnce();
  EXPECT_GT(Points(kFront), before);
  EXPECT_LE(Points(kFront), before + 50);
}

TEST_F(Forts, AStackSharesTheLimit) {
  for (int i = 0; i < 3; ++i) AddDiggers(kFront);
  // Each division alone could dig 103 points, yet the hex gains 50 in all.
  UnitsBuildForts(kSideAxis);
  EXPECT_EQ(Points(kFront), 50);
}

TEST_F(Forts, TheSecondLevelIsPaidByTheUnitThenByACity) {
  const UnitId division = AddDiggers(kFront);
  gGame.options[kSideAxis].fortBuildLevel = 1000;
  gHexControl[kFront].fortPoints = 50;
  gCities[berlin].freight = 0;
  gCities[berlin].supplyStore = 80;
  UnitsBuildForts(kSideAxis);
  // 17 points of 4,000 pounds take the unit below a third of its need; the city's 80 loads pay for 10 more.
  EXPECT_EQ(gUnits[division].sup, 32'000);
  EXPECT_EQ(gCities[berlin].supplyStore, 0);
  EXPECT_EQ(Points(kFront), 77);
  // 17 points from the unit and 10 from the city at 2 tons each. Together with the 50 already
  // there they make the 77 above.
  EXPECT_EQ(gGame.fortTonsUsed[kSideAxis], 54);
}

TEST_F(Forts, SpentFrozenAndEntrainedUnitsDoNotDig) {
  gUnits[AddDiggers(kFront)].cur = 0;
  gUnits[AddDiggers(kFront)].frozen = 2;
  gUnits[AddDiggers(kFront)].loaded = kLoadedRail;
  UnitsBuildForts(kSideAxis);
  EXPECT_EQ(Points(kFront), 0);
}

TEST_F(Forts, ConstructionValueFollowsContactSupplyAndTrade) {
  const UnitId division = AddDiggers(kFront);
  EXPECT_EQ(UnitConstructionValue(division), 103);
  AddDivision(kSideSoviet, {240, 110});
  // Contact with the enemy cuts the work to a fifth: 103 / 5 is 20.
  EXPECT_EQ(UnitConstructionValue(division), 20);
  gUnits[division].sqd[1] = {.u = static_cast<std::int16_t>(AddElement("Pioneers", 19)), .num = 10, .exp = 50};
  gUnits[division].inSupply = 0;
  gUnits[division].sup = 0;
  EXPECT_EQ(UnitConstructionValue(division), 12);  // a fifth of the pioneers' 60
}

TEST_F(Forts, ACityOnTheMapEdgeImprovesAsManyBegunFortsAsItsRadius) {
  city_s& city = gCities[AddCity("Edge", {244, 100}, kSideSoviet)];
  city.pop = 12;
  gCities[moscow].supplyStore = 1000;
  AddDivision(kSideAxis, {239, 100});
  for (Hex hex : {Hex{243, 100}, Hex{244, 100}, Hex{245, 100}}) gHexControl[hex].fortPoints = 50;
  PopulationBuildForts(kSideSoviet);
  EXPECT_EQ(Points({242, 100}), 0);
  EXPECT_EQ(Points({243, 100}), 54);
  // Three forts are begun but only two are improved, by 4 points each. The untouched hex at x 242
  // gets none, since the population does not start new forts.
  EXPECT_EQ(Points({244, 100}), 54);
  EXPECT_EQ(Points({245, 100}), 50);
  // 8 points at 8 loads each take 64 from the store of 1,000.
  EXPECT_EQ(gCities[moscow].supplyStore, 936);
  EXPECT_TRUE(Logged(u"Cities: 16 tons of supply used to build 2 level forts (8 fort points)"));
}

TEST_F(Forts, TheHighestLevelDependsOnTheSite) {
  AddSea({210, 120}, {212, 122});
  AddLand({220, 105}, {220, 106}, kSideAxis, kTerrainCity);
  gCities[AddCity("Port", {209, 121}, kSideAxis)].portValue = 400;
  const ToeId fort = AddToe("Fortified Zone", kNationGermany, {}, kToeTypeFort);
  for (Hex hex : {Hex{220, 106}, Hex{209, 121}, Hex{225, 105}}) AddUnit("Fort", fort, hex);
  // In order: sea, open ground in the rear, coast, the front, a city hex, a fort unit in the open,
  // a fort unit in a city hex, and a fort unit in a port. A fort unit thus lifts a city hex from 3
  // to 4, and only the port reaches 5.
  const std::pair<Hex, int> kCases[] = {{{211, 121}, 0}, {{230, 105}, 1}, {{213, 121}, 2}, {kFront, 3},
                                        {{220, 105}, 3}, {{225, 105}, 3}, {{220, 106}, 4}, {{209, 121}, 5}};
  for (const auto& [hex, level] : kCases) EXPECT_EQ(MaxFortLevel(hex, kSideAxis), level) << hex.x << "," << hex.y;
}

}  // namespace
}  // namespace qv
