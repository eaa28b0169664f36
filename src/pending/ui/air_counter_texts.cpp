// Stands in for the hover texts of the air counters, the state of an air base that they show, and the drawing of an
// AOG's planned transfers.

#include "ui/air/air_hover_texts.h"
#include "ui/air/transfer_plan_view.h"

namespace qv {

void AirDivHoverText(AirDivId) {}
void AirBaseHoverText(UnitId) {}
void AirGroupHoverText(AirGroupId) {}
void RangeCircleHoverText(const rangeCircle_c&) {}
std::array<int, 5> AirBaseStatusCodes(UnitId) { return {}; }

bool AirMoveModeActive() { return false; }
void DrawAirTransferLines(const airDiv_c&) {}
void DrawAirMoveTool(const airDiv_c&) {}

}  // namespace qv
