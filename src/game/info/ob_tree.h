#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/ids.h"

// The order of battle of one side as a tree: the units on the map under their HQs, the air bases, the units in
// transfer and the theatre boxes with what they hold, each row with the strength below it. It is built anew from the
// records each time the screen is.

namespace qv {

enum class ObItemKind : std::uint8_t {
  Section,     // a heading that folds open
  MapUnits,    // the section of the units on the map, which has no row of its own
  TheaterBox,  // folds open like a section
  Hq,
  Ground,  // a unit that is not an HQ
  AirGroup,
  Aog,  // an air operational group
};

// Keys of the items in the expand map.
inline constexpr int kObMapUnitsId = 200'000;
inline constexpr int kObAirBasesId = 300'000;
inline constexpr int kObTransferId = 400'000;
inline constexpr int kObTheaterBoxesId = 500'000;

struct ObItem {
  ObItemKind kind = ObItemKind::Ground;
  int id = 0;  // its key in the expand map
  std::u16string name;
  std::vector<ObItem> children;
  std::array<int, 3> ground{};  // men, guns, armour
  std::array<int, 3> air{};     // fighters, bombers, the others
  int value = 0;                // the unit, air group or AOG it stands for
  int level = 0;                // of an HQ: how far below the top of its section

  // Whether the rows below it are drawn: a section, box or HQ when it is open; the on-map list and a unit always.
  bool FoldsOpen() const;
  void AddTotals(const ObItem& item);
};

// A switch that hides a kind of row.
struct obCategory_s {
  enum Kind : std::uint8_t { kUnits, kAirGroups, kAirDivs };

  std::u16string name;
  bool shown = true;
  bool (*test)(int value);
  Kind kind;
};

struct obTree_s {
  std::array<ObItem, 4> sections;  // on the map, air bases, in transfer, theatre boxes
  std::vector<obCategory_s> categories;
};

// Built on first use. The sections are refilled by RefreshObTree; the categories' switches last for the run.
obTree_s& ObTree();
// Refills the sections with the forces of a side.
void RefreshObTree(Side side);

// Whether an item is shown open. An id asked for the first time is entered as closed.
bool IsObItemExpanded(int id);
void ToggleObItemExpanded(int id);
// Opens or closes every item that has been asked for.
void SetAllObItemsExpanded(bool expanded);

// Whether a switched off category hides the item's row, and the rows below it.
bool IsObItemFiltered(const ObItem& item);

}  // namespace qv
