#pragma once

#include <string>

#include "game/data/data_files.h"

// Loading and saving the data files in "dat/GenData". A file that fails says so, and the others go on.

namespace qv {

struct game_s;

std::string DataFilePath(const DataFile_s& entry);
// Null when no file has that flag.
DataFileEntry_c* FindDataFileEntry(int flag);
bool AnyDataFileModified();

// With `honourCategory`, as at a scenario's start, the map files are merged and the situation files skipped.
void LoadDataFiles(bool honourCategory);
// Saves those that the editor has modified.
void SaveFlaggedDataFiles();

// Notes in the record which of the database and map files were not signed when they were read.
void ComputeModifiedDataMask(game_s& game);
// Such a mask as lines for the load screens; empty when nothing is modified.
std::u16string DescribeModifiedDataFlags(int mask);
// When the file was last written, in local time. For a missing file it is empty, and the entry's status says so.
std::u16string DescribeDataFileDate(DataFile_s& entry);

}  // namespace qv
