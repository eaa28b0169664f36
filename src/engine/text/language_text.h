#pragma once

#include <string>
#include <string_view>

// Numbered texts. A text written "@12@Default wording" can be replaced by a statement file: LanguageText(12, "...").
namespace qv {

inline constexpr int kLanguageTextCount = 100'000;

// Replaces the text of a number; false if the number is out of range.
bool SetLanguageText(int number, std::u16string text);
void ClearLanguageTexts();

// What to show for a text. A numbered one gives its replacement, if that takes the same format arguments as the
// default wording, else the default wording; any other text is returned as it is.
std::u16string_view LookupLanguageText(std::u16string_view text);

}  // namespace qv
