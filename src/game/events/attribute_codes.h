#pragma once

#include <optional>

// The codes by which stored events name what they test or change. A "First" code begins a run of them.

namespace qv {

enum EventAttributeCode : int {
  kScenarioName = 1,
  kScenarioPlayer = 2,
  kScenarioDate = 3,
  kScenarioYear = 4,
  kScenarioMonth = 5,
  kScenarioDay = 6,
  kScenarioTurn = 7,
  kScenarioAxisVp = 8,
  kScenarioSovietVp = 9,
  kScenarioAxisAdmin = 11,
  kScenarioSovietAdmin = 12,

  kUnitIsActive = 2004,
  kUnitBox = 2005,
  kUnitBoxLock = 2006,
  kUnitDelay = 2007,
  kUnitDisband = 2008,

  kAirGroupIsActive = 3004,
  kAirGroupBox = 3005,
  kAirGroupBoxLock = 3006,
  kAirGroupDelay = 3007,

  kLocationOwner = 10000,

  kHexOnMap = 12000,

  kBoxIsActive = 13003,
  kBoxGroundCombat = 13004,
  kBoxAirCombat = 13005,
  kBoxFirstScenarioValue = 13006,
  kBoxFirstForcesAction = 13010,    // by BoxForcesAction
  kBoxFirstDefensePercent = 13014,  // by DefenseKind
  kBoxFirstRequirement = 13018,     // by DefenseKind

  kRegionBox = 18000,
  kRegionAxisControl = 18001,
  kRegionSovietControl = 18003,
  kRegionAlliedControl = 18004,
  kRegionOffMap = 18005,
  kRegionAxisRailUse = 18010,
  kRegionAxisInterdiction = 18011,
  kRegionAxisRecon = 18012,
  kRegionSovietRailUse = 18013,
  kRegionSovietInterdiction = 18014,
  kRegionSovietRecon = 18015,
  kRegionPartisans = 18016,

  kEventIsActive = 19000,
  kEventProbability = 19001,
  kEventFirstDateField = 19002,  // by kEventDateFields
  kEventShiftDate = 19008,
  kEventDateFromToday = 19009,

  kNationSurrendered = 20001,
  kNationPartisans = 20050,
  kNationManpower = 20051,
  kNationGroundMorale = 20100,
  kNationAirMorale = 20101,
  kNationNavalMorale = 20102,
  kNationFirstProductionModifier = 20103,  // by production row

  kBombFactories = 30000,
};

// Which of the `count` codes from `first` on an attribute is, if any.
constexpr std::optional<int> PlaceInRun(int attribute, int first, int count) {
  if (attribute < first || attribute >= first + count) return std::nullopt;
  return attribute - first;
}

}  // namespace qv
