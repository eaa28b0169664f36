#pragma once

#include "game/data/dates.h"
#include "game/data/ids.h"
#include "scenario/content.h"

namespace qv {

// Fills the game's records from content/database, and enters their names in `content`. The map comes first, since
// the theatre boxes gather its regions.
void LoadDatabase(Content& content);

// Writes the records as they stand to the twenty data files of the game folder.
void WriteDataFiles();

// The template that has succeeded `toe` by a date, or `toe` itself.
int ToeOnDate(int toe, Date date);

}  // namespace qv
