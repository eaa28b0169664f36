#pragma once

#include "scenario/content.h"

namespace qv {

// Gives the locations their factories, ports, rail yards and manpower as of 22 June 1941, with the evacuations to come.
void LoadFactories(const Content& content);
// Enters the dates on which towns changed hands in the real war.
void LoadCityOwners(const Content& content);

}  // namespace qv
