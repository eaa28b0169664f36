/*
 * Builds the order of battle screen from a few units and compares its texts with totals worked out
 * by hand. The tree of categories and items behind the screen is global and keeps its state
 * between openings, so the fixture folds it before and after each test. Building also writes to
 * the game record: it clears the slot of an assault headquarters that is off the map. Changes made
 * while the panel is open are followed by a close and a reopen before the texts are read.
 */
#include <gmock/gmock.h>

#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/info/ob_tree.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"

namespace qv {
namespace {

using testing::Contains;

class ObScreenTest : public GameTest {
 protected:
  ObScreenTest() {
    RegisterPanel(kWindowOrderOfBattle, BuildObScreen);
    SetAllObItemsExpanded(false);
    AddNations();
    AddLand({5, 5}, {25, 25}, kSideAxis);
    gGame.side = kSideAxis;
  }
  // Closes the panel before folding the tree, so that neither reaches the next test.
  ~ObScreenTest() override {
    ClosePanel(kWindowOrderOfBattle);
    SetAllObItemsExpanded(false);
  }

  static std::vector<std::string> Texts() { return PanelTexts(kWindowOrderOfBattle); }
  // Builds the panel afresh from the present state of the game.
  static void Rebuild() {
    ClosePanel(kWindowOrderOfBattle);
    OpenPanel(kWindowOrderOfBattle);
  }

  HeadlessGui gui;
};

// In June 1942 the Axis may have five.
TEST_F(ObScreenTest, AnAssaultHqThatHasLeftTheMapLosesItsSlot) {
  const UnitId onMap = AddHq("XXXX Panzer Corps", kSideAxis, {10, 10});
  // The empty hex puts this headquarters off the map.
  const UnitId offMap = AddHq("XX Corps", kSideAxis, {});
  gGame.assaultHqs[0].axis = static_cast<std::int16_t>(onMap);
  gGame.assaultHqs[3].axis = static_cast<std::int16_t>(offMap);

  OpenPanel(kWindowOrderOfBattle);
  // The heading still counts both headquarters, although this same build has cleared slot 3. Only
  // the next build shows 1.
  EXPECT_THAT(Texts(), Contains("2 ASSAULT HQs ( max 5 )"));
  EXPECT_EQ(gGame.assaultHqs[3].axis, 0);

  Rebuild();
  EXPECT_THAT(Texts(), Contains("1 ASSAULT HQs ( max 5 )"));
  EXPECT_EQ(gGame.assaultHqs[0].axis, onMap);
}

TEST_F(ObScreenTest, TheOnMapForcesShowTheReadyPartInBrackets) {
  const UnitId division = AddDivision(kSideAxis, {10, 10});
  // 10 damaged squads of 10 men add 100 to the 3,000 that are ready, giving 3,100 with 3,000 in
  // brackets.
  gUnits[division].sqd[0].dam = 10;  // 100 men of 10 squads

  OpenPanel(kWindowOrderOfBattle);
  EXPECT_THAT(Texts(), Contains("3,100 (3,000)"));
  EXPECT_TRUE(PanelShows(kWindowOrderOfBattle, u"Infantry Division"));
}

TEST_F(ObScreenTest, AnAttachedUnitCountsOnceInTheForceTotals) {
  const UnitId division = AddDivision(kSideAxis, {10, 10});
  // Uses the division's own squad element, so its men count at the same 10 a squad.
  const ToeId pioneers = AddToe("Pioneer Battalion", kNationGermany, {{gUnits[division].sqd[0].u, 20}},
                                kToeTypeEngineer, kToeClassSupport);
  AddUnit("501st", pioneers, {}, division);  // 20 squads of 10 men, carried by the division

  OpenPanel(kWindowOrderOfBattle);
  // 3,000 men and 20 * 10 = 200 more. Counting the attached unit both by itself and with its
  // division would give 3,400.
  EXPECT_THAT(Texts(), Contains("3,200 (3,200)"));
}

TEST_F(ObScreenTest, ASwitchedOffCategoryLeavesItsUnitsOut) {
  AddDivision(kSideAxis, {10, 10});
  OpenPanel(kWindowOrderOfBattle);
  ASSERT_TRUE(PanelShows(kWindowOrderOfBattle, u"Infantry Division"));

  obCategory_s& combat = ObTree().categories[1];
  // The category is picked by position, so its name is checked before it is switched off.
  ASSERT_EQ(combat.name, u"Combat");
  combat.shown = false;
  Rebuild();
  // Switched on again before the check, as the category is shared with later tests whatever the
  // result here.
  combat.shown = true;
  EXPECT_FALSE(PanelShows(kWindowOrderOfBattle, u"Infantry Division"));
}

// The men and gun icons stand taller than the figures beside them; at the list's foot a row must still show
// both or neither, at every scroll offset.
TEST_F(ObScreenTest, ARowAtTheListsEdgeKeepsItsIconsWithItsFigures) {
  MakeSolidImage(kMenImage, 16, 16, 0xFFFFFFFF);
  MakeSolidImage(kGunsImage, 16, 16, 0xFFFFFFFF);
  // Enough rows to make the expanded list overflow.
  for (int i = 0; i < 60; ++i) AddDivision(kSideAxis, {10, 10});
  OpenPanel(kWindowOrderOfBattle);
  SetAllObItemsExpanded(true);
  // Makes the list anew with all items unfolded.
  Rebuild();
  EngGui& list = *FindPanel(kWindowOrderOfBattle)->elements;
  list.Draw();
  ASSERT_TRUE(list.ShowsBar(kScrollVertical));

  // Picks the elements that move with the list, judged by the kind of their first part; fixed
  // elements never meet its edges.
  const auto isScrolled = [](const EngGuiElement& element, EngGuiPart::Type type) {
    return !element.IsFixed() && !element.parts.empty() && element.parts.front().type == type;
  };
  int icons = 0;
  int split = 0;
  for (int offset = 0; offset <= list.vertical.content - list.VisibleLength(kScrollVertical); ++offset) {
    list.ScrollTo(kScrollVertical, offset);
    for (const EngGuiElement& icon : list.Elements()) {
      // An image with a callback is a button, not one of the men or gun icons.
      if (!isScrolled(icon, EngGuiPart::Type::Image) || icon.callback) continue;
      ++icons;
      for (const EngGuiElement& figure : list.Elements()) {
        // An icon and its figures share the same y, and that is how a row is recognised. A row is
        // split when one is left out and the other is not.
        if (isScrolled(figure, EngGuiPart::Type::Text) && figure.position.y == icon.position.y &&
            IsElementLeftOut(list, figure) != IsElementLeftOut(list, icon))
          ++split;
      }
    }
  }
  // Icons are counted anew at each offset, so the sum says only that some were tested.
  EXPECT_GT(icons, 0);
  EXPECT_EQ(split, 0);
}

}  // namespace
}  // namespace qv
