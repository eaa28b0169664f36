#pragma once

#include <string_view>

#include "game/data/table.h"

// How far a save or a load has come, for the progress window to draw.

namespace qv {

enum class BlockStatus { None, ToRead, Reading, Read, Done, ToWrite, Writing, Written, Failed };

// SaveProgress::phase. The set-up after loading raises it from there to 100.
inline constexpr int kPhaseSaving = -1;
inline constexpr int kPhaseLoading = 0;
inline constexpr int kPhaseLoaded = 1;

struct SaveProgress {
  struct Entry {
    BlockStatus status = BlockStatus::None;
    int block = 0;
    int size = 0;  // bytes; 0 while not known
  };

  Array<Entry, 64> entries{};  // by position in the block list
  int current = 0;
  int phase = kPhaseLoading;
  bool processingTurns = false;  // the editor is running turns, and `phase` alone is the percentage
};

extern SaveProgress gSaveProgress;

// Forgets the blocks of the last file, and enters a phase.
void ResetSaveProgress(int phase);
// Enters a block that is yet to be read or written.
void QueueSaveBlockProgress(int position, const SaveProgress::Entry& entry);
// Makes the position the current one, and redraws the window if it is open.
void SetSaveBlockProgress(int position, BlockStatus status);

// Opens the window with the lines it has, and closes it.
void BeginSaveProgress();
void EndSaveProgress();
// Sets the phase and redraws the window; 100 or more closes it.
void SetProgressValue(int percent);

// What the window shows while nobody has given it a percentage or a line. The blocks fill the first half of the bar,
// the phase the second.
int SaveProgressPercent();
struct SaveProgressText {
  std::u16string_view left;
  std::u16string_view right;
};
SaveProgressText DescribeSaveProgress();

}  // namespace qv
