#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The Soviet computer opponent's support artillery, rocket and mortar units, and its winter ski battalions.
namespace qv {

// Stocks STAVKA with rocket, mortar, gun and anti-aircraft units, merges pairs of small rocket and mortar units and,
// early in a month, raises an artillery division near the staging city.
void BuildSovietSupportArtillery();
// In winter (and throughout 1941) raises up to twenty ski battalions for STAVKA.
void BuildSovietSkiBattalions();
// Raises the artillery formation that the date and the dice give on the hex, under STAVKA and refitted.
void CreateSovietArtilleryFormation(Hex hex);

}  // namespace qv
