// Stands in for the air war's counters, panels and menus.

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "pending/ui/unavailable.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_menus.h"
#include "ui/air/air_panels.h"
#include "ui/air/directive_editor.h"
#include "ui/map/input/selection.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

namespace {

// In the map window's detail area.
void AddUnavailableDisplay(std::u16string_view what) {
  AddExitButton(685, 145, CancelSelectionAndRedraw);
  SelectFont(FONT_MEDIUM);
  AddText(110, 155, u"%s is not available in this version.", what);
}

}  // namespace

void AnimateAirCounters() {}
void ResetAirTransientState() {}
void ResetAirDisplayFilters() {}

void ShowReserveAirTransferPanel() { AddUnavailableDisplay(u"The transfer from the reserve"); }
void DrawReserveAirTransferPanel() { DrawPopupFrameOffset({90, 149, 710, 189}, 0, FrameShade::Normal); }

void StartAirTransportPlanning() { AddUnavailablePanel(u"Air transport planning"); }
void DrawAirTransportPanel() {}
void DrawAirTransportTints() {}
void DrawAirTransportLines() {}
bool HandleAirTransportMapClick(bool, bool, Hex) { return false; }
std::u16string AirTransportModeName() { return u"Freight"; }

void BuildAirDirectiveSummaryWindow(int window) { BuildUnavailableScreen(window, u"The air directive summary"); }
void DrawAirDirectiveSummaryWindow(int window) { DrawUnavailableScreen(window); }

}  // namespace qv
