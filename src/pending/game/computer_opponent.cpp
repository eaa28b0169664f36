// Stands in for the computer's opening values.
#include "game/ai/computer_turn.h"

namespace qv {

void InitAiOpeningValues() {}

}  // namespace qv
