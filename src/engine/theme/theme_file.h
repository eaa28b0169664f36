#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A theme file is one JSON object whose members are objects of strings.
namespace qv {

struct ThemeEntry {
  std::string name;
  std::map<std::string, std::string, std::less<>> fields;  // Those whose value is a string.
};

// The text of a file in "dat"; empty when it is missing.
std::string ReadThemeFile(std::u16string_view name);

// The entries in the file's order, up to the first that lacks a required field. None for invalid JSON.
std::vector<ThemeEntry> ParseThemeEntries(std::string_view json, std::initializer_list<std::string_view> required);

// The number at the start of a field; nothing when there is none, or it lies outside the range.
std::optional<int64_t> ParseThemeNumber(const std::string& text, int base, int64_t lowest, int64_t highest);

}  // namespace qv
