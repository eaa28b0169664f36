// Stands in for the tabs of the arrivals screen.

#include "ui/report/cr_screen.h"

namespace qv {

// The arrivals screen keeps its own stand-in window, so its tabs are never asked for.
void BuildCrArrivalsTabs() {}
void DrawCrArrivalsFrame() {}

}  // namespace qv
