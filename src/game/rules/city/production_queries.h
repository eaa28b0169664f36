// What is being produced, for the production screens.
#pragma once

#include "game/data/ids.h"
#include "game/rules/supply/unit_stocks.h"

namespace qv {

// Which pools a count takes in.
enum class PoolView { Both, TransitOnly, ActiveOnly };

// Rows of the production table beyond those of the nations.
inline constexpr int kOtherAreasRow = 48;
inline constexpr int kAllAreasRow = 49;

// The aircraft of a model built so far, and those in the pools, for one row of the side to move.
int AircraftBuiltCountByRow(int row, AircraftId aircraft);
int AircraftPoolCountByRow(int row, AircraftId aircraft, PoolView view);
// True from the model's first month to its last, until its upgrade is available.
bool IsAircraftInProduction(AircraftId aircraft);
bool IsGroundElementInProduction(ElementId element);

// The supply or fuel that the side's sound factories need for their upkeep or, with `stored`, have received.
int SideFactoryCapacity(Side side, StockKind kind, bool stored);
// The output of the side's working factories whose product is of the element class.
int SideCommodityOutput(Side side, int elementClass);
// The input used by the side's working factories of the kind.
int SideFactoryOutputOfKind(Side side, int factoryKind);

}  // namespace qv
