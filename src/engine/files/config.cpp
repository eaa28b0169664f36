/*
 * Reads and parses the file afresh on each call; parsing with an error code reports malformed JSON
 * without an exception, and the field check keeps as_string from throwing.
 */
#include "engine/files/config.h"

#include <cpprest/json.h>

#include "engine/files/game_folder.h"
#include "platform/files/files.h"

namespace qv {

std::string ReadConfigText(std::string_view key) {
  const std::string text = platform::ReadTextFile(MakePath(Folder::Data, u"config.json")).value_or("");
  std::error_code error;
  const web::json::value settings = web::json::value::parse(text, error);
  const std::string name(key);
  return !error && settings.has_string_field(name) ? settings.at(name).as_string() : std::string();
}

}  // namespace qv
