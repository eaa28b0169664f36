// Stands in for the air war's counters, panels and menus.

#include "ui/air/air_counters.h"
#include "ui/air/air_menus.h"
#include "ui/air/air_panels.h"

namespace qv {

void ResetAirTransientState() {}
void ResetAirDisplayFilters() {}

}  // namespace qv
