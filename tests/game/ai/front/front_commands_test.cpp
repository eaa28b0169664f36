/*
 * Checks how a front's sub-HQs are counted, given their share of the front line and placed on the
 * map. The fixture supplies one army HQ as the command of front 1, and the tests hang corps under
 * it, fill the front's record and points by hand, and then call one routine. Records, points and
 * units are linked by index and id, so these must agree before the call.
 */
#include "game/ai/front/front_commands.h"

#include "game/ai/front/front_records.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIFrontCommandsTest : public GameTest {
 protected:
  AIFrontCommandsTest() {
    AddLand({100, 100}, {130, 130}, kSideAxis);
    army_ = AddHq("9th Army", kSideAxis, {110, 110}, kHqArmy);
    // The link runs both ways: the unit carries the number of its front, and the front's record
    // carries the unit's id.
    gUnits[army_].front = 1;
    gFrontRecords[1].hq = army_;
  }
  ~AIFrontCommandsTest() override { ClearFrontPicture(); }

  UnitId Corps(std::string_view name, Hex hex) {
    const UnitId id = AddHq(name, kSideAxis, hex, kHqCorps, army_);
    gUnits[id].front = 1;
    return id;
  }

  UnitId army_ = 0;
};

// Every other unit fails one condition: VI Corps has not arrived, VIII Corps is at {0, 0} off the
// map, XX Corps belongs to front 2, and the division is no HQ. Only V Corps is left to count.
TEST_F(AIFrontCommandsTest, OnlyArrivedGroundHqsOfTheFrontOnTheMapCount) {
  Corps("V Corps", {112, 112});
  const UnitId late = Corps("VI Corps", {112, 114});
  Corps("VIII Corps", {0, 0});
  const UnitId other = Corps("XX Corps", {112, 116});
  gUnits[late].delay = 2;
  gUnits[other].front = 2;
  AddDivision(kSideAxis, {113, 113}, army_);
  EXPECT_EQ(CountFrontSubHqs(army_), 1);
  EXPECT_EQ(CountAllFrontSubHqs(kSideAxis), 1);
  EXPECT_EQ(CountAllFrontSubHqs(kSideSoviet), 0);
}

TEST_F(AIFrontCommandsTest, TheStretchIsSharedAmongTheSlotsInOrder) {
  const UnitId first = Corps("V Corps", {112, 112});
  const UnitId second = Corps("VI Corps", {112, 114});
  FrontRecord& record = gFrontRecords[1];
  record.hqSlots[0] = first;
  record.hqSlots[3] = second;
  record.firstPoint = 1;
  // The end is exclusive, so the stretch is points 1 to 6. The empty slots between 0 and 3 take no
  // share, which leaves 6 / 2 = 3 points for each corps; point 7 exists but stays unassigned.
  record.endPoint = 7;
  gFrontPointCount = 8;
  SplitFrontSegmentAmongHqs(1);
  for (int point = 1; point <= 3; ++point) EXPECT_EQ(gFrontPoints[point].hqs[1], first);
  for (int point = 4; point <= 6; ++point) EXPECT_EQ(gFrontPoints[point].hqs[1], second);
  EXPECT_EQ(gFrontPoints[7].hqs[1], 0);
}

TEST_F(AIFrontCommandsTest, TheFrontHqGoesToADepotCityAndASubHqBehindItsOwnSector) {
  gGame.side = kSideAxis;
  AddLand({131, 100}, {160, 130}, kSideSoviet);
  TraceNetwork({100, 100}, {130, 130}, 3000);
  const CityId depot = AddCity("Vitebsk", {125, 104}, kSideAxis);
  gCities[depot].depot = 1;
  const UnitId corps = Corps("V Corps", {105, 125});
  for (int k = 1; k <= 10; ++k) {
    gFrontPoints[k].hex = {130, 100 + k};
    gFrontPoints[k].hqs[0] = army_;
    // Entry 0 of a point holds the front's HQ and entry 1 the sub-HQ, so the corps owns only the
    // lower half, rows 106 to 110, whose middle is row 108.
    if (k >= 6) gFrontPoints[k].hqs[1] = corps;
  }
  gFrontPointCount = 11;
  gFrontRecords[1].active = 1;
  gFrontRecords[1].hqSlots[0] = corps;
  PlaceFrontHqUnits();
  EXPECT_EQ(gUnits[army_].hex(), (Hex{125, 104}));
  // Behind the middle of points 6 to 10, off the line and out of the enemy's reach.
  const Hex placed = gUnits[corps].hex();
  EXPECT_LE(MapHexSteps(placed, {130, 108}), 5);
  EXPECT_LT(placed.x, 129);
  EXPECT_FALSE(HexAdjacentToEnemyHex(placed, kSideAxis));
}

}  // namespace
}  // namespace qv
