/*
 * Keeps the loss books of the boxes and prints them to the game log. The counting calls find the
 * box, raise its figures for the turn and in total, and then settle where the element's men go: to
 * one of three casualty counters or back to a pool. They do nothing for a box without books, so
 * callers need not check first. The report reads the same figures later and changes none of them.
 */
#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kWoundedPercentOfLost = 10;

// Null for a box that keeps no books.
thBox_s* BooksOf(BoxId id) {
  thBox_s* box = id > kBoxMap ? FindTheaterBox(id) : nullptr;
  // The active flag and side are tested on each call, so the figures of an inactive box stand
  // still.
  return box && box->active && IsPlayingSide(box->player) ? box : nullptr;
}

// Answers whether the element's men have to be accounted for; a truck has none of its own.
bool EnterElement(thBox_s& box, ElementId element) {
  ++box.elementsLostTurn[element];
  ++box.elementsLostTotal[element];
  return gGroundElements[element].type != kClassTruck;
}

// Returns a reference so that the caller can add to the counter it picks.
std::int32_t& MenCounter(thBox_s& box, BoxLossKind kind) {
  if (kind == BoxLossKind::Captured) return box.menCaptured;
  return kind == BoxLossKind::Damaged ? box.menDamaged : box.menLost;
}

template <class... Args>
void Report(std::u16string_view format, const Args&... args) {
  AddGameEvent(LogCategory::TheaterBox, format, args...);
}

struct LossSums {
  std::int64_t turn = 0;
  std::int64_t total = 0;
};

// A line for each element or aircraft model of which any have been lost.
LossSums ReportItems(const auto& items, const auto& lostTurn, const auto& lostTotal) {
  LossSums sums;
  for (int id = 0; id < items.size(); ++id) {
    // Added in 64 bits to avoid overflow. A model lost in earlier turns keeps its line, showing 0
    // for the turn.
    if (std::int64_t{lostTurn[id]} + lostTotal[id] <= 0) continue;
    Report(u"%8d             %8d              %s (%s)", lostTurn[id], lostTotal[id], items[id].name,
           gNationAbbrevs[items[id].nat]);
    sums.turn += lostTurn[id];
    sums.total += lostTotal[id];
  }
  return sums;
}

void ReportLosses(const thBox_s& box) {
  Report(u"");
  // Inactive boxes are reported too, since their totals may still hold earlier losses.
  Report(box.active ? u"%s LOSSES" : u"%s LOSSES (INACTIVE)", box.name);
  Report(u"    TURN                TOTAL              GROUND ELEMENT");
  ReportItems(gGroundElements, box.elementsLostTurn, box.elementsLostTotal);

  Report(u"");
  Report(box.active ? u"%s AIR LOSSES" : u"%s AIR LOSSES (INACTIVE)", box.name);
  Report(u"    TURN                TOTAL              AIRCRAFT");
  // Only aircraft get a line of totals; the sums for ground elements are dropped.
  const LossSums aircraft = ReportItems(gAircraft, box.aircraftLostTurn, box.aircraftLostTotal);
  Report(u"%8d             %8d              TOTALS ", aircraft.turn, aircraft.total);
  Report(u"");

  // The manpower section is the only one left out when it is empty.
  if (box.MenCasualties() <= 0) return;
  Report(u"%s MANPOWER LOSSES ", box.name);
  Report(u"    LOST                %8d", box.menLost);
  Report(u"    CAPTURED            %8d", box.menCaptured);
  Report(u"    DAMAGED             %8d", box.menDamaged);
}

}  // namespace

void CountBoxElementLoss(BoxId id, ElementId element, BoxLossKind kind, bool countMen) {
  thBox_s* box = BooksOf(id);
  if (!box || !EnterElement(*box, element)) return;

  const ground_s& lost = gGroundElements[element];
  if (countMen) {
    // One in ten of the lost elements has its men entered as damaged. The whole element moves, not
    // a tenth of its men: ten men give either 10 lost or 10 damaged. Captured and damaged elements
    // make no roll.
    const bool wounded = kind == BoxLossKind::Lost && RandomBelow(100) < kWoundedPercentOfLost;
    MenCounter(*box, wounded ? BoxLossKind::Damaged : kind) += lost.men;
  } else if (const ElementId manpower = FindGroundElementKindOfType(kClassManpower); manpower > 0) {
    // When men are not counted as casualties they return to the manpower pool of the element's
    // nation, provided a manpower element exists.
    gGroundPools[lost.nat][manpower] += lost.men;
  }
}

void BookBoxElementLoss(BoxId id, ElementId element, BoxLossKind kind) {
  thBox_s* box = BooksOf(id);
  // Files the men under the given kind as it stands, without the wounded roll or the pool.
  if (box && EnterElement(*box, element)) MenCounter(*box, kind) += gGroundElements[element].men;
}

void CountBoxElementDamage(BoxId id, ElementId element) {
  // The element stays with its unit, so this is kept apart from the losses and no men are entered.
  if (thBox_s* box = BooksOf(id)) ++box->elementsDamaged[element];
}

void CountBoxAircraftLoss(AirGroupId group, AircraftId model) {
  // The box is read from the group itself, so the loss has to be counted before the group is moved
  // elsewhere.
  if (thBox_s* box = BooksOf(gAirGroups[group].theaterBox)) {
    ++box->aircraftLostTurn[model];
    ++box->aircraftLostTotal[model];
  }
}

void ReportTheaterBoxLosses(Side side) {
  for (BoxId id : TheaterBoxIds()) {
    if (gTheaterBoxes[id].player == side) ReportLosses(gTheaterBoxes[id]);
  }
}

}  // namespace qv
