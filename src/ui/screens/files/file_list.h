#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"

// The list on the left of the load and save screens.

namespace qv {

struct File_s {
  enum class Kind { ParentFolder, Folder, File };  // in the order in which they are listed

  Kind kind = Kind::File;
  std::u16string name;        // of a file without its extension
  std::int64_t modified = 0;  // seconds since 1970
};

struct FileOrder {
  bool byName = false;  // otherwise by date
  bool namesAscending = false;
  bool datesAscending = false;
};

struct FileList {
  std::u16string_view extension;
  std::vector<File_s> entries;

  // Null when it has no file of that name.
  const File_s* FindFile(std::u16string_view name) const;
};

// No file is opened to make these lists.
FileList ListScenarios(FileOrder order);
// Of the current game's folder (see below). The games' folders are listed at the root.
FileList ListSaves(std::u16string_view extension, FileOrder order);
// The current game's folder, which is first given up for the root if it is gone; empty at the root.
const std::u16string& CurrentGameFolderName();

// Adds the rows, which scroll within `area` of the panel.
void DrawFileList(const FileList& list, const Rect& area, std::u16string_view selected,
                  const std::function<void(const File_s&)>& choose);

}  // namespace qv
