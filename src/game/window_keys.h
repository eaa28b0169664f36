/*
 * Gives the game's screens, dialogs and editor pickers their one-character keys as compile-time
 * constants, with a separate value for no window. Many characters have no link to the title of
 * their screen, and case matters, so callers are better off with the constants than with literals.
 * The keys must stay distinct: two screens under one key could not be told apart, nor be two cases
 * of one switch. Of the printable ASCII characters, j, l, L, R and } are still free in this list.
 * The key type is plain char, so the compiler accepts other characters as keys too.
 */
#pragma once

// Every screen is a panel named by one character. Screens are opened, closed and rebuilt by that key alone.

namespace qv {

using WindowKey = char;

// The number 0, not the character '0', which is the key of the editor's devices. The map's key is
// a blank, code 32, so a test against zero tells the map from no window.
inline constexpr WindowKey kNoWindow = 0;

// The map and what lies over it.
inline constexpr WindowKey kWindowMap = ' ';
inline constexpr WindowKey kWindowTopBar = '!';
// Differs from the weather screen's 'Y' by case alone, so keys must not be folded to one case
// before they are compared.
inline constexpr WindowKey kWindowTurnBar = 'y';
inline constexpr WindowKey kWindowCombat = 'X';
inline constexpr WindowKey kWindowAirExecution = 'u';  // also shows the progress of the automatic phases
inline constexpr WindowKey kWindowFind = 'b';
// One key for several contents: a test for it tells that the panel is meant, not which of them it
// shows.
inline constexpr WindowKey kWindowMultiPurpose = 'a';  // aircraft performance, load-outs, battle site filter
inline constexpr WindowKey kWindowAirGroupAircraft = 'h';
inline constexpr WindowKey kWindowUnitSupplyDetail = 'c';
inline constexpr WindowKey kWindowAirbornePlanning = 'v';

// Menus and files.
inline constexpr WindowKey kWindowSplash = 'W';
inline constexpr WindowKey kWindowMainMenu = '%';
inline constexpr WindowKey kWindowTileBackground = '`';
inline constexpr WindowKey kWindowBlank = 'S';
inline constexpr WindowKey kWindowCredits = 'P';
inline constexpr WindowKey kWindowPreferences = 'M';
inline constexpr WindowKey kWindowGameOptions = 'N';
inline constexpr WindowKey kWindowHotKeyList = 'Z';
inline constexpr WindowKey kWindowLoadGame = 'K';
inline constexpr WindowKey kWindowSaveGame = 'J';
inline constexpr WindowKey kWindowScenarioList = 'Q';
inline constexpr WindowKey kWindowServer = 'i';

// Reports and information.
inline constexpr WindowKey kWindowOrderOfBattle = 'I';
inline constexpr WindowKey kWindowLosses = 'E';
inline constexpr WindowKey kWindowProduction = 'F';
inline constexpr WindowKey kWindowCityProduction = 'G';
inline constexpr WindowKey kWindowMetrics = 't';
inline constexpr WindowKey kWindowWeather = 'Y';
inline constexpr WindowKey kWindowAirDoctrine = 'H';
inline constexpr WindowKey kWindowAirDirectiveSummary = 'p';
inline constexpr WindowKey kWindowVictoryPoints = 'T';
inline constexpr WindowKey kWindowFinalResult = 'd';
inline constexpr WindowKey kWindowArrivals = 'U';
inline constexpr WindowKey kWindowArrivalsDetail = 'V';
inline constexpr WindowKey kWindowCommandersReport = '[';
inline constexpr WindowKey kWindowLogReport = ']';
inline constexpr WindowKey kWindowGarrisonStatus = 'r';
inline constexpr WindowKey kWindowEastFrontForces = 'q';
inline constexpr WindowKey kWindowFormationInventory = 'e';
inline constexpr WindowKey kWindowElementCompare = 'f';
inline constexpr WindowKey kWindowInfoPage = '{';
inline constexpr WindowKey kWindowUnreadEvents = '|';
inline constexpr WindowKey kWindowTagColor = 'w';

// Dialogs.
inline constexpr WindowKey kWindowMessage = 'O';
inline constexpr WindowKey kWindowProgress = '~';
inline constexpr WindowKey kWindowOverlay = '"';    // tooltips and hover texts
inline constexpr WindowKey kWindowPrompt = '$';     // the input box of the number and text prompts
// As text entry and drop-down lists share this key, code that must tell them apart needs more than
// the key.
inline constexpr WindowKey kWindowTextEntry = 'x';  // shared by text entry and drop-down lists

// The scenario editor.
inline constexpr WindowKey kWindowEditorMain = '&';
// The backslash only escapes the quote; the key is the single character '.
inline constexpr WindowKey kWindowEditorUnits = '\'';
inline constexpr WindowKey kWindowEditorToe = ',';
inline constexpr WindowKey kWindowEditorDevices = '0';
inline constexpr WindowKey kWindowEditorGroundElements = '5';
inline constexpr WindowKey kWindowEditorAircraft = '2';
inline constexpr WindowKey kWindowEditorAirGroups = ':';
inline constexpr WindowKey kWindowEditorLocations = '9';
inline constexpr WindowKey kWindowEditorLeaders = ';';
inline constexpr WindowKey kWindowEditorShips = 'B';
inline constexpr WindowKey kWindowEditorNations = 'n';
inline constexpr WindowKey kWindowEditorMapRegions = 'z';
inline constexpr WindowKey kWindowEditorFunctions = 'g';
inline constexpr WindowKey kWindowWithdrawalList = '_';
inline constexpr WindowKey kWindowScriptList = '^';
// A single backslash, written escaped.
inline constexpr WindowKey kWindowCsv = '\\';

// The editor's pickers.
inline constexpr WindowKey kWindowPickGroundElement = '(';
inline constexpr WindowKey kWindowPickToe = ')';
inline constexpr WindowKey kWindowPickHqUnit = '*';
inline constexpr WindowKey kWindowPickNation = '+';
inline constexpr WindowKey kWindowPickToeType = '-';
inline constexpr WindowKey kWindowPickTheaterBox = '.';
inline constexpr WindowKey kWindowPickObClass = '/';
inline constexpr WindowKey kWindowPickDeviceType = '1';
// The character '6' has code 54 and does not clash with kWindowKeyCommands, which is the number 6.
inline constexpr WindowKey kWindowPickGroundElementType = '6';
inline constexpr WindowKey kWindowPickWeaponFacing = '7';
inline constexpr WindowKey kWindowPickDevice = '8';
inline constexpr WindowKey kWindowPickAircraftType = '4';
inline constexpr WindowKey kWindowPickAircraft = '3';
inline constexpr WindowKey kWindowPickFactoryType = '@';
inline constexpr WindowKey kWindowPickRank = '=';
inline constexpr WindowKey kWindowPickShipClassType = 'C';
inline constexpr WindowKey kWindowPickShipClass = 'D';
inline constexpr WindowKey kWindowPickUnit = '>';
inline constexpr WindowKey kWindowPickLeader = '<';
inline constexpr WindowKey kWindowPickAirGroup = '?';
inline constexpr WindowKey kWindowPickFactoryCity = 'A';

// Keys that the game opens or tests but under which no screen is registered.
inline constexpr WindowKey kWindowStartOfTurn = 's';
inline constexpr WindowKey kWindowMapDialog = 'o';
inline constexpr WindowKey kWindowEditorAuxiliary = 'k';
inline constexpr WindowKey kWindowEditorSecondary = 'm';

// Windows of the application shell, which are numbered.
inline constexpr WindowKey kWindowKeyCommands = 6;
inline constexpr WindowKey kWindowTimedMessage = 29;
// 35 is also the code of '#', so that character is taken although it does not appear above as a
// key.
inline constexpr WindowKey kWindowHexPopup = 35;

}  // namespace qv
