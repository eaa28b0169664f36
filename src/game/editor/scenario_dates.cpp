#include "game/editor/scenario_dates.h"

#include "game/data/game_record.h"
#include "game/rules/date_steps.h"

namespace qv {

Date LowerEndTurnBefore1946(game_s& game) {
  constexpr Date kPeace{1946, 1, 1};
  Date start{game.year, game.month, game.day};
  // The war's first turn is counted from the Thursday before the invasion.
  if (start == Date{1941, 6, 22}) start.day = 19;
  for (;;) {
    const Date end = AddWeeksToDate(start, game.lastTurn - 1);
    if (end < kPeace || game.lastTurn <= 1) return end;
    --game.lastTurn;
  }
}

}  // namespace qv
