#pragma once

#include <cstddef>
#include <cstdint>

#include "game/data/table.h"

namespace qv {

// The place of an option within `PlayerOptions`, for the screens that list options by row.
enum class OptionId : int {
  None = -1,
  LogisticsLevel = 0,
  ComputerControlled = 1,
  EnhancedTheaterBoxControl = 2,
  LockHqSupport = 3,
  MoraleLevel = 4,
  FortBuildLevel = 5,
  TransportLevel = 6,
  FogOfWar = 11,
  Difficulty = 12,
  AdminLevel = 15,
  ResetToDefault = 18,  // a button; holds no value
  MovementFogOfWar = 19,
  AutoAirAssist = 20,
};

// The entry of `GameOptions` that holds the options common to both players.
inline constexpr int kSharedOptions = 0;

// The five levels are percentages.
inline constexpr int kNormalLevel = 100;

inline constexpr int kDifficultyCustom = -1;
inline constexpr int kDifficultyEasy = 0;
inline constexpr int kDifficultyNormal = 1;
inline constexpr int kDifficultyChallenging = 2;
inline constexpr int kDifficultyHard = 3;
inline constexpr int kDifficultyImpossible = 4;

// The options of one side. Switches are on when not 0. Those marked "shared" count only in `kSharedOptions`.
struct PlayerOptions {
  std::int32_t logisticsLevel;
  std::int32_t computerRun;
  std::int32_t enhancedTheaterBoxControl;  // shared
  std::int32_t lockHqSupport;
  std::int32_t moraleLevel;
  std::int32_t fortBuildLevel;
  std::int32_t transportLevel;
  std::int32_t bonusLevel;  // read by the computer opponent; not on the options screen
  std::int32_t unused8[3];
  std::int32_t fogOfWar;
  std::int32_t difficulty;  // shared
  std::int32_t unused13[2];
  std::int32_t adminLevel;
  std::int32_t unused16[3];
  std::int32_t movementFogOfWar;
  std::int32_t autoAirAssist;             // shared
  std::int32_t eastFront;                 // shared: not 0 while the East Front box fights its own war
  Array<std::int32_t, 4> hiddenSettings;  // shared: not on the options screen
  std::int32_t unused26[24];

  int Get(OptionId id) const;
  void Set(OptionId id, int value);
};
static_assert(sizeof(PlayerOptions) == 200);
static_assert(offsetof(PlayerOptions, fogOfWar) == 4 * 11);
static_assert(offsetof(PlayerOptions, adminLevel) == 4 * 15);
static_assert(offsetof(PlayerOptions, movementFogOfWar) == 76);
static_assert(offsetof(PlayerOptions, eastFront) == 84);

// By side. Stored as it stands in "qelgame.dat" and at the start of the game record.
using GameOptions = Array<PlayerOptions, 4>;
static_assert(sizeof(GameOptions) == 800);

// The options with which new games start. Those of the running game are `gGame.options`.
extern GameOptions gDefaultGameOptions;

}  // namespace qv
