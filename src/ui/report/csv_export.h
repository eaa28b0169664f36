#pragma once

#include <string>

// Every table of the Commander's Report as a CSV file in "dat\csv\Commander's Report": all the rows that a table
// builds, unfiltered and unsorted, with a field for each column that the table variant shows.

namespace qv {

class CRTable;

// The "Export" button: asks first, and writes every table of the current screen.
void ExportCrTablesToCsv();
void ExportCrTableToCsv(CRTable& table, const std::u16string& tabName);

// The text of the file: the headings, a line for each row, and an empty line; fields are quoted, every line ends
// with a comma.
std::string CrTableCsvText(const CRTable& table);

}  // namespace qv
