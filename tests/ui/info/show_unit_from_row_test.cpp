/*
 * Checks what choosing a unit's row selects on the map, depending on where the unit is: on a hex,
 * with its carrier, in a city or in a theatre box. In each case the selected hex and the map's
 * centre must agree. The selection is global, and the tests read it straight after the call.
 */
#include "ui/info/info_screens.h"

#include <gtest/gtest.h>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class ShowUnitFromRowTest : public GameTest {
 protected:
  ShowUnitFromRowTest() {
    AddNations();
    AddLand({10, 10}, {40, 40}, kSideAxis);
    hq = AddHq("Corps", kSideAxis, {20, 20});
    // The hex {0, 0} stands for off the map; the corps is the unit that carries this one.
    unit = AddDivision(kSideAxis, {0, 0}, hq);
  }

  // The flags run parallel to the stack's units, so the place found serves for both. A unit that
  // is not in the stack counts as unmarked.
  static bool Marked(UnitId id) {
    const int place = gGame.selectedStack.IndexOf(id);
    return place >= 0 && gGame.selectedStack.flags[place] != 0;
  }

  HeadlessGui gui;
  UnitId hq = 0;
  UnitId unit = 0;
};

// Off the map, a unit is shown where the unit carrying it stands, with the carrier marked in its hex.
TEST_F(ShowUnitFromRowTest, AUnitOffTheMapIsShownAtItsCarrier) {
  ShowUnitFromRow(unit);
  EXPECT_EQ(gSelectedHex, (Hex{20, 20}));
  EXPECT_EQ(gMapCentreHex, (Hex{20, 20}));
  // The row's unit stays the selected one, even though the mark in the hex is on its carrier.
  EXPECT_EQ(gSelectedUnit, unit);
  EXPECT_TRUE(Marked(hq));
}

TEST_F(ShowUnitFromRowTest, AUnitOnTheMapIsMarkedInItsOwnHex) {
  const UnitId placed = AddDivision(kSideAxis, {25, 30}, hq);
  ShowUnitFromRow(placed);
  EXPECT_EQ(gSelectedHex, (Hex{25, 30}));
  EXPECT_EQ(gMapCentreHex, (Hex{25, 30}));
  EXPECT_EQ(gSelectedUnit, placed);
  EXPECT_TRUE(Marked(placed));
}

// A unit in a city brings up the city, not the unit.
TEST_F(ShowUnitFromRowTest, AUnitInACitySelectsTheCity) {
  const CityId city = AddCity("Minsk", {30, 12}, kSideAxis);
  gUnits[unit].atCity = static_cast<std::int16_t>(city);
  ShowUnitFromRow(unit);
  EXPECT_EQ(gSelectedCity, city);
  EXPECT_EQ(gSelectedUnit, 0);
  EXPECT_EQ(gSelectedHex, (Hex{30, 12}));
  EXPECT_EQ(gMapCentreHex, (Hex{30, 12}));
}

TEST_F(ShowUnitFromRowTest, AUnitInATheatreBoxBringsUpTheBox) {
  gTheaterBoxes.resize(3);
  thBox_s& box = gTheaterBoxes[2];
  box.active = true;
  box.player = kSideAxis;
  // The box is shown at its middle: (10 + 20) / 2 = 15 and (14 + 18) / 2 = 16.
  box.mapRect = {.x0 = 10, .y0 = 14, .x1 = 20, .y1 = 18};
  gUnits[unit].theaterBox = 2;
  // Set to false first, so that the true expected below can only come from the call.
  gTheaterBoxView = false;
  ShowUnitFromRow(unit);
  EXPECT_EQ(gSelectedHex, (Hex{15, 16}));
  EXPECT_EQ(gMapCentreHex, (Hex{15, 16}));
  EXPECT_TRUE(gTheaterBoxView);
}

}  // namespace
}  // namespace qv
