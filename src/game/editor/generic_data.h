#pragma once

// The editor's two kinds of work: a scenario, or the generic data files that scenarios are made from.

namespace qv {

// Reads every data file, and sets up a game around them as a scenario's start would: 22 June 1941, turn 0, an empty
// battle list, the whole map when the files set no limits, and the supply needs of both sides.
void OpenGenericData();

// Readies the game record for saving as a scenario: no play-by-e-mail, normal play, and marked as modified.
void PrepareScenarioSave();

}  // namespace qv
