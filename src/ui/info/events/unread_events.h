#pragma once

// The unread events window: the events that happened, by turn, and the one chosen.

namespace qv {

// The first event listed becomes the current one when there is none.
void DrawUnreadEventsList();
void CloseUnreadEventsWindow();
// The "Mark As Read" button.
void MarkAllEventsRead();

}  // namespace qv
