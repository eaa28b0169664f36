/*
 * Reads and writes a player's options by slot number: FogOfWar, 11, is the field at byte 44.
 */
#include "game/data/game_options.h"

#include "game/data/int_slots.h"

namespace qv {

GameOptions gDefaultGameOptions;

int PlayerOptions::Get(OptionId id) const { return ReadIntSlot(*this, static_cast<int>(id)); }

void PlayerOptions::Set(OptionId id, int value) { WriteIntSlot(*this, static_cast<int>(id), value); }

}  // namespace qv
