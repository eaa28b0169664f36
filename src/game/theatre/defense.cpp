/*
 * Values the forces in a box for each kind of defence and finds the kinds that are short of their
 * requirement. RebuildDefenseItems makes an item for each arrived unit and air group, applies the
 * box's settings to it and adds it to the box's sums. Totals and percentages read those sums, and
 * leave an item out by subtracting its share. The items hold for one revision of the box:
 * FindUnitDefense and FindGroupDefense rebuild them when it has changed, but whoever calls the
 * totals directly must have them rebuilt first.
 */
#include "game/theatre/defense.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "engine/saturate.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/unit/air_defence.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kUnlimitedCap = 100;
constexpr int kNeededBelowPercent = 90;

constexpr IdRange DefenseKinds() { return {0, kDefenseKinds}; }
constexpr IdRange ValueCategories() { return {kBoxValueGround, kDefenseCategories}; }

struct StandardKind {
  DefenseCategory base;
  Array<std::uint8_t, kDefenseCategories> cap;
};

// The caps stand in the order of DefenseCategory, and the slots past its last value stay 0. In the
// first row artillery may add up to 10 percent of the ground sum and fighters 8. 101 lies above
// kUnlimitedCap and so sets no limit; in the place of the base category it has no effect, as that
// counts in full anyway.
constexpr Array<StandardKind, kDefenseKinds> kStandardKinds = {{
    {kBoxValueGround, {0, 101, 10, 8, 5, 8, 5, 10, 0, 5, 0, 8, 2}},
    {kBoxValueFighter, {0, 0, 0, 0, 0, 101, 15, 0, 0, 0, 0, 10, 101}},
    {kBoxValueNightFighter, {0, 0, 0, 0, 0, 15, 101, 0, 0, 0, 0, 10, 101}},
    {kBoxValuePatrol, {0, 0, 0, 0, 0, 20, 10, 40, 0, 101, 0, 0, 0}},
}};

bool IsStandardKindOf(BoxId box, int kind) {
  switch (kind) {
    case kDefenseAirDay: return box != kBoxGarrison;
    case kDefenseAirNight: return box == kBoxWesternEurope;
    case kDefenseNaval: return box == kBoxItaly || box == kBoxAfrika || box == kBoxNorway || box == kBoxNorthern;
    default: return true;
  }
}

int Modified(std::int64_t value, const thBoxDefenseKind_s& kind, int category) {
  const int percent = kind.modifier[category];
  return Saturate<int>(percent > 0 ? value * percent / 100 : value);
}

ThBoxDefenseItem UnitThBoxDefense(UnitId id) {
  ThBoxDefenseItem item;
  item.id = id;
  for (int category : ValueCategories()) item.raw[category] = UnitCategoryValue(id, category);
  // UnitCategoryValue has left both flak values at 0. An anti-aircraft unit gets at least 1 in
  // each, so the division can't make it vanish.
  if (ToeOf(id).type == kToeTypeAntiAircraft) {
    item.raw[kBoxValueLowFlak] = std::max(UnitAirDefenceValue(id, true) / 100, 1);
    item.raw[kBoxValueHighFlak] = std::max(UnitAirDefenceValue(id, false) / 100, 1);
  }
  return item;
}

ThBoxDefenseItem GroupThBoxDefense(AirGroupId id) {
  ThBoxDefenseItem item;
  item.id = id;
  item.isAirGroup = true;
  for (int category : ValueCategories()) item.raw[category] = AirGroupCategoryValue(id, category);
  return item;
}

void ApplyBoxSettings(ThBoxDefenseItem& item, const thBox_s& box) {
  for (int kind : DefenseKinds()) {
    const thBoxDefenseKind_s& settings = box.defenseKinds[kind];
    const int base = settings.baseCategory;
    if (base == kBoxValueNone) continue;
    item.base[kind] = Modified(item.raw[base], settings, base);
    for (int category : ValueCategories()) {
      // The cap is tested only for 0 here. Its limit is a share of the whole box's base sum, which
      // isn't known until all items are added, so CategoryContribution applies it.
      if (category == base || settings.cap[category] == 0 || item.raw[category] <= 0) continue;
      item.contribution[kind][category] = Modified(item.raw[category], settings, category);
    }
  }
}

void AddValues(DefenseValues& sums, const DefenseValues& item) {
  for (int kind : DefenseKinds()) sums.base[kind] += item.base[kind];
  for (int category : ValueCategories()) {
    sums.raw[category] += item.raw[category];
    for (int kind : DefenseKinds()) sums.contribution[kind][category] += item.contribution[kind][category];
  }
}

// The excluded item must be one that is part of the sums, with the values it had when they were
// made; otherwise the subtraction takes off something that was never added.
int BaseSum(const thBox_s& box, int kind, const ThBoxDefenseItem* excluded) {
  return Saturate<int>(box.defenseSums.base[kind] - (excluded ? excluded->base[kind] : 0));
}

bool HelpsWith(const ThBoxDefenseItem& item, int kind) {
  const auto& contributions = item.contribution[kind];
  return item.base[kind] > 0 || std::accumulate(contributions.begin(), contributions.end(), std::int64_t{0}) > 0;
}

