/*
 * Checks how the line of front points is cut into numbered zones and which HQs each zone receives.
 * Line lays out the points, MapFrontZones turns them into gAIZones and gAIZoneGrid, and ZoneAt
 * reads the grid back by point. The fixture gives front 4 an army under an army group and front 2
 * an army under none.
 */
#include "game/ai/front/zone_map.h"

#include <tuple>

#include "game/ai/front/front_records.h"
#include "game/ai/zones.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class ZoneMapTest : public GameTest {
 protected:
  ZoneMapTest() {
    // Created first because its id is passed on as the higher HQ of the next one.
    group_ = AddHq("Army Group North", kSideAxis, {100, 90}, kHqArmyGroup);
    north_ = AddHq("16th Army", kSideAxis, {101, 90}, kHqArmy, group_);
    south_ = AddHq("18th Army", kSideAxis, {102, 90}, kHqArmy);
    gFrontRecords[4].hq = north_;
    gFrontRecords[2].hq = south_;
  }

  // Points 1, 2, ... along column 110, each held by the front given.
  static void Line(std::initializer_list<int> fronts) {
    // Points are numbered from 1, and the count ends one past the last point, so two points give a
    // count of 3.
    gFrontPointCount = 1;
    for (int front : fronts) {
      gFrontPoints[gFrontPointCount] = {.hex = {110, 100 + gFrontPointCount}, .front = front};
      ++gFrontPointCount;
    }
  }

  static int ZoneAt(int point) { return gAIZoneGrid.get(gFrontPoints[point].hex); }

  UnitId group_ = 0;
  UnitId north_ = 0;
  UnitId south_ = 0;
};

TEST_F(ZoneMapTest, EachStretchOfTheLineIsAZoneNumberedAlongIt) {
  Line({4, 4, 2, 2, 4});
  MapFrontZones();
  EXPECT_EQ(std::tuple(ZoneAt(1), ZoneAt(2), ZoneAt(3), ZoneAt(4), ZoneAt(5)), std::tuple(1, 1, 2, 2, 3));
  // Three zones give a size of 4, because entry 0 stays reserved for no zone.
  ASSERT_EQ(gAIZones.size(), 4);
  EXPECT_EQ(std::tuple(gAIZones[1].zoneUnit, gAIZones[1].areaUnit), std::tuple(north_, group_));
  EXPECT_EQ(std::tuple(gAIZones[2].zoneUnit, gAIZones[2].areaUnit), std::tuple(south_, UnitId{0}))
      << "an HQ with no higher HQ has no area";
  EXPECT_EQ(gAIZones[3].zoneUnit, north_) << "a front met again further along starts a new zone";
  EXPECT_EQ(gAIZoneGrid.get({110, 90}), 0) << "off the line";
}

TEST_F(ZoneMapTest, PointsOfNoFrontBreakTheLineAndAMapMadeAgainForgetsTheOldOne) {
  Line({4, 0, 4, 7});
  MapFrontZones();
  EXPECT_EQ(std::tuple(ZoneAt(1), ZoneAt(2), ZoneAt(3), ZoneAt(4)), std::tuple(1, 0, 2, 0)) << "record 7 is empty";
  // The second line has a single point, so this hex is no longer on it. Reading 0 there shows that
  // the old grid is wiped and not merely written over.
  const Hex old = gFrontPoints[3].hex;
  Line({2});
  MapFrontZones();
  EXPECT_EQ(std::tuple(ZoneAt(1), gAIZoneGrid.get(old), gAIZones.size()), std::tuple(1, 0, 2));
}

}  // namespace
}  // namespace qv
