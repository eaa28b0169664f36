/*
 * Sends pointer moves, presses, wheel turns and keys to panels, plain windows and key controls,
 * and checks who takes them. Some tests script platform events and let them run the whole way;
 * others put a press or key straight into gInput and call one dispatcher, so that its return value
 * can be checked. Handlers made by Note record the ids they are called with, which shows the order
 * of the calls as well as calls that must not happen.
 */
#include "engine/gui/dispatch.h"

#include <gmock/gmock.h>

#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/cursor.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dispatch : public testing::Test {
 protected:
  ClickHandler Note() {
    return [this](int id) { noted_.push_back(id); };
  }
  // Covers the 1280 by 768 area, so a press on a panel's button also falls on this window, and its
  // style decides whether the press gets through.
  static int ShowPlain(int key, int style, WindowPointerCallback click = nullptr) {
    const int window = CreateGuiWindow(key, nullptr, nullptr, std::move(click), 2000);
    SetWindowSize(key, 1280, 768);
    SetWindowStyle(key, style);
    ShowWindowByKey(key);
    SetClipWindow(window);
    return window;
  }
  static void Press(Point point) {
    gInput.click = point;
    gInput.leftClickPending = true;
  }
  static int Key(int key) {
    gInput.pendingKey = key;
    return DispatchControls();
  }

  HeadlessGui gui_;
  std::vector<int> noted_;
};

TEST_F(Dispatch, ButtonLightsUpShowsItsTooltipAndMayRebuildItsPanel) {
  int clicks = 0;
  ShowPlain(6, kWindowPassThrough);
  SetTooltipPanel('a');
  OpenPanel('b', nullptr, 50);
  OpenPanel('a', [&] {
    // Invalidating the panel may replace the element that owns this handler while it runs. Reading
    // step afterwards checks that the handler's captures live until it returns.
    const auto count = [&clicks, step = std::make_shared<int>(1)] {
      InvalidateWindow('a');
      clicks += *step;
    };
    AddTextButton(kAutoId, count, 10, 10, u"Next").Tooltip(u"Turn %d", 5);
  });
  platform::ScriptPointerMove({15, 15});
  RunInputScript();
  EXPECT_EQ(FindPanel('a')->elements->Elements()[0].state, kStateHovered);
  EXPECT_EQ(CurrentCursor(), Cursor::Hand);
  EXPECT_EQ(gHoverText, u"Turn 5");

  // The click moves the pointer by a pixel over the same button, and this must not turn the wait
  // cursor back into a hand.
  SetCursorShape(Cursor::Wait);
  platform::ScriptClick({16, 15});
  RunInputScript();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(CurrentCursor(), Cursor::Wait);
}

TEST_F(Dispatch, RebuiltOrClosedPanelTakesItsHelpAlong) {
  bool grown = false;
  SetTooltipPanel('a');
  OpenPanel('a', [&] {
    // The new button comes before the old one, so "New" moves from first to second place when the
    // panel is rebuilt. The help must follow the button and not its place in the list.
    if (grown)
      AddTextButton(
          kAutoId, [] {}, 10, 200, u"Beta")
          .Tooltip(u"Go to this save folder.");
    AddTextButton(
        kAutoId, [] {}, 10, 10, u"New")
        .Tooltip(u"Create new folder.");
  });
  platform::ScriptPointerMove({15, 15});
  RunInputScript();
  ASSERT_EQ(gHoverText, u"Create new folder.");

  grown = true;
  InvalidateWindow('a');
  ASSERT_NE(HoveredTooltip(), nullptr);
  EXPECT_EQ(*HoveredTooltip(), u"Create new folder.");
  ClosePanel('a');
  EXPECT_EQ(HoveredTooltip(), nullptr);
}

