#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/ids.h"
#include "game/data/table.h"
#include "game/data/unit.h"

namespace qv {

// oblist_s::type
constexpr int kToeTypeNone = 0;
constexpr int kToeTypeArmor = 1;
constexpr int kToeTypeMechanized = 2;
constexpr int kToeTypeMotorizedInfantry = 3;
constexpr int kToeTypeInfantry = 4;
constexpr int kToeTypeParachute = 5;
constexpr int kToeTypeCavalry = 6;
constexpr int kToeTypeArtillery = 7;
constexpr int kToeTypeAntiTank = 8;
constexpr int kToeTypeCorpsHq = 9;
constexpr int kToeTypeArmyHq = 10;
constexpr int kToeTypeArmyGroupHq = 11;
constexpr int kToeTypeAntiAircraft = 12;
constexpr int kToeTypeMountainInfantry = 13;
constexpr int kToeTypeSpArtillery = 14;
constexpr int kToeTypeEngineer = 15;
constexpr int kToeTypeConstruction = 16;
constexpr int kToeTypeMortar = 17;
constexpr int kToeTypeRocket = 18;
constexpr int kToeTypeSecurity = 19;
constexpr int kToeTypeFort = 20;
constexpr int kToeTypeMachinegun = 21;
constexpr int kToeTypeAirBase = 22;
constexpr int kToeTypePartisan = 23;
constexpr int kToeTypeAirLanding = 24;
constexpr int kToeTypeNaval = 25;
constexpr int kToeTypeCount = 26;

// oblist_s::obClass
constexpr int kToeClassNone = 0;
constexpr int kToeClassCombat = 1;
constexpr int kToeClassHq = 2;
constexpr int kToeClassSupport = 3;
constexpr int kToeClassPartisan = 4;
constexpr int kToeClassMultiRole = 5;
constexpr int kToeClassCityFort = 6;

// oblist_s::formSize
constexpr int kFormSizeByName = 0;
constexpr int kFormSizeCompany = 1;
constexpr int kFormSizeBattalion = 2;
constexpr int kFormSizeRegiment = 3;
constexpr int kFormSizeBrigade = 4;
constexpr int kFormSizeDivision = 5;
constexpr int kFormSizeCorps = 6;
constexpr int kFormSizeArmy = 7;
constexpr int kFormSizeArmyGroup = 8;
constexpr int kFormSizeHighCommand = 9;

constexpr int kToeChainSteps = 8;  // dated entries of a build schedule

// An organisation template (TOE): what a unit of this kind should consist of.
struct oblist_s {
  FixedText<40> name;
  FixedText<40> suffix;                  // follows a unit's own name: "Rifle Division"
  Array<int16_t, kElementSlots> sqd;     // element of each line
  Array<int16_t, kElementSlots> sqdNum;  // authorised number
  int16_t firstYear;
  int16_t lastYear;
  int16_t type;  // kToeType...
  int16_t nat;
  int16_t icon;
  int16_t upgrade;  // the template that succeeds it
  uint8_t reserved220[2];
  int16_t chainId;    // the template whose build schedule governs this one
  int16_t chainLink;  // above 0: the template that stands in for this one as the head of a chain
  Array<int16_t, kToeChainSteps> chainLimit;  // build schedule: the most units that may exist,
  Array<int16_t, kToeChainSteps> chainYear;   // from this year (the first below 1 ends the list)
  Array<int16_t, 3> buildFrom;                // chains whose units combine into this one
  Array<uint8_t, kToeChainSteps> chainMonth;
  Array<uint8_t, kToeChainSteps> chainCost;  // admin points
  uint8_t firstMonth;
  uint8_t lastMonth;
  uint8_t obClass;
  uint8_t mtzType;
  uint8_t formSize;
  uint8_t symbol;  // counter symbol; 0 to be derived from the type
  uint8_t reserved286[1];
  int8_t divideMultiRole;
  uint8_t buildable;
  uint8_t reserved289[1];
};
static_assert(sizeof(oblist_s) == 290);

// Indexed by unit_s::type. Entry 0 is blank, and a stale type may lie beyond the end.
extern Vector<oblist_s> gObList;

inline IdRange ToeIds() { return {1, gObList.size()}; }

// A unit's template; a blank one when it has none, or when the id names a city.
inline const oblist_s& ToeOf(const unit_s& unit) { return gObList.get(unit.type); }
inline const oblist_s& ToeOf(UnitId unit) { return ToeOf(gUnits.get(unit)); }

}  // namespace qv
