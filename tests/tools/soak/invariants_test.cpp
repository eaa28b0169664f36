/*
 * Damages one piece of game state at a time and checks that the invariant finder describes it in
 * its list of breaches. An undamaged game must give an empty list.
 */
#include "soak/invariants.h"

#include <gmock/gmock.h>

#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "support/game_fixture.h"

namespace qv::soak {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using InvariantsTest = GameTest;

TEST_F(InvariantsTest, AnEmptyGameBreaksNothing) { EXPECT_THAT(FindBreachesAtStart(), IsEmpty()); }

TEST_F(InvariantsTest, AnOverfullResourcePoolIsReportedAndLeftAsItStands) {
  AddResourceElements();
  // Held by reference, so the last check reads the pool itself and shows that the finder did not
  // correct it.
  int& fuel = gGroundPools[kNationSovietUnion][ResourceElement(kClassFuel)];
  fuel = 300'000'001;
  EXPECT_THAT(FindBreachesAtStart(), Contains(HasSubstr("a resource pool")));
  EXPECT_EQ(fuel, 300'000'001);
}

TEST_F(InvariantsTest, AChainThatComesRoundIsReportedForItsHexAlone) {
  const ToeId toe = AddToe("Regiment", kNationGermany, {{AddElement("Rifles"), 30}});
  const UnitId first = AddUnit("1st", toe, {20, 20});
  const UnitId second = AddUnit("2nd", toe, {20, 20});
  // Shows that the units are sound before the damage, so the later breach comes from it.
  ASSERT_THAT(FindBreachesAtStart(), IsEmpty());
  // Put off the map, so that only the chain of the hex they left leads to them.
  gUnits[first].x = gUnits[second].x = 0;
  const UnitId head = HexFirstUnit({20, 20});
  // The second unit now points back to the first, so following the chain never reaches an end.
  gUnits[gUnits[head].next].next = static_cast<std::int16_t>(head);
  EXPECT_THAT(FindBreachesAtStart(), Contains(HasSubstr("a hex's chain does not end (20020)")));
}

TEST_F(InvariantsTest, TotalsMayNotFallDuringTheSidesMoves) {
  gGame.menLosses[kSideSoviet].captured = 500;
  // Taken while the total is 500, so that the drop to 400 shows as a fall.
  const Progress lastChecked = TakeProgress();
  gGame.menLosses[kSideSoviet].captured = 400;
  EXPECT_THAT(FindBreaches(TakeTurnSnapshot(), lastChecked), Contains(HasSubstr("a total fell")));
}

}  // namespace
}  // namespace qv::soak
