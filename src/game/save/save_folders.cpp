/*
 * Turns names into paths for saves, scenarios and temporary files, and keeps track of the current
 * game's folder. A name has to pass IsPlainFileName before it becomes a path; a refused one gives
 * an empty path, which TempSavePathFor hands on as empty. MakeGameFolder sets gCurrentGameFolder,
 * and from then on BuildSavePath and DeleteTempSaveFiles follow it.
 */
#include "game/save/save_folders.h"

#include <algorithm>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/save/setup/setup_after_load.h"
#include "game/state/screen.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr int kLongestFolderName = 200;
constexpr int kLastFolderNumber = 99;
constexpr std::string_view kTempMark = "$$$";
constexpr std::string_view kTempExtension = ".tmp";

bool IsTaken(std::u16string_view name) {
  // A name that can't be a folder counts as free, so ProposeGameFolder offers it unchanged, and
  // MakeGameFolder refuses it with a message if the player leaves it so.
  if (!IsPlainFileName(name)) return false;
  const std::string path = MakePath(Folder::Save, name);
  return platform::FolderExists(path) || platform::FileExists(path);
}

std::u16string ProposeGameFolder() {
  const std::u16string plain = Format(gGame.pbemGame     ? u"%s PBEM"
                                      : gGame.onlineGame ? u"%s MP"
                                                         : u"%s",
                                      gGame.scenarioName);
  if (!IsTaken(plain)) return plain;
  // If "X PBEM" is taken, "X PBEM (1)" is tried next, and so on up to "(99)"; when those are taken
  // too, the plain name is proposed after all.
  for (int number = 1; number <= kLastFolderNumber; ++number) {
    std::u16string numbered = Format(u"%s (%d)", plain, number);
    if (!IsTaken(numbered)) return numbered;
  }
  return plain;
}

void DeleteTempFilesIn(const std::string& folder) {
  for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
    // Has to match what TempSavePathFor builds, such as "a.sav$$$.tmp". Both marks are required,
    // so other .tmp files stay.
    if (entry.name.find(kTempMark) != std::string::npos && entry.name.ends_with(kTempExtension)) {
      platform::RemoveFile(folder + '/' + entry.name);
    }
  }
}

}  // namespace

void SetChosenSaveName(std::u16string_view name) { gChosenSaveName = name; }

std::string BuildSavePath(std::u16string_view name, std::u16string_view extension) {
  if (!IsPlainFileName(name)) return {};
  if (gCurrentGameFolder.empty()) return MakePath(Folder::Save, u"%s%s", name, extension);
  return MakePath(Folder::Save, u"%s/%s%s", gCurrentGameFolder, name, extension);
}

std::string ScenarioFilePath(std::u16string_view name, std::u16string_view extension) {
  return IsPlainFileName(name) ? MakePath(Folder::Scenario, u"%s%s", name, extension) : std::string();
}

bool IsPlainFileName(std::u16string_view name) {
  const auto isForbidden = [](char16_t c) { return c == u'/' || c == u'\\' || c < u' '; };
  // "../a" is refused for its slash, while "." and ".." contain nothing forbidden and need a test
  // of their own; "a..b" passes.
  return !name.empty() && name != u"." && name != u".." && std::ranges::none_of(name, isForbidden);
}

void MakeGameFolder() {
  // The folder of the game played before is not this game's: a new game that gets none saves at the root, and does
  // not replace that game's quick save and autosaves, which a scenario of the same start date names alike.
  gCurrentGameFolder.clear();
  std::u16string name = gFrontend->EditText(
      gGame.onlineGame ? u"Enter folder name for the game logs" : u"Enter folder name for the game saves",
      ProposeGameFolder(), kLongestFolderName);
  TrimSpacesWide(name);
  // A blank answer is no error: the game then saves in "dat/save" itself.
  if (name.empty()) return;
  if (IsPlainFileName(name) && platform::MakeFolders(MakePath(Folder::Save, name))) {
    gCurrentGameFolder = name;
  } else {
    ShowTimedMessage(u"Can't create folder '%s'", name);
  }
}

std::string TempSavePathFor(std::string_view path) {
  return path.empty() ? std::string() : std::string(path).append(kTempMark).append(kTempExtension);
}

void DeleteTempSaveFiles() {
  const bool amongScenarios = gCurrentScreen == kWindowScenarioList ||
                              (gCurrentScreen == kWindowSaveGame && gReturnScreen == kWindowEditorMain);
  if (amongScenarios) return DeleteTempFilesIn(MakePath(Folder::Scenario));
  DeleteTempFilesIn(MakePath(Folder::Save));
  // The search does not go into subfolders, so the current game's folder needs a call of its own,
  // and those of other games are left alone.
  if (!gCurrentGameFolder.empty()) DeleteTempFilesIn(MakePath(Folder::Save, gCurrentGameFolder));
}

}  // namespace qv
