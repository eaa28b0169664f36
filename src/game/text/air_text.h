#pragma once

#include <string>

#include "game/data/ids.h"

namespace qv {

// An aircraft class: "Fighter Bomber", "FB".
std::u16string FormatAirGroupTypeName(int aircraftClass);
std::u16string AirGroupTypeAbbrev(int aircraftClass);
// An air group's size class: "III", "II"...
std::u16string FormatAirGroupSizeSymbol(int sizeClass);
// Where a weapon is mounted: "Fwd", "Turret".
std::u16string WeaponFacingName(int facing);
// What a load-out is chosen for: "RANGE", "MAX LOAD".
std::u16string LoadoutGoalName(int goal);
// A directive type: "GND SUPPORT", "GS".
std::u16string FormatAirMissionName(int type);
std::u16string FormatAirMissionCode(int type);
// The state of a pilot or of a plane: "Wounded", "Repair".
std::u16string FormatPilotStatus(int status);
std::u16string FormatPlaneStatus(int state);

// An air group's settings, in full and as table codes.
std::u16string FormatAirGroupMission(int duty);
std::u16string FormatAirGroupMissionCode(int duty);
std::u16string FormatAirGroupReplaceMode(int mode);
std::u16string FormatAirGroupReplaceCode(int mode);
std::u16string FormatAirGroupUpgradeMode(int mode);
std::u16string FormatAirGroupNavalStatus(int code);
// Its load-out, one weapon a line.
std::u16string FormatAirGroupLoadout(AirGroupId group);

// An AOG's settings, which may be mixed.
std::u16string FormatAirDivMission(int duty);
std::u16string FormatAirDivMissionCode(int duty);
std::u16string FormatAirDivReplaceMode(int mode);
std::u16string FormatAirDivReplaceCode(int mode);
std::u16string FormatAirDivUpgradeMode(int mode);
// "-" for 0, "MIX" for 1, else the abbreviation of aircraft class `code` - 2.
std::u16string FormatAirDivTypeCode(int code);
// Its name, indented by its level.
std::u16string FormatAirDivName(AirDivId div);
// Its name, starred when it has an HQ.
std::u16string FormatHigherAirDivName(AirDivId div);
// Its aircraft by model, and its bases, one a line.
std::u16string FormatAirDivAircraft(AirDivId div);
std::u16string FormatAirDivBases(AirDivId div);

}  // namespace qv
