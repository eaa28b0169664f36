/*
 * Answers which elements belong to a class, how full a unit is against its TOE, and how much each
 * production run has yielded by the current date. Class lookups fill two caches on first use, and
 * the editor bypasses them because elements can change there. Anything else that alters the
 * element table has to call ClearElementKindCache, or the old answers stay.
 */
#include "game/turn/supply/element_kinds.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kSubUnitsPerUnit = 3;
// Weeks are worked out in whole numbers at 4.33 to the month, so 10 months give 43 weeks.
constexpr int kWeeksPerHundredMonths = 433;

// By class; 0 until an element of it has been found.
Table<ElementId, kGroundTypeSlots> gElementOfClass;
// An unset entry has not been searched yet, whereas an empty list is a valid cached answer.
Table<std::optional<std::vector<ElementId>>, kGroundTypeSlots> gElementsByClass;

ElementId SearchElementOfClass(int elementClass) {
  for (ElementId id : ElementIds()) {
    if (gGroundElements[id].type == elementClass) return id;
  }
  return 0;
}

// Only differences between these numbers mean anything; they let a span of months cross the turn
// of a year.
constexpr int MonthNumber(int year, int month) { return year * 12 + month; }

struct ProductionRun {
  int firstMonth;  // as a MonthNumber
  int lastYear;
  int lastMonth;
  int builtPerWeek;
  int builtInAll;
};

// Once the last month begins, the run counts as complete and yields its full total. Before that,
// months are counted from the later of its start and June 1941, and a run yet to start gives 0. In
// March 1942, a run of 5 a week begun in 1940 has 9 months, so 38 weeks and 190 built.
int ProductionToDate(const ProductionRun& run) {
  if (run.builtPerWeek <= 0) return 0;
  const bool running = gGame.year < run.lastYear || (gGame.year == run.lastYear && gGame.month < run.lastMonth);
  if (!running) return run.builtInAll;
  const int months = MonthNumber(gGame.year, gGame.month) - std::max(run.firstMonth, MonthNumber(1941, 6));
  return std::max(0, months * kWeeksPerHundredMonths / 100) * run.builtPerWeek;
}

}  // namespace

ElementId FindGroundElementKindOfType(int typeCode) {
  if (!gElementOfClass.contains(typeCode)) return SearchElementOfClass(typeCode);
  ElementId& known = gElementOfClass[typeCode];
  // A class without elements stays at 0 and is searched again on each call.
  if (known <= 0 || gEditorActive) known = SearchElementOfClass(typeCode);
  return known;
}

std::span<const ElementId> ElementsOfClass(int typeCode) {
  if (!gElementsByClass.contains(typeCode)) return {};
  std::optional<std::vector<ElementId>>& known = gElementsByClass[typeCode];
  // Rebuilding destroys the old list, which is why a caller must not keep the span across calls in
  // the editor.
  if (!known || gEditorActive) {
    known.emplace();
    for (ElementId id : ElementIds()) {
      if (gGroundElements[id].type == typeCode) known->push_back(id);
    }
  }
  return *known;
}

void ClearElementKindCache() {
  gElementOfClass.clear();
  gElementsByClass.fill(std::nullopt);
}

int GroundElementCategory(ElementId element) { return gGroundTypes.get(gGroundElements.get(element).type).classGroup; }

// Compares totals, not line with line, so a substitute in a slot counts as much as the authorised
// element, and a surplus in one line hides a gap in another.
int UnitToePercent(UnitId id, bool withDamaged) {
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  // Support squads count only for headquarters, on both sides of the comparison.
  const auto counts = [&](ElementId element) {
    return unit.hq > kHqNone || gGroundElements.get(element).type != kClassSupportSquad;
  };
  int present = 0;
  int authorised = 0;
  for (int line : IdRange(0, kElementSlots)) {
    const elementSlot_s& slot = unit.sqd[line];
    // Most lines are empty, and not worth looking up.
    const int held = slot.num + (withDamaged ? slot.dam : 0);
    if (held != 0 && counts(slot.u)) present += held;
    if (toe.sqdNum[line] != 0 && counts(toe.sqd[line])) authorised += toe.sqdNum[line];
  }
  if (authorised <= 0) return 100;
  // A unit with `subTo` set is measured against a third of the TOE: 150 held of 500 gives 30, then
  // 90. The division comes first and rounds down, so 100 of 300 gives 99.
  return present * 100 / authorised * (unit.subTo > 0 ? kSubUnitsPerUnit : 1);
}

void ComputeProductionToDate() {
  for (ElementId id : ElementIds()) {
    const ground_s& element = gGroundElements[id];
    // The import limit serves as the total of a completed run. Earlier counts are overwritten, not
    // added to.
    gGroundBuilt[element.nat][id] = ProductionToDate({MonthNumber(element.year, element.month), element.last,
                                                      element.lastMonth, element.buildLimit, element.maxImport});
  }
  for (AircraftId id : AircraftIds()) {
    const aircraft_s& model = gAircraft[id];
    gAircraftBuilt[model.nat][id] = ProductionToDate(
        {MonthNumber(model.year, model.month), model.lastYear, model.lastMonth, model.buildLimit, model.maxImport});
  }
}

}  // namespace qv
