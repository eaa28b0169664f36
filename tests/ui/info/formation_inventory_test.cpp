/*
 * Opens the formation inventory on a small command tree and checks which units are counted and
 * where a click on an element leads. The corps holds a division with an attached unit, and a
 * second division that has yet to arrive with another unit below it. The uncounted units carry 50
 * of an element each, so that a wrong inclusion shows in the totals at once. The report filters
 * are global, so tests that set them also clear them.
 */
#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/unit.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/info/info_screens.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_screen.h"
#include "ui/report/unit_tables.h"

namespace qv {
namespace {

class FormationInventory : public GameTest {
 protected:
  FormationInventory() {
    RegisterPanel(kWindowFormationInventory, BuildFormationInventory);
    AddLand({10, 10}, {20, 20}, kSideAxis);
    // Empties the slots that the new units came with, so that the totals consist only of what Give
    // adds.
    for (const UnitId id : {corps, division, arriving, cutOff, attached}) gUnits[id].sqd = {};
    Give(division, rifles, 10, 2);
    Give(division, guns, 3, 1);
    Give(attached, rifles, 4, 0);
    Give(arriving, rifles, 50, 0);
    Give(cutOff, guns, 50, 0);
    // A delay keeps this division, and with it the unit below it, out of the count.
    gUnits[arriving].delay = 2;
  }
  ~FormationInventory() override { ClosePanel(kWindowFormationInventory); }

  // Fills the first free slot, one whose element number is not above 0. Ready and damaged are kept
  // apart in the slot but are both counted in the total. With no free slot left, nothing is added.
  static void Give(UnitId unit, ElementId element, int ready, int damaged) {
    for (elementSlot_s& slot : gUnits[unit].sqd) {
      if (slot.u > 0) continue;
      slot = {
          .u = static_cast<int16_t>(element), .num = static_cast<int16_t>(ready), .dam = static_cast<int16_t>(damaged)};
      return;
    }
  }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowFormationInventory, text); }

  HeadlessGui gui;
  // Members are initialised in this order, before the constructor's body runs, so a headquarters
  // has to be declared above the units that name it.
  const ElementId rifles = AddElement("Rifle Squad");
  const ElementId guns = AddElement("10.5cm leFH", kFieldGunClass);
  const UnitId corps = AddHq("XX Corps", kSideAxis, {10, 10});
  const UnitId division = AddDivision(kSideAxis, {11, 10}, corps);
  const UnitId arriving = AddDivision(kSideAxis, {12, 10}, corps);
  const UnitId cutOff = AddDivision(kSideAxis, {13, 10}, arriving);  // below one that is not counted
  const UnitId attached = AddDivision(kSideAxis, {11, 10}, division);
};

TEST_F(FormationInventory, CountsTheUnitsOnTheMapBelowTheHeadInTheirCategory) {
  OpenFormationInventory(corps, InventoryCategory::Infantry);
  EXPECT_TRUE(Shows(u"TOTAL:    16"));  // 10 + 2 + 4 rifle squads, no guns
  OpenFormationInventory(corps, InventoryCategory::Gun);
  // 3 ready and 1 damaged gun; the 50 of the cut-off unit are missing.
  EXPECT_TRUE(Shows(u"TOTAL:    4"));
  // The group of guns is closed, and "[+]" opens every group.
  EXPECT_FALSE(Shows(u"Ger"));
  ASSERT_TRUE(ClickText(kWindowFormationInventory, u"[+]"));
  EXPECT_TRUE(Shows(u"Ger"));
}

TEST_F(FormationInventory, AnElementOpensTheReportOnTheFormationsUnitsThatHoldIt) {
  OpenFormationInventory(corps, InventoryCategory::Infantry);
  ASSERT_TRUE(ClickText(kWindowFormationInventory, u"[+]"));
  ASSERT_TRUE(ClickText(kWindowFormationInventory, u"Rifle Squad"));
  EXPECT_FALSE(IsWindowOpen(kWindowFormationInventory));
  EXPECT_EQ(gCrGroundElementFilter, rifles);
  EXPECT_EQ(gCrHqChainFilter, corps);
  // The filters take effect in the report's first tab, so that tab has to be the current one.
  EXPECT_EQ(gCurrentCrTab, 0);
  gCrReport.tabs.clear();
  gCrGroundElementFilter = 0;
  gCrHqChainFilter = 0;
}

TEST_F(FormationInventory, TheProductionLinkListsEveryUnitWithTheElementWhateverInventoryWasSeenLast) {
  OpenFormationInventory(corps, InventoryCategory::Infantry);
  ASSERT_TRUE(ClickText(kWindowFormationInventory, u"[+]"));
  ASSERT_TRUE(ClickText(kWindowFormationInventory, u"Rifle Squad"));
  // Makes sure that a filter on the corps is really left over, as otherwise the zero expected
  // below would prove nothing.
  ASSERT_EQ(gCrHqChainFilter, corps);
  // The link's item number is the element's number added to a fixed base.
  OpenCrListForItem(kCrElementItemBase + rifles);
  EXPECT_EQ(gCrGroundElementFilter, rifles);
  EXPECT_EQ(gCrHqChainFilter, 0) << "the production screen shows the whole side";
  EXPECT_EQ(gCurrentCrTab, 0);
  gCrReport.tabs.clear();
  gCrGroundElementFilter = 0;
}

TEST_F(FormationInventory, AHeadWithoutHqListsNothingButShowsItsTotals) {
  SetUnitHq(division, 0);
  // Slot 0 holds the rifles, since the fixture gave them first.
  gUnits[division].sqd[0].num = 12345;
  OpenFormationInventory(division, InventoryCategory::Infantry);
  EXPECT_TRUE(Shows(u"TOTAL:    0"));
  EXPECT_TRUE(Shows(u"K"));  // over 100,000 men
}

}  // namespace
}  // namespace qv
