#pragma once

// The unread events window: the events that happened, by turn, and the one chosen.

namespace qv {

// The first event listed becomes the current one when there is none.
void DrawUnreadEventsList();
void CloseUnreadEventsWindow();
// The "Mark As Read" button.
void MarkAllEventsRead();

// The click on an event's title in a list: 100 + its index, or from the editor's links 100,100 or 200,100 + its
// index. Makes it the current event and rebuilds the screen in front.
void SelectGameEvent(int buttonId);

}  // namespace qv
