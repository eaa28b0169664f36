#pragma once

#include <cstdint>

#include "game/data/device.h"
#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kAircraftSlots = 1024;
constexpr int kAirProfileSlots = 512;
constexpr int kWeaponSets = 5;  // load-outs of one model

// aircraft_s::type: the model's role.
constexpr int kAircraftFighter = 0;
constexpr int kAircraftFighterBomber = 1;
constexpr int kAircraftNightFighter = 2;
constexpr int kAircraftTacticalBomber = 3;
constexpr int kAircraftLevelBomber = 4;
constexpr int kAircraftRecon = 5;
constexpr int kAircraftJetFighter = 6;
constexpr int kAircraftElectronicWarfare = 7;
constexpr int kAircraftTransport = 8;
constexpr int kAircraftPatrol = 9;
constexpr int kAircraftFloatPlane = 10;
constexpr int kAircraftFloatFighter = 11;
constexpr int kAircraftTorpedoBomber = 12;
constexpr int kAircraftAirframe = 13;
constexpr int kAircraftRoleCount = 14;

// A load-out, and what it does to the aircraft's figures.
struct weaponSet_s {
  Array<int16_t, kWeaponSlots> wpn;
  Array<int16_t, kWeaponSlots> wpnNum;
  Array<int16_t, kWeaponSlots> wpnFace;
  Array<int16_t, kWeaponSlots> wpnAcc;
  int16_t year;
  int16_t month;
  int16_t lastYear;
  int16_t lastMonth;
  int16_t mvrMod;
  int16_t climbMod;
  int16_t sortieAmmoMod;
  int16_t sortieFuelMod;
  int16_t endMod;
  int16_t altMod;
  int16_t spdMod;
};
static_assert(sizeof(weaponSet_s) == 102);

// An aircraft model.
struct aircraft_s {
  FixedText<40> name;
  Array<weaponSet_s, kWeaponSets> ws;
  uint8_t reserved550[2];
  int32_t maxAlt;
  int32_t airProfile;  // in gAirTypes
  int32_t infoLink;
  int16_t nat;
  int16_t sym;
  int16_t maxSpeed;
  uint16_t maxSpeedAlt;
  int16_t zeroAltSpeed;
  int16_t maxAltSpeed;
  int16_t cruSpeed;
  int16_t climb;
  int16_t maxLoad;
  int16_t endurance;
  int16_t range;
  int16_t year;                      // first available
  Array<int16_t, kWeaponSlots> wpn;  // built-in devices
  Array<int16_t, kWeaponSlots> wpnNum;
  Array<int16_t, kWeaponSlots> wpnFace;
  Array<int16_t, kWeaponSlots> wpnAcc;
  int16_t upgrade;  // the model that succeeds it
  int16_t crew;
  int16_t sortieAmmo;
  int16_t sortieFuel;
  int16_t buildCost;
  int16_t pool;
  int16_t maxImport;
  int16_t importFrom;  // the model converted into this one
  int16_t lastYear;
  int16_t lastMonth;
  int16_t relib;
  int16_t photo;
  uint8_t mvr;
  uint8_t armor;
  uint8_t durab;
  uint8_t month;
  uint8_t type;  // kAircraft...
  uint8_t blank;
  uint8_t buildLimit;
  uint8_t expRate;
  uint8_t engineNum;
  uint8_t reserved701[3];
};
static_assert(sizeof(aircraft_s) == 704);

// An air profile: what the groups that fly a model are called, and how large they are.
struct airType_s {
  FixedText<40> name;
  Array<FixedText<40>, 5> groupNames;  // by airGroup_s::type
  Array<Array<uint16_t, 8>, 8>
      toeSize;                 // [row][airGroup_s::type]; row 0 is the default, the others apply from their dates
  Array<uint16_t, 8> toeYear;  // by row; 0 unused
  Array<uint16_t, 8> toeMonth;
};
static_assert(sizeof(airType_s) == 400);

extern Table<aircraft_s, kAircraftSlots> gAircraft;
extern Table<airType_s, kAirProfileSlots> gAirTypes;

constexpr IdRange AircraftIds() { return {1, kAircraftSlots}; }

}  // namespace qv
