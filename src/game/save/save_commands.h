#pragma once

#include <optional>
#include <string>
#include <string_view>

// Saving and loading whole games, as the screens, the keys and the turn sequence ask for it. Each command tells the
// player of its own failure. One that is given no path takes it from the screen in front and `gChosenSaveName`.

namespace qv {

using OptionalPath = std::optional<std::string>;

// "QuickSave", or a name from the turn, the date and the side.
std::u16string AutomaticSaveName(bool quick);
// Where the save screen writes a file of that name: in the editor among the scenarios.
std::string SaveScreenPath(std::u16string_view name);
// Saves, without a path under the automatic name in the current game's folder.
bool SaveGameCommand(bool quick, const OptionalPath& path = {});
// Saves, without a path under the chosen name: in the editor as a scenario.
bool SaveScenarioCommand(const OptionalPath& path = {});

// Replaces the game by that of the file, or after a failure by none. Without `setUp` the tables stay as they were read.
bool LoadGameCommand(const OptionalPath& path, bool setUp);
// Loads and sets up, asks for the play-by-e-mail password and, if wanted, goes on to the map or the editor.
// True whenever the file was read, even if the password is then refused.
bool DispatchLoadGame(const OptionalPath& path, bool openMap);

// For tools and tests: these two need no window, and neither the screen in front nor the player's settings matter.
// Starts "dat/scen/NAME.scn" with the standard options, for two human players. To repeat a game, first FixRandomSeed.
bool StartScenario(std::u16string_view name);
// Loads and sets up a saved game, without asking for a password.
bool ResumeSavedGame(const std::string& path);

// The recorded opening moves have a file of their own, which is written during the first two turns only.
void SaveScriptRecord();
bool LoadScriptRecord();
// Reads the map's labels from their data file, for files too old to have them.
void LoadMapTextFile();

}  // namespace qv
