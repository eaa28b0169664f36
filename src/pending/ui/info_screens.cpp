// Stands in for the information screens and the events window.

#include "ui/info/info_screens.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/events/game_event.h"
#include "game/state/screen.h"
#include "pending/ui/unavailable.h"
#include "ui/info/factory_panel.h"
#include "ui/state/top_bar.h"

namespace qv {

void BuildObScreen(int window) { BuildUnavailableScreen(window, u"The order of battle"); }
void DrawObFrames(int window) { DrawUnavailableScreen(window); }

void BuildMetricsScreen(int window) { BuildUnavailableScreen(window, u"The metrics screen"); }
void DrawMetricsScreen(int window) { DrawUnavailableScreen(window); }

void BuildFormationInventory(int window) { BuildUnavailableScreen(window, u"The formation inventory"); }
void DrawFormationInventoryFrames(int window) { DrawUnavailableScreen(window); }

void OpenAircraftCompare(AircraftId, AircraftId) { SayUnavailable(u"The comparison"); }
void BuildCompareScreen(int window) { BuildUnavailableScreen(window, u"The comparison"); }
void DrawCompareScreen(int window) { DrawUnavailableScreen(window); }

void OpenInfoPage(int) {
  gShowInfoPages = false;
  InvalidateWindow(kWindowTopBar);
  SayUnavailable(u"The encyclopedia");
}
void BuildInfoPage(int window) { BuildUnavailableScreen(window, u"The encyclopedia"); }
void DrawInfoPageFrame(int window) { DrawUnavailableScreen(window); }

void BuildFactoryPanel() { AddUnavailablePanel(u"Factory navigation"); }
void DrawFactoryPanel() {}
bool MatchesFactoryFilters(const factory_s&) { return true; }

}  // namespace qv
