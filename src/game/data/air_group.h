#pragma once

#include <cstdint>

#include "game/data/box_ids.h"
#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kAirGroupSlots = 4096;

// airGroup_s::type: the size class.
constexpr int kAirSizeGroup = 1;
constexpr int kAirSizeSquadron = 2;
constexpr int kAirSizeFlight = 3;

// airGroup_s::nightFly
constexpr int kFlyDayAndNight = 0;
constexpr int kFlyNightOnly = 1;
constexpr int kFlyDayOnly = 2;

// airGroup_s::trainedAs, for fighter-bombers.
constexpr int kTrainedAsFighter = 1;
constexpr int kTrainedAsBomber = 2;

// airGroup_s::replaceMode
constexpr int kReplaceNormal = 0;
constexpr int kReplaceNone = 1;
constexpr int kReplacePriority = 2;

struct airGroup_s {
  FixedText<40> name;
  int16_t player;  // side
  uint8_t type;    // size class
  uint8_t reserved43[1];
  int16_t airType;  // model in gAircraft
  uint8_t reserved46[2];
  int32_t leader;
  int16_t prim;
  int16_t subNum;
  int16_t base;  // air base unit
  int16_t startBase;
  int16_t mission;
  int16_t secMission;
  int16_t target;
  int16_t passenger;
  int16_t transferTo;  // base of a planned transfer
  uint16_t airTask;    // its air directive
  int16_t subTo;       // the group it is subordinated to
  int16_t subId;
  int16_t maxRg;
  uint8_t trainedAs;
  uint8_t reserved79[61];
  uint8_t morale;
  uint8_t exp;
  uint8_t tactic;
  uint8_t reserved143[1];
  int16_t moved;
  uint8_t reserved146[2];
  int32_t patX;  // patrol hex
  int32_t patY;
  uint8_t landing;  // from here to `total`: aircraft by state
  uint8_t flying;
  uint8_t takeoff;
  uint8_t assigned;
  uint8_t ready;
  uint8_t fueling;
  uint8_t maint;
  uint8_t reserve;
  uint8_t moving;
  uint8_t damaged;
  uint8_t total;
  uint8_t reserved167[1];
  uint16_t altTarget;
  int16_t depart0;
  int16_t depart1;
  int16_t nat;
  int16_t delay;  // turns until it arrives
  int16_t replaceDelay;
  int16_t detachment;
  int16_t detachedFrom;
  uint8_t navDev;
  uint8_t radarDev;
  int16_t kills;
  int8_t changed;
  uint8_t reserved189[1];
  int16_t pilotNum;
  uint16_t nowReady;
  uint16_t nowDamaged;
  uint16_t nowReserve;
  uint8_t nightFly;
  int8_t guards;
  int16_t withdraw;
  int16_t aKills;
  uint8_t upgradeAllow;
  uint8_t upgradeDone;
  uint8_t reserved206[2];
  int32_t traveled;
  uint8_t fatigue;
  uint8_t replaceMode;
  uint8_t navalTrain;
  int8_t navalOnly;
  int32_t airHQ;  // kept equal to the HQ of its air operational group
  int32_t traveledDay;
  int8_t curWS;  // load-out in use
  int8_t hqChange;
  uint8_t missionPct;
  uint8_t trainPct;
  Array<uint8_t, 5> noFlyMission;  // why it did not fly its own mission
  Array<uint8_t, 5> noFlyEscort;   // why it did not fly as an escort
  uint8_t reserved238[2];
  uint8_t restPct;
  uint8_t transientState;  // cleared by every load
  uint8_t reserved242[2];
  int32_t turnMileage;  // cleared each turn, and on arrival at a new base
  uint8_t groupArrived;
  uint8_t reserved249[3];
  int32_t toTravel;
  int32_t airSym;  // counter image
  int32_t infoLink;
  int16_t theaterBox;
  Array<int16_t, kTransferSlots> withTurn;  // transfer schedule: turns,
  Array<int16_t, kTransferSlots> withDest;  // and boxes or kDestination...
  uint8_t reserved286[2];
  int32_t renameGroup;  // above 0: this record is no group, but a pending rename of that one
  int16_t renameValid;  // last turn of the pending rename; below 1 no limit
  uint8_t reserved294[1];
  int8_t thBoxLock;
  int32_t airDivIndex;      // its air operational group; 0 or less none
  uint8_t transferFromBox;  // during a transfer the box it left plus 1, else 0
  uint8_t transferToBox;    // likewise the box it is bound for
  uint8_t reserved302[6];
};
static_assert(sizeof(airGroup_s) == 308);

extern Table<airGroup_s, kAirGroupSlots> gAirGroups;

// Every slot that can hold an air group, used or not.
constexpr IdRange AirGroupIds() { return {1, kAirGroupSlots}; }

}  // namespace qv
