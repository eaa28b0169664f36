// Stands in for the air war's counters, panels and menus.

#include "pending/ui/unavailable.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_menus.h"
#include "ui/air/air_panels.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"

namespace qv {

std::span<AirTaskMapView> AirTaskViews() { return {}; }
void DrawAirTaskViewRoute(const AirTaskMapView&) {}
void DrawAirTaskViewStatus(const AirTaskMapView&) {}
void ResetAirTransientState() {}
void ResetAirDisplayFilters() {}

void BuildAirDirectivePanel() { AddUnavailablePanel(u"The air directive panel"); }
void DrawAirDirectivePanel() {}
void SelectAirHqForDirectives(UnitId) {}
int RadiusHandleUnderMouse(DirectiveId) { return 0; }

void BuildAirDirectiveSummaryWindow(int window) { BuildUnavailableScreen(window, u"The air directive summary"); }
void DrawAirDirectiveSummaryWindow(int window) { DrawUnavailableScreen(window); }

void AirDirectiveInfoRows(PopupMenu&, DirectiveId) {}

}  // namespace qv
