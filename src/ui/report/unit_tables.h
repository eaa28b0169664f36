#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/data/ids.h"

// The Unit tab of the Commander's Report, and the two report-wide unit filters that other screens set.

namespace qv {

class CRTable;

// An HQ whose command chain alone the unit tables list; 0 lists every unit.
inline int gCrHqChainFilter = 0;
// A ground element type whose holders alone the unit tables list; 0 lists every unit.
inline int gCrGroundElementFilter = 0;

// The cell texts that the unit tables share with the other tables of units: a number or "-" for an empty cell,
// and a size class 0 to 7 as "XXXXX" to "I" or as "HC/Army Gr" ("HC/Front" while the Soviets move) to "Company".
std::u16string FormatNumberOrDash(int value);
std::u16string FormatCrUnitSizeSymbol(int size);
std::u16string FormatCrUnitSizeName(int size);
// The formation type of an organisation template, such as "Arm" or "Inf".
std::u16string FormatFormationType(int type);
// A click on a unit's name: leaves the report and shows the unit where it is.
int ShowUnitFromReport(int unit);

// A caption's strength totals: each an icon, 32 x 16, and the grouped total of a column beside it, on line y.
struct CrCaptionTotal {
  int column;
  int image;
  int iconX;
  int numberX;
};
void DrawCrCaptionTotals(const CRTable& table, int x, int y, std::span<const CrCaptionTotal> totals);

// The caption of the ground element filter: "Units with NAME (rdy R dam D )", the counts packed as
// ready + 1,000,000 × damaged.
std::u16string GroundElementFilterCaption(int element, int packedCount);
// The maximum TOE percent that an entry stores: 100 at most, and 50 at least for any unit but a fort.
int ClampUnitMaxToe(UnitId unit, int percent);
// The row action "Editor Functions": leaves the report for the editor's functions panel, which works on the
// report's selection and comes back to the report.
void EditorFunctionsAction(int rowKey, int& choice, std::uint8_t phase);
// Which list of the "On Map" filter the unit falls in, 0 "On Map" to 7 "Delayed".
int UnitPlacementCategory(UnitId unit);

}  // namespace qv
