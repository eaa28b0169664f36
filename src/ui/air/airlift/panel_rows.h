#pragma once

#include <array>
#include <string_view>

#include "engine/gui/builders.h"
#include "game/air/airlift/planning_modes.h"

// The rows of the air transport planning panel, which its sections put together.

namespace qv {

inline constexpr int kPlanRowHeight = 16;

// A label in the small header font and, in the header font, its value: the element added last, so that a colour
// given to it applies to the value.
template <typename... Args>
ElementRef DrawLabelFormattedValue(int x1, int x2, int y, std::u16string_view label, std::u16string_view format,
                                   const Args&... args);
ElementRef AddLabelAndValue(int x1, int x2, int y, std::u16string_view label, std::u16string value);

template <typename... Args>
ElementRef DrawLabelFormattedValue(int x1, int x2, int y, std::u16string_view label, std::u16string_view format,
                                   const Args&... args) {
  return AddLabelAndValue(x1, x2, y, label, Format(format, args...));
}

// The image of an air base on the panel: its symbol, by the state of its stocks.
int PlanBaseSymbol(UnitId base);

// A line across the panel, in the colour of the side in play, from 20 pixels left of `left` to near the screen's edge.
void AddSideSeparator(int left, int y);

// The launch buttons, or the state of a scheduled drop. Only a valid plan can be launched.
void DrawLaunchControls(AirTransportMode& mode, int x, int y);
// What is carried, its load, the destination and the aircraft that go: the rows used. `columns` are the label column,
// two more and the value column.
int DrawCargoList(AirTransportMode& mode, const std::array<int, 4>& columns, int y);
// The rows of a staging base's cargo unit, with its pick box and its name: the rows used.
int MakeCargoItem(const AirTransportMode& mode, UnitId unit, const std::array<int, 3>& columns, int y);
// The row of the transports and escorts that fly, when any transport aircraft is ready.
void DrawTransportsEscorts(const TransportGroupList& groups, int x1, int x2, int y);

// Button callbacks; each redraws the map window.
void OnPickCargoUnit(UnitId unit);
void OnShowCargoUnit(UnitId unit);
void RedrawPlanningMap();

}  // namespace qv
