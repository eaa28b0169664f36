#pragma once

#include <string>
#include <string_view>

// Where saves live: each game has a folder of its own in "dat/save".

namespace qv {

inline constexpr std::u16string_view kSaveExtension = u".sav";
inline constexpr std::u16string_view kPbemSaveExtension = u".psv";
inline constexpr std::u16string_view kScenarioExtension = u".scn";

inline std::u16string gCurrentGameFolder;  // empty for "dat/save" itself
inline std::u16string gChosenSaveName;     // picked or typed on a load or save screen; no extension

// The name under which the save and load commands write and read, without its extension.
void SetChosenSaveName(std::u16string_view name);

// The path of a save in the current game's folder; empty when the name would lead out of "dat/save".
std::string BuildSavePath(std::u16string_view name, std::u16string_view extension);

// The path of a scenario, or of its picture or description; empty unless the name is a plain one.
std::string ScenarioFilePath(std::u16string_view name, std::u16string_view extension = kScenarioExtension);
// Whether it names one entry of a folder, and nothing above or below.
bool IsPlainFileName(std::u16string_view name);
// Asks for the folder of a new game, proposing a free name, and makes it the current one.
void MakeGameFolder();

// Where a file is written before it takes the place of `path`: beside it, so that one rename does that.
std::string TempSavePathFor(std::string_view path);
// Removes what an interrupted save has left behind.
void DeleteTempSaveFiles();

}  // namespace qv
