#pragma once

#include "game/air/directive.h"

// The buttons by which one column of a doctrine, an index into gAirDocs, is read and changed.
namespace qv {

inline constexpr AirDirectiveType kDoctrineTypes[] = {kDirectiveGroundSupport, kDirectiveBombCity,
                                                      kDirectiveGroundAttack,  kDirectiveRecon,
                                                      kDirectiveSuperiority,   kDirectiveNavalPatrol};

// The grid: the names of the settings, and the settings, priorities and "apply" buttons of one type under each other.
void AddAirDocLabels(int x);
void AddAirDocColumn(int doctrine, AirDirectiveType type, int x);

// The list: its headings, and the settings of one doctrine side by side in the scrolling area.
void AddAirDocHeadings(AirDirectiveType type, int y);
void DrawAirDocRow(int doctrine, AirDirectiveType type, int y);

}  // namespace qv
