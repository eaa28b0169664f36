#include "engine/text/format_specs.h"

#include <algorithm>
#include <optional>

#include "engine/text/format.h"
#include "engine/text/parse.h"

namespace qv {
namespace {

// Far beyond any limit: keeps an absurd width from overflowing.
constexpr int kLargestCount = 1'000'000;

std::optional<FormatSpec::Type> ConversionType(char16_t c) {
  using enum FormatSpec::Type;
  // clang-format off
  switch (c) {
    case u'%': return Percent;
    case u'd': case u'i': case u'u': return Integer;
    case u's': case u'S': return Text;
    case u'c': case u'C': return Character;
    case u'e': case u'E': case u'f': case u'g': case u'G': return Real;
    case u'x': return LowerHex;
    case u'X': return UpperHex;
    case u'@': return Marker;
    default: return std::nullopt;
  }
  // clang-format on
}

bool IsFlag(char16_t c) { return c == u' ' || c == u'+' || c == u'-' || c == u'0'; }

int ReadCount(std::u16string_view format, std::size_t& at) {
  int count = 0;
  for (; at < format.size() && IsDigit(format[at]); ++at) {
    count = std::min(count * 10 + (format[at] - u'0'), kLargestCount);
  }
  return count;
}

std::optional<FormatSpec> ParseSpec(std::u16string_view format, std::size_t start) {
  FormatSpec spec{};
  std::size_t at = start + 1;
  while (at < format.size() && IsFlag(format[at])) spec.flag = format[at++];
  spec.width = ReadCount(format, at);
  if (at < format.size() && format[at] == u'.') spec.precision = ReadCount(format, ++at);

  const auto type = at < format.size() ? ConversionType(format[at]) : std::nullopt;
  if (!type) return std::nullopt;
  spec.type = *type;
  spec.start = start;
  spec.end = at + 1;
  return spec;
}

}  // namespace

FormatSpecs ParseFormatSpecs(std::u16string_view format) {
  FormatSpecs specs;
  if (format.size() >= kFormatLimit) return specs;

  std::size_t at = format.find(u'%');
  while (at != std::u16string_view::npos && specs.count < FormatSpecs::kCapacity) {
    const std::optional<FormatSpec> spec = ParseSpec(format, at);
    if (!spec) {
      specs.count = 0;
      break;
    }
    specs.items[specs.count++] = *spec;
    at = format.find(u'%', spec->end);
  }
  return specs;
}

}  // namespace qv
