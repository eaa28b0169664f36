/*
 * Checks the map panel for forming units, where clicking a source slot opens its list of
 * candidates and clicking it again closes the list. The fixture builds a small Soviet game by
 * hand, with a corps made from brigades, and the test follows gBuildSelection as the clicks change
 * it.
 */
#include <gtest/gtest.h>

#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/screens/game/new_units_list.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

class UnitBuildDisplay : public GameTest {
 protected:
  UnitBuildDisplay() {
    app.Start();
    AddNations();
    AddLand({140, 140}, {160, 160}, kSideSoviet);
    gGame.side = kSideSoviet;
    gGame.mapMode = MapMode::Move;
    const ToeId brigade = AddToe("Rifle Brigade", kNationSovietUnion);
    corps = AddToe("Rifle Corps", kNationSovietUnion);
    // Each template heads its own chain, with one entry from 1941, a year already past on the date
    // set below.
    for (ToeId id : {brigade, corps}) {
      gObList[id].chainId = id;
      gObList[id].chainYear[0] = 1941;
      gObList[id].chainCost[0] = 2;
    }
    // Only the corps can be built; the brigade just fills all of its source slots.
    gObList[corps].buildable = 1;
    gObList[corps].buildFrom.fill(brigade);
    SetDate(1942, 6, 1);
    ReturnToMap(kWindowMainMenu);
  }
  ~UnitBuildDisplay() override {
    gUnitBuildMode = false;
    gBuildSelection = {};
  }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowMap, text); }

  HeadlessApp app;
  ToeId corps = 0;
};

TEST_F(UnitBuildDisplay, ASourceSlotListsItsCandidatesUntilItIsClickedAgain) {
  ToggleFormUnitsMode();
  ASSERT_TRUE(ClickText(kWindowMap, u"Rifle Corps Rifle Corps"));
  ASSERT_EQ(gBuildSelection.toe, corps);
  EXPECT_FALSE(Shows(u"select unit to build from"));

  ASSERT_TRUE(ClickText(kWindowMap, u" < build new unit >"));
  EXPECT_TRUE(Shows(u"select unit to build from"));
  EXPECT_EQ(gBuildSelection.editedUnit, 0);

  // The slot being edited is written without the leading blank.
  ASSERT_TRUE(ClickText(kWindowMap, u"< build new unit >"));
  EXPECT_FALSE(Shows(u"select unit to build from"));
  // With no slot being edited the index is -1, as 0 would be a valid slot.
  EXPECT_EQ(gBuildSelection.editedSlot, -1);
}

}  // namespace
}  // namespace qv
