#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// The game's text is UTF-16. Records hold "narrow" names, one Latin-1 byte a character; the host's paths, the
// clipboard and JSON are UTF-8.
namespace qv {

std::u16string ToWide(std::string_view narrow);
// Characters that Latin-1 lacks become '?'.
std::string ToNarrow(std::u16string_view wide);

// Malformed input becomes U+FFFD.
std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view wide);

// Case folding of the letters A to Z only.
std::u16string ToLower(std::u16string_view text);
std::u16string ToUpper(std::u16string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The text in a record's fixed field (a char or char16_t array), which need not be terminated.
template <class Field>
constexpr auto FieldText(const Field& field) {
  const std::basic_string_view whole(std::data(field), std::size(field));
  return whole.substr(0, whole.find(typename decltype(whole)::value_type{}));
}

// Copies as much of the text as fits before a terminator and zeroes the rest, so that saved records hold no stale
// bytes. The text may lie in the destination. Returns the number of characters copied.
int CopyWideN(char16_t* destination, std::size_t capacity, std::u16string_view text);
int CopyNarrowN(char* destination, std::size_t capacity, std::string_view text);
int NarrowToWideInto(char16_t* destination, std::size_t capacity, std::string_view text);
int WideToNarrowInto(char* destination, std::size_t capacity, std::u16string_view text);

// Stores a text of either width in a fixed field of either width, cut to fit: SetField(unit.name, u"1st Army").
template <class Field>
void SetField(Field& field, std::string_view text) {
  if constexpr (sizeof(field[0]) == 1) {
    CopyNarrowN(std::data(field), std::size(field), text);
  } else {
    NarrowToWideInto(std::data(field), std::size(field), text);
  }
}

template <class Field>
void SetField(Field& field, std::u16string_view text) {
  if constexpr (sizeof(field[0]) == 1) {
    WideToNarrowInto(std::data(field), std::size(field), text);
  } else {
    CopyWideN(std::data(field), std::size(field), text);
  }
}

}  // namespace qv
