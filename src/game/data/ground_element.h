#pragma once

#include <cstdint>

#include "game/data/device.h"
#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kGroundElementSlots = 4096;
constexpr int kGroundTypeSlots = 120;

// Element classes (ground_s::type) with a role in the rules. From 101 on they are what factories make.
constexpr int kClassLaborSquad = 54;
constexpr int kClassChassis = 87;
constexpr int kClassTransportShip = 94;
constexpr int kClassCargoShip = 95;
constexpr int kClassDamagedTruck = 96;
constexpr int kClassSupply = 97;
constexpr int kClassFuel = 98;
constexpr int kClassSupportSquad = 99;
constexpr int kClassAirSupport = 100;
constexpr int kClassManpower = 101;
constexpr int kClassHeavyIndustry = 102;
constexpr int kClassOil = 103;
constexpr int kClassFuelPlant = 104;
constexpr int kClassSyntheticFuel = 105;
constexpr int kClassResources = 106;
constexpr int kClassArmaments = 107;
constexpr int kClassTruck = 108;
constexpr int kClassRailyard = 109;
constexpr int kClassPort = 110;
constexpr int kClassVWeapon = 111;
constexpr int kClassVWeaponLaunch = 112;
constexpr int kClassUBoat = 113;
constexpr int kClassUBoatPen = 114;

// The category of a class (groundType_s::classGroup).
constexpr int kCategoryNone = 0;
constexpr int kCategoryInfantry = 1;
constexpr int kCategoryArtillery = 2;
constexpr int kCategorySpWeapon = 3;
constexpr int kCategoryMechInfantry = 4;
constexpr int kCategorySupport = 5;
constexpr int kCategoryInfantryWeapon = 6;
constexpr int kCategoryArmoredCar = 7;
constexpr int kCategorySpArtillery = 8;
constexpr int kCategoryAfv = 9;
constexpr int kCategoryCount = 10;

// groundType_s::ammoType
constexpr int kAmmoNone = 0;
constexpr int kAmmoHighExplosive = 1;
constexpr int kAmmoArmorPiercing = 2;

// groundType_s::targetType
constexpr int kTargetTypeNone = 0;
constexpr int kTargetTypeInfantry = 1;
constexpr int kTargetTypeAfv = 2;
constexpr int kTargetTypeArtillery = 3;

// Elements that the rules know by id. Equipment lies below the first of them.
constexpr int kElementSupplyDump = 1474;
constexpr int kElementFuelDump = 1475;
constexpr int kElementPort = 1480;
constexpr int kElementRailyard = 1481;
constexpr int kElementManpower = 1482;

// A kind of squad, gun or vehicle, or a resource that is counted like one.
struct ground_s {
  FixedText<40> name;
  int32_t buildLimit;
  int32_t infoLink;
  int16_t id;
  int16_t type;  // its class in gGroundTypes; 0 an empty slot
  int16_t sym;
  int16_t nat;
  int16_t maxLoad;
  int16_t loadCost;
  int16_t year;    // first available
  int16_t last;    // last year of production
  uint16_t range;  // of its longest weapon
  int16_t speed;
  int16_t dur;
  int16_t size;
  int16_t relib;
  Array<int16_t, kWeaponSlots> wpn;  // device ids
  Array<int16_t, kWeaponSlots> wpnNum;
  Array<int16_t, kWeaponSlots> wpnAmmo;
  Array<int16_t, kWeaponSlots> wpnRof;
  Array<int16_t, kWeaponSlots> wpnAcc;
  Array<int16_t, kWeaponSlots> wpnFace;
  uint16_t armor;
  uint16_t sideArmor;
  uint16_t topArmor;
  int16_t men;
  int16_t upgrade;  // the element that succeeds it
  int16_t fuelUse;
  int16_t supplyUse;
  int16_t buildCost;
  int16_t pool;
  int16_t maxImport;
  int16_t importFrom;  // the element converted into this one
  int16_t lastMonth;
  int16_t photo;
  int16_t scrapAfterYear;
  uint8_t expRate;  // factory growth a turn
  uint8_t month;
  uint8_t reserved224[4];
};
static_assert(sizeof(ground_s) == 228);

// A class of ground elements.
struct groundType_s {
  Array<int32_t, 8> substitutes;  // classes that may stand in for it, ended by a value below 1
  int32_t combatValue;
  int32_t classGroup;  // kCategory...
  int32_t supportNeed;
  int32_t ammoType;
  uint8_t productionType;  // 0 none, 1 to 3 armaments, 4 armaments and vehicles, 5 and above factories
  uint8_t targetType;
  FixedText<40> name;
  uint8_t reserved90[2];
};
static_assert(sizeof(groundType_s) == 92);

extern Table<ground_s, kGroundElementSlots> gGroundElements;
extern Table<groundType_s, kGroundTypeSlots> gGroundTypes;

constexpr IdRange ElementIds() { return {1, kGroundElementSlots}; }

}  // namespace qv
