#include "engine/text/unicode.h"

#include <algorithm>

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool IsHighSurrogate(char32_t c) { return (c & ~0x3FFu) == kHighSurrogates; }
bool IsLowSurrogate(char32_t c) { return (c & ~0x3FFu) == kLowSurrogates; }
bool IsSurrogate(char32_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }

char32_t TakeUtf8(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3Fu >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (bytes.front() & 0x3F);
    bytes.remove_prefix(1);
  }
  constexpr char32_t kShortestForm[] = {0, 0x80, 0x800, kFirstSupplementary};
  return code < kShortestForm[trailing] || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

char32_t TakeUtf16(std::u16string_view& units) {
  const char32_t first = units.front();
  units.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || units.empty() || !IsLowSurrogate(units.front())) return kReplacement;
  const char32_t second = units.front();
  units.remove_prefix(1);
  return kFirstSupplementary + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

void AppendUtf8(std::string& out, char32_t code) {
  const int trailing = code >= kFirstSupplementary ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[trailing] | code >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

template <class Char>
Char Lowered(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
Char Raised(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <class From, class Convert>
auto Converted(std::basic_string_view<From> text, Convert convert) {
  std::basic_string<decltype(convert(From{}))> result(text.size(), 0);
  std::ranges::transform(text, result.begin(), convert);
  return result;
}

template <class Char>
int CopyTerminated(Char* destination, std::size_t capacity, std::basic_string_view<Char> text) {
  if (destination == nullptr || capacity == 0) return 0;
  const std::size_t count = std::min(text.size(), capacity - 1);
  std::char_traits<Char>::move(destination, text.data(), count);
  std::fill(destination + count, destination + capacity, Char{});
  return static_cast<int>(count);
}

}  // namespace

std::u16string ToWide(std::string_view narrow) {
  return Converted(narrow, [](char c) -> char16_t { return static_cast<unsigned char>(c); });
}

std::string ToNarrow(std::u16string_view wide) {
  return Converted(wide, [](char16_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; });
}

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string wide;
  wide.reserve(utf8.size());
  while (!utf8.empty()) {
    const char32_t code = TakeUtf8(utf8);
    if (code < kFirstSupplementary) {
      wide += static_cast<char16_t>(code);
    } else {
      wide += static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
      wide += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
    }
  }
  return wide;
}

std::string ToUtf8(std::u16string_view wide) {
  std::string utf8;
  utf8.reserve(wide.size());
  while (!wide.empty()) AppendUtf8(utf8, TakeUtf16(wide));
  return utf8;
}

std::u16string ToLower(std::u16string_view text) { return Converted(text, Lowered<char16_t>); }
std::u16string ToUpper(std::u16string_view text) { return Converted(text, Raised<char16_t>); }
std::string ToUpper(std::string_view text) { return Converted(text, Raised<char>); }

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, {}, Lowered<char16_t>, Lowered<char16_t>);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lowered<char>, Lowered<char>);
}

int CopyWideN(char16_t* destination, std::size_t capacity, std::u16string_view text) {
  return CopyTerminated(destination, capacity, text);
}

int CopyNarrowN(char* destination, std::size_t capacity, std::string_view text) {
  return CopyTerminated(destination, capacity, text);
}

int NarrowToWideInto(char16_t* destination, std::size_t capacity, std::string_view text) {
  return CopyWideN(destination, capacity, ToWide(text));
}

int WideToNarrowInto(char* destination, std::size_t capacity, std::u16string_view text) {
  return CopyNarrowN(destination, capacity, ToNarrow(text));
}

}  // namespace qv
