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
    TraceNetwork({100, 100}, {130, 120}, 2000);
    gGame.side = kSideAxis;
    return AddDivision(kSideAxis, {110, 110});
  }

  UnitId division_ = 0;
};

TEST_F(GrabEmptyHexesTest, AUnitStepsIntoEmptyEnemyGroundTowardTheEnemysRear) {
  GrabEmptyHexes(kSideAxis, -1);
  // Straight east is enemy ground, worth ten times an own hex: 1 x (3 enemy neighbours + 2) x 10 = 50 against 10.
  // A division that marches in takes the neighbours too, and the network follows it one hex further, so the unit
  // walks on along its new edge while it has moves: south-east onto 111,111 (2 x (3 + 2), first of the two tens),
  // then 112,110 (the only traced hex by the enemy; 2 x (2 + 2)), then back north-west onto 111,109 (3 x (2 + 2)),
  // where nothing around it is both traced and by the enemy.
  EXPECT_EQ(gUnits[division_].hex(), (Hex{111, 109}));
  EXPECT_EQ(HexController({111, 110}), kSideAxis);
  EXPECT_EQ(HexController({112, 110}), kSideAxis);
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
