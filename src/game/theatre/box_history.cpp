/*
 * Appends one record per turn to the history of each of a side's boxes, copying its settings and
 * adding up its forces, losses and replacements. The strengths come from the box queries and so
 * cover only forces that have arrived, while the losses come from the running totals on the box's
 * books.
 */
#include "engine/saturate.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

bool AnyItem(int /*id*/) { return true; }

bool IsGun(ElementId element) { return GroundElementCategory(element) == kCategoryArtillery; }

bool IsAfv(ElementId element) {
  const int category = GroundElementCategory(element);
  // Self-propelled artillery counts here and not among the guns, so no element is added to both
  // figures.
  return category == kCategorySpArtillery || category == kCategoryAfv;
}

int SumOf(const auto& counts, bool (*isCounted)(int id) = AnyItem) {
  std::int64_t sum = 0;
  for (int id = 0; id < counts.size(); ++id) {
    // Negative counts are ignored rather than subtracted: 5, -2 and 7 add up to 12. The sum runs
    // in 64 bits and is brought into the range of an int at the end.
    if (counts[id] > 0 && isCounted(id)) sum += counts[id];
  }
  return Saturate<int>(sum);
}

void FillRecord(thBoxHistory_s& record, thBox_s& box) {
  record.scenarioValues = box.scenarioValues;
  record.historyValues = box.historyValues;
  record.groundIntensity = box.groundIntensity;
  record.airIntensity = box.airIntensity;

  record.men = BoxMenCount(box.number);
  record.guns = BoxGunCount(box.number);
  record.afv = BoxAfvCount(box.number);
  record.aircraft = BoxAircraftCount(box.number);

  record.trucks = box.trucks;
  record.trucksUsed = box.trucksUsed;
  record.freight = box.freight;
  record.freightUsed = box.freightUsed;

  record.menLost = Saturate<int>(box.MenCasualties());
  record.gunsLost = SumOf(box.elementsLostTotal, IsGun);
  record.afvLost = SumOf(box.elementsLostTotal, IsAfv);
  record.aircraftLost = SumOf(box.aircraftLostTotal);
  record.groundReplacements = SumOf(box.elementsReceived);
  record.airReplacements = SumOf(box.aircraftReceived);

  // Rebuilt before the loop, so that it does not read items left from an earlier state.
  box.RebuildDefenseItems();
  for (int kind = 0; kind < kDefenseKinds; ++kind) {
    record.defenseTotal[kind] = box.DefenseTotal(kind);
    record.defenseRequirement[kind] = box.defenseKinds[kind].requirement;
  }
}

}  // namespace

void RecordTheaterBoxHistory(Side side) {
  for (thBox_s& box : gTheaterBoxes) {
    // A box that has never been active gets no history. Once it has one, inactive turns are still
    // entered, with nothing but the turn filled in.
    if (box.player != side || (!box.active && box.history.empty())) continue;
    thBoxHistory_s& record = box.history.emplace_back();
    record.turn = gGame.turn;
    if (box.active) FillRecord(record, box);
  }
}

}  // namespace qv
