#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

// One conversion specification of a format, such as "%-6.3s".
struct FormatSpec {
  enum class Type : std::uint8_t { Percent, Integer, Text, Character, Marker, Real, LowerHex, UpperHex };

  Type type;
  char16_t flag;  // the last of ' ', '+', '-' and '0'; 0 for none
  int width;
  int precision;
  std::size_t start;  // index of the '%'
  std::size_t end;    // index just past the conversion character
};

struct FormatSpecs {
  static constexpr std::size_t kCapacity = 49;

  const FormatSpec* begin() const { return items.data(); }
  const FormatSpec* end() const { return items.data() + count; }

  std::array<FormatSpec, kCapacity> items;
  std::size_t count = 0;
};

// The first 49 specifications of a format; none if the format is too long or has an unknown conversion.
FormatSpecs ParseFormatSpecs(std::u16string_view format);

}  // namespace qv
