#pragma once

#include "game/events/game_event.h"

namespace qv {

// Carries out an event's first action set, marks it unread and logs it.
void ApplyEventActions(gameEvent_s& event);
// Changes one attribute of one object. Whatever names no object, attribute or possible value is ignored.
void ApplyEventAttribute(int attribute, int objectCode, ActionOperator op, int value);
// Moves an event's start date, if it has one: back for the two subtractions, else forward.
void ShiftEventDate(gameEvent_s& event, int days, ActionOperator op);

}  // namespace qv
