#pragma once

#include "game/events/game_event.h"

namespace qv {

// Whether an event's conditions hold; AND binds more tightly than OR. All of them make the draws that they ask for.
// Without conditions it takes a complete start date.
bool EvaluateEventConditions(const gameEvent_s& event);
bool EvaluateCondition(const eventCondition_s& condition);

// -1 for an object that does not exist or has no such number; 0 for a type of object that events know nothing of.
int GetObjectAttributeValue(int objectCode, int attribute);
// False for an object that does not exist or has no such flag.
bool GetObjectAttributeFlag(int objectCode, int attribute);

}  // namespace qv
