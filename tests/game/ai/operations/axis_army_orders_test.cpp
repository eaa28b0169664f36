/*
 * Checks where the Axis supreme HQ is seated when the Axis is not attacking. The seat depends on
 * the date, and the move uses up the HQ's points and freezes it; with an attacking posture it
 * stays where it is.
 */
#include "game/ai/operations/axis_army_orders.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AxisArmyOrdersTest : public GameTest {
 protected:
  AxisArmyOrdersTest() {
    AddLand({130, 140}, {170, 180}, kSideAxis);
    gGame.side = kSideAxis;
    okh_ = AddHq("OKH", kSideAxis, {150, 160}, kHqHighCommand);
    gAIPosture = 0;
  }

  UnitId okh_ = 0;
};

TEST_F(AxisArmyOrdersTest, TheSupremeHqMovesToItsSeatOfTheDateAndStaysThere) {
  const struct {
    Date date;
    // The two dates are neighbouring days, so they pin the change of seat to 1 July 1943.
    Hex seat;
  } cases[] = {{{1943, 6, 30}, {166, 151}}, {{1943, 7, 1}, {139, 172}}};
  for (const auto& each : cases) {
    SetDate(each.date.year, each.date.month, each.date.day);
    // The pass before left the HQ frozen, so it is released to let it move again.
    gUnits[okh_].frozen = 0;
    AxisOrganizeOKHDefence();
    EXPECT_EQ(std::tuple(gUnits[okh_].hex(), gUnits[okh_].cur, gUnits[okh_].frozen), std::tuple(each.seat, 0, 1))
        << each.date.month << "/" << each.date.day;
  }
}

TEST_F(AxisArmyOrdersTest, AnAttackingAxisLeavesTheSupremeHqAlone) {
  gAIPosture = 2;
  AxisOrganizeOKHDefence();
  EXPECT_EQ(gUnits[okh_].hex(), (Hex{150, 160}));
}

}  // namespace
}  // namespace qv
