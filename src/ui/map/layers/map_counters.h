#pragma once

#include <span>
#include <string>

#include "game/data/ids.h"

// What the counter pass shares with the labels that are written over it.

namespace qv {

class MapPainter;

// Whether the map draws the unit's counter now. `showHidden` counts only in the editor.
bool IsUnitCounterVisible(const MapPainter& map, UnitId unit, bool showHidden);

// A hex's pile of counters as it was last drawn.
struct DrawnStack {
  UnitId top = 0;
  int counters = 0;
};
std::span<const DrawnStack> DrawnStacks();

// What is written on the stack under that top counter, and its CounterValueTextWidth.
struct FiguresLabel {
  std::u16string text;
  int width = 0;
};
FiguresLabel StackFiguresLabel(UnitId top);

// About how wide a pair of figures is on a counter.
int CounterValueTextWidth(int first, int second);

}  // namespace qv
