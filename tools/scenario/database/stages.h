#pragma once

#include "scenario/content.h"

// The stages of LoadDatabase. Each may name what the earlier ones have entered.
namespace qv {

void LoadNations(const Content& content);
void LoadWeather(const Content& content);
void LoadMoveCosts(const Content& content);
void LoadDevices(Content& content);
void LoadGroundElements(Content& content);
void LoadAircraft(Content& content);
void LoadTemplates(Content& content);
void LoadPeople(Content& content);
void LoadTheaterBoxes(const Content& content);

}  // namespace qv
