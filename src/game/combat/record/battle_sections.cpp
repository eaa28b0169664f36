// Reading, changing and merging the sections of a battle record.
#include "game/combat/record/battle_sections.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/combat/record/battle_record.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/aircraft.h"
#include "game/data/sides.h"

namespace qv {
namespace {

// BattleItem visits IdOf and KeyOf with whatever row it holds, so a new kind of row needs an
// overload of both to compile.
int IdOf(const BattleItemGroundUnit& row) { return row.unit; }
int IdOf(const BattleItemAirUnit& row) { return row.model; }
// Serves ground and air headquarters alike through their common base.
int IdOf(const BattleItemHQ& row) { return row.hq; }
int IdOf(const BattleItemFlak& row) { return row.element; }
int IdOf(const BattleItemAircraftOnGround& row) { return row.model; }
int IdOf(const BattleItemFactory& row) { return row.slot; }

// Units on the map come before attached ones, large before small, strong before weak.
int KeyOf(const BattleItemGroundUnit& row) {
  // A present unit of size class 3 and value 500 gets 500 + 10,000 + 7,000 = 17,500, and 7,500 if
  // it is only attached. A step in size is worth 1000, so the value decides only within that
  // margin.
  return row.combatValue + 10'000 + 1000 * ((row.present ? 10 : 0) - UnitSizeClass(row.unit));
}
int KeyOf(const BattleItemAirUnit& row) {
  // The role outranks the count as long as counts stay below 1000. Subtracting kAircraftRoleCount
  // shifts all keys alike and does not affect the order.
  return 1000 * (gAircraft.get(row.model).type - kAircraftRoleCount) + row.count;
}
// The 1000 puts a designated headquarters first: 1040 at 40 percent beats 100 at full command.
int KeyOf(const BattleItemGroundHQ& row) { return (row.designated ? 1000 : 0) + row.commandPercent; }
// Equal keys leave air headquarters in the order in which they were added, since the sort is
// stable.
int KeyOf(const BattleItemAirHQ&) { return 0; }
int KeyOf(const BattleItemFlak& row) { return row.count; }
int KeyOf(const BattleItemAircraftOnGround& row) { return row.count; }
int KeyOf(const BattleItemFactory& row) { return row.size; }

// The first name that one of the rows or sections holds for the unit.
template <class Holder>
const std::u16string* FindNameAmong(const std::vector<Holder>& holders, UnitId unit) {
  // Serves sections and rows alike, as both have FindName. The pointer leads into the record and
  // lasts only while its rows stay unchanged.
  for (const Holder& holder : holders) {
    if (const std::u16string* name = holder.FindName(unit)) return name;
  }
  return nullptr;
}

// The section's row of that kind and id, or null. It is const when the section is.
template <class Row, class Section>
auto* FindRow(Section& section, int id) {
  // The kind is tested before the id because ids of different kinds overlap: a unit and an
  // aircraft model may both be 5. Only the section's top rows are searched, not their children.
  const auto item = std::ranges::find_if(section.items, [&](const BattleItem& each) {
    return std::holds_alternative<Row>(each.detail) && each.GetId() == id;
  });
  return item == section.items.end() ? nullptr : std::get_if<Row>(&item->detail);
}

const BattleSection* FindCityBombSection(const battleRecord_s& record) {
  const auto section = std::ranges::find_if(
      record.sections, [](const BattleSection& each) { return std::holds_alternative<CityBombSection>(each.detail); });
  return section == record.sections.end() ? nullptr : &*section;
}

void AddLosses(BattleAircraftLosses& sum, const BattleAircraftLosses& more) {
  std::ranges::transform(sum.byCause, more.byCause, sum.byCause.begin(), std::plus());
  sum.total += more.total;
}

// Ground figures such as men and guns are not added, nor is fightersExtra.
void AddAirFigures(BattleFigures& sum, const BattleFigures& more) {
  sum.missionValue += more.missionValue;
  for (Side side : IdRange(0, kSideSlots)) {
    sum.fighters[side] += more.fighters[side];
    sum.bombers[side] += more.bombers[side];
    sum.utilityAircraft[side] += more.utilityAircraft[side];
    AddLosses(sum.fightersLost[side], more.fightersLost[side]);
    AddLosses(sum.bombersLost[side], more.bombersLost[side]);
    AddLosses(sum.utilityLost[side], more.utilityLost[side]);
  }
}

}  // namespace

int BattleItem::GetId() const {
  return std::visit([](const auto& row) { return IdOf(row); }, detail);
}

int BattleItem::SortKey() const {
  return std::visit([](const auto& row) { return KeyOf(row); }, detail);
}

NationId BattleItem::GetNation() const {
  if (const auto* row = std::get_if<BattleItemGroundHQ>(&detail)) return row->nation;
  if (const auto* row = std::get_if<BattleItemAirHQ>(&detail)) return row->nation;
  return kNationNone;
}

const std::u16string* BattleItem::FindName(UnitId unit) const {
  if (const auto* row = std::get_if<BattleItemGroundUnit>(&detail)) return row->unit == unit ? &row->name : nullptr;
  // A ground headquarters answers for the units below it, not for its own id.
  return std::holds_alternative<BattleItemGroundHQ>(detail) ? FindNameAmong(children, unit) : nullptr;
}

bool BattleItem::Equals(const BattleItem& other) const {
  if (detail.index() != other.detail.index()) return false;
  // Air headquarters match whatever their ids are, so a merge gathers their aircraft under one
  // row.
  return std::holds_alternative<BattleItemAirHQ>(detail) || GetId() == other.GetId();
}

// Needs a row for which Equals is true; std::get throws on another kind. Aircraft and flak add
// their counts, while the remaining kinds keep their own figures and take over only the children.
void BattleItem::MergeFrom(BattleItem&& other) {
  if (auto* aircraft = std::get_if<BattleItemAirUnit>(&detail)) {
    aircraft->count += std::get<BattleItemAirUnit>(other.detail).count;
  } else if (auto* flak = std::get_if<BattleItemFlak>(&detail)) {
    flak->count += std::get<BattleItemFlak>(other.detail).count;
  } else {
    MergeBattleItems(children, std::move(other.children));
  }
}

void SortBattleItems(std::vector<BattleItem>& items) {
  std::ranges::stable_sort(items, std::greater(), &BattleItem::SortKey);
}

void MergeBattleItems(std::vector<BattleItem>& items, std::vector<BattleItem>&& from) {
  for (BattleItem& item : from) {
    // Searches the rows added in this loop too, so duplicates within `from` also merge. With 12 of
    // model 7 here, and 8 of model 7 and 3 of model 9 coming in, the result is 20 and 3.
    const auto same = std::ranges::find_if(items, [&](const BattleItem& own) { return own.Equals(item); });
    if (same == items.end()) {
      items.push_back(std::move(item));
    } else {
      same->MergeFrom(std::move(item));
    }
  }
  // The rows have been moved from, so none may remain for a second merge.
  from.clear();
  SortBattleItems(items);
}

const std::u16string* BattleSection::FindName(UnitId unit) const {
  // The section stores no unit id, so it gives its name whichever unit is asked for.
  if (const auto* surrendered = std::get_if<SurrenderedUnitSection>(&detail)) return &surrendered->name;
  return std::holds_alternative<GroundUnitSection>(detail) ? FindNameAmong(items, unit) : nullptr;
}

NationId BattleSection::GetNation() const {
  if (const auto* surrendered = std::get_if<SurrenderedUnitSection>(&detail)) return surrendered->nation;
  for (const BattleItem& item : items) {
    if (item.GetNation() > 0) return item.GetNation();
  }
  return MainNationOf(side);
}

// Adding another section may move the earlier ones, so the reference should not be kept across a
// second call.
BattleSection& CreateBattleSection(battleRecord_s& record, BattleSection::Detail detail, Side side) {
  return record.sections.emplace_back(BattleSection{std::move(detail), side, {}});
}

void MergeBattleRecord(battleRecord_s& record, battleRecord_s& other) {
  for (BattleSection& from : other.sections) {
    for (BattleSection& own : record.sections) {
      // Rows go only to a section of the same side and kind, so both records need their sections
      // before the merge. Rows without a partner stay in `other`.
      if (own.side == from.side && own.detail.index() == from.detail.index()) {
        MergeBattleItems(own.items, std::move(from.items));
      }
    }
  }
  // These figures are added whether or not sections matched. They also remain in `other`, so
  // merging it again without clearing it would count them twice.
  AddAirFigures(record, other);
}

void CountAircraftDestroyedOnGround(battleRecord_s& record, AircraftId model) {
  for (BattleSection& section : record.sections) {
    if (auto* row = FindRow<BattleItemAircraftOnGround>(section, model)) ++row->destroyed;
  }
}

void SetFactoryDamageInBattle(battleRecord_s& record, int slot, int percent) {
  for (BattleSection& section : record.sections) {
    // Replaces the earlier figure instead of adding to it, and limits it to 0 to 100: 130 is
    // stored as 100.
    if (auto* row = FindRow<BattleItemFactory>(section, slot)) row->damageAdded = std::clamp(percent, 0, 100);
  }
}

std::u16string FindNameInBattle(const battleRecord_s& record, UnitId unit) {
  const std::u16string* name = FindNameAmong(record.sections, unit);
  return name ? *name : std::u16string();
}

NationId GetSideNation(const battleRecord_s& record, Side side) {
  for (const BattleSection& section : record.sections) {
    // A section whose rows name no nation already answers with the side's main nation, so later
    // sections are seldom reached.
    if (section.side == side && section.GetNation() > 0) return section.GetNation();
  }
  return MainNationOf(side);
}

CityId GetBombedCity(const battleRecord_s& record) {
  const BattleSection* section = FindCityBombSection(record);
  return section ? std::get<CityBombSection>(section->detail).city : 0;
}

int FactoryDamageOfItem(const battleRecord_s& record, int slot) {
  const BattleSection* section = FindCityBombSection(record);
  // Looks only in the first city section; without one, or without a row for the slot, the damage
  // is 0.
  const BattleItemFactory* row = section ? FindRow<BattleItemFactory>(*section, slot) : nullptr;
  return row ? row->damageAdded : 0;
}

}  // namespace qv
