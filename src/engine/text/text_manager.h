#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace qv {

enum class Language : std::uint8_t { English, German, French, Italian, Spanish, Test };

// Texts keyed by their English wording, with a rendering for each language. The game ships in English and gives it no
// entries, so every lookup there returns its input.
class TextManager_c {
 public:
  void AddText(std::u16string_view english, Language language, std::u16string_view rendering);
  void SetLanguage(Language language) { language_ = language; }
  Language language() const { return language_; }

  // While active, the formatter translates through this object instead of the numbered language texts.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsActive() const { return enabled_ && suppressions_ == 0; }

  // The text in the current language, or the text itself.
  std::u16string_view Lookup(std::u16string_view text) const;
  // The same, noting a text without a rendering among the missing texts.
  std::u16string_view LookupRecording(std::u16string_view text);
  // A name, whole if it has an entry, else word by word and joined by single blanks. With `numbers`, a word such as
  // "12th" keeps its number.
  std::u16string LookupName(std::u16string_view name, bool numbers = false);

  const std::set<std::u16string, std::less<>>& missingTexts() const { return missing_; }

 private:
  friend class TranslationSuppressor;

  const std::u16string* FindRendering(std::u16string_view text) const;
  std::u16string LookupWord(std::u16string_view word, bool numbers);

  std::map<std::u16string, std::map<Language, std::u16string>, std::less<>> entries_;
  std::set<std::u16string, std::less<>> missing_;
  Language language_ = Language::English;
  int suppressions_ = 0;
  bool enabled_ = false;
};

TextManager_c& TextManager();

// Keeps the formatter from translating for as long as it lives: file names and the editor's texts stay as they are.
class TranslationSuppressor {
 public:
  TranslationSuppressor() { ++TextManager().suppressions_; }
  ~TranslationSuppressor() { --TextManager().suppressions_; }
  TranslationSuppressor(const TranslationSuppressor&) = delete;
  TranslationSuppressor& operator=(const TranslationSuppressor&) = delete;
};

// "st", "nd", "rd" or "th".
std::u16string_view OrdinalSuffix(int number);

// The text of a panel's element in the current language.
inline std::u16string_view TranslateText(std::u16string_view text) { return TextManager().Lookup(text); }

}  // namespace qv
