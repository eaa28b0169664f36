#pragma once

#include "game/data/ids.h"

namespace qv {

class PanelFrames;

void BuildObScreen(int window);
void DrawObFrames(int window);

void BuildMetricsScreen(int window);
void DrawMetricsScreen(int window);

enum class InventoryCategory { Infantry, Gun, Afv, Aircraft };
// Totals what the unit and every unit attached below it hold, in place of the screen in front.
void OpenFormationInventory(UnitId unit, InventoryCategory category);
void BuildFormationInventory(int window);
void DrawFormationInventoryFrames(int window);

// Opens two aircraft side by side, in place of the screen in front.
void OpenAircraftCompare(AircraftId left, AircraftId right);
// The same for two ground elements; a right of 0 offers a list of the left one's class to pick from.
void OpenElementCompare(ElementId left, ElementId right = 0);
// Forgets both kinds' items and keeps the pick lists to the left item's class or type again, for a comparison begun
// afresh.
void ResetCompareChoices();
void BuildCompareScreen(int window);
void DrawCompareScreen(int window);

// Opens a page of the encyclopedia; 0 is its index.
void OpenInfoPage(int link);
void BuildInfoPage(int window);
void DrawInfoPageFrame(int window);

// The unread events window. A right click anywhere over it closes it.
void BuildUnreadEventsPanel(int window);
void DrawUnreadEventsWindow(int window);
int CloseUnreadEventsOnRightClick(int window, int x, int y);

// The battle detail, below the combat screen's summary of a recorded battle: its tabs, built into the combat screen,
// and their frames and scrolled lists, drawn by the combat screen's draw callback.
void BuildBattleDetail();
void DrawBattleDetail(const PanelFrames& frames);

// The click on a unit's row in a list: leaves the list and shows the unit on the map where it can be placed (its
// hex, the city it stands in, its theatre box, the hex of the unit that carries it), or in the editor while the
// editor is open and the unit is off the map.
void ShowUnitFromRow(UnitId unit);

}  // namespace qv
