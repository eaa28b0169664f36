#pragma once

namespace qv {

// The logistics phase report or, in the editor, the scenario check log.
void BuildLogReportWindow(int window);
void DrawLogReportWindow(int window);

}  // namespace qv
