#pragma once

#include "game/data/ids.h"

// Setting the experience, fatigue and morale of air groups at will, as the scenario editor does for every group that
// the Commander's Report lists. Each value is varied at random by up to `editorAirVariation` percent either way.

namespace qv {

// Set by the editor's prompts.
inline int editorAirExperience = 0;
inline int editorAirFatigue = 0;
inline int editorAirMorale = 0;
inline int editorAirVariation = 0;  // percent

// The value, raised and lowered by two draws of up to the variation.
int VaryEditorValue(int value);

// Each answers 0. Pilot values are held to 0-99; the group's own bytes take the low eight bits.
int SetAirGroupPilotExperience(AirGroupId group);
int SetAirGroupPilotFatigue(AirGroupId group);
int SetAirGroupMorale(AirGroupId group);

}  // namespace qv
