#include "game/ai/front/front_stretches.h"

#include <tuple>

#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class FrontStretchesTest : public GameTest {
 protected:
  FrontStretchesTest() {
    AddLand({100, 100}, {110, 120}, kSideAxis);
    AddLand({111, 100}, {130, 120}, kSideSoviet);
    gGame.side = kSideAxis;
  }
};

TEST_F(FrontStretchesTest, AnAlliedDivisionUnderAnAlliedArmyCountsAQuarter) {
  const UnitId army = AddHq("3rd Army", kSideAxis, {105, 105}, kHqArmy);
  gUnits[army].nat = kNationRumania;
  const UnitId division = AddDivision(kSideAxis, {106, 106}, army);
  gUnits[division].nat = kNationRumania;
  const UnitId german = AddDivision(kSideAxis, {107, 107}, army);
  gFrontRecords[1].hq = army;
  TallyFrontStrengths();
  // 30 for an allied HQ; the German division is halved once for its allied HQ, the Romanian twice.
  EXPECT_EQ(gFrontRecords[1].strengthTotal, 30 + UnitSizeValue(german) / 2 + UnitSizeValue(division) / 2 / 2);
  EXPECT_EQ(std::tuple(gUnits[division].front, gUnits[german].front), std::tuple(1, 1));
  EXPECT_EQ(gFrontStrengthTotal, gFrontRecords[1].strengthTotal);
}

TEST_F(FrontStretchesTest, AnEmptyEnemyHexSurroundedByTracedGroundIsTakenOver) {
  // (111, 110) is Soviet, with Axis hexes on four sides once (112, 110) and (111, 109) are Axis too.
  for (Hex hex : {Hex{112, 110}, Hex{111, 109}, Hex{112, 109}}) gHexControl[hex].controller = kSideAxis;
  TraceNetwork({100, 100}, {130, 120}, 2000);
  AddDivision(kSideAxis, {110, 110});
  AbsorbEmptyEnemyPockets(kSideAxis);
  EXPECT_EQ(HexController({111, 110}), kSideAxis);
  EXPECT_EQ(HexController({113, 112}), kSideSoviet) << "open enemy ground stays";
}

TEST_F(FrontStretchesTest, TheListEndsAtItsLastPointInContact) {
  gFrontPointCount = 6;
  for (int point = 1; point < gFrontPointCount; ++point) gFrontPoints[point].hex = {100 + 2 * point, 110};
  // Points 1 to 5 stand at columns 102 to 110; only the one at 110 touches the Soviet ground.
  AssignFrontStretches(kSideAxis);
  EXPECT_EQ(gFrontPointCount, 6);
  gFrontPoints[5].hex = {104, 104};
  AssignFrontStretches(kSideAxis);
  EXPECT_EQ(gFrontPointCount, 1) << "no point touches the enemy";
}

TEST_F(FrontStretchesTest, TheBalticIsLeftOnlyByAnAxisDefence) {
  gGame.side = kSideSoviet;
  EXPECT_FALSE(MarkBalticWithdrawalNoGo());
}

}  // namespace
}  // namespace qv
