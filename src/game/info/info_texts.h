#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

enum class InfoTextKind : std::int32_t { None, Unit, GroundElement, Device, AirGroup, Aircraft, Leader, Pilot };

// A page of the encyclopedia.
struct infoText_s {
  int id = 0;
  InfoTextKind kind = InfoTextKind::None;
  std::u16string names;  // of the objects it describes, separated by ";"; one ending in "*" matches anywhere
  std::u16string title;
  NationId nation = 0;
  std::u16string text;
  std::u16string picture;
  std::vector<int> matches;  // the objects that BuildInfoLists found

  // How many of `names` fit an object's name.
  int CountMatches(std::u16string_view name) const;
};

// Record 0 is the blank start page.
extern Vector<infoText_s> gInfoTexts;

// The name by which the pages know a unit. The parts of a broken-down unit go by that of the whole.
std::u16string EncyclopediaName(UnitId unit);
// Reads the six information files afresh and clears every object's link to a page.
void LoadInfoTexts();
// Finds the objects that a page describes and links them to it.
void BuildInfoLists(int index);

}  // namespace qv
