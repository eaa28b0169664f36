/*
 * Exports and imports the templates in gObList with one column list for both directions. The
 * number of rows is the size of the list at the time of the call, so the list must be filled
 * before an import.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/toe.h"

namespace qv {
namespace {

constexpr auto kObColumns = [](auto& c, auto& ob, int) {
  c("name", ob.name), c("suffix", ob.suffix), c("nat", ob.nat), c("firstYear", ob.firstYear);
  c("firstMonth", ob.firstMonth), c("lastYear", ob.lastYear), c("lastMonth", ob.lastMonth), c("type", ob.type);
  c("upgrade", ob.upgrade), c("obClass", ob.obClass), c("icon", ob.icon), c("divideMultiRole", ob.divideMultiRole);
  c("mtzType", ob.mtzType), c("formSize", ob.formSize);
  // All "sqd" columns come before the first "sqdNum"; entries with the same k belong together. The
  // loops take their limits from the record, so the columns follow the array sizes.
  for (int k = 0; k < ob.sqd.size(); ++k) c({"sqd %d", k}, ob.sqd[k]);
  for (int k = 0; k < ob.sqdNum.size(); ++k) c({"sqdNum %d", k}, ob.sqdNum[k]);
};

}  // namespace

// The rows are the templates that the list holds; the reader neither adds nor removes any.
bool WriteObCsv(std::string_view fileName) {
  return WriteCsvTable<oblist_s>(
      fileName, gObList.size(), [](int row) -> const oblist_s& { return gObList[row]; }, kObColumns);
}

// The row function returns a reference that can be changed, so each line is stored straight into
// the list's own element.
bool ReadObCsv(std::string_view fileName) {
  return ReadCsvTable<oblist_s>(
      fileName, gObList.size(), [](int row) -> oblist_s& { return gObList[row]; }, kObColumns);
}

}  // namespace qv
