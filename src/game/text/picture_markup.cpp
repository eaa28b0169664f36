/*
 * Separates a hover text into plain text and its pictures. ParsePicMarkup cuts out one tag at a
 * time, and TakeNumber eats its numbers from the front, so the fields must be read in their
 * written order.
 */
#include "game/text/picture_markup.h"

#include "engine/text/parse.h"

namespace qv {
namespace {

constexpr std::u16string_view kOpening = u"<pic=";

int TakeNumber(std::u16string_view& numbers) {
  const std::size_t comma = numbers.find(u',');
  const int value = ParseInteger(numbers.substr(0, comma));
  // Without a comma the rest is used up, which leaves nothing for later numbers.
  numbers.remove_prefix(comma == std::u16string_view::npos ? numbers.size() : comma + 1);
  return value;
}

MarkupPicture ParsePicture(std::u16string_view numbers) {
  MarkupPicture picture;
  picture.image = TakeNumber(numbers);
  picture.x = TakeNumber(numbers);
  picture.y = TakeNumber(numbers);
  picture.color = static_cast<std::uint32_t>(TakeNumber(numbers));
  picture.scalePercent = TakeNumber(numbers);
  return picture;
}

}  // namespace

IllustratedText ParsePicMarkup(std::u16string_view text) {
  IllustratedText result;
  while (true) {
    const std::size_t start = text.find(kOpening);
    const std::size_t end = text.find(u'>', start);
    // Covers a missing opening too: the search from npos also gives npos.
    if (end == std::u16string_view::npos) break;
    result.text += text.substr(0, start);
    result.pictures.push_back(ParsePicture(text.substr(start + kOpening.size(), end - start - kOpening.size())));
    text.remove_prefix(end + 1);
  }
  result.text += text;
  return result;
}

}  // namespace qv
