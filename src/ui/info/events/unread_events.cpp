/*
 * Builds and runs the window that lists past events by turn on the left and shows the chosen one,
 * with its picture and text, on the right. Building fills the list first, which also settles the
 * current event when none is chosen, and only then marks that event read and adds its details. The
 * list lives in its own element set so that it can scroll separately, and it is therefore drawn
 * separately too. The choice is held in gCurrentEventIndex, which closing the window resets.
 */
#include "ui/info/events/unread_events.h"

#include "engine/dialogs/input_box.h"
#include "engine/files/game_folder.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/events/event_reading.h"
#include "game/events/game_event.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/files/files.h"
#include "ui/editor/event_editor.h"
#include "ui/info/events/event_text.h"
#include "ui/info/info_screens.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr Point kCorner{172, 140};
constexpr Size kSize{680, 620};
constexpr Rect kListBox{0, 0, 300, 600};  // from the window's corner
constexpr int kRowStep = 15;
constexpr int kFirstRowY = 40;
constexpr Color kCurrentEventColor = 0xFFAAFFAA;

// The list of events scrolls apart from the chosen event's text.
EngGui& EventList() {
  static EngGui list;
  return list;
}

void AddCountLine() {
  const int count = CountUnreadEvents(gCurrentEventIndex);
  SelectFont(FONT_HEADER_SMALL);
  AddText(10, 15, u"Unread Events (%d)", count);
  if (count > 0) AddTextButton(2, MarkAllEventsRead, 120, 15, u"Mark As Read");
}

void AddCurrentEvent(const gameEvent_s& event) {
  const int picture = LoadEventPicture(event.evImage);
  // Without a picture the text moves up from 280 to 80 and takes over the free space.
  const int textTop = picture > 0 ? 280 : 80;
  SelectFont(FONT_MEDIUM);
  AddText(320, 20, event.title);
  AddEventText(300, textTop, event.text, {.color = GC_MAIN_TEXT});
  SetScrollArea(kScrollVertical, 300, textTop, 667, 600);
  if (picture > 0) AddImage(picture, 320, 60);
}

}  // namespace

void BuildUnreadEventsPanel(int window) {
  gCurrentScreen = kWindowUnreadEvents;
  BeginPopupScreen(window, kCorner, kSize);
  AddExitButton(643, 6, CloseUnreadEventsWindow).WithId(1);

  EngGui& list = EventList();
  // The box is given from the window's corner, so it is shifted by the panel's position first.
  DrawTextBoxInRect(list, window, kListBox.Moved(gCurrentPanel->x, gCurrentPanel->y));
  {
    // Sends the list's elements to their own set; the block ends before the event's details are
    // added, which belong to the panel.
    const ScopedElementList target(list);
    DrawUnreadEventsList();
  }
  // Tested after the list is built, since that may just have chosen an event. If none is listed,
  // the right half stays empty.
  if (gCurrentEventIndex <= 0 || !gGameEvents.contains(gCurrentEventIndex)) return;

  gameEvent_s& event = gGameEvents[gCurrentEventIndex];
  // Comes before the count line, so the count is taken with this event already marked.
  MarkEventRead(event);
  AddCountLine();
  if (!IsEventVisibleToSideInPlay(event)) return;
  AddCurrentEvent(event);
}

void DrawUnreadEventsWindow(int window) {
  const PanelFrames frames(window);
  frames.Part(291, PanelFrames::kEdge).Part(293, PanelFrames::kEdge);
  EventList().Draw();
}

int CloseUnreadEventsOnRightClick(int, int, int) {
  if (gInput.rightClickPending) CloseUnreadEventsWindow();
  return kInputHandled;
}

void DrawUnreadEventsList() {
  int y = kFirstRowY;
  for (int turn = gGame.turn; turn >= 1; --turn) {
    bool headed = false;
    for (int index = 0; index < gGameEvents.size(); ++index) {
      const gameEvent_s& event = gGameEvents[index];
      if (!IsEventListedForTurn(event, turn)) continue;
      // Turns run from the newest down, so with nothing chosen the first event listed for the
      // latest turn is taken.
      if (gCurrentEventIndex < 1) gCurrentEventIndex = index;
      if (!std::exchange(headed, true)) {
        SelectFont(FONT_HEADER_SMALL);
        AddScrollText(50, y, u"        turn %d  ", turn).Color(GC_INACTIVE);
        y += kRowStep;
      }
      const bool current = index == gCurrentEventIndex;
      const bool unread = IsEventUnreadForSide(event);
      SelectFont(current || unread ? FONT_EVENTS_BOLD : FONT_EVENTS);
      // The button id carries the event's index: event 7 gets 107.
      const ElementRef title = AddScrollTextButton(100 + index, SelectGameEvent, 10, y, event.title);
      if (current) {
        title.Color(kCurrentEventColor);
      } else if (unread) {
        title.Color(GC_FILTER_ON);
      }
      y += kRowStep;
    }
  }
  SetScrollArea(kScrollVertical, 10, kFirstRowY, 275, 600);
}

void CloseUnreadEventsWindow() {
  // Makes the next opening choose the newest listed event again.
  gCurrentEventIndex = -1;
  gPromptBox.Close();
  // With nowhere else to go, the map is what the player comes back to.
  if (gReturnScreen == kWindowMap || gReturnScreen == kNoWindow) return ReturnToMap(kWindowUnreadEvents);
  ClosePanel(kWindowUnreadEvents);
  OpenPanel(gReturnScreen);
}

void MarkAllEventsRead() {
  MarkHappenedEventsRead();
  // The bold titles and the count were fixed when the window was built, so it has to be built
  // again.
  InvalidateWindow(kWindowUnreadEvents);
}

}  // namespace qv
