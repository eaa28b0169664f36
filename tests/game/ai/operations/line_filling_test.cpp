/*
 * Checks how the AI chooses units to man a line and brings them there. The pickers return a unit
 * number or 0, and the routines that bring units up or fill an area change positions, targets and
 * marks. The units must be valued before the network grids are filled, because valuing resets the
 * maps, and the Rifles helper keeps that order.
 */
#include "game/ai/operations/line_filling.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/operations/area_reinforcement.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AILineFilling : public BattlefieldTest {
 protected:
  AILineFilling() {
    gGame.side = kSideAxis;
    gGame.turn = 3;
    SetDate(1942, 6, 1);
  }
  // The grids are global, so they are emptied here to keep this network out of later tests.
  ~AILineFilling() override {
    gSupplyTrace.clear();
    gAINetworkGrid.clear();
  }

  // Adds one division, values all units and then lays the network again, so a later call also
  // restores the grids that its own valuing has reset.
  UnitId Rifles(Hex hex) {
    const UnitId id = AddDivisions(kSideAxis, hex, 1).front();
    gUnits[id].move = gUnits[id].cur;
    ComputeAIUnitStrengths();
    FillNetwork();
    return id;
  }

  // Valuing the units starts the computer's maps afresh.
  static void FillNetwork() {
    for (int x = kStart.x - 10; x <= kTarget.x + 10; ++x) {
      for (int y = kStart.y - 10; y <= kStart.y + 10; ++y) {
        gSupplyTrace(x, y) = 2000;
        gAINetworkGrid(x, y) = 2000;
      }
    }
  }
};

TEST_F(AILineFilling, PickersNeverOfferHqsTaskedUnitsOrUnitsInATheatreBox) {
  const Hex line{kStart.x - 1, kStart.y};
  const UnitId unit = Rifles({kStart.x - 4, kStart.y});
  gUnits[unit].tx = line.x;
  gUnits[unit].ty = line.y;
  // The unit must be picked first under plain conditions, or the zeros that follow would prove
  // nothing.
  ASSERT_EQ(PickLineUnitForHex(line, 0, 0), unit);
  ASSERT_EQ(PickStrongUnitForHex(line, 0, 0), unit);
  for (UnitStatus status : {UnitStatus::AiTasked, UnitStatus::AiLocked}) {
    gGame.unitStatus[unit] = status;
    EXPECT_EQ(PickLineUnitForHex(line, 0, 0), 0);
    EXPECT_EQ(PickStrongUnitForHex(line, 0, 0), 0);
    EXPECT_EQ(PickReserveUnitForHex(line, 0, 0, false), 0);
  }
  // The status is restored so that the theatre box is the only bar left.
  gGame.unitStatus[unit] = UnitStatus::None;
  gUnits[unit].theaterBox = 7;
  EXPECT_EQ(PickStrongUnitForHex(line, 0, 0), 0);
  gUnits[unit].theaterBox = 0;
  EXPECT_EQ(PickStrongUnitForHex(line, corps[kSideAxis], 0), unit);
  // The corps passed in was accepted a moment ago. Once unit and corps have different front
  // numbers, the same call finds nobody.
  gUnits[unit].front = 3;
  gUnits[corps[kSideAxis]].front = 4;
  EXPECT_EQ(PickStrongUnitForHex(line, corps[kSideAxis], 0), 0) << "of another front";
}

TEST_F(AILineFilling, TheLinePickerBreaksTiesTowardTheLaterUnitAndTheStrongPickerTowardTheFirst) {
  const Hex line{kStart.x - 1, kStart.y};
  const UnitId first = Rifles({kStart.x - 4, kStart.y});
  const UnitId second = Rifles({kStart.x - 4, kStart.y});
  // Both units share hex, target and attack value, so nothing but their order can decide. The
  // attack value is set after both Rifles calls, since each of them values the units anew.
  for (UnitId id : {first, second}) {
    gUnits[id].tx = line.x;
    gUnits[id].ty = line.y + 1;
    gAIUnitTable[id].attack = 50;
  }
  EXPECT_EQ(PickLineUnitForHex(line, 0, 0), second);
  // Both stand 3 hexes away with the same morale.
  EXPECT_EQ(PickStrongUnitForHex(line, 0, 0), first);
}

TEST_F(AILineFilling, ABroughtUnitThatFallsShortReturnsNoneAndTakesTheHexAsItsTarget) {
  const UnitId unit = Rifles({kStart.x - 9, kStart.y});
  // Three points cannot cover nine columns, so the unit stops on the way.
  gUnits[unit].cur = 3;
  const Hex line{kStart.x, kStart.y + 6};
  EXPECT_EQ(AIBringUnitToHex(0, line, false), 0);
  EXPECT_NE(gUnits[unit].hex(), line);
  // A result of 0 does not mean that nothing happened: the unit keeps the hex as its target and
  // has one point left.
  EXPECT_EQ((Hex{gUnits[unit].tx, gUnits[unit].ty}), line);
  EXPECT_EQ(gUnits[unit].cur, 1);
}

TEST_F(AILineFilling, FillingWithNoRingsHandlesTheCentreAlone) {
  EXPECT_EQ(AIFillLineAroundHex({kStart.x - 5, kStart.y}, 0, 0, 0), 0) << "a quiet centre counts nothing";
  // Allowing three rings gives the same 0 as allowing none, because the quiet centre ends the work
  // first.
  EXPECT_EQ(AIFillLineAroundHex({kStart.x - 5, kStart.y}, 0, 3, 0), 0) << "and the rings stop at once";
}

TEST_F(AILineFilling, AreaReinforcementNeverFillsAHexBeyondThreeUnits) {
  AddDivisions(kSideAxis, kStart, 3);
  // Three spare divisions stand six columns away, so the full hex, not a shortage of units, is
  // what keeps the count at 3.
  for (int i = 0; i < 3; ++i) Rifles({kStart.x - 6, kStart.y + i});
  // The marks are cleared first, so the 78 found on the hex afterwards must come from the call.
  // The full hex is marked even though it receives no unit.
  gAIMarkGrid.clear();
  ReinforceAreaHexes({kStart.x, kStart.y}, {kStart.x + 1, kStart.y + 1});
  EXPECT_EQ(ListSideUnitsInHex(kStart, kSideAxis), 3);
  EXPECT_EQ(gAIMarkGrid[kStart], 78);
  gAIMarkGrid.clear();
}

}  // namespace
}  // namespace qv
