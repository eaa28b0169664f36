// The combat value of units and elements, in hundredths.
#pragma once

#include "game/data/ids.h"

namespace qv {

enum class CombatRole { Attack, Defence };

struct CombatValueOptions {
  bool useCached = false;   // Answer with the enemy's estimate in place of the true value.
  bool fiftieths = false;   // Divide by 50, leave out the weather and store nothing.
  bool raw = false;         // Leave out the weather and the scaling by supply, and store nothing.
  bool noAttached = false;  // Leave out attached support units.
  bool readyOnly = false;   // Leave out disrupted elements.
};

// The unit's value where it stands, which is also stored in the unit; 0 when it is routed or spent.
int UnitEffectiveCombatValue(UnitId unit, CombatRole role, CombatValueOptions options = {});
// Computes both values afresh for every unit on the map that is no HQ.
void RecomputeCombatValues();
// The value of `amount` elements in open (0), close (1) or very close (2) terrain.
int ElementTypeValue(ElementId element, int amount, int terrainClass);
// What the heavy snow of December 1941 to February 1942 divides an Axis defender's value by.
double FirstWinterDivisor();
// Whether the element's year for scrapping has passed, which halves its value.
bool IsElementOutdated(ElementId element);
// The value of the unit's own elements with their experience, morale and fatigue, before anything else counts.
int UnitElementsValue(UnitId unit, int terrainClass, bool readyOnly);

}  // namespace qv
