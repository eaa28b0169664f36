#pragma once

#include "game/data/ids.h"

// The scenario editor's changes to the victory conditions. Each asks its own questions and ignores an answer that is
// out of range. An index is a place in the list concerned.

namespace qv {

void EditBonusPoints(Side side);
void EditEventPoints(Side side);
void EditAxisHighWaterMark();
void ToggleInitiativePlayer();
void EditInitiativeSwitchStart();
void EditInitiativeSwitchEnd();
void EditInitiativeSwitchPercent();

void AddVictoryCityById();
void AddVictoryCityByName();
void RemoveVictoryCity(int index);
void EditVictoryCityPoints(int index);
void EditVictoryCityTargetTurn(int index, Side side);
void ResetVictoryTargetTurns();

void AddSuddenVictoryLevel();
void RemoveSuddenVictoryLevel(int index);
void EditSuddenVictoryPoints(int index);
void EditSuddenVictoryDate(int index);

void AddAxisSuddenLoss();
void RemoveAxisSuddenLoss(int index);
void EditAxisSuddenLossMark(int index);
void EditAxisSuddenLossDate(int index);

}  // namespace qv
