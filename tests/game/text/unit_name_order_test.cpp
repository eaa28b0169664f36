/*
 * Checks the sort number drawn from a unit's name, the comparison built on it, and the conversion
 * of integers to text. Names are ordered by that number first and by their characters only when
 * the numbers are equal.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/text/unit_name_order.h"

namespace qv {
namespace {

TEST(UnitNameOrder, NamesGiveTheirFormationNumbers) {
  // The formation number counts hundreds and the part before it is added: "II./JG 51" gives 51 *
  // 100 + 2 = 5102. With three parts the last two count, so "1/2/3" gives 302.
  const struct {
    std::u16string_view name;
    int number;
  } kCases[] = {
      {u"I./JG 51", 5101},
      {u"II./JG 51", 5102},
      {u"2/KG 27", 2702},
      {u"5 IAP", 500},
      {u"IAP", 0},
      {u"21st", 2100},
      {u"", 0},
      {u" ", 0},
      {u"IV Corps", 400},
      {u"Luftflotte 4", 400},
      {u"3rd Tank", 300},
      {u"12x", 0},
      {u"1/2/3", 302},
      // Too long for 32 bits: it wraps, 99999999999 mod 2^32 = 1215752191, times 100 mod 2^32.
      {u"99999999999 Corps", 1316134812},
  };
  for (const auto& [name, number] : kCases) {
    EXPECT_EQ(UnitNameSortNumber(name), number) << std::string(name.begin(), name.end());
  }
}

TEST(UnitNameOrder, TheNumberDecidesBeforeTheCharacters) {
  EXPECT_TRUE(CompareUnitNames(u"II./JG 51", u"I./JG 52", false));
  // 900 comes before 1000, although the character 9 sorts after 1.
  EXPECT_TRUE(CompareUnitNames(u"9 IAP", u"10 IAP", false));
  EXPECT_TRUE(CompareUnitNames(u"10 IAP", u"9 IAP", true));
  EXPECT_TRUE(CompareUnitNames(u"5 BAP", u"5 IAP", false));
  // The last argument reverses the tie-break by characters as well as the numbers.
  EXPECT_TRUE(CompareUnitNames(u"5 IAP", u"5 BAP", true));
  EXPECT_TRUE(CompareUnitNames(u"2nd Army", u"10th Army", false));
  EXPECT_TRUE(CompareUnitNames(u"Abc", u"Abcd", false));
  // Equal names must not come before each other, or the comparison would be no valid order for
  // std::sort.
  EXPECT_FALSE(CompareUnitNames(u"Abc", u"Abc", false));
}

TEST(UnitNameOrder, IntegersAsText) {
  EXPECT_EQ(IntToWString(0), u"0");
  EXPECT_EQ(IntToWString(-45), u"-45");
  EXPECT_EQ(IntToWString(INT_MIN), u"-2147483648");
  EXPECT_EQ(IntToWString(INT_MAX), u"2147483647");
}

}  // namespace
}  // namespace qv
