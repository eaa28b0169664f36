#pragma once

#include "engine/hex.h"

// What a hex offers the units that defend it. The bonuses count like levels of fortification.

namespace qv {

int HexFortLevel(Hex hex);
// For the streets of a city: 2 to 4, and 0 in the country.
int BuiltUpBonus(Hex hex);
// For broken or wooded country: 0 to 3.
int CountryBonus(Hex hex);
// Whether the hex is a port with more than two levels of forts.
bool IsFortifiedPort(Hex hex);

}  // namespace qv
