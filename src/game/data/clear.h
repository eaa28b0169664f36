#pragma once

namespace qv {

// Empties the game: before a load, and on leaving a scenario or the editor. The tables that not every file holds
// (hex art, air profiles, pilot names, label styles and a few counters) keep their contents.
void ClearGameData();

// Forgets everything that was worked out from the records and kept. It runs whenever they are replaced wholesale:
// on clearing, after a load, and after the editor renumbers a table. Whoever adds a cache adds its reset here.
void DropGameCaches();

}  // namespace qv
