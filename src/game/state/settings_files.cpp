/*
 * Fills the preferences and the default game options from their files, or from the defaults when a
 * file can't be read. Tables of settings drive both the resets and the range checks, and two
 * templates apply them to any record that has `Get` and `Set` by id. `LoadSettingsFiles` is the
 * entry point; the reset functions also serve on their own.
 */
#include "game/state/settings_files.h"

#include <climits>

#include "engine/files/game_folder.h"
#include "engine/files/whole_file.h"
#include "engine/scoped_value.h"
#include "game/data/sides.h"
#include "game/state/new_game_options.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"

namespace qv {
namespace {

// A setting's default, and the values that a file may give it.
template <class Id>
struct Setting {
  // Both bounds are inclusive, and those given here suit a switch. `standard` also replaces values
  // out of range, so it must itself lie within them.
  Id id;
  int standard;
  int least = 0;
  int most = 1;
};

constexpr Setting<PreferenceId> Time(PreferenceId id, int standard) { return {id, standard, 0, kLongestDelay}; }

// `AutoShowTurnSummary` stands in the map table too, so either reset sets it; the two defaults
// must agree.
constexpr Setting<PreferenceId> kUserPreferences[] = {
    Time(PreferenceId::MessageDelay, 2000),
    {PreferenceId::AutoSave, 1},
    {PreferenceId::MusicVolume, 10, 0, kHighestVolume},
    {PreferenceId::SoundEffectsVolume, 10, 0, kHighestVolume},
    {PreferenceId::MouseClickVolume, 10, 0, kHighestVolume},
    {PreferenceId::ScrollSpeed, 4000, kSlowestScrollSpeed, kLongestDelay},
    {PreferenceId::ScrollStep, 0, 0, kLongestDelay},
    Time(PreferenceId::HexPopupDelay, 333),
    Time(PreferenceId::MouseoverDelay, 333),
    Time(PreferenceId::CombatCloseDelay, 3000),
    {PreferenceId::CombatMessageLevel, 1, 0, kHighestMessageLevel},
    {PreferenceId::GraphicQuality, 0, 0, 2},
    {PreferenceId::ScreenMode, 1},
    Time(PreferenceId::CombatMessageDelay, 1000),
    {PreferenceId::StartingZoomLevel, 5, 1, 6},
    {PreferenceId::ShowMoveAnimation, 1},
    Time(PreferenceId::MoveAnimationDelay, 333),
    {PreferenceId::AirExecutionDetail, 1, 0, kHighestAirDetail},
    {PreferenceId::AutoShowTurnSummary, 1},
};

// The pop-up location takes -1 or any packed position that isn't negative: x 300 and y 200 make
// 200 * 65,536 + 300 = 13,107,500.
constexpr Setting<PreferenceId> kMapPreferences[] = {
    {PreferenceId::HexShading, 1},
    {PreferenceId::ShowJumpMap, 1},
    {PreferenceId::ShowArmyColors, 1},
    {PreferenceId::ShowRiverRailInfo, 1},
    {PreferenceId::HexGrid, 1},
    {PreferenceId::ShowMovePath, 1},
    {PreferenceId::ShowAllowedMovement, 1},
    {PreferenceId::HexPopupLocation, kPopupAtCursor, kPopupAtCursor, INT_MAX},
    {PreferenceId::SoftFactorMode, 0, 0, static_cast<int>(SoftFactor::Fatigue)},
    {PreferenceId::UnitValuesDisplay, 2, 0, 2},
    {PreferenceId::UnitCounterInfo, 1},
    {PreferenceId::ShowElementIcons, 1},
    {PreferenceId::StartOfTurnWindow, 0},
    {PreferenceId::NonNatoSymbols, 0},
    {PreferenceId::CounterDropShadow, 1},
    {PreferenceId::AutoShowTurnSummary, 1},
    {PreferenceId::ShowDepotWarning, 1},
};

// No reset button touches these.
constexpr Setting<PreferenceId> kOtherPreferences[] = {
    {PreferenceId::ForceCombatDisplay, 0},
    {PreferenceId::WeatherDisplay, 0, 0, 3},
};

constexpr Setting<OptionId> Level(OptionId id) { return {id, kNormalLevel, kLowestLevel, kHighestLevel}; }

constexpr Setting<OptionId> kSideOptions[] = {
    {OptionId::ComputerControlled, 0}, {OptionId::LockHqSupport, 0},    {OptionId::FogOfWar, 0},
    {OptionId::MovementFogOfWar, 0},   Level(OptionId::LogisticsLevel), Level(OptionId::MoraleLevel),
    Level(OptionId::FortBuildLevel),   Level(OptionId::TransportLevel), Level(OptionId::AdminLevel),
};

constexpr Setting<OptionId> kCommonOptions[] = {
    {OptionId::EnhancedTheaterBoxControl, 0},
    {OptionId::Difficulty, kDifficultyNormal, kDifficultyCustom, kDifficultyImpossible},
    {OptionId::AutoAirAssist, 1},
};

void SetDefaults(auto& record, const auto& settings) {
  for (const auto& setting : settings) record.Set(setting.id, setting.standard);
}

// A bad value goes to the default, not to the nearest bound: a scroll speed of 500 becomes 4000,
// not 1000.
void MendOutOfRange(auto& record, const auto& settings) {
  for (const auto& setting : settings) {
    const int value = record.Get(setting.id);
    if (value < setting.least || value > setting.most) record.Set(setting.id, setting.standard);
  }
}

bool ReadPreferences() {
  if (!ReadRecordFile(MakePath(Folder::Save, kPreferencesFile), gPreferences)) return false;
  // The garrison value is no longer offered on counters.
  if (gPreferences.unitCounterInfo > 1) gPreferences.unitCounterInfo = 0;
  // Must follow the line above: the map table would turn a counter value of 2 into its default 1
  // instead of 0.
  MendOutOfRange(gPreferences, kUserPreferences);
  MendOutOfRange(gPreferences, kMapPreferences);
  MendOutOfRange(gPreferences, kOtherPreferences);
  return true;
}

bool ReadGameOptions() {
  if (!ReadRecordFile(MakePath(Folder::Save, kGameOptionsFile), gDefaultGameOptions)) return false;
  // The shared entry and the sides' entries use different settings, so each is checked against its
  // own table.
  MendOutOfRange(gDefaultGameOptions[kSharedOptions], kCommonOptions);
  for (const Side side : kPlayingSides) MendOutOfRange(gDefaultGameOptions[side], kSideOptions);
  return true;
}

}  // namespace

void LoadSettingsFiles(bool load) {
  // If the preferences can't be read, the options file isn't tried and everything is reset. If
  // only the options fail, the preferences just read are kept.
  if (load && ReadPreferences()) {
    if (!ReadGameOptions()) ResetGameOptions();
    return;
  }
  // Clears the fields that the two resets don't reach. This also gives `kOtherPreferences` their
  // defaults, which are all 0; a default other than 0 there would need setting here.
  gPreferences = {};
  ResetUserPreferences();
  ResetMapPreferences();
  ResetGameOptions();
}

void ResetUserPreferences() { SetDefaults(gPreferences, kUserPreferences); }

void ResetMapPreferences() { SetDefaults(gPreferences, kMapPreferences); }

// The order matters: the clearing comes first because the next call spares `computerRun`, and the
// shared values come last because clearing would wipe them.
void ResetGameOptions() {
  gDefaultGameOptions.clear();
  ResetOptionsKeepingPlayers(gDefaultGameOptions);
  PlayerOptions& shared = gDefaultGameOptions[kSharedOptions];
  shared.eastFront = 400;
  shared.hiddenSettings = {1000, 1, 10, 10};
}

void ResetOptionsKeepingPlayers(GameOptions& options) {
  SetDefaults(options[kSharedOptions], kCommonOptions);
  for (const Side side : kPlayingSides) {
    // Puts `computerRun` back at the end of each pass, after the side's defaults have switched
    // computer control off. It needs a name, as a temporary would end before the defaults are set.
    const ScopedValue player(options[side].computerRun);
    SetDefaults(options[side], kSideOptions);
  }
}

}  // namespace qv
