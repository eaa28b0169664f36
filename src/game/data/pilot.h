#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kPlaneSlots = 65'536;
constexpr int kPilotSlots = 65'536;
constexpr int kPilotNameSlots = 8192;

// plane_s::state
constexpr int kPlaneFree = 0;
constexpr int kPlaneDamaged = 1;
constexpr int kPlaneReserve = 2;
constexpr int kPlaneReady = 6;

// One airframe.
struct plane_s {
  int32_t fuel;
  int32_t flightTime;
  int32_t pilot;  // -1 none
  int32_t altitude;
  int16_t aircraft;   // model in gAircraft
  int16_t pilotLink;  // cleared when it leaves its group
  int16_t group;      // 0 or less none
  uint8_t reserved22[8];
  uint8_t state;
  uint8_t damage;                     // wear and battle damage, percent
  Array<uint8_t, 3> performanceLoss;  // speed, climb and altitude
  uint8_t reserved35[1];
};
static_assert(sizeof(plane_s) == 36);

// pilot_s::status
constexpr int kPilotNone = 0;
constexpr int kPilotReady = 1;
constexpr int kPilotWounded = 2;
constexpr int kPilotCaptured = 3;
constexpr int kPilotKilled = 4;

struct pilot_s {
  FixedText<40> name;
  int32_t plane;
  int16_t group;
  int16_t expAccum;
  int16_t fatAccum;
  int16_t kills;
  int16_t missions;
  uint8_t player;
  uint8_t rank;
  uint8_t exp;
  uint8_t fatigue;
  uint8_t status;
  uint8_t wound;
  uint8_t delay;  // turns until he is available
  uint8_t reserved61[3];
  int32_t leader;
  uint8_t nat;
  uint8_t reserved69[1];
  int16_t aKills;
  uint8_t pltType;  // the role class he was trained for
  int8_t nightT;
  int8_t historical;
  uint8_t reserved75[1];
};
static_assert(sizeof(pilot_s) == 76);

// A surname for new pilots.
struct pilotName_s {
  FixedText<40> name;
  int32_t nat;
  int32_t used;  // times given out
  uint8_t reserved48[32];
};
static_assert(sizeof(pilotName_s) == 80);

extern Table<plane_s, kPlaneSlots> gPlanes;
extern Table<pilot_s, kPilotSlots> gPilots;
extern Table<pilotName_s, kPilotNameSlots> gPilotNames;

constexpr IdRange PlaneIds() { return {1, kPlaneSlots}; }
constexpr IdRange PilotIds() { return {1, kPilotSlots}; }

}  // namespace qv
