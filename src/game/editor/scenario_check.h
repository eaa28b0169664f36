#pragma once

// The editor's check of a scenario's consistency: one line per finding, in the game log by the check that found it,
// and a report of them all in "dat/scen/ScenarioCheck.txt".

namespace qv {

// Empties the log, runs every check and writes the report. With `ignoreDelayed`, units that arrive at or after the
// end turn are left out.
void RunScenarioCheck(bool ignoreDelayed);

// Whether the checks leave the unit out: delayed past the end when those are ignored, placed off the playable map, of
// no playing nation, without a template or without a name.
bool IsUnitExcludedFromCheck(int unit);

// Writes the log's lines, grouped by check, to the report file.
void WriteScenarioCheckReport();

}  // namespace qv
