#pragma once

#include <optional>

#include "game/data/ids.h"
#include "game/rules/unit/formation.h"
#include "ui/map/zoom.h"

// Counters as elements of the panel being built, with their top left corner at (x, y).

namespace qv {

// The two figures written on a counter.
struct CounterValues {
  CounterValueKind first = CounterValueKind::Attack;
  CounterValueKind second = CounterValueKind::Movement;
  char16_t separator = u'-';
};

// Only the three largest sizes have room for figures.
void DrawUnitCounter(UnitId unit, int x, int y, CounterSize size, std::optional<CounterValues> values = {});
// The same in the panel's scrolling area.
void DrawUnitCounterScrolled(UnitId unit, int x, int y, CounterSize size, std::optional<CounterValues> values = {});
// With its ready aircraft and all of them.
void DrawAirGroupCounter(AirGroupId group, int x, int y, CounterSize size, char16_t separator);

}  // namespace qv
