/*
 * Builds paths from one global game folder, which has to be found or set first, a table of
 * sub-folders and a name that is resolved inside the chosen one.
 */
#include "engine/files/game_folder.h"

#include <iterator>

#include "engine/files/whole_file.h"
#include "engine/text/text_manager.h"
#include "platform/files/files.h"

namespace qv {
namespace {

// In the order of Folder, whose value is the index: Save is 5 and picks "dat/save".
constexpr std::string_view kSubFolders[] = {"dat",    "dat/art",  "dat/video", "dat/sound",
                                            "dat/3d", "dat/save", "dat/scen",  "dat/info"};
constexpr std::size_t kLongestName = 1023;

std::string gGameFolder;

std::string SubFolderPath(const std::string& gameFolder, Folder folder) {
  const auto key = static_cast<std::size_t>(folder);
  // A value past the table falls back to entry 0, "dat".
  return gameFolder + '/' + std::string(kSubFolders[key < std::size(kSubFolders) ? key : 0]);
}

}  // namespace

bool FindGameFolder(std::string_view marker) {
  std::string current = platform::CurrentFolder();
  // Covers both a missing marker, size -1, and an empty one, size 0; the game folder then stays as
  // it was.
  if (GetFileSizeByName(platform::ResolveInside(SubFolderPath(current, Folder::Data), marker)) <= 0) return false;
  SetGameFolder(std::move(current));
  return true;
}

void SetGameFolder(std::string path) { gGameFolder = std::move(path); }

const std::string& GameFolder() { return gGameFolder; }

std::string MakePath(Folder folder, std::u16string_view name) {
  if (gGameFolder.empty() || name.size() > kLongestName) return {};
  return platform::ResolveInside(SubFolderPath(gGameFolder, folder), ToUtf8(name));
}

std::string MakePathV(Folder folder, std::u16string_view format, FormatArgs args) {
  const TranslationSuppressor untranslated;
  // Without a limit: one would drop an overlong argument and leave the name of some other file.
  return MakePath(folder, FormatWideV(INT32_MAX, format, args));
}

}  // namespace qv
