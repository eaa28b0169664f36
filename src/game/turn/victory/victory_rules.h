#pragma once

#include <cstdint>
#include <string>

#include "game/data/ids.h"

// Who is winning a campaign, who has the initiative, and when the game ends.

namespace qv {

struct victoryCity_s;

// Why the game ended, as the game record's `gameResult` holds it.
enum GameResult : std::int16_t {
  kResultNone = 0,
  kResultSovietSuddenLoss = 1,
  kResultAxisSuddenVictory = 2,
  kResultSovietSuddenVictory = 3,
  kResultKeyCityTakenBySoviets = 4,
  kResultKeyCityTakenByOthers = 5,
  kResultLastTurnReached = 6,
};

enum VictoryLevel : int {
  kNoVictoryLevel = 0,
  kAxisDecisiveVictory = 1,
  kAxisMajorVictory = 2,
  kAxisMinorVictory = 3,
  kDrawnGame = 4,
  kSovietMinorVictory = 5,
  kSovietMajorVictory = 6,
  kSovietDecisiveVictory = 7,
};

// The lead of the side with the initiative. Recounts the cities and raises the Axis high-water mark.
int VictoryPointMargin();
// The points of the initiative player's sudden victory level now in force; 0 when there is none.
int CurrentVictoryTarget();
// The points of the initiative player's next sudden victory level in a campaign; 0 when there is none.
int NextSuddenVictoryTarget();
// The mark of the next Axis sudden loss check in a campaign; 0 when there is none.
int NextAxisSuddenLossLevel();
// The margin at which the Axis loses the initiative; 0 while it cannot.
int InitiativeSwitchThreshold();
// Whether the game is over, ending it first when a condition that is due holds.
bool CheckSuddenVictory();
// Passes the initiative to the Soviets when the Axis margin has fallen far enough or the last date has come.
void CheckInitiativeSwitch();
// The bonus points that the side would earn by taking the victory city this turn.
int VictoryCityCaptureBonus(const victoryCity_s& entry, Side side);
// Stamps the capture of a victory city, credits its bonus and answers the margin afterwards.
int RecordVictoryCityCapture(CityId city, Side side);
// How a finished campaign came out; none for any other game.
VictoryLevel FinalVictoryLevel();
// "Axis Minor Victory" and the like; empty for none.
std::u16string VictoryLevelName(int level);

}  // namespace qv
