#pragma once

// Merging, refitting and disbanding the weak units of the side to move.
namespace qv {

void ManageWeakUnits();
void TrimRomanianHQs();
void DisbandSpentUnits();

}  // namespace qv
