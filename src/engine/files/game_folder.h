#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/format.h"

// The game folder holds "dat", and that holds everything the game reads and writes. Paths are UTF-8 and spelt as the
// host spells them: hand them to platform/files or to a library.
namespace qv {

enum class Folder : std::uint8_t {
  Data = 0,      // dat
  Art = 1,       // dat/art
  Video = 2,     // dat/video
  Sound = 3,     // dat/sound
  Models = 4,    // dat/3d
  Save = 5,      // dat/save
  Scenario = 6,  // dat/scen
  Info = 7,      // dat/info
};

inline constexpr std::string_view kGameFolderMarker = "qrfind.txt";

// Makes the current directory the game folder if its "dat" holds the marker file, not empty.
bool FindGameFolder(std::string_view marker = kGameFolderMarker);
void SetGameFolder(std::string path);
// Empty until it is found or set.
const std::string& GameFolder();

// The path of a file, or with no name of the folder itself. The name may have sub-folders ("//gui//popup_bg.bmp") and
// is never read as a format. Empty if the name leads out of the folder or is too long, or there is no game folder.
std::string MakePath(Folder folder, std::u16string_view name = {});

std::string MakePathV(Folder folder, std::u16string_view format, FormatArgs args);

// The same for a formatted name: MakePath(Folder::Scenario, u"%s.scn", name).
template <class First, class... Rest>
std::string MakePath(Folder folder, std::u16string_view format, const First& first, const Rest&... rest) {
  return MakePathV(folder, format, {first, rest...});
}

}  // namespace qv
