/*
 * Makes sure that the data folder has a config.json with a pass phrase, copying the shipped one
 * where there is none.
 */
#include "scenario/folder_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/config.h"
#include "engine/files/game_folder.h"
#include "engine/files/whole_file.h"
#include "platform/files/files.h"
#include "scenario/text_file.h"

namespace qv {

void GiveFolderSettings(const std::string& contentFolder) {
  const std::string settings = MakePath(Folder::Data, u"config.json");
  // symlink_status looks at the link itself, so one that leads nowhere counts as present and is
  // not written through.
  if (!std::filesystem::exists(std::filesystem::symlink_status(settings))) {
    const std::string source = contentFolder + "/config.json";
    const std::optional<std::string> shipped = platform::ReadTextFile(source);
    if (!shipped) SourcePlace{source}.Fail("cannot be read");
    std::filesystem::create_directories(std::filesystem::path(settings).parent_path());
    if (WriteWholeFile(settings, shipped->data(), shipped->size()) < 0) SourcePlace{settings}.Fail("cannot be written");
  }
  constexpr std::string_view kNoPhrase = "gives no \"passPhrase\" to encipher the game's files with";
  // Tried first, so that an unreadable file is reported as such and not as one that lacks the
  // phrase.
  if (!platform::ReadTextFile(settings)) SourcePlace{settings}.Fail("cannot be read, so it " + std::string(kNoPhrase));
  if (ReadConfigText("passPhrase").empty()) SourcePlace{settings}.Fail(kNoPhrase);
}

}  // namespace qv
