/*
 * Splits a division into three parts with AIBreakDownDivision and checks the returned id: the
 * third part on success, the division's own id on refusal. After a split the tests compare
 * strengths, names, position and the subTo link to the parent; after a refusal subTo must still be
 * 0. Record order matters, because the parts are written into free unit records.
 */
#include "game/ai/forces/division_breakdown.h"

#include <string>
#include <tuple>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIBreakDownDivisionTest : public GameTest {
 protected:
  AIBreakDownDivisionTest() {
    AddLand({100, 100}, {110, 110}, kSideAxis);
    AddLand({111, 100}, {120, 110}, kSideSoviet);
    gGame.side = kSideAxis;
  }
};

TEST_F(AIBreakDownDivisionTest, ADivisionFallsIntoThreeNamedThirds) {
  const UnitId division = AddDivision(kSideAxis, {105, 105});
  gUnits[division].name = "12th Infantry Division";
  gUnits[division].sqd[0].num = 10;
  gUnits[division].sqd[0].dam = 0;
  // The lowest free records take the parts, below the division's own.
  const UnitId gap = AddDivision(kSideAxis, {100, 100});
  const UnitId later = AddDivision(kSideAxis, {101, 101});
  // Freeing these two records in the middle of the test decides where the parts go: gap is the
  // lower id and becomes part 2, later becomes part 3 and is therefore the id returned.
  ClearUnit(gap);
  ClearUnit(later);

  const UnitId third = AIBreakDownDivision(division);
  EXPECT_EQ(third, later);
  // Ten squads do not divide evenly by three. The parent keeps the remainder, 4 + 3 + 3 = 10, so
  // no squad is lost or made up.
  EXPECT_EQ(std::tuple(gUnits[division].sqd[0].num, gUnits[gap].sqd[0].num, gUnits[third].sqd[0].num),
            std::tuple(4, 3, 3));
  EXPECT_EQ(std::tuple(std::string{gUnits[division].name.str()}, std::string{gUnits[gap].name.str()},
                       std::string{gUnits[third].name.str()}),
            std::tuple(std::string{"1/12th Infantry Division"}, std::string{"2/12th Infantry Division"},
                       std::string{"3/12th Infantry Division"}));
  EXPECT_EQ(std::tuple(gUnits[gap].subTo, gUnits[third].subTo, gUnits[third].x, gUnits[third].y),
            std::tuple(division, division, 105, 105));

  EXPECT_EQ(AIBreakDownDivision(third), third) << "a third is not broken down again";
}

TEST_F(AIBreakDownDivisionTest, UnitsThatMayNotBeSplitComeBackUnchanged) {
  const UnitId soviet = AddDivision(kSideSoviet, {115, 105});
  gUnits[soviet].sqd[0].num = 10;  // far below the size of a corps
  EXPECT_EQ(AIBreakDownDivision(soviet), soviet);
  EXPECT_EQ(gUnits[soviet].subTo, 0);

  const UnitId stacked = AddDivision(kSideAxis, {106, 106});
  // The second division in the hex is what rules out the split; in the first test the division
  // stands alone.
  AddDivision(kSideAxis, {106, 106});
  EXPECT_EQ(AIBreakDownDivision(stacked), stacked);
  EXPECT_EQ(gUnits[stacked].subTo, 0);
}

}  // namespace
}  // namespace qv
