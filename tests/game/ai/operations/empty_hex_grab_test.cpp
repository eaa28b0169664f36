#include "game/ai/operations/empty_hex_grab.h"

#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 110, empty Soviet ground beyond it, all on the network.
class GrabEmptyHexesTest : public GameTest {
 protected:
  GrabEmptyHexesTest() { division_ = SetUpFront(); }

  static UnitId SetUpFront() {
    AddCostTables();
    AddLand({100, 100}, {110, 120}, kSideAxis);
    AddLand({111, 100}, {130, 120}, kSideSoviet);
    for (int x = 100; x <= 130; ++x) {
      for (int y = 100; y <= 120; ++y) gSupplyTrace(x, y) = 2000;
    }
    gGame.side = kSideAxis;
    return AddDivision(kSideAxis, {110, 110});
  }

  UnitId division_ = 0;
};

TEST_F(GrabEmptyHexesTest, AUnitStepsIntoEmptyEnemyGroundTowardTheEnemysRear) {
  GrabEmptyHexes(kSideAxis, -1);
  // Straight east is enemy ground, worth ten times an own hex; the move retraces the network, which in this fixture
  // then reaches no further, so the unit stops there.
  EXPECT_EQ(gUnits[division_].hex(), (Hex{111, 110}));
  EXPECT_EQ(HexController({111, 110}), kSideAxis);
}

TEST_F(GrabEmptyHexesTest, UnitsThatMayNotGrabStayWhereTheyAre) {
  struct Case {
    const char* name;
    void (*setUp)(UnitId);
  };
  const Case cases[] = {
      {"motorized while the allowance is low", [](UnitId id) { gUnits[id].motorized = 1; }},
      {"locked in place", [](UnitId id) { SetAIUnitStatus(id, UnitStatus::AiLocked); }},
      {"with one move point", [](UnitId id) { gUnits[id].cur = 1; }},
      {"in the zone of an enemy combat unit",
       [](UnitId) {
         AddDivision(kSideSoviet, {111, 110});
       }},
  };
  for (const Case& each : cases) {
    ResetTestGame();
    const UnitId division = SetUpFront();
    each.setUp(division);
    GrabEmptyHexes(kSideAxis, -1);
    EXPECT_EQ(gUnits[division].hex(), (Hex{110, 110})) << each.name;
  }
}

}  // namespace
}  // namespace qv
