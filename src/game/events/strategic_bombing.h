#pragma once

#include "game/data/ids.h"
#include "game/events/game_event.h"

namespace qv {

struct BombingOrder {
  CityId source = 0;
  int radius = 0;  // hexes
  int raids = 0;
  int target = 0;  // a FactoryKind
  int damage = 0;  // percent
  ActionOperator op = ActionOperator::Set;

  // An action's value holds radius, raids, target and damage as its bytes, from the highest down.
  static constexpr BombingOrder Unpack(CityId source, ActionOperator op, int value) {
    return {source, value >> 24 & 0xFF, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF, op};
  }
};

// Raids the enemy's factories of one kind. The air defence of Western Europe may let one more raid through, or halve
// the damage.
void RunStrategicBombingEvent(BombingOrder order);

}  // namespace qv
