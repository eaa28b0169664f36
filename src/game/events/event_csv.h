#pragma once

// "GameEvents.csv" in the data folder lets an author edit the events in a spreadsheet.

namespace qv {

// Asks the player, then writes all events to the file.
void WriteGameEventsCsv();
// Asks the player, then replaces all events by those of the file. A missing or empty file changes nothing. True when
// the events were replaced.
bool ReadGameEventsCsv();

}  // namespace qv
