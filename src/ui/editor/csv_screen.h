#pragma once

// The editor's CSV tab: a row for each table with its file name, toggle and last outcome, and the two buttons that
// write the enabled tables to their files and read them back.

namespace qv {

void RegisterCsvScreen();

}  // namespace qv
