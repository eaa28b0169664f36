#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/unicode.h"

// The game's formatter. It looks like printf and is not:
//   %d %i %u  signed decimal; "%+d" adds a plus
//   %s        any text: wide or narrow, string, view, pointer or a record's fixed field
//   %c        one character
//   %f %e %g  up to ten significant digits; "%.2f" cuts or pads to two decimals and never rounds
//   %x %X     hexadecimal after "0x"
// A width pads on the left with blanks ("%02d" too), or with zeros if a precision is given ("%3.3d"); only "%-6s"
// pads on the right. A precision then cuts every piece but a real to that many characters, integers included.
// A format with any other conversion is copied as it is. A format or text that starts with "@12@" is numbered
// language text 12, and what follows is its default.
namespace qv {

// A result is shorter than this: pieces that would not fit are left out.
inline constexpr int kFormatLimit = 1536;

// One argument, reduced to a few kinds so that the formatter itself is no template. It borrows texts.
struct FormatArg {
  enum class Kind : std::uint8_t { Integer, Real, Wide, Narrow };

  template <class T>
  FormatArg(const T& value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_floating_point_v<T>) {
      kind = Kind::Real;
      real = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      integer = sizeof(T) <= 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
    } else if constexpr (std::is_pointer_v<T>) {
      if (value == nullptr) {
        Borrow(std::u16string_view());
      } else {
        Borrow(std::basic_string_view(value));
      }
    } else if constexpr (std::is_convertible_v<const T&, int>) {
      integer = static_cast<int>(value);
    } else {
      Borrow(FieldText(value));
    }
  }

  Kind kind = Kind::Integer;
  union {
    std::int64_t integer = 0;
    double real;
    const char16_t* wide;
    const char* narrow;
  };
  std::size_t length = 0;

 private:
  void Borrow(std::u16string_view text) {
    kind = Kind::Wide;
    wide = text.data();
    length = text.size();
  }
  void Borrow(std::string_view text) {
    kind = Kind::Narrow;
    narrow = text.data();
    length = text.size();
  }
};

using FormatArgs = std::initializer_list<FormatArg>;

std::u16string FormatWideV(int limit, std::u16string_view format, FormatArgs args);
void AppendFormattedV(int limit, std::u16string& text, std::u16string_view separator, std::u16string_view format,
                      FormatArgs args);

template <class... Args>
std::u16string Format(std::u16string_view format, const Args&... args) {
  return FormatWideV(kFormatLimit, format, {args...});
}

template <class... Args>
std::u16string FormatN(int limit, std::u16string_view format, const Args&... args) {
  return FormatWideV(limit, format, {args...});
}

// Appends a formatted piece, after the separator unless the text is empty. Does nothing if the text would get too long.
template <class... Args>
void AppendFormatted(std::u16string& text, std::u16string_view separator, std::u16string_view format,
                     const Args&... args) {
  AppendFormattedV(kFormatLimit - 1, text, separator, format, {args...});
}

template <class... Args>
void AppendFormattedN(int limit, std::u16string& text, std::u16string_view separator, std::u16string_view format,
                      const Args&... args) {
  AppendFormattedV(limit, text, separator, format, {args...});
}

}  // namespace qv
