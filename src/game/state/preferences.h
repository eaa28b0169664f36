#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// The place of a preference within `Preferences`, for the screen that lists them by row.
enum class PreferenceId : int {
  MessageDelay = 4,
  ResetUser = 6,  // a button; holds no value
  AutoSave = 11,
  MusicVolume = 12,
  SoundEffectsVolume = 13,
  MouseClickVolume = 14,
  ScrollSpeed = 18,
  HexPopupDelay = 19,
  MouseoverDelay = 22,
  ScrollStep = 23,
  CombatCloseDelay = 24,
  CombatMessageLevel = 25,
  ForceCombatDisplay = 26,
  GraphicQuality = 28,
  ScreenMode = 29,
  CombatMessageDelay = 30,
  StartingZoomLevel = 31,
  ShowMoveAnimation = 34,
  MoveAnimationDelay = 35,
  HexShading = 37,
  ShowJumpMap = 39,
  ShowArmyColors = 42,
  ShowRiverRailInfo = 43,
  HexGrid = 44,
  ShowMovePath = 47,
  WeatherDisplay = 50,
  ShowAllowedMovement = 53,
  HexPopupLocation = 54,
  SoftFactorMode = 55,
  UnitValuesDisplay = 56,
  UnitCounterInfo = 57,
  ShowElementIcons = 58,
  ResetMap = 59,  // a button; holds no value
  StartOfTurnWindow = 60,
  AirExecutionDetail = 61,
  NonNatoSymbols = 62,
  CounterDropShadow = 63,
  AutoShowTurnSummary = 64,
  ShowDepotWarning = 65,
};

// The figure that the corner of a counter grades.
enum class SoftFactor : int {
  Unavailable = -1,
  None,
  Morale,
  Experience,
  Supplies,
  Fuel,
  Ammo,
  UnitsAttached,
  SupplyPriority,
  CombatPrep,
  Fatigue,
};

// The player's settings, stored as they stand in "qelpref.dat". Switches are on when not 0.
struct Preferences {
  std::int32_t unused0[4];
  std::int32_t messageDelay;  // milliseconds
  std::int32_t unused5[6];
  std::int32_t autoSave;
  std::int32_t musicVolume;  // 0 to 10
  std::int32_t soundEffectsVolume;
  std::int32_t mouseClickVolume;
  std::int32_t unused15[3];
  std::int32_t scrollSpeed;    // 1000 to 30000
  std::int32_t hexPopupDelay;  // milliseconds
  std::int32_t unused20[2];
  std::int32_t mouseoverDelay;      // milliseconds
  std::int32_t scrollStep;          // measured from `scrollSpeed`; 0 asks for a new measurement
  std::int32_t combatCloseDelay;    // milliseconds
  std::int32_t combatMessageLevel;  // 0 to 7; 0 shows no combat screen
  std::int32_t forceCombatDisplay;
  std::int32_t unused27;
  std::int32_t graphicQuality;      // 1 is the lower quality
  std::int32_t screenMode;          // 0 full screen, else windowed
  std::int32_t combatMessageDelay;  // milliseconds
  std::int32_t startingZoomLevel;   // 1 to 6
  std::int32_t unused32[2];
  std::int32_t showMoveAnimation;
  std::int32_t moveAnimationDelay;  // milliseconds per hex
  std::int32_t unused36;
  std::int32_t hexShading;
  std::int32_t unused38;
  std::int32_t showJumpMap;
  std::int32_t unused40[2];
  std::int32_t showArmyColors;
  std::int32_t showRiverRailInfo;
  std::int32_t hexGrid;
  std::int32_t unused45[2];
  std::int32_t showMovePath;
  std::int32_t unused48[2];
  std::int32_t weatherDisplay;  // the weather graphics to fall back on
  std::int32_t unused51[2];
  std::int32_t showAllowedMovement;
  std::int32_t hexPopupLocation;   // -1 at the cursor; else x in the low and y in the high 16 bits
  std::int32_t softFactorMode;     // a `SoftFactor`
  std::int32_t unitValuesDisplay;  // 0 name, 1 level bar, 2 figures
  std::int32_t unitCounterInfo;    // 0 combat value, 1 combat value and move
  std::int32_t showElementIcons;
  std::int32_t unused59;
  std::int32_t startOfTurnWindow;
  std::int32_t airExecutionDetail;  // 0 to 3
  std::int32_t nonNatoSymbols;
  std::int32_t counterDropShadow;
  std::int32_t autoShowTurnSummary;
  std::int32_t showDepotWarning;
  std::int32_t unused66[134];

  int Get(PreferenceId id) const;
  void Set(PreferenceId id, int value);
};
static_assert(sizeof(Preferences) == 800);
static_assert(offsetof(Preferences, combatMessageLevel) == 100);
static_assert(offsetof(Preferences, showDepotWarning) == 260);

// All 0, which means no delays and no automatic saves, until the settings files are read.
extern Preferences gPreferences;

}  // namespace qv
