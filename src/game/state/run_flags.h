#pragma once

// How the program was started and what it is busy with. None of this is saved.

namespace qv {

// Command-line switches.
inline bool gDeveloperMode = false;      // "-debugMode", with the developer file present
inline bool gPreLogisticsSave = false;   // "-preLogSave"
inline bool gCombatMessageDump = false;  // "-bDump"
inline bool gNoRandomLoad = false;       // "-noRandomLoad": the saved streams give way to the general generator

// The session.
inline bool gGameInProgress = false;      // a game, not the editor or the main menu, is being played
inline bool gPlayByEmail = false;         // the main menu's choice; the load screens then list ".psv" files
inline bool gJustLoaded = false;          // no air phase has run since the scenario was started
inline bool gServerScenarioLoad = false;  // the multiplayer client is loading a challenge or a server game
inline bool gServerGameFinished = false;  // the server reports the loaded game as ended
inline bool gUploadingTurn = false;
inline bool gAirReviewMode = false;  // the side reviews its executed air phase before handing the turn on

// The scenario editor.
inline bool gEditorActive = false;
inline bool gScenarioLoaded = false;
inline bool gGenericDataLoaded = false;
inline bool gSignDataFiles = false;

// Work in progress.
inline bool gMessagesSuppressed = false;
inline int gMapActionBusy = 0;  // above 0 while a move, a battle or another map action is carried out
inline bool gAirAssistRunning = false;
inline bool gDepotAssistUsed = false;  // this turn
inline bool gEndTurnPromptOpen = false;
inline bool gAmphibiousOrderActive = false;  // an order from the unit panel is being validated

}  // namespace qv
