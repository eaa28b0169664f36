/*
 * Opens panels with drop-down lists in a headless GUI, feeds them scripted clicks, wheel turns and
 * keys, and checks where the list lies, what it stores and what closes it. A test queues input
 * through the platform calls, runs it with RunInputScript and then asks OpenDropDown, which is
 * null while no list is open. Buttons whose action fails the test catch input that gets past an
 * open list.
 */
#include "engine/gui/drop_down.h"

#include <gmock/gmock.h>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "platform/headless.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using testing::ElementsAre;

class DropDowns : public testing::Test {
 protected:
  // The rows carry the values 10 to 21, so the initial 0 in value_ matches none of them. The
  // button 30 pixels down lies under a list that opens downward.
  void OpenTwelveRowsAt(int y) {
    OpenPanel('a', [this, y] {
      std::vector<dropDownTextItem> items;
      for (int value = 10; value < 22; ++value) items.push_back({Format(u"Row %d", value), value});
      BuildTextDropDown(value_, 500, 100, y, items);
      AddTextButton(
          1, [] { FAIL() << "clicked through the list"; }, 100, y + 30, u"Underneath");
    });
  }
  static void Click(Point point) {
    platform::ScriptClick(point);
    RunInputScript();
  }
  // Needs an open list. ListRect includes a border of 2 pixels, so 4 below its top is 2 pixels
  // into the first visible row.
  static Point RowPoint(int row) {
    const Rect& list = OpenDropDown()->ListRect();
    return {list.left + 10, list.top + 4 + row * (TextHeight() + 4)};
  }

  HeadlessGui gui_;
  short value_ = 0;
};

TEST_F(DropDowns, LongListShowsTenRowsScrollsAndStoresTheChoice) {
  OpenTwelveRowsAt(100);
  EXPECT_TRUE(PanelShows('a', u"Select Item"));
  Click({105, 105});
  ASSERT_NE(OpenDropDown(), nullptr);
  const Rect rows = Rect::FromSize(100, 106 + TextHeight(), TextWidth(u"Row 10") + 4 + 25, 10 * (TextHeight() + 4));
  EXPECT_EQ(OpenDropDown()->ListRect(), rows.Grown(2, 2));

  // One notch moves the list by two rows: visible row 1 held the value 11 and now holds 13.
  platform::ScriptWheel(RowPoint(1), -1);
  Click(RowPoint(1));
  EXPECT_EQ(value_, 13);
  EXPECT_EQ(OpenDropDown(), nullptr);
  EXPECT_THAT(PanelTexts('a'), ElementsAre("Row 13", "Underneath"));
}

TEST_F(DropDowns, OpensUpwardNearTheBottomAndClosesOnItsBoxOrOutside) {
  OpenTwelveRowsAt(700);
  // The first closing point is the box itself, where a second click must close the list and not
  // open it anew.
  for (const Point closer : {Point{105, 705}, Point{600, 300}}) {
    Click({105, 705});
    ASSERT_NE(OpenDropDown(), nullptr);
    EXPECT_EQ(OpenDropDown()->ListRect().bottom, 700 - TextHeight());
    Click(closer);
    EXPECT_EQ(OpenDropDown(), nullptr);
  }
  EXPECT_EQ(value_, 0);
}

TEST_F(DropDowns, EscapeClosesTheListAndNotTheScreen) {
  OpenPanel('b', [] {
    AddTextButton(
        2, [] { FAIL() << "Escape reached the exit button"; }, 900, 20, u"Exit")
        .Hotkey(kKeyEscape);
  });
  OpenTwelveRowsAt(100);
  Click({105, 105});
  ASSERT_NE(OpenDropDown(), nullptr);
  platform::ScriptKey(platform::Key::Escape);
  RunInputScript();
  EXPECT_EQ(OpenDropDown(), nullptr);
  EXPECT_EQ(value_, 0);

  // The same holds while a long task or a message box takes the keys.
  Click({105, 105});
  ASSERT_NE(OpenDropDown(), nullptr);
  // The key is set directly, without a script, and must be back at 0 afterwards so that nothing
  // else acts on it.
  gInput.pendingKey = kKeyEscape;
  DispatchKeys();
  EXPECT_EQ(OpenDropDown(), nullptr);
  EXPECT_EQ(gInput.pendingKey, 0);
  EXPECT_EQ(value_, 0);
}

TEST_F(DropDowns, RowOutsideItsWindowMayCloseItsOwnPanel) {
  // Closes the panel that owns the list while the row's action is still running; value_ is written
  // last to show that the action runs to its end.
  const auto choose = [this](int value) {
    ClosePanel('a');
    value_ = static_cast<short>(value);
  };
  OpenPanel('b', nullptr, 50);
  OpenPanel(
      'a',
      [&] {
        AddFuncDropDown(u"Orders", 1, 0, 0, {{u"Heading"}, {u"Hold", 7, choose}});
      },
      0, 0, 0, 200, 20);
  Click({5, 5});
  // The heading has no action, so a click on it leaves the list open.
  Click(RowPoint(0));
  ASSERT_NE(OpenDropDown(), nullptr);
  Click(RowPoint(1));
  EXPECT_EQ(value_, 7);
  EXPECT_FALSE(IsWindowOpen('a'));
}

TEST_F(DropDowns, HoverListStaysOpenUpTo14PixelsAway) {
  OpenPanel('a', [] { AddFuncDropDown(u"Orders", 1, 100, 100, {{u"Hold", 0, [] {}}}, kDropDownOpensOnHover); });
  const auto moveTo = [](Point point) {
    platform::ScriptPointerMove(point);
    RunInputScript();
    return OpenDropDown() != nullptr;
  };
  ASSERT_TRUE(moveTo({105, 105}));
  const Rect list = OpenDropDown()->ListRect();
  EXPECT_TRUE(moveTo({list.left - 14, list.top + 5}));
  EXPECT_FALSE(moveTo({list.left - 15, list.top + 5}));
}

TEST_F(DropDowns, ImageRowsAreFittedAndExplainThemselves) {
  const int image = MakeSolidImage(1, 40, 40, kWhite);
  SetTooltipPanel('a');
  OpenPanel('a', [&] {
    AddDropDownButtons(AddImageButton(1, 9, nullptr, 0, 0),
                       {{.label = u"Fuel", .action = [this] { value_ = 1; }, .image = image, .maxHeight = 20}});
  });
  ASSERT_TRUE(ClickId('a', 9));
  // The 40 by 40 image is fitted to 20 by 20; the row adds 2 to the width and 4 to the height, and
  // starts 6 below the button's 40 pixels.
  EXPECT_EQ(OpenDropDown()->ListRect(), Rect::FromSize(0, 46, 22, 24).Grown(2, 2));
  platform::ScriptPointerMove({10, 50});
  RunInputScript();
  EXPECT_EQ(gHoverText, u"Fuel");
  EXPECT_TRUE(ChooseDropDownRow(u"Fuel"));
  EXPECT_EQ(value_, 1);
}

}  // namespace
}  // namespace qv
