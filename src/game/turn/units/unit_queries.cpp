/*
 * Answers read-only questions about units from the global unit, element and TOE tables. Elements
 * are judged by class number, the chain of command by following `hhq` links upward. TOE matching
 * goes from strict to loose: the hinted line, then the same upgrade family, then a class that may
 * stand in.
 */
#include "game/turn/units/unit_queries.h"

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

// Must stay in ascending order, because IsListedWeaponKind looks it up by binary search.
constexpr int kListedWeaponClasses[] = {8, 9, 21, 22, 31, 32, 34, 39, 45, 46, 56, 58, 62, 82, 84, 85, 86, 90};
constexpr int kMostCommandLinks = 5;
// Finnish support units serve north of this row, and the other Axis ones from it southwards.
constexpr int kFirstRowSouthOfFinland = 15;

// Engineer squads count once, engineer vehicles twice.
int EngineerWeight(ElementId element) {
  const int type = ElementClass(element);
  return type == 19 || type == 20 ? 1 : type == 36 || type == 37 ? 2 : 0;
}

// Reaches one upgrade step in either direction; elements two steps apart do not match.
bool IsSameFamily(ElementId listed, ElementId element) {
  return listed == element || listed == gGroundElements.get(element).upgrade ||
         gGroundElements.get(listed).upgrade == element;
}

// Substitution runs one way: from 1942 a German class 15 element fills a class 13 line, but class
// 13 does not fill a class 15 line.
bool ClassFillsLine(const unit_s& unit, int lineClass, int elementClass) {
  return lineClass == elementClass ||
         (lineClass == 13 && elementClass == 15 && unit.nat == kNationGermany && gGame.year >= 1942) ||
         (lineClass == 12 && elementClass == 64 && unit.nat == kNationSovietUnion);
}

template <class Test>
int FindToeLine(const oblist_s& toe, Test fits) {
  for (int line = 0; line < kElementSlots; ++line) {
    if (toe.sqd[line] > 0 && fits(toe.sqd[line])) return line;
  }
  return kNoToeLineForKind;
}

}  // namespace

bool IsListedWeaponKind(const ground_s& element) {
  return std::ranges::binary_search(kListedWeaponClasses, element.type);
}

bool IsSpecialElementKind(ElementId element) {
  const int type = ElementClass(element);
  return (type >= kClassTransportShip && type <= kClassFuel) || (type >= kClassManpower && type <= kClassUBoatPen);
}

int UnitEngineerValue(UnitId unit) {
  int value = 0;
  for (const elementSlot_s& slot : gUnits[unit].sqd) {
    // Lower fatigue counts for more: 10 squads with 2 disabled at fatigue 50 give 150 * 8 * 1 /
    // 100 = 12, and vehicles would give 24. The division truncates slot by slot.
    value += (200 - slot.fat) * (slot.num - slot.dis) * EngineerWeight(slot.u) / 100;
  }
  return value;
}

bool IsUnderHq(UnitId id, UnitId hq) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqHighCommand || unit.hq == kHqArmyGroup) return false;
  UnitId above = unit.hhq;
  // The bound also ends the walk if the links run in a circle. `hq` is compared before the level
  // and side tests, so it may itself be of a level that stops the walk.
  for (int link = 0; link < kMostCommandLinks; ++link) {
    if (above == hq) return true;
    const unit_s& next = gUnits.get(above);
    if (next.hq <= kHqHighCommand || next.player != unit.player) return false;
    above = next.hhq;
  }
  return false;
}

int FindToeLineForKind(UnitId id, ElementId element, int hint) {
  const oblist_s& toe = ToeOf(id);
  if (toe.sqd.contains(hint) && toe.sqd[hint] == element) return hint;
  const int line = FindToeLine(toe, [=](ElementId listed) { return IsSameFamily(listed, element); });
  if (line != kNoToeLineForKind) return line;
  return FindToeLine(
      toe, [=](ElementId listed) { return ClassFillsLine(gUnits[id], ElementClass(listed), ElementClass(element)); });
}

bool CanPlaceSupportUnitAt(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  return CanUnitEnterHex(id, hex) &&
         (unit.player == kSideSoviet || (unit.nat == kNationFinland) == (hex.y < kFirstRowSouthOfFinland));
}

bool HexHasFitCombatUnits(Hex hex, Side side) {
  return ListCombatUnitsInHex(hex, side == gGame.side ? SideFilter::Current : SideFilter::Other) > 0;
}

}  // namespace qv
