// Stands in for the drawing of an AOG's planned transfers.

#include "ui/air/transfer_plan_view.h"

namespace qv {

bool AirMoveModeActive() { return false; }
void DrawAirTransferLines(const airDiv_c&) {}
void DrawAirMoveTool(const airDiv_c&) {}

}  // namespace qv
