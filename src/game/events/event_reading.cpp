/*
 * Works out what the side in play may see and has yet to read, from the bits of evVisible and the
 * turn in evTurnHappend. The two bit helpers take any side but the Axis for the Soviets, so their
 * callers test IsPlayingSide first.
 */
#include "game/events/event_reading.h"

#include "game/data/game_record.h"
#include "game/data/sides.h"

namespace qv {
namespace {

int VisibleBitOfSideInPlay() { return gGame.side == kSideAxis ? kEventVisibleToAxis : kEventVisibleToSoviets; }
int ReadBitOfSideInPlay() { return gGame.side == kSideAxis ? kEventReadByAxis : kEventReadBySoviets; }

}  // namespace

bool IsEventVisibleToSideInPlay(const gameEvent_s& event) {
  return !IsPlayingSide(gGame.side) || (event.evVisible & VisibleBitOfSideInPlay()) != 0;
}

bool IsEventListedForTurn(const gameEvent_s& event, int turn) {
  return event.evTurnHappend == turn && IsEventVisibleToSideInPlay(event);
}

void MarkEventRead(gameEvent_s& event) {
  if (IsPlayingSide(gGame.side)) event.evVisible |= ReadBitOfSideInPlay();
}

int CountUnreadEvents(int shown) {
  int count = 0;
  for (int index = 0; index < gGameEvents.size(); ++index) {
    const gameEvent_s& event = gGameEvents[index];
    // Zero means never run and a negative turn a failed roll, so neither counts. Passing -1 as
    // shown leaves none out.
    if (index != shown && event.evTurnHappend > 0 && IsEventUnreadForSide(event)) ++count;
  }
  return count;
}

void MarkHappenedEventsRead() {
  for (gameEvent_s& event : gGameEvents) {
    if (event.evTurnHappend > 0 && IsEventUnreadForSide(event)) MarkEventRead(event);
  }
}

}  // namespace qv
