// Walks over an AOG and those below it: its own entries first, then each child's. The store keeps the tree free of
// loops. A visitor may change records, but not the tree or the lists of groups.
#pragma once

#include "game/air/aog/air_div.h"

namespace qv {

template <class AirDiv, class Visit>
void ForEachAirDiv(AirDiv& root, const Visit& visit) {
  visit(root);
  for (AirDivId child : root.children) ForEachAirDiv<AirDiv>(gAirDivs.divs[child], visit);
}

template <class Visit>
void ForEachAirGroup(const airDiv_c& root, const Visit& visit) {
  ForEachAirDiv(root, [&](const airDiv_c& div) {
    for (AirGroupId group : div.groups) visit(group);
  });
}

template <class Value>
int SumOverAirDivs(const airDiv_c& root, const Value& value) {
  int sum = 0;
  ForEachAirDiv(root, [&](const airDiv_c& div) { sum += static_cast<int>(value(div)); });
  return sum;
}

template <class Value>
int SumOverAirGroups(const airDiv_c& root, const Value& value) {
  int sum = 0;
  ForEachAirGroup(root, [&](AirGroupId group) { sum += value(group); });
  return sum;
}

}  // namespace qv
