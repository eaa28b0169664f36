#include "engine/text/language_text.h"

#include <algorithm>
#include <unordered_map>

#include "engine/text/format_specs.h"
#include "engine/text/parse.h"

namespace qv {
namespace {

struct LanguageText {
  std::u16string text;
  bool verified = false;
};

std::unordered_map<int, LanguageText>& LanguageTexts() {
  static std::unordered_map<int, LanguageText> texts;
  return texts;
}

bool TakeSameArguments(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(ParseFormatSpecs(a), ParseFormatSpecs(b), {}, &FormatSpec::type, &FormatSpec::type);
}

}  // namespace

bool SetLanguageText(int number, std::u16string text) {
  if (number < 0 || number >= kLanguageTextCount) return false;
  LanguageTexts()[number] = {.text = std::move(text)};
  return true;
}

void ClearLanguageTexts() { LanguageTexts().clear(); }

std::u16string_view LookupLanguageText(std::u16string_view text) {
  if (text.size() < 2 || text[0] != u'@' || !IsDigit(text[1])) return text;
  const std::size_t secondAt = text.find(u'@', 1);
  if (secondAt == std::u16string_view::npos) return text;

  const std::u16string_view defaultText = text.substr(secondAt + 1);
  const auto found = LanguageTexts().find(ParseInteger(text.substr(1)));
  if (found == LanguageTexts().end()) return defaultText;

  LanguageText& replacement = found->second;
  replacement.verified = replacement.verified || TakeSameArguments(replacement.text, defaultText);
  return replacement.verified ? std::u16string_view(replacement.text) : defaultText;
}

}  // namespace qv
