/*
 * Parses small tables given as strings and checks both the typed readers of a row and the errors
 * they throw. Good cells are read back as values, and bad ones must raise a ContentError whose
 * text gives file, line and reason.
 */
#include "scenario/text_table.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>

namespace qv {
namespace {

// The name given here, t.txt, is the one that error messages must begin with.
std::vector<Row> TableOf(std::string_view text) { return ParseTable(SourceLinesOf("t.txt", text)); }

TEST(TextTableTest, ReadsCellsByColumnAndSkipsComments) {
  // The row stops one cell short of the header, so "size" has no cell and IntOr below falls back
  // to 7.
  const std::vector<Row> rows = TableOf(
      "# Ports.\r\n\r\nname | side | hex | opens | goods | size\r\n"
      "Königsberg | Axis | 164,152 | 1941-06-22 | coal, ore\r\n");
  ASSERT_EQ(rows.size(), 1u);
  const Row& row = rows[0];
  FixedText<11> name{};
  row.Store("name", name);
  // The source is UTF-8 but the stored text is Latin-1, where the ö is the single byte F6.
  EXPECT_EQ(name.view(), "K\xF6nigsberg");
  EXPECT_EQ(row.Id("side", NameIndex("side", gSideNames)), 1);
  EXPECT_EQ(row.HexAt("hex"), (Hex{164, 152}));
  EXPECT_EQ(row.DateAt("opens").day, 22);
  EXPECT_THAT(row.List("goods"), testing::ElementsAre("coal", "ore"));
  EXPECT_EQ(row.IntOr("size", 7), 7);
}

TEST(TextTableTest, MistakesNameTheirFileLineAndReason) {
  std::uint8_t byte = 0;
  FixedText<4> name{};
  const NameIndex sides("side", gSideNames);
  // Each case puts one cell under column "v". FixedText<4> holds three letters, so "Riga" is too
  // long, while "Łuk" would fit and fails only for its first letter.
  const struct {
    std::string cell;
    std::function<void(const Row&)> read;
    std::string reason;
  } cases[] = {
      {"12x", [](const Row& row) { row.Int("v"); }, "'12x' is not a whole number"},
      {"", [](const Row& row) { row.Int("v"); }, "'v' is empty"},
      {"4", [](const Row& row) { row.Int("v", 1, 3); }, "'v' must be from 1 to 3"},
      {"4", [](const Row& row) { row.Has("w"); }, "the table has no column 'w'"},
      {"4 | 5", [](const Row&) {}, "more cells than the table has columns"},
      {"256", [&](const Row& row) { row.Store("v", byte); }, "'v' cannot hold 256"},
      {"Riga", [&](const Row& row) { row.Store("v", name); }, "'Riga' is longer than 3"},
      {"Łuk", [&](const Row& row) { row.Store("v", name); }, "'Łuk' has a letter that Latin-1 lacks"},
      {"1941-02-29", [](const Row& row) { row.DateAt("v"); }, "there is no day 1941-02-29"},
      {"379,5", [](const Row& row) { row.HexAt("v"); }, "'379,5' is off the map"},
      {"Axes", [&](const Row& row) { row.Id("v", sides); }, "there is no side 'Axes'"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { test.read(TableOf("key | v\n# note\nk | " + test.cell)[0]); },
                testing::ThrowsMessage<ContentError>("t.txt:3: " + test.reason));
  }
}

// A repeated name fails even with a new id, and a repeated id fails even with a new name.
TEST(TextTableTest, NamesAndIdsAreGivenOnce) {
  NameIndex places("place");
  places.Add("Berlin", 2, {});
  EXPECT_THROW(places.Add("Berlin", 3, {}), ContentError);
  EXPECT_THROW(places.Add("Potsdam", 2, {}), ContentError);
}

}  // namespace
}  // namespace qv
