/*
 * Works out, per ground element type, what the units of the side to move lack and hold, and what
 * waits in its pools. For each unit ListUnitToeNeeds comes first, since both unit surveys read its
 * matches and loans from the shared gToeNeeds. Slots matched to a TOE line count towards the
 * element that line calls for, the rest towards their own type. Pools may add further records, so
 * upgrades and production are settled last, over the finished map.
 */
#include "game/orders/element_needs.h"

#include <algorithm>
#include <utility>

#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/date_windows.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/toe_matching.h"

namespace qv {
namespace {

using NeedRecords = std::map<ElementId, ElementNeedRecord>;

constexpr int kMatchOutsideToe = 5;
constexpr int kMatchLent = -1;

// The filling elements are keyed by what the unit really holds, so a substitute appears under its
// own type inside the record of the element it stands in for.
void TallyProductionItem(ElementNeedRecord& record, UnitNeedRow& row, const NeedFillEntry& entry) {
  record.fillingElements[entry.element] += entry.ready + entry.damaged;
  record.ready += entry.ready;
  record.damaged += entry.damaged;
  row.entries.push_back(entry);
}

// Lent elements are taken off here because they are listed as entries of the line that borrows
// them: a slot of 10 with 3 lent counts as 7 ready.
NeedFillEntry OwnSlotEntry(const unit_s& unit, int slot, int matchLevel) {
  int ready = unit.sqd[slot].num;
  for (const ToeTransfer& lent : gToeNeeds.transfers) {
    if (lent.slot == slot) ready -= lent.count;
  }
  return {slot, unit.sqd[slot].u, ready, unit.sqd[slot].dam, matchLevel};
}

// A unit with subTo set needs a third of the full establishment: 90 authorised at a maxTOE of 80
// gives 72, and then 24. Support squads outside HQs ignore maxTOE and take sptNeed when that is
// smaller.
int LineNeed(const unit_s& unit, int authorised, int elementClass) {
  const int parts = unit.subTo > 0 ? 3 : 1;
  if (elementClass == kClassSupportSquad && unit.hq <= kHqNone) return std::min<int>(unit.sptNeed, authorised / parts);
  return authorised * unit.maxTOE / 100 / parts;
}

void SurveyToeLine(NeedRecords& records, UnitId id, int line) {
  const unit_s& unit = gUnits[id];
  const ElementId element = ToeOf(unit).sqd[line];
  if (!ElementIds().contains(element)) return;
  const int elementClass = gGroundElements[element].type;
  if (elementClass == kClassAirSupport || (elementClass == kClassSupportSquad && unit.hq == kHqAirBase)) return;

  ElementNeedRecord& record = records[element];
  UnitNeedRow row{.theaterBox = unit.theaterBox, .delayed = unit.delay > 0};
  for (int slot = 0; slot < kElementSlots; ++slot) {
    const ToeSlotMatch& match = gToeNeeds.slots[slot];
    if (unit.sqd[slot].u < 1 || match.line != line) continue;
    TallyProductionItem(record, row, OwnSlotEntry(unit, slot, static_cast<int>(match.rule)));
  }
  // The place advances for loans to other lines too, so that it stays the position in the whole
  // list.
  for (int place = 0; const ToeTransfer& lent : gToeNeeds.transfers) {
    if (lent.line == line) TallyProductionItem(record, row, {place, unit.sqd[lent.slot].u, lent.count, 0, kMatchLent});
    ++place;
  }

  row.missing = LineNeed(unit, ToeOf(unit).sqdNum[line], elementClass);
  // Damaged elements do not reduce the need: of 24 needed, 20 ready and 3 damaged leave 4 missing.
  for (const NeedFillEntry& entry : row.entries) row.missing -= entry.ready;
  record.missing += row.missing;
  if (gGame.unitStatus[id] == UnitStatus::Refit) record.missingOnRefit += row.missing;
  record.units.try_emplace(id, std::move(row));
}

void SurveyOutsideToe(NeedRecords& records, UnitId id) {
  const unit_s& unit = gUnits[id];
  for (int slot = 0; slot < kElementSlots; ++slot) {
    const elementSlot_s& held = unit.sqd[slot];
    // A negative line marks a slot that no TOE line has claimed.
    if (!ElementIds().contains(held.u) || gToeNeeds.slots[slot].line >= 0) continue;
    ElementNeedRecord& record = records[held.u];
    UnitNeedRow row{.held = held.num + held.dam};
    TallyProductionItem(record, row, OwnSlotEntry(unit, slot, kMatchOutsideToe));
    record.notInOb += row.held;
    record.units.try_emplace(id, std::move(row));
  }
}

void SurveyPools(NeedRecords& records) {
  for (ElementId id : ElementIds()) {
    const ground_s& element = gGroundElements[id];
    if (element.type == kClassAirSupport || NationSide(element.nat) != gGame.side) continue;
    const int active = gGroundPools[element.nat][id];
    const int transit = gElementReturns[element.nat][id];
    // Empty pools are skipped before the map is touched, since indexing it would create a record.
    if (active + transit < 1) continue;
    records[id].activePool = active;
    records[id].transitPool = transit;
  }
}

bool IsInProductionWindow(ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  return IsInDateWindow(element.year, element.month, element.last, element.lastMonth);
}

}  // namespace

NeedRecords CollectGroundElementNeeds() {
  NeedRecords records;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != gGame.side || !(IsUnitOnMap(id) || IsUnitInTheaterBox(id, /*arriving=*/true))) continue;
    ListUnitToeNeeds(id);
    for (int line = 0; line < kElementSlots; ++line) SurveyToeLine(records, id, line);
    SurveyOutsideToe(records, id);
  }
  SurveyPools(records);
  for (auto& [id, record] : records) {
    const ElementId upgrade = gGroundElements[id].upgrade;
    if (upgrade > 0 && IsInProductionWindow(upgrade)) record.upgrade = upgrade;
    // An element whose upgrade is already being produced does not count as in production itself,
    // even inside its own dates.
    record.inProduction = record.upgrade == 0 && IsInProductionWindow(id);
  }
  return records;
}

}  // namespace qv
