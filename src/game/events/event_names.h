#pragma once

#include "game/data/names.h"

// What an author sees for the codes of an event.

namespace qv {

extern const NameTable<char16_t> gEventObjectTypeNames;  // by EventObjectType, so 0 has none
extern const NameTable<char16_t> gEventCheckPhaseNames;
extern const NameTable<char16_t> gConditionOperatorNames;
extern const NameTable<char16_t> gActionOperatorNames;

}  // namespace qv
