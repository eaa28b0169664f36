#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The quick odds questions that the computer asks before it attacks a hex. The two yes-or-no tests leave the stack
// that would attack in the game record's attackers for the battle.
namespace qv {

// 0 when the side should not attack the hex; 4 or 2 for a thinly held hex; else its attack against the defence, 99
// when the defence is nothing.
int AttackOddsForHex(Hex hex, Side side);
// Whether one stack of the side next to the hex is strong enough on its own.
bool CanAttackHexFromNeighbours(Hex hex, Side side);
// Whether the side's stack on `from` is strong enough against the hex.
bool HasAttackOddsForHex(Hex from, Hex hex, Side side);
// The defence of the side's units on the hex with the support units their HQs can lend them.
int HexDefenderSupportValue(Hex hex, Side side);

// The attack value that the side can bring against the hex from its neighbours, with its HQs' support when asked.
int SideAttackValueOnHex(Hex hex, Side side, bool withSupport);
enum class SupportValueKind { Combat = 0, Fire = 1, Engineer = 2 };
// What the support units of the unit's HQ can add to its attack (`defending` false) or defence: the fire of their
// guns, their engineers (against a fortified hex only) or their combat value.
int HQSupportValueForUnit(UnitId unit, bool defending, bool fortified, SupportValueKind kind);

}  // namespace qv
