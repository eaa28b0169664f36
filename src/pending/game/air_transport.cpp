// Stands in for air transport: no group is offered, and nothing is flown.
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"

namespace qv {
namespace {

bool Refuse() {
  ShowTimedMessage(u"Air transport is not available in this version.");
  return false;
}

}  // namespace

void SelectMissionAirGroups(UnitId /*cargo*/) { gGame.transportStack.count = 0; }
bool ExecuteAirTransport(Hex /*target*/, UnitId /*cargo*/) { return Refuse(); }
bool ExecuteAirSupply(Hex /*target*/, bool /*repeat*/) { return Refuse(); }
void TransferAirGroups() {
  ShowTimedMessage(u"Transferring air groups from the map is not available in this version.");
}

}  // namespace qv
