#pragma once

#include "game/data/game_options.h"

namespace qv {

void BuildGameOptionsWindow(int window);
void DrawGameOptionsWindow(int window);

// The x positions of the columns of option rows.
struct OptionColumns {
  int both = 695;
  int axis = 535;
  int soviet = 855;
};
// The element id of a row's switch, value or button in a side's column, or (kSharedOptions) in the one for both.
constexpr int OptionControlId(OptionId option, int side) { return 10'000 + 10 * static_cast<int>(option) + side; }

// Adds the rows to the panel being built: `locked` ones as given, else those of the next game or the running one.
void BuildPlayerOptionRows(const OptionColumns& columns, const GameOptions* locked = nullptr);

}  // namespace qv
