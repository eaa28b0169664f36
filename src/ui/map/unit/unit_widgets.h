#pragma once

#include <string>

#include "engine/gui/builders.h"
#include "game/data/ids.h"
#include "game/rules/unit/combat_value.h"
#include "ui/screens/navigation.h"

// What the unit panel and the unit detail display have in common.

namespace qv {

// A click that carries out the order and shows its result on the map and the top bar.
template <class Order>
auto OrderClick(Order order, UnitId unit) {
  return [order, unit] {
    order(unit);
    RefreshMapAndBar();
  };
}

// The unit's name and its template's suffix, abbreviated to that many characters.
std::u16string ShortUnitName(UnitId unit, int width);
// Adds a text at (x, y) with the unit's name and its template's suffix, joined by a blank and abbreviated towards that
// many characters (it can stay longer).
ElementRef AddAbbreviatedUnitName(UnitId unit, int width, int x, int y);
// The unit's value in hundredths, on the map or in its theatre box.
int ShownCombatValue(UnitId unit, CombatRole role);
// The figure on a counter for a value in hundredths: at least 1, but 0 for a unit that cannot fight.
int CounterStrength(UnitId unit, int value);
// Writes strength and move points on the large counter at (x, y).
void AddLargeCounterFigures(UnitId unit, int x, int y, int attack, int defence);

// The button that shows and steps the unit's status; nothing for a unit that has none.
void DrawUnitStatusButton(UnitId unit, int x, int y);
// The same or, for a unit about to be withdrawn, the turn of that. Such a unit is put on refit.
void AddStatusOrWithdrawal(UnitId unit, int x, int y);
// The button that gives or takes assault status; false for a unit that gets none.
bool AddAssaultButton(UnitId hq, int x, int y);

}  // namespace qv
