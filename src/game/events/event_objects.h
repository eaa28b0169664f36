#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/table.h"
#include "game/events/game_event.h"

// The objects that conditions and actions name.

namespace qv {

// The fields behind the codes from kEventFirstDateField on.
inline constexpr Array<std::int32_t gameEvent_s::*, 6> kEventDateFields = {
    &gameEvent_s::evYear,       &gameEvent_s::evMonth,       &gameEvent_s::evDay,
    &gameEvent_s::evYearExpire, &gameEvent_s::evMonthExpire, &gameEvent_s::evDayExpire};

// False when the code's id lies outside the table of its type. Record 0 of a table is never an object.
bool IsEventObjectInRange(int objectCode);
// The first object of a type with this name; 0 when none.
int ResolveEventObjectName(std::u16string_view name, int objectType);
// The code itself or, given a name, that of the object so named among those of the code's type.
int ResolveEventObject(int objectCode, std::u16string_view name);

}  // namespace qv
