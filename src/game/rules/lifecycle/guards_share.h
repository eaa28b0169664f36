#pragma once

// How much of the Soviet forces are Guards.

#include "game/data/toe.h"

namespace qv {

// In size values.
struct GuardsShare {
  int all = 0;
  int guards = 0;

  // Counts the unit if it is a Soviet one on the map or in reserve.
  void Count(UnitId unit);
  int Percent() const { return all > 0 ? guards * 100 / all : 0; }
};

// By template type.
using GuardsShares = Array<GuardsShare, kToeTypeCount>;

GuardsShares CountGuardsShares();
// True for a rifle or cavalry corps that remembers divisions from which it was built.
bool IsCorpsOfDivisions(UnitId unit);

}  // namespace qv
