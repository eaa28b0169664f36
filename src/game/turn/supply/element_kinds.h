#pragma once

#include <span>

#include "game/data/ids.h"

// Questions about ground elements and TOE strength that the whole game asks.

namespace qv {

// The first element of the type, or 0. The answer is cached outside the editor.
ElementId FindGroundElementKindOfType(int typeCode);
// All elements of the type, by rising id; cached likewise. The list holds until the next call.
std::span<const ElementId> ElementsOfClass(int typeCode);
// Forgets the cached answers, when the element table is cleared or replaced.
void ClearElementKindCache();
// The category of the element's type: infantry, artillery, AFV and so on.
int GroundElementCategory(ElementId element);
// The percentage of its TOE that the unit holds; 100 when nothing is authorised.
int UnitToePercent(UnitId unit, bool withDamaged = false);
// Sets the built counts of elements and aircraft to what their factories would have made by today.
void ComputeProductionToDate();

}  // namespace qv
