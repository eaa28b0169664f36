/*
 * Gives access to the settings by number, treating the structure as a row of integers.
 */
#include "game/state/preferences.h"

#include "game/data/int_slots.h"

namespace qv {

Preferences gPreferences;

int Preferences::Get(PreferenceId id) const { return ReadIntSlot(*this, static_cast<int>(id)); }

void Preferences::Set(PreferenceId id, int value) { WriteIntSlot(*this, static_cast<int>(id), value); }

}  // namespace qv
