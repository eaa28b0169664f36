#include "engine/text/text_manager.h"

#include <algorithm>

#include "engine/text/parse.h"

namespace qv {

void TextManager_c::AddText(std::u16string_view english, Language language, std::u16string_view rendering) {
  entries_[std::u16string(english)][language] = rendering;
}

const std::u16string* TextManager_c::FindRendering(std::u16string_view text) const {
  const auto entry = entries_.find(text);
  if (entry == entries_.end()) return nullptr;
  const auto rendering = entry->second.find(language_);
  return rendering == entry->second.end() || rendering->second.empty() ? nullptr : &rendering->second;
}

std::u16string_view TextManager_c::Lookup(std::u16string_view text) const {
  const std::u16string* rendering = FindRendering(text);
  return rendering != nullptr ? *rendering : text;
}

std::u16string_view TextManager_c::LookupRecording(std::u16string_view text) {
  if (text.empty()) return text;
  // Single characters are initials and symbols, which read the same in every language.
  if (const std::u16string* rendering = text.size() > 1 ? FindRendering(text) : nullptr) return *rendering;
  missing_.emplace(text);
  return text;
}

std::u16string TextManager_c::LookupWord(std::u16string_view word, bool numbers) {
  const std::size_t digits = numbers ? std::ranges::find_if_not(word, IsDigit) - word.begin() : 0;
  const std::u16string_view rest = word.substr(digits);
  const bool isOrdinal = digits > 0 && entries_.contains(rest);
  return std::u16string(word.substr(0, digits))
      .append(isOrdinal ? OrdinalSuffix(ParseInteger(word)) : LookupRecording(rest));
}

std::u16string TextManager_c::LookupName(std::u16string_view name, bool numbers) {
  if (entries_.contains(name)) return std::u16string(Lookup(name));

  std::u16string rendered;
  while (!name.empty()) {
    const std::u16string_view word = name.substr(0, name.find(u' '));
    name.remove_prefix(std::min(word.size() + 1, name.size()));
    if (word.empty()) continue;
    if (!rendered.empty()) rendered += u' ';
    rendered += LookupWord(word, numbers);
  }
  return rendered;
}

TextManager_c& TextManager() {
  static TextManager_c manager;
  return manager;
}

std::u16string_view OrdinalSuffix(int number) {
  const int lastDigit = number / 10 % 10 == 1 ? 0 : number % 10;
  return lastDigit == 1 ? u"st" : lastDigit == 2 ? u"nd" : lastDigit == 3 ? u"rd" : u"th";
}

}  // namespace qv
