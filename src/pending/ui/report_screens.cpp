// Stands in for the openings of the Commander's Report on a given list.

#include "engine/gui/windows.h"
#include "pending/ui/unavailable.h"
#include "ui/report/report_screen.h"

namespace qv {

namespace {

constexpr std::u16string_view kReport = u"This list of the Commander's Report";

}  // namespace

void ShowSubordinatesInReport(UnitId) { SayUnavailable(kReport); }
void ListUnitsWithElement(ElementId) { SayUnavailable(kReport); }
void ListAirGroupsWithAircraft(AircraftId) { SayUnavailable(kReport); }

}  // namespace qv