// A display over the map puts the bar above it out of use: the bar hears of no move, and the pointer, once there,
// must not carry the help of the last button that it left behind on the map.
TEST_F(Dispatch, HelpIsDroppedWhenThePointerLeavesForWhereNoPanelListens) {
  SetTooltipPanel('a');
  OpenPanel(
      'a',
      [] {
        AddTextButton(
            kAutoId, [] {}, 10, 10, u"Rifle Squad")
            .Tooltip(u"Display ground element detail");
      },
      0, 0, 200, 640, 400);
  platform::ScriptPointerMove({15, 215});
  RunInputScript();
  ASSERT_NE(HoveredTooltip(), nullptr);
  ASSERT_EQ(*HoveredTooltip(), u"Display ground element detail");

  // The panel starts at y 200, so this point lies outside it and no element there can replace the
  // old help. Going back must bring the help up again.
  platform::ScriptPointerMove({300, 25});
  RunInputScript();
  EXPECT_EQ(HoveredTooltip(), nullptr);
  platform::ScriptPointerMove({15, 215});
  RunInputScript();
  EXPECT_NE(HoveredTooltip(), nullptr);
}

TEST_F(Dispatch, WheelUnderAStillPointerShowsTheHelpOfTheRowNowUnderIt) {
  SetTooltipPanel('a');
  OpenPanel('a', [] {
    for (int row = 0; row < 100; ++row)
      AddScrollText(0, 100 + 20 * row, u"Row").WithId(row + 1).Tooltip(u"Row %d", row);
    SetScrollArea(kScrollVertical, 0, 100, 300, 334);
  });
  platform::ScriptPointerMove({10, 110});
  RunInputScript();
  ASSERT_EQ(gHoverText, u"Row 0");
  // One notch scrolls by 200 pixels, ten rows of 20. The pointer stays at y 110, so without a new
  // hover check the help would still say "Row 0".
  platform::ScriptWheel({10, 110}, -1);
  RunInputScript();
  EXPECT_EQ(gHoverText, u"Row 10");
}

TEST_F(Dispatch, PressFlashLasts125MsUnlessSwitchedOff) {
  MakeSolidImage(1, 20, 20, kWhite);
  OpenPanel('a', [&] {
    AddImageButton(1, 1, Note(), 0, 0);
    // The last argument switches the flash off, so this click must take no time at all.
    AddImageButton(1, 2, Note(), 30, 0, 0, 0, false);
  });
  for (const auto& [id, duration] : {std::pair{1, 125U}, {2, 0U}}) {
    const std::uint32_t start = platform::NowMs();
    ClickId('a', id);
    EXPECT_EQ(platform::NowMs() - start, duration);
  }
  EXPECT_THAT(noted_, ElementsAre(1, 2));
}

TEST_F(Dispatch, DisabledAndFilteredButtonsIgnoreClicksAndHotkeys) {
  EngGui& list = *OpenPanel('a', [&] {
                    AddTextButton(1, Note(), 0, 0, u"Disabled").Hotkey('d').State(kStateDisabled);
                    AddTextButton(2, Note(), 0, 30, u"Filtered").Hotkey('f');
                  })->elements;
  // The filter names button 1 alone, which turns button 2 off; button 1 passes the filter but is
  // disabled by its own state. Each is thus held back by a different rule.
  list.enableFilter = {{.id = 1}};
  for (const Point point : {Point{5, 5}, Point{5, 35}}) {
    Press(point);
    DispatchMouseClick();
  }
  EXPECT_FALSE(FindHotkeyElement(0, 'd'));
  EXPECT_FALSE(FindHotkeyElement(0, 'f'));
  EXPECT_THAT(noted_, IsEmpty());
}

TEST_F(Dispatch, ClickReachesTheWindowBehindOnlyThroughAPassThroughWindow) {
  OpenPanel('a', [&] { AddTextButton(3, Note(), 0, 0, u"Behind"); });
  ShowPlain(6, 0);
  // A modal window keeps the click even if it is also marked as pass-through, while one without
  // input lets it through by itself.
  const std::pair<int, int> cases[] = {
      {0, 0}, {kWindowPassThrough, 3}, {kWindowPassThrough | kWindowModal, 0}, {kWindowNoInput, 3}};
  for (const auto& [style, taken] : cases) {
    SetWindowStyle(6, style);
    Press({5, 5});
    EXPECT_EQ(DispatchMouseClick(), taken) << style;
  }
}

