/*
 * Checks how the AI places divisions on and behind a front point. The fixture builds one point,
 * its HQ and a Soviet threat, and each test adds Axis divisions and sets the point count before
 * calling BuildReserveLine. An empty point is manned before a reserve is formed behind it.
 */
#include "game/ai/operations/reserve_line.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// An Axis point at column 119 facing Soviet ground; the Axis to move in 1943 with a bold level.
class ReserveLineTest : public GameTest {
 protected:
  ReserveLineTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gSupplyTrace.fill(2000);
    // The supply trace covers the whole map, but the AI's own network only the Axis columns 100 to
    // 119.
    for (int x = 100; x <= 119; ++x) {
      for (int y = 110; y <= 140; ++y) gAINetworkGrid(x, y) = 1000;
    }
    gGame.side = kSideAxis;
    gGame.options[kSideAxis].moraleLevel = 110;
    SetDate(1943, 6, 1);
    corps = AddHq("Corps", kSideAxis, {105, 120});
    gFrontPoints[1].hex = point;
    gFrontPoints[1].hqs = {corps, corps};
    gAITargetGrid[point] = 1;
    // The influence value and the division two hexes east of the point together supply the threat.
    gAIInfluence[point][kSideSoviet] = 5000;
    AddDivision(kSideSoviet, {121, 120});
  }

  // Members are initialised before the constructor's body runs, so the body can already use the
  // point.
  const Hex point{119, 120};
  UnitId corps = 0;
};

TEST_F(ReserveLineTest, WithFewerThanTwoEntriesNothingIsPlaced) {
  const UnitId division = AddDivision(kSideAxis, {110, 120}, corps);
  // Entry 0 is unused, so a count of 1 means no points, even though the fixture has filled entry
  // 1.
  gFrontPointCount = 1;
  BuildReserveLine();
  EXPECT_EQ(gUnits[division].hex(), (Hex{110, 120}));
}

TEST_F(ReserveLineTest, AnEmptyPointIsFilledFirst) {
  const UnitId division = AddDivision(kSideAxis, {112, 120}, corps);
  gFrontPointCount = 2;
  BuildReserveLine();
  EXPECT_EQ(gUnits[division].hex(), point);
}

TEST_F(ReserveLineTest, AThreatenedPointGetsAReserveTwoHexesBehindIt) {
  // With the point already manned, the second division, seven hexes back, is free to become the
  // reserve.
  AddDivision(kSideAxis, point, corps);
  const UnitId division = AddDivision(kSideAxis, {112, 120}, corps);
  gFrontPointCount = 2;
  BuildReserveLine();
  EXPECT_EQ(MapHexSteps(gUnits[division].hex(), point), 2);
  EXPECT_EQ(AIUnitStatus(division), UnitStatus::Reserve);
  EXPECT_EQ(gUnits[division].hhq, corps);
}

}  // namespace
}  // namespace qv
