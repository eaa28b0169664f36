/*
 * Builds a small Axis command tree and checks which units MarkHqCommandChain stamps in hqChain.
 * The three calls run on the same records, so the later expectations also show that earlier marks
 * are cleared.
 */
#include "game/rules/unit/formation.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using ChainMarkingTest = GameTest;

TEST_F(ChainMarkingTest, MarksWhatHasArrivedBelowTheHqAndNothingElse) {
  AddLand({5, 5}, {20, 20}, kSideAxis);
  const UnitId army = AddHq("4th Army", kSideAxis, {10, 10}, kHqArmy);
  const UnitId corps = AddHq("VII Corps", kSideAxis, {11, 10}, kHqCorps, army);
  const UnitId late = AddHq("IX Corps", kSideAxis, {12, 10}, kHqCorps, army);
  const UnitId division = AddDivision(kSideAxis, {13, 10}, corps);
  const UnitId underLate = AddDivision(kSideAxis, {14, 10}, late);
  const UnitId base = AddAirBase(AddCity("Minsk", {15, 10}, kSideAxis), army);
  gUnits[late].delay = 1;
  SetUnitHq(army, corps);  // a damaged file's circle
  const auto marks = [&] {
    std::vector<int> found;
    for (UnitId id : {army, corps, late, division, underLate, base}) found.push_back(gUnits[id].hqChain);
    return found;
  };

  // The division under the late corps stays at 0 as well, although it has arrived itself: a
  // delayed HQ cuts off what hangs below it.
  MarkHqCommandChain(army);
  EXPECT_EQ(marks(), (std::vector{army, army, 0, army, 0, army}));
  MarkHqCommandChain(army, true);
  EXPECT_EQ(marks(), (std::vector{army, army, 0, army, 0, 0}));
  // A division is no HQ: it marks just itself, with the id of its corps.
  MarkHqCommandChain(division);
  EXPECT_EQ(marks(), (std::vector{0, 0, 0, corps, 0, 0}));
}

}  // namespace
}  // namespace qv
