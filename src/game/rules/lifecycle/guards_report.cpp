/*
 * Writes the Guards share of each template type that has any to the game log, between two empty
 * entries. It counts afresh, so it has to run after the promotions it is meant to show.
 */
#include "game/rules/lifecycle/guards_report.h"

#include "game/data/toe_names.h"
#include "game/log/game_log.h"
#include "game/rules/lifecycle/guards_share.h"

namespace qv {

void WriteGuardsPercentages() {
  const GuardsShares shares = CountGuardsShares();
  AddGameEvent(LogCategory::Rename, u"");
  for (int type = 0; type < kToeTypeCount; ++type) {
    if (shares[type].guards <= 0) continue;
    AddGameEvent(LogCategory::Rename, u"%s   GUARDS percentage:      %d %%", ToeTypeName(type), shares[type].Percent());
  }
  AddGameEvent(LogCategory::Rename, u"");
}

}  // namespace qv
