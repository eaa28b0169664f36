/*
 * Builds formatted text from a format string and a list of typed arguments. FormatWideV translates
 * the format, walks its specs in order, and for each one converts the next argument, shapes it to
 * width and precision, and appends it within the limit. Text arguments are translated too, while
 * numbers go through NumberPiece. AppendFormattedV joins such a result to an existing text.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/format_specs.h"
#include "engine/text/language_text.h"
#include "engine/text/text_manager.h"

namespace qv {
namespace {

using Kind = FormatArg::Kind;
using Type = FormatSpec::Type;

constexpr int kSignificantDigits = 10;

std::u16string_view Translated(std::u16string_view text) {
  return TextManager().IsActive() ? TextManager().Lookup(text) : LookupLanguageText(text);
}

template <class... Number>
std::string Digits(Number... numberAndStyle) {
  // The longest 64-bit integer takes 20 characters. std::to_chars writes no terminator, so the
  // returned pointer marks the end.
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), numberAndStyle...).ptr};
}

// Ten significant digits, with tiny values written out: 1.5e-05 reads 0.000015.
std::string RealText(double value) {
  if (value == 0) return "0";
  std::string text = Digits(value, std::chars_format::general, kSignificantDigits);
  const std::size_t exponentAt = text.find("e-");
  // Large values keep their exponent, as in 1e+12.
  if (exponentAt == std::string::npos) return text;

  // For 1.5e-05 this is 5 - 1 = 4 zeros. The digits left are 15, which gives 0.000015.
  const std::size_t zeros = std::stoul(text.substr(exponentAt + 2)) - 1;
  text.resize(exponentAt);
  std::erase_if(text, [](char c) { return c == '.' || c == '-'; });
  return (value < 0 ? "-0." : "0.") + std::string(zeros, '0') + text;
}

std::int64_t AsInteger(const FormatArg& arg) {
  if (arg.kind == Kind::Integer) return arg.integer;
  constexpr double kLargestConvertible = 9e18;
  // Converting a double outside the 64-bit range is undefined, so such values become 0. NaN fails
  // the comparison and becomes 0 as well.
  return std::abs(arg.real) < kLargestConvertible ? static_cast<std::int64_t>(arg.real) : 0;
}

std::u16string NumberPiece(const FormatSpec& spec, const FormatArg& arg) {
  const std::int64_t integer = AsInteger(arg);
  switch (spec.type) {
    case Type::Character:
      // A plain char may be signed; it still stands for its Latin-1 character.
      return {static_cast<char16_t>(integer < 0 && integer >= INT8_MIN ? integer & 0xFF : integer)};
    case Type::Real: return ToWide(RealText(arg.kind == Kind::Real ? arg.real : static_cast<double>(integer)));
    // Only the low 32 bits are shown, so -1 reads 0xffffffff.
    case Type::LowerHex: return ToWide("0x" + Digits(static_cast<std::uint32_t>(integer), 16));
    case Type::UpperHex: return ToWide("0x" + ToUpper(Digits(static_cast<std::uint32_t>(integer), 16)));
    // Zero counts as positive here: with the + flag it reads +0.
    default: return ToWide((spec.flag == u'+' && integer >= 0 ? "+" : "") + Digits(integer));
  }
}

// The argument's kind decides before the spec's type does, so a text given to a number spec is
// still written as text.
std::u16string ArgumentPiece(const FormatSpec& spec, const FormatArg& arg) {
  if (arg.kind == Kind::Wide) return std::u16string(Translated({arg.wide, arg.length}));
  if (arg.kind == Kind::Narrow) return std::u16string(Translated(ToWide({arg.narrow, arg.length})));
  return NumberPiece(spec, arg);
}

void PadToWidth(std::u16string& piece, const FormatSpec& spec) {
  const auto width = static_cast<std::size_t>(spec.width);
  if (piece.size() >= width) return;
  const bool isText = spec.type == Type::Text;
  // Only text obeys the - flag and is padded on its right. Numbers are padded on the left.
  const std::size_t position = isText && spec.flag == u'-' ? piece.size() : 0;
  piece.insert(position, width - piece.size(), !isText && spec.precision > 0 ? u'0' : u' ');
}

void CutToPrecision(std::u16string& piece, const FormatSpec& spec) {
  const auto precision = static_cast<std::size_t>(spec.precision);
  if (precision == 0) return;
  if (spec.type != Type::Real) {
    piece.resize(std::min(piece.size(), precision));
    return;
  }
  // Decimals are cut and not rounded: with precision 2, 2.719 becomes 2.71 and 3 becomes 3.00.
  if (piece.find(u'.') == std::u16string::npos) piece += u'.';
  piece.resize(piece.find(u'.') + 1 + precision, u'0');
}

void Shape(std::u16string& piece, const FormatSpec& spec) {
  if (spec.type == Type::Text) CutToPrecision(piece, spec);
  PadToWidth(piece, spec);
  CutToPrecision(piece, spec);
}

}  // namespace

std::u16string FormatWideV(int limit, std::u16string_view format, FormatArgs args) {
  // Translation comes before parsing, because the spec positions must refer to the text that is
  // cut up below.
  format = Translated(format);
  std::u16string result;
  const auto append = [&](std::u16string_view piece) {
    // A limit of 10 allows 9 characters. A piece that does not fit is dropped whole, yet a shorter
    // one after it may still be added.
    if (std::ssize(result) + std::ssize(piece) < limit) result += piece;
  };

  const FormatArg* next = args.begin();
  std::size_t literalStart = 0;
  for (const FormatSpec& spec : ParseFormatSpecs(format)) {
    append(format.substr(literalStart, spec.start - literalStart));
    literalStart = spec.end;
    // A marker leaves no text and uses up no argument.
    if (spec.type == Type::Marker) continue;

    std::u16string piece;
    // A percent sign uses up no argument either. A spec without an argument left gets an empty
    // piece, which is still padded to its width.
    if (spec.type == Type::Percent) {
      piece = u"%";
    } else if (next != args.end()) {
      piece = ArgumentPiece(spec, *next++);
    }
    Shape(piece, spec);
    append(piece);
  }
  append(format.substr(literalStart));
  return result;
}

void AppendFormattedV(int limit, std::u16string& text, std::u16string_view separator, std::u16string_view format,
                      FormatArgs args) {
  const std::u16string piece = FormatWideV(limit, format, args);
  // All or nothing: the text stays unchanged if the piece does not fit. The separator is counted
  // even when the text is empty and it is not added.
  if (std::ssize(piece) + std::ssize(text) + std::ssize(separator) >= limit) return;
  if (!text.empty()) text += separator;
  text += piece;
}

}  // namespace qv
