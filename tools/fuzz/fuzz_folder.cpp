#include "fuzz/fuzz_folder.h"

#include <cstdlib>
#include <string>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "platform/files/files.h"

namespace qv::fuzz {

void UseFuzzGameFolder() {
  static const std::string folder = [] {
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = std::string(temp != nullptr && *temp != 0 ? temp : "/tmp") + "/quorvane-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    for (const char* sub : {"/dat/info", "/dat/art/Tiles", "/dat/save", "/dat/scen", "/dat/GenData"}) {
      platform::MakeFolders(pattern + sub);
    }
    platform::WriteTextFile(pattern + "/dat/qrfind.txt", "Quorvane");
    return pattern;
  }();
  if (GameFolder() != folder) SetGameFolder(folder);
}

void WriteDataFile(std::u16string_view name, std::string_view bytes) {
  if (!platform::WriteTextFile(MakePath(Folder::Data, name), bytes)) std::abort();
}

}  // namespace qv::fuzz
