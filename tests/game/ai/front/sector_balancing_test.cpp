#include "game/ai/front/sector_balancing.h"

#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AISectorBalancingTest : public GameTest {
 protected:
  AISectorBalancingTest() {
    AddLand({100, 110}, {120, 140}, kSideAxis);
    gGame.side = kSideAxis;
  }
};

// Four active fronts along points 1 to 8; only the middle two balance.
TEST_F(AISectorBalancingTest, OnlyTheMiddleFrontsHandEachOtherTheirEmptyPoints) {
  const Array<int, 5> firstPoints{0, 1, 2, 3, 7};
  for (int front = 1; front <= 4; ++front) {
    const UnitId hq = AddHq("HQ", kSideAxis, {101, static_cast<int>(110 + front)}, kHqArmy);
    gUnits[hq].front = static_cast<std::int16_t>(front);
    FrontRecord& record = gFrontRecords[front];
    record.hq = hq;
    record.active = 1;
    record.firstPoint = firstPoints[front];
    record.endPoint = front < 4 ? firstPoints[front + 1] : 9;
    for (int point = record.firstPoint; point < record.endPoint; ++point) {
      gFrontPoints[point].hex = {110, 110 + point};
      gFrontPoints[point].hqs[0] = hq;
      gFrontPoints[point].front = front;
    }
  }
  gFrontPointCount = 9;
  MoveReserves(kSideAxis);
  // Front 3 had four empty points and front 2 one: front 3 ends with two, having handed over its first two points;
  // fronts 1 and 4 keep theirs.
  EXPECT_EQ(gFrontRecords[2].emptyPoints, 3);
  EXPECT_EQ(gFrontRecords[3].emptyPoints, 2);
  EXPECT_EQ(gFrontRecords[2].endPoint, 5);
  EXPECT_EQ(gFrontRecords[3].firstPoint, 5);
  EXPECT_EQ(gFrontRecords[3].endPoint, 7);
  EXPECT_EQ(gFrontRecords[4].firstPoint, 7);
  EXPECT_EQ(gFrontRecords[1].emptyPoints, 1);
  EXPECT_EQ(gFrontRecords[4].emptyPoints, 2);
}

}  // namespace
}  // namespace qv
