#pragma once

#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Makes a city record a new location in a hex, owned by whoever holds it, with its map label.
void CreateLocation(CityId slot, std::string_view name, Hex hex, int population);
// Creates or updates a location's map label.
void UpdateCityMapLabel(CityId city);
// Starts a new airfield; false on mountain or water, or when no record is free.
bool EstablishAirfieldAt(Hex hex);
// Opens a new railyard depot; false without rail, or when no record is free.
bool EstablishDepotAt(Hex hex, int priority);

// Whether the side in play can make a location a depot.
bool CanBuildDepotAtCity(CityId city);
// Makes a location a depot of top priority, for one admin point.
void BuildDepotAtCity(CityId city);
// Closes a depot.
void DisbandDepot(CityId city);
// Orders an air base built or expanded.
void OrderAirBaseBuild(CityId city);
// Cancels that order, and gives the base up if nothing was built yet.
void CancelAirBaseBuild(CityId city);

}  // namespace qv
