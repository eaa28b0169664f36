#pragma once

#include <span>
#include <string_view>

#include "game/data/game_options.h"

namespace qv {

enum class OptionRowKind : int {
  Separator = 0,
  Percentage = 1,    // one for each player
  Switch = 3,        // one for each player
  SharedSwitch = 5,  // one for both
  Difficulty = 12,
  Button = 13,
};

struct PlayerOptionRow {
  OptionId id;
  OptionRowKind kind;
  std::u16string_view caption;
  std::u16string_view description;
};

// The rows of the game options list, top to bottom.
extern const std::span<const PlayerOptionRow> gPlayerOptionRows;

}  // namespace qv
