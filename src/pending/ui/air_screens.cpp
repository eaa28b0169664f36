// Stands in for the air war's counters, panels and menus.

#include "pending/ui/unavailable.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_menus.h"
#include "ui/air/air_panels.h"
#include "ui/air/directive_editor.h"

namespace qv {

void ResetAirTransientState() {}
void ResetAirDisplayFilters() {}

void BuildAirDirectiveSummaryWindow(int window) { BuildUnavailableScreen(window, u"The air directive summary"); }
void DrawAirDirectiveSummaryWindow(int window) { DrawUnavailableScreen(window); }

}  // namespace qv
