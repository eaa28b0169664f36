#pragma once

// What the buttons under the list of files do. The selected file is the one named by `gChosenSaveName`.

namespace qv {

// Goes on to the map; a new play-by-e-mail game goes to the save screen first. After a failure the list stays.
void LoadSelectedFile();
// These two save and, unless that fails, leave the screen.
void PromptNewSave();
void ConfirmOverwrite();
void DeleteSelectedSave();
void CreateSaveFolder();
// Goes on to the terms of the challenge.
void StartServerChallenge();

}  // namespace qv
