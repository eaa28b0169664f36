/*
 * Clears turn counters and writes framing lines to the game log. Each function works on global
 * records or passes text to AddGameEvent, and none returns a value. The reset discards the old
 * counts, so a report that needs them has to run first.
 */
#include "game/turn/steps/phase_reports.h"

#include "engine/program_version.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/frontend.h"
#include "game/log/game_log.h"

namespace qv {
namespace {

constexpr std::u16string_view kRule = u"___________________________________________";

struct LossLine {
  LossCause cause;
  std::u16string_view label;
};

constexpr LossLine kLossLines[] = {
    {LossCause::Combat, u"Combat"},       {LossCause::Retreat, u"Retreat"}, {LossCause::Attrition, u"Attrition"},
    {LossCause::Surrender, u"Surrender"}, {LossCause::Misc, u"Misc."},
};
constexpr int kLossLabelWidth = 20;

}  // namespace

// Only the truck counts are kept by side; the other tables are emptied whole, whichever side is
// given.
void ResetTurnTallies(Side side) {
  gGame.trucksUsed[side] = 0;
  gGame.trucksLostInFreight[side] = 0;
  gUnitSupply.clear();
  gReplacementCounts.ground.turn.clear();
  gReplacementCounts.air.turn.clear();
  gGroundBuiltTurn.clear();
  gAircraftBuiltTurn.clear();
}

void LogVersionBanner() {
  AddGameEvent(LogCategory::Version, u"");
  AddGameEvent(LogCategory::Version, kRule);
  AddGameEvent(LogCategory::Version, u"File Version: %s", kProgramVersion);
  AddGameEvent(LogCategory::Version, u"");
}

void LogLossSummary() {
  AddGameEvent(LogCategory::LossByPhase, u"LOSSES BY TYPE");
  AddGameEvent(LogCategory::LossByPhase, kRule);
  for (Side side : kPlayingSides) {
    for (const LossLine& line : kLossLines) {
      std::u16string label = Format(u"%s %s", gSideNames[side], line.label);
      // Pads to 20 characters so that the numbers line up: an 11-character label gets nine
      // underscores, and one longer than 20 would be cut.
      label.resize(kLossLabelWidth, u'_');
      AddGameEvent(LogCategory::LossByPhase, u"%s%d", label, gGame.lossesByCause[side][line.cause]);
    }
  }
}

void LogExecutionTime(std::u16string_view work, std::uint32_t startMs) {
  // Unsigned subtraction stays right if the clock wraps once; 125,400 ms gives 125 seconds, logged
  // as 2 min 5 sec.
  const std::uint32_t seconds = (gFrontend->Milliseconds() - startMs) / 1000;
  AddGameEvent(LogCategory::Debug, u"%s Execution Time: %d min %d sec", work, seconds / 60, seconds % 60);
}

}  // namespace qv
