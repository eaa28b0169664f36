/*
 * Reads theme files and takes their JSON apart for the colour and font loaders. Failures are
 * passed on as empty results, not exceptions: a missing file gives an empty text, and text that
 * does not parse to an object gives no entries.
 */
#include "engine/theme/theme_file.h"

#include <cpprest/json.h>

#include <algorithm>
#include <cstdlib>

#include "engine/files/game_folder.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

web::json::value ParseInOrder(std::string_view json) {
  if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
  // The library otherwise sorts an object's members by name.
  web::json::keep_object_element_order(true);
  // With an error code the parser reports bad text here instead of throwing; the null value then
  // fails the is_object test in ParseThemeEntries.
  std::error_code error;
  const web::json::value root = web::json::value::parse(std::string(json), error);
  return error ? web::json::value::null() : root;
}

}  // namespace

std::string ReadThemeFile(std::u16string_view name) {
  return platform::ReadTextFile(MakePath(Folder::Data, name)).value_or("");
}

std::vector<ThemeEntry> ParseThemeEntries(std::string_view json, std::initializer_list<std::string_view> required) {
  const web::json::value root = ParseInOrder(json);
  std::vector<ThemeEntry> entries;
  if (!root.is_object()) return entries;
  for (const auto& [name, value] : root.as_object()) {
    if (!value.is_object()) break;
    ThemeEntry entry{name, {}};
    for (const auto& [field, text] : value.as_object()) {
      // Values of other types are left out, so a required field written as a bare number counts as
      // missing and ends the list.
      if (text.is_string()) entry.fields.emplace(field, text.as_string());
    }
    if (!std::ranges::all_of(required, [&](std::string_view field) { return entry.fields.contains(field); })) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<int64_t> ParseThemeNumber(const std::string& text, int base, int64_t lowest, int64_t highest) {
  char* end = nullptr;
  // strtoll stops at the first character that is no digit, so "12pt" gives 12. On overflow it
  // returns the nearest limit of its type, which a narrower range then rejects.
  const int64_t number = std::strtoll(text.c_str(), &end, base);
  if (end == text.c_str() || number < lowest || number > highest) return std::nullopt;
  return number;
}

}  // namespace qv
