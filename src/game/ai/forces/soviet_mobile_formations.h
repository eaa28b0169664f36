#pragma once

#include <string_view>

#include "game/data/ids.h"

// The Soviet side's armour in the historical pattern: tank and mechanized corps and brigades.
namespace qv {

// Forms tank and mechanized corps and brigades from the side's brigades under fixed caps, and keeps STAVKA supplied.
void BuildSovietMobileFormations();
// Merges into the unit up to `most` units whose name contains the text: from its reserve box, or from its hex and
// then the side's support units.
void AbsorbUnitsByName(UnitId unit, std::string_view text, int most);

}  // namespace qv
