#pragma once

#include <string_view>

#include "game/state/preferences.h"

namespace qv {

enum class PreferenceKind : int {
  Time = 2,  // milliseconds
  Switch = 3,
  Level = 9,
  ScreenMode = 10,
  Quality = 11,
  ResetUser = 13,
  ResetMap = 14,
  PopupLocation = 18,
  UnitValues = 21,
  CounterInfo = 22,
  StartingZoom = 23,
};

// A row of the preferences screen.
struct PreferenceRow {
  PreferenceId id;
  PreferenceKind kind;
  int position = 0;
  std::u16string_view label{};
  std::u16string_view help{};
};

// Stores the value within the row's limits and applies it. Switches flip, and reset rows reset, whatever the value.
void SetPreferenceRowValue(const PreferenceRow& row, int value);

}  // namespace qv
