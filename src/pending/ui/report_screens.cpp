// Stands in for the schedule of arrivals and for the openings of the Commander's Report on a given list.

#include "engine/gui/windows.h"
#include "pending/ui/unavailable.h"
#include "ui/report/report_screen.h"

namespace qv {

namespace {

constexpr std::u16string_view kReport = u"This list of the Commander's Report";
constexpr std::u16string_view kSchedule = u"The reinforcement schedule";

}  // namespace

void BuildArrivalsDetailWindow(int window) { BuildUnavailableScreen(window, kSchedule); }
void DrawArrivalsDetailWindow(int window) { DrawUnavailableScreen(window); }
int CloseArrivalsDetailWindow(int, int, int) { return kInputPassedOn; }

void ShowSubordinatesInReport(UnitId) { SayUnavailable(kReport); }
void ListUnitsWithElement(ElementId) { SayUnavailable(kReport); }
void ListAirGroupsWithAircraft(AircraftId) { SayUnavailable(kReport); }

}  // namespace qv