// A window that runs a loop of its own when clicked, one that waits for an answer or keeps the program alive, is not
// offered the click it is handling again from inside that loop, but is offered the presses that come while it runs.
TEST_F(Dispatch, ClickIsNotOfferedAgainFromALoopThatItsHandlerRuns) {
  std::vector<Point> offered;
  ShowPlain(6, 0, [&](int, int x, int y, bool) {
    offered.push_back({x, y});
    // Just the first call goes back into the dispatcher, which ends the recursion. The call before
    // the new press must offer nothing; the one after it offers 9, 9.
    if (offered.size() == 1) {
      DispatchMouseClick();
      Press({9, 9});
      DispatchMouseClick();
    }
    return kInputHandled;
  });
  Press({5, 5});
  DispatchMouseClick();
  EXPECT_THAT(offered, ElementsAre(Point{5, 5}, Point{9, 9}));
}

TEST_F(Dispatch, KeyIsOfferedOnceButAgainAfterItWasConsumed) {
  OpenPanel('a', [&] { AddTextButton(3, Note(), 0, 0, u"Zero").Hotkey('0'); });
  SetWindowCallbacks('a', nullptr, nullptr, [&](int, int key) {
    noted_.push_back(key);
    return kInputPassedOn;
  });
  // The hotkey takes '0' both times, so the window's key callback does not see it. The callback
  // passes 'x' on, and a key that nobody took is not offered a second time.
  for (int key : {'0', '0', 'x', 'x'}) {
    gInput.pendingKey = key;
    DispatchKeys();
  }
  EXPECT_THAT(noted_, ElementsAre(3, 3, 'x'));
}

TEST_F(Dispatch, KeyControlsAnswerEitherCaseAndEscape) {
  const int window = ShowPlain(6, kWindowPassThrough);
  AddKeyControl(1, kOffScreen, 0, 'a', Note());
  // An id of 0 asks for a free one, here 2, as the recorded ids show. The Escape control below has
  // no key and answers through its id.
  AddKeyControl(0, kOffScreen, 0, kKeyF1, Note());
  AddKeyControl(kEscapeControlId, kOffScreen, 0, 0, Note());
  for (int key : {int{'A'}, kKeyF1, kKeyEscape}) EXPECT_EQ(Key(key), kInputTaken);
  EXPECT_EQ(Key('b'), -1);
  SetControlState(1, kStateDisabled, false);
  // A disabled control still returns its id, but its handler does not run.
  EXPECT_EQ(Key('a'), 1);
  gInput.pendingKey = kKeyF1;
  EXPECT_EQ(DispatchControls(false), -1);
  // Here 0 stands for any id: the F1 control goes although its own id is 2.
  RemoveControls(0, window);
  EXPECT_EQ(Key(kKeyF1), -1);
  EXPECT_THAT(noted_, ElementsAre(1, 2, kEscapeControlId));
}

TEST_F(Dispatch, GuardedControlUnderAPassThroughWindowNeedsTwoQuickPresses) {
  ShowPlain(6, kWindowPassThrough);
  ShowPlain(7, 0);
  keyControl_s control = InitControlRecord(4, 10, 10, 0, u"Twice");
  control.doublePressGuard = true;
  control.handler = Note();
  AddControlRecord(control, true);
  // The press after 200 ms comes too late to complete the pair and counts as a first press itself,
  // so the one 100 ms later is taken.
  for (const auto& [pause, result] : {std::pair{0, -1}, {200, -1}, {100, kInputTaken}}) {
    platform::SleepMs(pause);
    Press({95, 15});
    EXPECT_EQ(DispatchControls(), result) << pause;
  }
}

TEST_F(Dispatch, FullControlTableRefusesAndReusesFreedSlots) {
  for (int id = 1; id <= 1100; ++id) ASSERT_TRUE(AddKeyControl(id, kOffScreen, 0, 'a', nullptr));
  EXPECT_FALSE(AddKeyControl(2000, kOffScreen, 0, 'a', nullptr));
  RemoveControls(5, -1);
  // Id 5 was the fifth control added and sat at index 4, which the next record takes over. The
  // table holds 1100 controls, so a new one needs a freed place.
  EXPECT_EQ(AddControlRecord(InitControlRecord(2000, kOffScreen, 0, 0, {}), false), 4);
}

}  // namespace
}  // namespace qv
