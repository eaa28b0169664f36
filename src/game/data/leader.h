#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kLeaderSlots = 4096;

// leader_s::special: the kind of HQ he may command.
constexpr int kServiceGround = 0;
constexpr int kServiceSs = 1;
constexpr int kServiceAirAndGround = 2;
constexpr int kServiceAir = 3;
constexpr int kServiceNavy = 4;

// leader_s::maxCmd
constexpr int kMaxCommandArmy = 0;
constexpr int kMaxCommandArmyGroup = 1;
constexpr int kMaxCommandHighCommand = 2;

// leader_s::delay, where it is not simply the turns until he is available.
constexpr int kLeaderHidden = 250;
constexpr int kLeaderExecuted = 254;
constexpr int kLeaderKilled = 255;

struct promotion_s {
  uint16_t year;
  uint8_t month;
  uint8_t day;
  uint8_t rank;
  uint8_t reserved5[1];
};
static_assert(sizeof(promotion_s) == 6);

struct leader_s {
  Array<promotion_s, 4, 1> promo;  // his historical promotions, numbered from 1
  FixedText<36> name;              // surname
  FixedText<12> fname;
  int32_t won;
  int32_t lost;
  int32_t aWon;
  int32_t aLost;
  int32_t infoLink;
  int32_t photo;
  int16_t unit;  // the HQ he commands
  uint16_t availYear;
  uint16_t availMonth;
  uint16_t lastYear;
  uint16_t lastMonth;
  uint8_t delay;
  uint8_t pol;    // political rating
  uint8_t rank;   // 1 to 5
  uint8_t armor;  // mechanised rating
  uint8_t morale;
  uint8_t naval;
  uint8_t air;
  uint8_t land;  // infantry rating
  uint8_t admin;
  uint8_t initiative;
  uint8_t nat;
  uint8_t special;
  uint8_t maxCmd;
  uint8_t reserved119[1];
};
static_assert(sizeof(leader_s) == 120);

extern Table<leader_s, kLeaderSlots> gLeaders;

constexpr IdRange LeaderIds() { return {1, kLeaderSlots}; }

}  // namespace qv
