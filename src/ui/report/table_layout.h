#pragma once

#include "ui/report/table.h"

// How the table shown is laid out: column widths stretched to the screen, the heading row with its show/hide check
// boxes, the area of open filter settings, and the rows of the current page. Positions are relative to the panel.

namespace qv {

inline constexpr int kCrRowsPerPage = 1000;

// The height of the panel being built.
int CrPanelHeight();

// Pixels: the larger of `unit` per width unit and the heading with its marks.
int CrColumnNaturalWidth(CRColumn& column, int unit);
// In 1/10000: what stretches the shown columns to fill `available`; columns are never narrowed.
int CrColumnScale(CRTable& table, int unit, int available);
bool RowPassesCrFilters(const CRTable& table, const CrRow& row);
bool AnyCrFilterSettingsShown(const CRTable& table);
// Each answers the y below what it drew.
int DrawCrHeadingRow(CRTable& table, int x, int y, int lineHeight);
int DrawCrFilterSettings(CRTable& table, int x, int y, int lineHeight, int lines);
void DrawCrRows(CRTable& table, int x, int y, int lineHeight);

}  // namespace qv
