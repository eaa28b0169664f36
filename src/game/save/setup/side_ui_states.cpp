/*
 * Keeps a row of display settings for each side and moves it between the live variables and the
 * save block. The table kButtonStates drives everything: capture, restore, size, write and read
 * walk it in the same order, so a setting is described in one place. Capturing copies live values
 * into a side's row and restoring copies them back; reading a block fills the rows alone, and the
 * display changes when a side is next restored.
 */
#include "game/save/setup/side_ui_states.h"

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "game/data/game_record.h"
#include "game/save/byte_stream.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// Heads the block and is compared with sinceFormat on reading. A setting added later needs a
// higher number here and the same number as its sinceFormat, so that older blocks are still read
// in step.
constexpr std::int32_t kBlockFormat = 0;

// One display setting: how its live variable is reached, and how it is stored.
struct ButtonState {
  int (*capture)();
  void (*restore)(int value);
  bool isWide;          // an int32; otherwise a byte
  int sinceFormat = 0;  // older blocks do not hold it
};

// A setting is a variable of its own, or a field of the preferences.
template <typename Value>
Value& SettingAt(Value* variable) {
  return *variable;
}
// Chosen for a pointer to member, where the overload above takes a plain pointer. This lets
// StateOf accept either kind of setting.
template <typename Value>
Value& SettingAt(Value Preferences::*field) {
  return gPreferences.*field;
}

// A stored value outside the setting's range switches it off.
template <auto kSetting, auto kHighest = true, auto kLowest = 0>
constexpr ButtonState StateOf() {
  using Live = std::remove_reference_t<decltype(SettingAt(kSetting))>;
  // The lambdas capture nothing, because kSetting is a template argument, and so they convert to
  // the plain function pointers of ButtonState.
  return {.capture = [] { return static_cast<int>(SettingAt(kSetting)); },
          .restore =
              [](int value) {
                // With a range of 0 to 3, a stored 3 is kept and a 4 becomes 0. For a bool the
                // default range is 0 to 1.
                const bool isValid = value >= static_cast<int>(kLowest) && value <= static_cast<int>(kHighest);
                SettingAt(kSetting) = static_cast<Live>(isValid ? value : 0);
              },
          .isWide = sizeof(Live) > 1};
}

// In the order of the save block.
constexpr ButtonState kButtonStates[] = {
    StateOf<&gShowNoUnits>(),
    StateOf<&gShowEnemyHexes>(),
    StateOf<&gShowFortLevels>(),
    StateOf<&gShowRailDamage>(),
    StateOf<&gShowCombatDelays>(),
    StateOf<&gHqDisplayMode, HqDisplayMode::CommandQuality>(),
    StateOf<&gShowUnitModes>(),
    StateOf<&gShowSupplyPriority>(),
    StateOf<&gShowLogisticsInfo>(),
    StateOf<&gShowFactoryLocations>(),
    StateOf<&gShowCaptureDates>(),
    StateOf<&gShowRoads>(),
    StateOf<&gWeatherDisplay, WeatherDisplay::None>(),
    StateOf<&gShowVictoryLocations>(),
    StateOf<&gAirInfoLayer, AirInfoLayer::Interdiction>(),
    StateOf<&gAdTargetDisplay, AdTargetDisplay::Active>(),
    StateOf<&gFlakDisplay, FlakDisplay::InUnits>(),
    StateOf<&Preferences::airExecutionDetail, 3>(),
    StateOf<&Preferences::softFactorMode, SoftFactor::Fatigue, SoftFactor::Unavailable>(),
};
constexpr int kStateCount = std::size(kButtonStates);

// The stored values, by side and setting.
BySide<Array<int, kStateCount>> gSideUiStates;

}  // namespace

void CaptureSideUiStates(Side side) {
  // A side outside the table is ignored, here and when restoring.
  if (!gSideUiStates.contains(side)) return;
  for (int state = 0; state < kStateCount; ++state) gSideUiStates[side][state] = kButtonStates[state].capture();
}

void RestoreSideUiStates(Side side) {
  if (!gSideUiStates.contains(side)) return;
  for (int state = 0; state < kStateCount; ++state) kButtonStates[state].restore(gSideUiStates[side][state]);
}

void CaptureAllSideUiStates() {
  for (Side side = 0; side < kSideSlots; ++side) CaptureSideUiStates(side);
}

int SideUiStatesBlockSize() {
  if (gEditorActive) return 0;
  int perSide = 0;
  // Must agree with WriteSideUiStatesBlock: the format once, then 4 bytes or 1 for each setting of
  // each side. Two wide settings and 17 narrow ones, for example, would make 25 bytes a side.
  for (const ButtonState& state : kButtonStates) perSide += state.isWide ? sizeof(std::int32_t) : sizeof(std::uint8_t);
  return static_cast<int>(sizeof(std::int32_t)) + kSideSlots * perSide;
}

void WriteSideUiStatesBlock(ByteWriter& out) {
  if (gEditorActive) return;
  // Refreshes the row of the side to move, which otherwise dates from its last capture.
  CaptureSideUiStates(gGame.side);
  out.Write<std::int32_t>(kBlockFormat);
  for (const auto& values : gSideUiStates) {
    for (int state = 0; state < kStateCount; ++state) {
      if (kButtonStates[state].isWide) {
        out.Write<std::int32_t>(values[state]);
      } else {
        out.Write<std::uint8_t>(static_cast<std::uint8_t>(values[state]));
      }
    }
  }
}

void ReadSideUiStatesBlock(ByteReader& in) {
  // With no bytes left the rows stay as they are, instead of a format being read past the end.
  if (gEditorActive || in.Remaining() == 0) return;
  const int format = in.Read<std::int32_t>();
  for (auto& values : gSideUiStates) {
    for (int state = 0; state < kStateCount; ++state) {
      // A skipped setting takes no bytes from the stream and keeps the value already in its row.
      if (format < kButtonStates[state].sinceFormat) continue;
      values[state] = kButtonStates[state].isWide ? in.Read<std::int32_t>() : in.Read<std::uint8_t>();
    }
  }
}

}  // namespace qv
