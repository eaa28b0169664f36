#include "ui/editor/picker_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

const std::vector<std::u16string> kNames{u"Guderian", u"Hoth", u"Hoepner", u"Kleist", u"Guderian"};

std::optional<int> Find(int current, std::u16string_view needle) {
  return FindNextPickerRow(
      current, static_cast<int>(kNames.size()), [](int i) { return kNames[i]; }, needle);
}

TEST(PickerSearch, FindsTheNextRowAndWrapsRoundWithoutTestingTheCurrentOne) {
  const struct {
    int current;
    std::u16string_view needle;
    std::optional<int> hit;
  } cases[] = {
      {0, u"ho", 1},                 // ignoring case, from the row after the current one
      {1, u"ho", 2},                 //
      {2, u"ho", 1},                 // wrapping round
      {4, u"guderian", 0},           // the last row goes straight to the wrap
      {0, u"guderian", 4},           // the current row is passed over
      {3, u"Kleist", std::nullopt},  // the only hit is the current row
      {0, u"", std::nullopt},        // an empty text matches nothing
      {2, u"Manstein", std::nullopt},
      {7, u"hoth", 1},  // a current index beyond the list wraps round over its rows only
      {7, u"Manstein", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(c.current, c.needle), c.hit) << c.current;
  }
}

TEST(PickerSearch, AnEmptyListIsNotReadWhateverTheCurrentIndex) {
  const auto noRow = [](int) -> std::u16string {
    ADD_FAILURE() << "a row of an empty list was read";
    return {};
  };
  for (const int current : {0, 1, 5}) EXPECT_EQ(FindNextPickerRow(current, 0, noRow, u"a"), std::nullopt);
}

}  // namespace
}  // namespace qv
