/*
 * Walks the table gDataFiles to load, save and describe the data files, and leaves the outcome of
 * an attempt in the entry's own status. Load also records whether the file was signed, and
 * ComputeModifiedDataMask turns that into bits of the game record, so it has to run after the
 * load. DescribeModifiedDataFlags turns such bits back into text by the same flags.
 */
#include "game/save/data_file_store.h"

#include <algorithm>
#include <ctime>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/log/messages.h"
#include "game/save/container.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"

namespace qv {

std::string DataFilePath(const DataFile_s& entry) { return MakePath(Folder::Data, u"GenData\\%s", entry.file); }

void DataFileEntry_c::Load(bool honourCategory) {
  if (honourCategory && category == DataFileCategory::Situation) {
    // A skipped file keeps its blocks and its earlier isSigned, so ComputeModifiedDataMask has to
    // pass over this category.
    status = DataFileStatus::Skipped;
    return;
  }
  const ReadMode mode = honourCategory && category == DataFileCategory::Map ? ReadMode::MergeMap : ReadMode::Replace;
  const std::string path = DataFilePath(*this);
  const std::optional<SaveFileInfo> info = ReadGameFileSections(path, blocks, mode);
  status = info ? DataFileStatus::Ok : DataFileStatus::LoadFailed;
  // A failed load counts as unsigned, so a database or map file that could not be read also shows
  // up in the modified mask.
  isSigned = info && info->isSigned;
  if (!info) ShowTimedMessage(u"### Failed to load %s ###", FromUtf8(path));
}

void DataFileEntry_c::Save() {
  const std::string path = DataFilePath(*this);
  const bool saved = SaveGameFile(path, blocks);
  status = saved ? DataFileStatus::Ok : DataFileStatus::SaveFailed;
  isSigned = gSignDataFiles;
  if (!saved) ShowTimedMessage(u"### ERROR : %s failed to save ###", FromUtf8(path));
}

DataFileEntry_c* FindDataFileEntry(int flag) {
  const auto found = std::ranges::find(gDataFiles, flag, &DataFile_s::flag);
  return found != gDataFiles.end() ? found : nullptr;
}

bool AnyDataFileModified() { return std::ranges::any_of(gDataFiles, &DataFile_s::modified); }

void LoadDataFiles(bool honourCategory) {
  for (DataFileEntry_c& entry : gDataFiles) entry.Load(honourCategory);
}

void SaveFlaggedDataFiles() {
  for (DataFileEntry_c& entry : gDataFiles) {
    if (entry.modified) entry.Save();
  }
}

void ComputeModifiedDataMask(game_s& game) {
  // Only the scenario bit survives; the bits of the files are rebuilt from nothing, so a file that
  // is signed now loses an old mark.
  game.ModifiedDataMask() &= kDataScenario;
  for (const DataFile_s& entry : gDataFiles) {
    if (entry.category != DataFileCategory::Situation && !entry.isSigned) game.ModifiedDataMask() |= entry.flag;
  }
}

std::u16string DescribeModifiedDataFlags(int mask) {
  if (mask <= 0) return {};
  std::u16string text = u"Modified data : ~";
  if (mask & kDataScenario) text += u" Scenario~";
  for (const DataFile_s& entry : gDataFiles) {
    if (mask & entry.flag) text += Format(u" %s~", entry.title);
  }
  return text;
}

std::u16string DescribeDataFileDate(DataFile_s& entry) {
  const auto files = platform::ListFolder(MakePath(Folder::Data, u"GenData"), ToUtf8(entry.file));
  if (files.empty()) {
    entry.status = DataFileStatus::Missing;
    return {};
  }
  const std::time_t written = files.front().modified;
  std::tm local{};
  localtime_r(&written, &local);
  // tm_mon counts from 0 but the names are looked up from 1, and tm_year counts from 1900: day 6,
  // year 124 and 9:05 print as "06 2024   09:05" after the month's name.
  return Format(u"%s %2.2d %d   %2.2d:%2.2d", gMonthNames[local.tm_mon + 1], local.tm_mday, local.tm_year + 1900,
                local.tm_hour, local.tm_min);
}

}  // namespace qv
