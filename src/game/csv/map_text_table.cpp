#include <type_traits>

#include "engine/text/unicode.h"
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/map_text.h"

namespace qv {
namespace {

// A label's text is wide in memory and single-byte in the file.
template <class Text>
struct MapLabelColumn {
  Text& text;

  std::string GetText() const { return ToNarrow(text); }
  void SetText(std::string_view field) const requires(!std::is_const_v<Text>) { text = ToWide(field); }
};
// Said outright for compilers that deduce no aggregate's arguments.
template <class Text>
MapLabelColumn(Text&) -> MapLabelColumn<Text>;

constexpr std::size_t kWriteFieldBuffer = 256;
constexpr std::size_t kReadFieldBuffer = 1024;
// The map shows labels at these zoom levels only; the others are not in the file.
constexpr int kFileZoomLevels[] = {1, 2, 4, 5, 6};

constexpr auto kMapTextColumns = [](auto& c, auto& t, int) {
  c("mtText", MapLabelColumn{t.mtText});
  c("mtProfile", t.mtProfile), c("mtHX", t.mtHX), c("mtHY", t.mtHY);
  for (const int zoom : kFileZoomLevels) {
    c({"mtOffsetX_Z%d", zoom}, t.mtOffsetX[zoom]);
    c({"mtOffsetY_Z%d", zoom}, t.mtOffsetY[zoom]);
    c({"mtAngle_Z%d", zoom}, t.mtAngle[zoom]);
  }
  c("mtCity", t.mtCity);
};

}  // namespace

// The reader fills the labels that the list holds; it adds and removes none.
bool WriteMapTextCsv(std::string_view fileName) {
  return WriteCsvTable<mapText_s>(
      fileName, gMapTexts.size(), [](int row) -> const mapText_s& { return gMapTexts[row]; }, kMapTextColumns,
      kWriteFieldBuffer);
}

bool ReadMapTextCsv(std::string_view fileName) {
  return ReadCsvTable<mapText_s>(
      fileName, gMapTexts.size(), [](int row) -> mapText_s& { return gMapTexts[row]; }, kMapTextColumns,
      kReadFieldBuffer);
}

}  // namespace qv
