#pragma once

namespace qv {

// Empties the element lists of the tables shown, before the Commander's Report closes.
void ClearReportTables();

}  // namespace qv
