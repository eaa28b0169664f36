#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/data/object_code.h"
#include "game/events/game_event.h"

// The vocabulary of scenario events: the values of the game that a condition can test or an action can change.

namespace qv {

// The bits of `eventAttribute_s::usage`: bit 0 for conditions, bit 1 + n for action operator n.
inline constexpr int kUsageCondition = 1;
inline constexpr int kUsageSetTo = 2;
inline constexpr int kUsageAdd = 4;
inline constexpr int kUsageSubtract = 8;
inline constexpr int kUsageSetToDie = 128;
inline constexpr int kUsageAddDie = 256;
inline constexpr int kUsageSubtractDie = 512;

// Each of the three factory damage families has one code per factory category, counted from its first.
inline constexpr int kFactoryDamageCategories = 19;
inline constexpr int kLocationFactoryDamage = 10100;
inline constexpr int kRegionFactoryDamage = 18100;
inline constexpr int kNationFactoryDamage = 20002;

struct eventAttribute_s {
  EventObjectType objectType;
  int attribute;  // the code that events store
  std::u16string_view name;
  EventValueKind valueKind;
  int minimum;
  int maximum;     // -1: none
  int pickerType;  // an object type whose list the editor offers in place of a number, or 0
  int usage;
  std::u16string description;  // the prompt for the value
};

// All attributes, in the order in which the editor lists them.
std::span<const eventAttribute_s> EventAttributes();

// Null for a code without a row.
const eventAttribute_s* FindEventAttribute(int code);

}  // namespace qv
