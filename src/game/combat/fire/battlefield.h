#pragma once

#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"

// The ground and the two sides of the running battle, as the fire rules see them.

namespace qv {

// The last round is fought at this range, hand to hand.
inline constexpr int kCloseRange = 50;
// From this range on, guns seek out the enemy's guns.
inline constexpr int kCounterBatteryRange = 3000;

// The player's message level from which a line is shown.
inline constexpr int kMessageLevelEvents = 1;
inline constexpr int kMessageLevelAirKills = 3;
inline constexpr int kMessageLevelLosses = 4;
inline constexpr int kMessageLevelShots = 6;

inline int BattleFortPoints() { return gHexControl.get(BattleHex()).fortPoints; }
// 0 open, 1 close, 2 dense.
inline int BattleCover() { return MapCodeToClass(HexTerrain(BattleHex())); }
// Whether the battle is for an urban hex or a port.
inline bool IsBattleInTown() { return IsHexTerrain9Or10(BattleHex()) || HexHasPort(BattleHex()); }

// It is always the side to move that attacks.
inline bool IsAttackingSide(Side side) { return side == gGame.side; }

}  // namespace qv
