/*
 * Writes the tables of the current screen as quoted CSV files, one per table. ExportCrTablesToCsv
 * asks first, then builds the rows of each table and passes it to ExportCrTableToCsv, which makes
 * the folder and file name and writes the text from CrTableCsvText. The rows are built in the
 * tables that the screen itself uses, so the screen is rebuilt at the end.
 */
#include "ui/report/csv_export.h"

#include <filesystem>
#include <system_error>

#include "engine/files/game_folder.h"
#include "engine/gui/windows.h"
#include "engine/program_version.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/log/messages.h"
#include "game/text/unit_name_order.h"
#include "platform/files/files.h"
#include "ui/dialogs/message_box.h"
#include "ui/report/cr_screen.h"

namespace qv {
namespace {

constexpr std::u16string_view kExportFolder = u"csv/Commander's Report";

void AppendField(std::string& text, std::u16string_view field) {
  text += '"';
  text += ToNarrow(field);
  text += "\",";
}

// A column without a text function writes its number as it is.
std::u16string CellText(const CrTextFunction& textOf, int key) { return textOf ? textOf(key) : IntToWString(key); }

// Scenario, side, turn, version, tab and table.
std::u16string ExportFileName(const CRTable& table, const std::u16string& tabName) {
  const std::u16string_view side = gGame.side == kSideSoviet ? u"Soviet" : u"Axis";
  // For the Axis in turn 5, the Aircraft table gives a name with "Axis-Turn5" in it that ends in
  // "Equipment-Aircraft.csv". A second export in the same turn gives the same name.
  return Format(u"%s/%s %s-Turn%s v%s %s-%s.csv", kExportFolder, gGame.scenarioName, side, IntToWString(gGame.turn),
                kProgramVersion, tabName, table.name);
}

// Only the last folder is made, as the game's folders are its installer's.
bool MakeExportFolder() {
  const std::string path = MakePath(Folder::Data, kExportFolder);
  std::error_code error;
  // A folder that already exists sets no error, so repeated exports pass.
  if (!path.empty()) std::filesystem::create_directory(path, error);
  if (!error) return true;
  ShowTimedMessage(u"Failed to export. Error# %d", error.value());
  return false;
}

}  // namespace

std::string CrTableCsvText(const CRTable& table) {
  std::string text;
  for (const auto& column : table.columns) {
    // The cells below use the same width test, which keeps them under their headings.
    if (column->width != 0) AppendField(text, column->heading);
  }
  text += "\r\n";
  std::vector<CrTextFunction> textFunctions;
  // Columns of width 0 get an entry too, so that one index serves columns, functions and row
  // values.
  for (const auto& column : table.columns) textFunctions.push_back(column->TextFunction());
  for (const CrRow& row : table.rows) {
    for (int i = 0; i < std::ssize(table.columns); ++i) {
      if (table.columns[i]->width != 0) AppendField(text, CellText(textFunctions[i], row[i]));
    }
    text += "\r\n";
  }
  text += "\r\n";
  return text;
}

void ExportCrTableToCsv(CRTable& table, const std::u16string& tabName) {
  if (!MakeExportFolder()) return;
  const std::string path = MakePath(Folder::Data, ExportFileName(table, tabName));
  if (!path.empty()) platform::WriteTextFile(path, CrTableCsvText(table));
}

void ExportCrTablesToCsv() {
  if (gCurrentCrScreen == nullptr || !ShowMessage(u"Export all tables to CSV files")) return;
  for (const auto& tab : gCurrentCrScreen->tabs) {
    for (const auto& table : tab->tables) {
      // Freshly built rows are in the table's own order; those on hand may have been sorted for
      // the screen.
      table->rows.clear();
      table->BuildRows();
      ExportCrTableToCsv(*table, tab->name);
      table->rows.clear();
    }
  }
  ShowTimedMessage(u"Exported");
  RebuildCrWindow();
}

}  // namespace qv
