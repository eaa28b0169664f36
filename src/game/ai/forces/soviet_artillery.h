#pragma once

#include <string_view>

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
// Merges into the unit the last other unit of its HQ whose name contains the text, unless that one is frozen or an HQ.
void AbsorbSiblingUnitByName(UnitId unit, std::string_view text);
// The units attached to the HQ whose full name contains the text.
int CountUnitsOfHqWithName(int hq, std::string_view text);

}  // namespace qv
