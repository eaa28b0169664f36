/*
 * Runs the unread events window as the Soviet side over seven events that differ in turn,
 * visibility and read mark. Opening the window already changes state: it picks an event to show,
 * makes it the current one and marks it as read. The tests therefore start from a window that has
 * been opened once, and refer to events by their index in the order in which the fixture adds
 * them.
 */
#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/events/game_event.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/info/events/unread_events.h"
#include "ui/info/info_screens.h"
#include "ui/map/commands/screen_commands.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kBothSides = kEventVisibleToAxis | kEventVisibleToSoviets;

class UnreadEventsWindow : public GameTest {
 protected:
  UnreadEventsWindow() {
    gGame.turn = 3;
    gGame.side = kSideSoviet;
    // The indexes used below follow this order: 0 Zero, 1 Third, 2 First, 3 Axis only, 4 Failed
    // roll, 5 Not yet, 6 Read before. Turns of 0 and -1 mark events that have not happened.
    AddEvent(u"Zero", 3, kBothSides);
    AddEvent(u"Third", 3, kBothSides, u"<b>Moscow</b> calls up its reserves.");
    AddEvent(u"First", 1, kEventVisibleToSoviets, u"The frontier battles");
    AddEvent(u"Axis only", 2, kEventVisibleToAxis);
    AddEvent(u"Failed roll", -1, kBothSides);
    AddEvent(u"Not yet", 0, kBothSides);
    AddEvent(u"Read before", 3, kBothSides | kEventReadBySoviets);

    RegisterPanel(kWindowCommandersReport, [] {});
    EngGuiInfo_s& panel = *RegisterPanel(kWindowUnreadEvents, BuildUnreadEventsPanel);
    panel.draw = DrawUnreadEventsWindow;
    panel.click = CloseUnreadEventsOnRightClick;
    gReturnScreen = kWindowCommandersReport;
    OpenPanel(kWindowUnreadEvents);
  }

  // One field of flags holds both who may see the event and who has read it, so an event can be
  // added as already read.
  static void AddEvent(std::u16string title, int turn, int visible, std::u16string text = {}) {
    gameEvent_s& event = gGameEvents.emplace_back();
    event.title = std::move(title);
    event.text = std::move(text);
    event.evTurnHappend = turn;
    event.evVisible = visible;
  }

  static bool ReadBySoviets(int index) { return (gGameEvents[index].evVisible & kEventReadBySoviets) != 0; }

  HeadlessGui gui;
};

// Newest turn first, only what happened and what the Soviet side may see; the first event from index 1 is shown.
TEST_F(UnreadEventsWindow, ListsTheHappenedEventsByTurnAndShowsTheFirst) {
  const std::vector<std::string> texts = PanelTexts(kWindowUnreadEvents);
  std::vector<std::string> list;
  for (const std::string& text : texts) {
    // The titles that must not be listed are let through as well; otherwise this filter would hide
    // the mistake.
    if (text.find("turn") != std::string::npos || text == "Zero" || text == "Third" || text == "First" ||
        text == "Read before" || text == "Axis only" || text == "Failed roll" || text == "Not yet") {
      list.push_back(text);
    }
  }
  // The shown event's title comes first, then the list.
  EXPECT_THAT(list,
              ElementsAre("Third", "        turn 3  ", "Zero", "Third", "Read before", "        turn 1  ", "First"));
  EXPECT_EQ(gCurrentEventIndex, 1);
  EXPECT_TRUE(ReadBySoviets(1));
  // Zero and First are left; the shown event is not counted.
  EXPECT_THAT(texts, Contains("Unread Events (2)"));
  EXPECT_THAT(texts, Contains("Moscow"));
  // The text is laid out word by word, so single words are looked for, with their trailing blank.
  EXPECT_THAT(texts, Contains("calls "));
}

TEST_F(UnreadEventsWindow, MarkAsReadReadsEverythingTheSideMaySee) {
  ASSERT_TRUE(ClickText(kWindowUnreadEvents, u"Mark As Read"));
  // Event 1 was read on opening and 6 from the start; 0 and 2 are marked by the click. The others
  // stay unread because the Soviets may not see them or they have not happened.
  for (int index : {0, 1, 2, 6}) EXPECT_TRUE(ReadBySoviets(index)) << index;
  for (int index : {3, 4, 5}) EXPECT_FALSE(ReadBySoviets(index)) << index;
  const std::vector<std::string> texts = PanelTexts(kWindowUnreadEvents);
  EXPECT_THAT(texts, Contains("Unread Events (0)"));
  // With nothing left to read, the button is gone.
  EXPECT_THAT(texts, Not(Contains("Mark As Read")));
}

TEST_F(UnreadEventsWindow, ATitleInTheListShowsItsEvent) {
  ASSERT_TRUE(ClickText(kWindowUnreadEvents, u"First"));
  // The index is the event's place in gGameEvents, not its place in the list, where it comes last.
  EXPECT_EQ(gCurrentEventIndex, 2);
  EXPECT_TRUE(ReadBySoviets(2));
  EXPECT_TRUE(PanelShows(kWindowUnreadEvents, u"frontier "));
}

// The event run leaves the last event that it tried as the current one, here one that the Soviets may not see.
TEST_F(UnreadEventsWindow, OpensOnTheFirstListedEventWhateverTheEventRunLeft) {
  CloseUnreadEventsWindow();
  gCurrentEventIndex = 3;
  ShowGameEvents();
  ASSERT_TRUE(IsWindowOpen(kWindowUnreadEvents));
  // Event 1 has been read since the first opening and is still chosen, so the choice does not
  // depend on the read mark.
  EXPECT_EQ(gCurrentEventIndex, 1);
  EXPECT_TRUE(PanelShows(kWindowUnreadEvents, u"Moscow"));
}

TEST_F(UnreadEventsWindow, ARightClickClosesItAndReturns) {
  const EngGuiInfo_s& panel = *FindPanel(kWindowUnreadEvents);
  // The click is only queued here, at a point inside the window; RunInputScript carries it out.
  platform::ScriptClick({panel.x + 500, panel.y + 500}, platform::Button::Right);
  RunInputScript();
  EXPECT_FALSE(IsWindowOpen(kWindowUnreadEvents));
  EXPECT_TRUE(IsWindowOpen(kWindowCommandersReport));
  // Closing leaves no event as the current one.
  EXPECT_EQ(gCurrentEventIndex, -1);
}

}  // namespace
}  // namespace qv
