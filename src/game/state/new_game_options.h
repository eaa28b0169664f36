#pragma once

#include <string_view>

#include "game/data/game_options.h"
#include "game/data/ids.h"

namespace qv {

// The choices with which the next game starts.

// The percentages that a player may give the five levels.
inline constexpr int kLowestLevel = 25;
inline constexpr int kHighestLevel = 400;

// "EASY" to "IMPOSSIBLE"; "CUSTOM" for any other number.
std::u16string_view DifficultyName(int difficulty);

// Sets the five levels of both sides from their difficulty; nothing when it is custom.
void ApplyDifficultyPresets(GameOptions& options);
// Takes the next harder difficulty, after the hardest the easiest, and applies it.
void StepDifficulty(GameOptions& options);

// Hands a side from a human to the computer or back, with the levels that go with it.
void ToggleComputerControl(Side side);
// Play by e-mail makes both sides human.
void TogglePlayByEmail();

// Gives a scenario that is being started the default options and the menu's choice of play by e-mail.
void ApplyNewGameOptions();

}  // namespace qv
