// The comma-separated files: the events that an author edits in a spreadsheet, the encyclopedia's pages, the
// order in which terrain tiles are drawn and the scenario tables of the editor's CSV screen. The first byte picks the
// file; the rest is its text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "game/csv/csv_run.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/events/event_csv.h"
#include "game/frontend.h"
#include "game/info/info_texts.h"
#include "ui/map/terrain/tile_order.h"

namespace qv::fuzz {
namespace {

// Says yes to the question before a file is read or written.
class AgreeingFrontend final : public Frontend {
 public:
  bool ShowMessage(std::u16string_view) override { return true; }
};

void ReadEvents(std::string_view text) {
  WriteDataFile(u"GameEvents.csv", text);
  ReadGameEventsCsv();
  WriteGameEventsCsv();
}

void ReadInfoPages(std::string_view text) {
  static constexpr std::u16string_view kFiles[] = {u"unitInfo.csv",     u"groundInfo.csv",   u"deviceInfo.csv",
                                                   u"airGroupInfo.csv", u"aircraftInfo.csv", u"leaderInfo.csv"};
  for (const std::u16string_view file : kFiles) WriteDataFile(u"info//" + std::u16string(file), text);
  LoadInfoTexts();
  for (const Side side : kPlayingSides) {
    gGame.side = side;
    for (int page = 0; page < gInfoTexts.size(); ++page) BuildInfoLists(page);
  }
}

void ReadTileOrder(std::string_view text) {
  WriteDataFile(u"art//Tiles//tileDrawOrder.txt", text);
  ReadTileDrawOrder();
}

// Every table's reader takes the same text, then the small tables are written back.
void ReadScenarioTables(std::string_view text) {
  WriteDataFile(u"CSV//table.csv", text);
  for (const CsvTable& table : kCsvTables) table.read("table.csv");
  for (const CsvTable& table : kCsvTables) {
    if (table.slot == 3 || table.slot == 7 || table.slot == 16) table.write("table.csv");
  }
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  static fuzz::AgreeingFrontend frontend;
  gFrontend = &frontend;
  fuzz::UseFuzzGameFolder();
  if (size < 1) return 0;
  // Each input starts from empty tables, so that one that fails fails again alone.
  ClearGameData();
  const std::string_view text = fuzz::AsText(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: fuzz::ReadEvents(text); break;
    case 1: fuzz::ReadInfoPages(text); break;
    case 2: fuzz::ReadTileOrder(text); break;
    default: fuzz::ReadScenarioTables(text); break;
  }
  return 0;
}
