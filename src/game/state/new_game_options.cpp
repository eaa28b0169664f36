/*
 * Holds the choices for the next game in `gDefaultGameOptions` and `gPlayByEmail` until
 * `ApplyNewGameOptions` copies them into `gGame`. The difficulty picks a row of presets, and
 * whoever runs a side decides which half of the row it gets.
 */
#include "game/state/new_game_options.h"

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// `others` goes to the logistics, fort building, transport and administration levels alike.
struct Levels {
  int morale;
  int others;
};

struct Difficulty {
  std::u16string_view name;
  Levels computer;
  Levels human;
};

// Indexed by the difficulty number, so the rows must keep this order. At HARD a computer side gets
// 125 throughout, a human one 100 for morale and 80 for the rest.
constexpr Array<Difficulty, kDifficultyImpossible + 1> kDifficulties{{
    {u"EASY", {90, 80}, {120, 120}},
    {u"NORMAL", {100, 100}, {100, 100}},
    {u"CHALLENGING", {110, 110}, {100, 90}},
    {u"HARD", {125, 125}, {100, 80}},
    {u"IMPOSSIBLE", {150, 150}, {90, 70}},
}};

constexpr int kSupportLocked = -1;
constexpr int kStandardSupportLevel = 3;
constexpr int kAirBaseSupportLevel = 4;

// Air bases are never locked.
void ApplySupportLock(unit_s& unit, bool locked) {
  if (unit.hq > kHqAirBase) return;
  const bool isAirBase = unit.hq == kHqAirBase;
  // Locking overwrites the level, so unlocking can't bring it back and sets a standard one. Levels
  // of 0 or more are left alone.
  if (locked && !isAirBase) {
    unit.combatSupport = kSupportLocked;
  } else if (unit.combatSupport < 0) {
    unit.combatSupport = isAirBase ? kAirBaseSupportLevel : kStandardSupportLevel;
  }
}

}  // namespace

std::u16string_view DifficultyName(int difficulty) {
  return kDifficulties.contains(difficulty) ? kDifficulties[difficulty].name : u"CUSTOM";
}

void ApplyDifficultyPresets(GameOptions& options) {
  const int difficulty = options[kSharedOptions].difficulty;
  if (!kDifficulties.contains(difficulty)) return;
  for (const Side side : kPlayingSides) {
    PlayerOptions& player = options[side];
    const Levels levels =
        player.computerRun != 0 ? kDifficulties[difficulty].computer : kDifficulties[difficulty].human;
    player.moraleLevel = levels.morale;
    player.logisticsLevel = player.fortBuildLevel = player.transportLevel = player.adminLevel = levels.others;
  }
}

void StepDifficulty(GameOptions& options) {
  std::int32_t& difficulty = options[kSharedOptions].difficulty;
  difficulty = difficulty < kDifficultyImpossible ? difficulty + 1 : kDifficultyEasy;
  ApplyDifficultyPresets(options);
}

// The presets are applied again because the side now takes the other half of the row; this
// replaces levels set by hand.
void ToggleComputerControl(Side side) {
  std::int32_t& computerRun = gDefaultGameOptions[side].computerRun;
  computerRun = computerRun == 0 ? 1 : 0;
  gGame.options[side].computerRun = computerRun;
  ApplyDifficultyPresets(gDefaultGameOptions);
}

// Switching it off gives no side back to the computer.
void TogglePlayByEmail() {
  gPlayByEmail = !gPlayByEmail;
  if (!gPlayByEmail) return;
  for (const Side side : kPlayingSides) gDefaultGameOptions[side].computerRun = 0;
}

void ApplyNewGameOptions() {
  // Kept aside because copying the options would overwrite the mask.
  const int modifiedData = gGame.ModifiedDataMask();
  gGame.options = gDefaultGameOptions;
  gGame.ModifiedDataMask() = modifiedData;
  // Needs the scenario's units in place and the options copied, as the lock is read from
  // `gGame.options`.
  for (const UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (IsPlayingSide(unit.player)) ApplySupportLock(unit, gGame.options[unit.player].lockHqSupport != 0);
  }
  gGame.pbemGame = gPlayByEmail;
}

}  // namespace qv
