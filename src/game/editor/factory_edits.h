#pragma once

#include <string_view>

#include "game/data/ids.h"

// The locations editor's factory rules: the product pick of a slot, the move of a slot's factories to another
// location, and the factory type search. The draft of a move or of a change's target is gGame.factoryMove.

namespace qv {

inline constexpr int kFactoryChangeMarker = 8192;  // in the draft's count: a planned change is being edited
inline constexpr int kShownFactoryChanges = 8;

// Writes product `product` into slot `slot` of location `city`: a new factory, a planned change's new product while
// the draft is a change, or the factory's own product (0 removes the factory and empties the location's products).
void PickFactoryProduct(CityId city, int slot, int product);

// Moves the draft's factories to `target`; false when the target has no slot for them, with nothing changed.
bool MoveDraftedFactories(CityId target);
// Makes `target` the target of the drafted change of the source's factory in `slot`.
void SetDraftedChangeTarget(int slot, CityId target);

// Starts a planned change of the factory: a move to its own location on 22 June 1941, at its present size.
void AddFactoryChange(int factory);

// The next product after `from` whose name holds `needle`: ground elements, then aircraft (as minus their id). 0 none.
int FindFactoryProduct(int from, std::u16string_view needle);

}  // namespace qv
