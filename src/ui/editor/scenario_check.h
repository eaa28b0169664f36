#pragma once

namespace qv {

// The main screen's SCENARIO CHECK UTILITY: looks the scenario over and writes what it finds to a report.
void RunScenarioCheckUtility();

}  // namespace qv
