#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"
#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "game/data/ids.h"

// The parts of a unit's box in the side panel, added to the panel being built.

namespace qv {

// The large counter with its figures.
void UnitPanelStrengthLine(UnitId unit, int x, int y);
// Men, guns and vehicles, or a base's aircraft.
void UnitPanelAirBaseLine(UnitId unit, int x, int y);
// Supplies, fuel, ammunition and the like.
void UnitPanelStatusLine(UnitId unit, int x, int y);
void UnitPanelCommands(UnitId unit, int x, int y);

// The compact row of an entry of the selected stack.
void ShowUnitSelectionRow(int row);
// Takes that entry into the next order, or out of it.
void ToggleStackUnitMark(int row);
// Takes a support unit that stands on the map back into its HQ.
void ReturnUnitToHq(UnitId unit);

// The width of the column in which the unit panel centres its captions.
inline constexpr int kCommandWidth = 80;

// A small button with a centred caption, as in the unit panel. Without a callback, only the caption.
ElementRef AddCommandButton(int image, ClickHandler callback, int x, int y, std::u16string_view text,
                            std::u16string_view tooltip, Color color = 0);

// The unit's large counter with all its marks, its symbol in the tint.
void AddLargeCounter(UnitId unit, int x, int y, Color tint);

}  // namespace qv
