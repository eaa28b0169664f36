#include "game/ai/air/air_command_tree.h"

#include <string_view>

#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"

namespace qv {
namespace {

bool NameHas(const airDiv_c& div, std::u16string_view text) { return div.name.find(text) != div.name.npos; }

// Whether a Soviet command takes a sub-command of designation row `row`.
bool SovietCommandTakes(const airDiv_c& parent, int parentRow, int row) {
  if (NameHas(parent, u"Baltic Fleet Air Command") && row != kDesignationBalticFleet) return false;
  if (NameHas(parent, u"Black Sea Fleet Air Command") && row != kDesignationBlackSeaFleet) return false;
  if (NameHas(parent, u"Long Range Air Command") && row != kDesignationSovietLongRangeDivision &&
      row != kDesignationSovietLongRangeCorps) {
    return false;
  }
  if (parent.LevelRank() != 1) return true;
  if (parentRow == kDesignationSovietLongRangeCorps) return row == kDesignationSovietLongRangeDivision;
  return row == parentRow;
}

}  // namespace

bool TryReattachAirCommand(AirDivId parent, AirDivId child) {
  const airDiv_c* top = gAirDivs.Find(parent);
  const airDiv_c* sub = gAirDivs.Find(child);
  if (!top || !sub || sub->LevelRank() >= top->LevelRank()) return false;
  if (gGame.side == kSideSoviet && ClassifyAirCommand(parent) != ClassifyAirCommand(child) &&
      !SovietCommandTakes(*top, AirCommandDesignationKind(parent), AirCommandDesignationKind(child))) {
    return false;
  }
  TryReparentAirDiv(parent, child);
  return true;
}

}  // namespace qv
