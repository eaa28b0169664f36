/*
 * Overwrites an air group's experience, fatigue and morale with the editor's values, varied at
 * random. Experience and fatigue go to each ready pilot with draws of his own, and the group's
 * averages are updated afterwards; morale is written to the group alone.
 */
#include "game/air/air_group_edits.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/pilot.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

constexpr int kMostPilotValue = 99;

template <class Change>
void ForEachReadyPilot(AirGroupId group, Change change) {
  for (const PilotId id : PilotIds()) {
    pilot_s& pilot = gPilots[id];
    if (pilot.group == group && pilot.status == kPilotReady) change(pilot);
  }
}

std::uint8_t PilotValue(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, kMostPilotValue)); }

}  // namespace

// The prompts take any number, so the sum is made in 64 bits and kept to 32.
int VaryEditorValue(int value) {
  // A value of 50 with a variation of 20 draws 0 to 19 twice, so each shift is at most 9 and the
  // result lies between 41 and 59.
  const std::int64_t raise = std::int64_t{RandomBelow(editorAirVariation)} * value / 100;
  const std::int64_t lower = std::int64_t{RandomBelow(editorAirVariation)} * value / 100;
  return static_cast<int>(value + raise - lower);
}

int SetAirGroupPilotExperience(AirGroupId group) {
  ForEachReadyPilot(group, [](pilot_s& pilot) { pilot.exp = PilotValue(VaryEditorValue(editorAirExperience)); });
  // The group gets its own draw, separate from those of its pilots, with negative results raised
  // to 0.
  gAirGroups[group].exp = static_cast<std::uint8_t>(std::max(0, VaryEditorValue(editorAirExperience)));
  UpdateAirGroupPilotAverages(group);
  return 0;
}

int SetAirGroupPilotFatigue(AirGroupId group) {
  ForEachReadyPilot(group, [](pilot_s& pilot) { pilot.fatigue = PilotValue(VaryEditorValue(editorAirFatigue)); });
  UpdateAirGroupPilotAverages(group);
  return 0;
}

int SetAirGroupMorale(AirGroupId group) {
  gAirGroups[group].morale = static_cast<std::uint8_t>(VaryEditorValue(editorAirMorale));
  return 0;
}

}  // namespace qv
