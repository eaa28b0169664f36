#pragma once

#include <cstdint>

// The codes that the main game record stores.

namespace qv {

// What the turn machine does at its next tick.
enum class GameState : std::int16_t {
  Play = 0,  // a human plays the side to move
  EndRequested = 1,
  UploadPending = 2,
  EndOfTurn = 3,
  PbemSave = 4,  // waiting for the play-by-e-mail save screen
  TurnStart = 5,
  LeaveGame = 6,
};

// What a click on the map orders, and which phase of a side's turn is running.
enum class MapMode : std::int16_t {
  Leaving = -1,
  Move = 0,  // also the editor's mode
  BombAirfield = 1,
  BombCity = 2,
  BombUnit = 3,
  Rail = 4,
  AirRecon = 5,
  AirTransfer = 6,
  AirTransport = 7,  // and airborne drops
  ShowBattles = 8,
  Amphibious = 9,
  NavalTransport = 10,
  ScriptAttack = 11,
  ScriptMove = 12,
  ScriptTransport = 13,
  Logistics = 14,    // from the end of one side's turn until the other's logistics phase is done
  AirPlanning = 15,  // the start of a side's turn
  AirExecution = 16,
};

enum class AttackKind : std::int16_t { None = 0, Hasty = 1, Deliberate = 2, CalledOff = 6 };

// What the losses being booked are put down to.
enum class LossCause : std::int32_t { Misc = 0, Combat = 1, Retreat = 2, Attrition = 3, Surrender = 4 };
inline constexpr int kLossCauseCount = 5;

// What became of men who are lost.
enum class Casualty : int { Killed = 0, Captured = 1, Disabled = 2 };

// The kind of game. Only a campaign has the historical rules: sudden victory, garrisons, the East Front box.
enum class VictoryConditionType : std::uint8_t { ShortScenario = 0, Campaign = 1, AirBattle = 2 };

// The edition that a scenario was made for.
enum class Expansion : std::uint8_t { Base = 0, Sibling = 1, ThisGame = 2 };

// The recorded opening moves of the first turn.
enum class ScriptState : std::uint8_t { None = 0, Loaded = 1, Played = 9 };

// A unit's standing order. Only Refit to Garrison are chosen and stored as such; the others up to Loaded are derived
// for display, and the rules and the computer opponent use their codes as marks that last a turn.
enum class UnitStatus : std::uint8_t {
  None = 0,
  Ready = 1,
  Depleted = 2,
  Unready = 3,
  Withdraw = 4,
  Refit = 5,
  Reserve = 6,
  Static = 7,
  Garrison = 8,
  Loaded = 9,

  Eliminated = 1,  // this turn
  AiTasked = 2,
  AiLocked = 8,
  AiFirstMark = 9,
  AiSecondMark = 10,
};

}  // namespace qv
