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

namespace qv {

void BuildObScreen(int window) { BuildUnavailableScreen(window, u"The order of battle"); }
void DrawObFrames(int window) { DrawUnavailableScreen(window); }

void BuildMetricsScreen(int window) { BuildUnavailableScreen(window, u"The metrics screen"); }
void DrawMetricsScreen(int window) { DrawUnavailableScreen(window); }

// Opening the panel counts as reading: the whole event list is marked for the side in gGame.side,
// though no event is shown.
void BuildUnreadEventsPanel(int window) {
  // Or the map's icon would never stop blinking.
  const int read = gGame.side == kSideAxis ? kEventReadByAxis : kEventReadBySoviets;
  // The mark is ORed in, so whatever evVisible held before, such as the other side's mark,
  // survives, and a second opening changes nothing.
  for (gameEvent_s& event : gGameEvents) event.evVisible |= read;
  BuildUnavailableScreen(window, u"The events window");
}
void DrawUnreadEventsPanel(int window) { DrawUnavailableScreen(window); }
int UnreadEventsClick(int, int, int) { return kInputPassedOn; }

// Adds just a line of text, without BuildUnavailableScreen, so panel geometry, gCurrentScreen and
// the exit button are left alone here.
void BuildBattleDetail() {
  SelectFont(FONT_MEDIUM);
  AddTextCentered(512, 500, u"The battle details are not available in this version.");
}
void DrawBattleDetail() {}

}  // namespace qv
