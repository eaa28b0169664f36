#include <string>
#include <utility>

#include "engine/text/unicode.h"
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"

namespace qv {
namespace {

// The hexes in the file: x from 1 outer, y from 0 inner; column 0 of the map is not in it.
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = kMapColumns - 1;
constexpr int kHexRows = (kLastColumn - kFirstColumn + 1) * kMapRows;
constexpr std::size_t kFieldBuffer = 60;
constexpr const char* kSideNames[] = {"E", "SE", "SW", "W", "NW", "NE"};

struct HexOfRow {
  int x;
  int y;

  explicit HexOfRow(int row) : x(kFirstColumn + row / kMapRows), y(row % kMapRows) {}
};

// The hex's place and terrain are written for whoever reads the file; the reader passes them over.
struct WrittenNumber {
  int value;

  int Get() const { return value; }
  void Set(int) const {}
};

CsvWrittenText TerrainText(int x, int y) {
  const int terrain = gHexes(x, y).terrain;
  const std::u16string_view name = gTerrainNames[terrain];
  return {ToNarrow(name.empty() ? u"UNKNOWN" : name) + " (" + std::to_string(terrain) + ")"};
}

template <class Art>
void HexArtColumns(auto& c, Art& art, int row) {
  const HexOfRow hex(row);
  c("x", WrittenNumber{hex.x}), c("y", WrittenNumber{hex.y});
  c("hexTerrain", TerrainText(hex.x, hex.y));
  c("townArtIdx", art.townArtIdx), c("baseCurArtIdx", art.baseCurArtIdx), c("terrCurArtIdx", art.terrCurArtIdx);
  c("customArtIdx", art.customArtIdx), c("roadArtIdx", art.roadArtIdx);
  for (int side = 0; side < kDirectionCount; ++side) c({"riverArtIdx %s", kSideNames[side]}, art.riverArtIdx[side]);
  for (int side = 0; side < kDirectionCount; ++side) c({"railArtIdx %s", kSideNames[side]}, art.railArtIdx[side]);
  for (int side = 0; side < kDirectionCount; ++side) c({"borderArtIdx %s", kSideNames[side]}, art.borderArtIdx[side]);
  for (int side = 0; side < kDirectionCount; ++side) c({"coastArtIdx %s", kSideNames[side]}, art.coastArtIdx[side]);
  for (int side = 0; side < kDirectionCount; ++side) {
    c({"dblRailArtIdx %s", kSideNames[side]}, art.dblRailArtIdx[side]);
  }
}

hexArt_s& ArtOfRow(int row) {
  const HexOfRow hex(row);
  return gHexArt(hex.x, hex.y);
}

}  // namespace

// A line is put back into the hex of its place in the file, whatever x and y it says.
bool WriteHexArtCsv(std::string_view fileName) {
  CsvFileWriter file(kFieldBuffer);
  CsvHeader header;
  hexArt_s blank{};
  HexArtColumns(header, blank, 0);
  for (const std::string& name : header.names) file.AddName(name.c_str());
  file.EndLine();
  for (int row = 0; row < kHexRows; ++row) {
    HexArtColumns(file, std::as_const(ArtOfRow(row)), row);
    file.EndLine();
  }
  return file.Save(fileName);
}

bool ReadHexArtCsv(std::string_view fileName) {
  CsvFileReader file(kFieldBuffer);
  if (!file.Open(fileName)) return false;
  CsvHeader header;
  hexArt_s blank{};
  HexArtColumns(header, blank, 0);
  const int columns = static_cast<int>(header.names.size());
  for (int row = 0; row < kHexRows; ++row) {
    if (!file.NextLine(columns)) return false;
    HexArtColumns(file, ArtOfRow(row), row);
  }
  return true;
}

}  // namespace qv
