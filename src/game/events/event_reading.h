#pragma once

#include "game/events/game_event.h"

// Which of the events that happened the side in play may see, and which it has read.

namespace qv {

// Whether the side in play may see the event; any event when no playing side is in play.
bool IsEventVisibleToSideInPlay(const gameEvent_s& event);
// Whether the event happened in the turn and the side in play may see it.
bool IsEventListedForTurn(const gameEvent_s& event, int turn);
// Sets the read bit of the side in play.
void MarkEventRead(gameEvent_s& event);
// Of the events that happened, those that the side in play has not read, leaving out the one at `shown`.
int CountUnreadEvents(int shown);
// Marks every event that happened as read by the side in play.
void MarkHappenedEventsRead();

}  // namespace qv
