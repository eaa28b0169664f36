/*
 * Fills gTileDrawOrder once in a run, from a text file if that has enough rows and otherwise from
 * the defaults.
 */
#include "ui/map/terrain/tile_order.h"

#include <string>
#include <string_view>

#include "engine/files/game_folder.h"
#include "engine/text/parse.h"
#include "game/text/csv_text.h"
#include "platform/files/files.h"

namespace qv {

bool ReadTileDrawOrder() {
  const std::u16string text =
      DecodeTextFile(platform::ReadTextFile(MakePath(Folder::Art, u"//Tiles//tileDrawOrder.txt")).value_or(""));
  std::size_t position = 0;
  std::u16string line;
  ReadQuotedField(text, position, line);  // the headings

  int entries = 0;
  while (entries < TileDrawOrder::size() && ReadQuotedField(text, position, line)) {
    const std::vector<std::u16string> fields = SplitCsvLine(line);
    // A row of fewer than two fields uses up no entry, so the next full row takes its place.
    if (fields.size() >= 2) gTileDrawOrder[entries++] = ParseInteger(fields.front());
  }
  return entries >= kRoadTileEntry;
}

void EnsureTileDrawOrder() {
  if (gTileDrawOrderLoaded) return;
  // The defaults replace the whole table, including what a short file has filled in.
  if (!ReadTileDrawOrder()) gTileDrawOrder = kDefaultTileDrawOrder;
  gTileDrawOrderLoaded = true;
}

}  // namespace qv
