#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/ids.h"

// The forces of the air directive shown in the directive panel: the AOGs assigned to it and the groups slotted in it,
// then those that are available, as an indented tree of AOGs with their ready aircraft.

namespace qv {

// Of an air group for the directive shown; also the order of the ready counts.
enum AdGroupCategory : int { kAdMission, kAdEscort, kAdUnusable, kAdIncompatible };
inline constexpr int kAdCategories = 4;

struct adGroupEntry_s {
  AirGroupId group = 0;
  int category = kAdMission;
  int range = 0;  // hexes from its base to the directive's staging base
  bool suitable = false;
};

struct adTypeCount_s {
  AircraftId aircraft = 0;
  std::array<int, kAdCategories> count{};  // ready aircraft
};

struct adAogNode_s {
  AirDivId aogIndex = 0;
  DirectiveId directive = 0;
  std::array<int, kAdCategories> ready{};  // of its groups and of all below it
  std::vector<adGroupEntry_s> groups;      // its own, the suitable first
  std::vector<adAogNode_s> children;
  std::vector<adTypeCount_s> types;  // in the order first met
};

// The switches of the directive panel that decide which groups the lists show.
struct AdListSwitches {
  bool showAirGroups = false;
  bool hideAog = false;  // only while showAirGroups
  bool incompatibleTypes = false;
  bool hideInactive = false;
  bool noFlyInfo = false;
};
inline AdListSwitches gAdListSwitches;

// The trees of the directive shown, rebuilt at every build of the panel.
struct AdPanelTrees {
  DirectiveId directive = 0;
  std::optional<adAogNode_s> root;      // the AOG of the owner HQ
  std::vector<adAogNode_s> extra;       // assigned AOGs under other HQs
  std::vector<adGroupEntry_s> slotted;  // the groups tied to the directive, in the order met
};
inline AdPanelTrees gAdPanelTrees;

// Button ids.
inline constexpr int kAdClearAssignmentsButton = 10'100;
inline constexpr int kAdGroupNameButtons = 40'000;
inline constexpr int kAdGroupAssignButtons = 50'000;
inline constexpr int kAdGroupFighterBomberButtons = 60'000;
inline constexpr int kAdGroupDayNightButtons = 70'000;
inline constexpr int kAdAogNameButtons = 150'000;
inline constexpr int kAdAogAssignButtons = 160'000;
inline constexpr int kAdAogParticipationButtons = 170'100;

// Whether an AOG stands under the directive's owner HQ: it has that HQ, or lies in the tree of the owner's AOG.
bool ServesUnderOwnerHq(AirDivId div, DirectiveId directive);
// Finds the AOG of the directive's owner HQ, or of the first higher HQ that has one, and builds the trees.
void BuildDirectiveAogTrees(DirectiveId directive);
// Adds the lists to the panel being built: rows of `lineHeight` pixels from (x, y), scrolling to the screen's foot.
void AirDirectiveAssignmentLists(int x, int y, int lineHeight);

// What the AOG buttons do.
void ToggleAirDivDirectiveAssignment(DirectiveId directive, AirDivId div);
void PromptAirDivParticipation(DirectiveId directive, AirDivId div);
void ClearAllDirectiveAssignments(DirectiveId directive);

}  // namespace qv

namespace qv {

// What the air group buttons of the lists do; they belong to the directive panel.
void ChooseDirectivePanelGroup(AirGroupId group);
void ToggleDirectiveGroupSlot(DirectiveId directive, AirGroupId group);
void ToggleDirectiveGroupFighterBomber(AirGroupId group);
void CycleDirectiveGroupDayNight(AirGroupId group);

}  // namespace qv
