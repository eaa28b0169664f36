#pragma once

#include "game/data/ids.h"

// Equipment that reaches the pools without a factory: conversions, exports and builds from armament points.

namespace qv {

struct ground_s;

// Converts pooled elements into the side's types that are made from them.
void RunElementPoolImports(Side side);
// The same for aircraft.
void RunAircraftPoolImports(Side side);
// Builds the side's elements that have a weekly limit and no factory, and logs them.
void BuildGenericGroundElements(Side side);
// Builds `count` elements on demand, paid with the pool's stock of `payment`. Answers `count`, or 0 when it cannot.
int BuildElementsForReplacement(ElementId element, PoolId pool, ElementId payment, int count);
// Whether the element is in production today.
bool IsElementTypeAvailable(const ground_s& element);
// The months since the element came into production, at most those that the game has run.
int ElementKindMonthsAvailable(ElementId element);
// Scales the built counts down to each side's production usage, when a scenario starts.
void ScaleBuiltCountersAfterLoad();

}  // namespace qv
