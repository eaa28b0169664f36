#pragma once

#include <span>

#include "game/data/ids.h"

// New pilots, and the training of air groups in the theatre boxes.

namespace qv {

// The skill, 0 to 100, of a pilot whom the nation trains at that date.
int NewPilotSkillForDate(NationId nation, int year, int month, int guards);
// The pilots that the nation trains in a week. Changes nothing.
int TrainNewPilots(NationId nation);
// Sets the group's pilot count, experience and fatigue from its active pilots; nothing in a theatre box.
void UpdateAirGroupPilotAverages(AirGroupId group);
// The same for a caller who has those pilots at hand.
void UpdateAirGroupPilotAverages(AirGroupId group, std::span<const PilotId> readyPilots);
// Trains the air groups in the side's reserve, at the cost of fuel and accidents.
void RunRbPilotTraining(Side side);
// Trains the greenest air groups in the side's other theatre boxes.
void RunTbPilotTraining(Side side);

}  // namespace qv