std::vector<int> NeededKindsOf(thBox_s& box, bool isAirGroup, int id) {
  if (!gGame.HasTheaterBoxControl()) return {};
  // This must come before the search, as it replaces the items.
  if (box.defenseRevision != box.revision) box.RebuildDefenseItems();

  // False sorts before true, which matches the order in which RebuildDefenseItems adds units and
  // then air groups. The binary search relies on that and on rising ids within each. A unit or
  // group that isn't among the items gets an empty list.
  const auto keyOf = [](const ThBoxDefenseItem& item) { return std::pair(item.isAirGroup, item.id); };
  const auto found = std::ranges::equal_range(box.defenseItems, std::pair(isAirGroup, id), {}, keyOf);
  return found.empty() ? std::vector<int>() : box.NeededKinds(found.front());
}

}  // namespace

std::u16string DefenseKindName(int kind) {
  static constexpr Array<std::u16string_view, kDefenseKinds> kNames = {u"GROUND", u"AIR DAY", u"AIR NIGHT", u"NAVAL"};
  return std::u16string(kNames.get(kind));
}

std::u16string DefenseCategoryName(int category) {
  static constexpr Array<std::u16string_view, kBoxValueHighFlak + 1> kNames = {
      u"None",   u"Ground",       u"Artillery", u"Engineer",  u"Construction", u"Fighter",    u"Night fighter",
      u"Bomber", u"Night bomber", u"Patrol",    u"Transport", u"Flak (low)",   u"Flak (high)"};
  return std::u16string(kNames.get(category));
}

void thBox_s::RebuildDefenseItems() {
  defenseItems.clear();
  for (UnitId id : UnitsInBox(number)) defenseItems.push_back(UnitThBoxDefense(id));
  for (AirGroupId id : AirGroupsInBox(number)) defenseItems.push_back(GroupThBoxDefense(id));

  defenseSums = {};
  for (ThBoxDefenseItem& item : defenseItems) {
    ApplyBoxSettings(item, *this);
    AddValues(defenseSums, item);
  }
  // Marks the items as valid until ResetSettings raises the revision again.
  defenseRevision = revision;
}

int thBox_s::CategoryContribution(int kind, int category, int baseSum, const ThBoxDefenseItem* excluded) const {
  const thBoxDefenseKind_s& settings = defenseKinds[kind];
  const std::int64_t cap = settings.cap[category];
  if (cap == 0 || category == settings.baseCategory) return 0;

  // The items' values are modified already. Scenarios are balanced on the modifier counting twice.
  const std::int64_t left = excluded ? excluded->contribution[kind][category] : 0;
  // A raw value of 200 with a modifier of 150 is held in the sums as 300 and becomes 450 here.
  const int value = Modified(defenseSums.contribution[kind][category] - left, settings, category);
  if (cap >= kUnlimitedCap) return value;
  if (baseSum < 0) baseSum = BaseSum(*this, kind, excluded);
  // With a base sum of 5000 and a cap of 10, a value of 800 counts as 500. Without any base forces
  // a capped category adds nothing, however strong it is.
  return std::min(value, static_cast<int>(cap * baseSum / 100));
}

int thBox_s::DefenseTotal(int kind, const ThBoxDefenseItem* excluded) const {
  const int baseSum = BaseSum(*this, kind, excluded);
  std::int64_t total = baseSum;
  for (int category : ValueCategories()) total += CategoryContribution(kind, category, baseSum, excluded);
  return Saturate<int>(total);
}

int thBox_s::SumDefense(int kind, const ThBoxDefenseItem* excluded) const {
  // A total of 4500 hundredths against a requirement of 50 points gives 90 percent.
  const int requirement = defenseKinds[kind].requirement;
  return requirement > 0 ? DefenseTotal(kind, excluded) / requirement : 0;  // hundredths over points: percent
}

int thBox_s::SumItemRawValue(int category) const { return Saturate<int>(defenseSums.raw[category]); }

std::vector<int> thBox_s::NeededKinds(const ThBoxDefenseItem& item) const {
  std::vector<int> kinds;
  for (int kind : DefenseKinds()) {
    if (defenseKinds[kind].requirement <= 0 || !HelpsWith(item, kind)) continue;
    // The box is measured as if the item had left: at 5000 against 50 points, a unit that brings
    // 600 to the base sum leaves 88 percent, so the kind needs it. Its leaving also lowers the
    // limits of the capped categories.
    if (SumDefense(kind, &item) < kNeededBelowPercent) kinds.push_back(kind);
  }
  return kinds;
}

std::vector<int> thBox_s::FindUnitDefense(UnitId unit) { return NeededKindsOf(*this, false, unit); }

std::vector<int> thBox_s::FindGroupDefense(AirGroupId group) { return NeededKindsOf(*this, true, group); }

void thBox_s::ApplyDefaultDefenseSettings() {
  if (number == kBoxAxisReserve || number == kBoxSovietReserve) return;

  // The items are valued before there are caps, so a requirement comes from its base category alone.
  for (int kind : DefenseKinds()) defenseKinds[kind] = {.baseCategory = kStandardKinds[kind].base};
  RebuildDefenseItems();
  for (int kind : DefenseKinds()) {
    if (IsStandardKindOf(number, kind)) {
      defenseKinds[kind].cap = kStandardKinds[kind].cap;
      // A total of 12345 hundredths makes a requirement of 123 points. Less than one point makes
      // 0, and NeededKinds then passes the kind over.
      defenseKinds[kind].requirement = Saturate<std::int16_t>(DefenseTotal(kind) / 100);
    } else {
      defenseKinds[kind] = {};
    }
  }
  // The items were valued without caps, so they no longer fit the settings. Raising the revision
  // makes the next search for needed kinds value them again.
  ResetSettings();
}

}  // namespace qv
