// Shortens names to fit a column.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qv {

// Joins the parts and abbreviates words, last first, until the text has at most `width` characters or none is left.
std::u16string ExpandUnitAbbreviations(int width, std::initializer_list<std::string_view> parts);
// Adds a word or phrase to the table, or replaces its abbreviation.
void AddUnitAbbreviation(std::string_view fullText, std::string_view abbreviation);
// Fills the table. Run once at start-up.
void RegisterUnitAbbreviations();
// Forgets the results kept so far.
void ClearAbbreviationCache();

}  // namespace qv
