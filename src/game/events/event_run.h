#pragma once

#include <string_view>

#include "game/data/ids.h"
#include "game/events/game_event.h"

namespace qv {

// Runs every active event of a phase whose dates, conditions and roll allow it.
void RunGameEvents(EventCheckPhase phase);
// Whether an event's conditions hold. Makes the draws that they ask for.
bool EvaluateEventConditions(const gameEvent_s& event);
// Carries out an event's first action set, marks it unread and logs it.
void ApplyEventActions(gameEvent_s& event);
// The first object of a type with this name; 0 when none.
int ResolveEventObjectName(std::u16string_view name, int objectType);

// Gives a map region to a side, evicting the loser's units.
void SetMapRegionControl(RegionId region, Side side);
// Takes a nation out of the war.
void SurrenderNation(NationId nation);

// Asks the player, then writes all events to "GameEvents.csv".
void WriteGameEventsCsv();
// Asks the player, then replaces all events by those of "GameEvents.csv".
void ReadGameEventsCsv();

}  // namespace qv
