#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/merging.h"
#include "game/turn/housekeeping.h"

// A battalion and its division rarely have the same models of tank, and a unit has only so many slots. In passes that
// grow ever less fussy, the smaller and older holdings go back to the pools until the rest can be merged.

namespace qv {
namespace {

constexpr int kMostPasses = 25;

// One element slot as the comparison sees it.
struct Holding {
  explicit Holding(const elementSlot_s& slot)
      : element(slot.u), model(gGroundElements.get(slot.u)), count(slot.num + slot.dam) {}

  int Category() const { return gGroundTypes.get(model.type).classGroup; }
  bool IsArmoured() const { return model.armor > 0; }

  ElementId element;
  const ground_s& model;
  int count;
};

enum class Remedy {
  None,
  AlreadyFits,
  RetrainDivision,  // its crews join the battalion's newer tanks, and its own go back
  ReturnDivisions,
  ReturnBattalions,
};

Remedy FindRemedy(const Holding& battalion, const Holding& division, int pass) {
  const bool sameCategory = battalion.Category() == division.Category();
  const bool sameType = battalion.model.type == division.model.type;
  const int yearsNewer = battalion.model.last - division.model.last;
  const int joining = battalion.count;
  const int held = division.count;

  if (held < 1 ? sameCategory : battalion.element == division.element) return Remedy::AlreadyFits;
  if (pass >= 5 && sameType && yearsNewer > 0 && held < pass + joining / 2) return Remedy::RetrainDivision;
  if (pass >= 6 && sameCategory && division.IsArmoured() && yearsNewer > 1 && held < pass + joining / 3) {
    return Remedy::ReturnDivisions;
  }
  // Elements of one type are of one category.
  const bool outdated = pass >= 7 && sameCategory && yearsNewer < 0 && joining < held + pass;
  const bool negligible = pass >= 2 && sameCategory && division.IsArmoured() && joining < pass && held > 3 * joining;
  return outdated || negligible ? Remedy::ReturnBattalions : Remedy::None;
}

void EmptyIntoPool(elementSlot_s& slot, NationId nation) {
  gGroundPools[nation][slot.u] += slot.num + slot.dam;
  slot.num = slot.dam = 0;
}

void BlendCrews(elementSlot_s& into, const elementSlot_s& from) {
  const int own = into.num + into.dam;
  const int added = from.num + from.dam;
  into.exp = static_cast<std::uint8_t>(WeightedAverage(into.exp, own, from.exp, added));
  into.fat = static_cast<std::uint8_t>(WeightedAverage(into.fat, own, from.fat, added));
}

// Every remedy lowers `unsettled`; the search stops when that falls below zero.
void SettleSlot(elementSlot_s& slot, NationId nation, unit_s& division, int pass, int& unsettled) {
  const Holding joining(slot);
  if (joining.element < 1 || !joining.IsArmoured() || joining.count < 1) return;
  for (elementSlot_s& held : division.sqd) {
    const Remedy remedy = FindRemedy(joining, Holding(held), pass);
    if (remedy == Remedy::None) continue;
    if (remedy == Remedy::RetrainDivision) BlendCrews(slot, held);
    if (remedy == Remedy::RetrainDivision || remedy == Remedy::ReturnDivisions) EmptyIntoPool(held, division.nat);
    if (remedy == Remedy::ReturnBattalions) EmptyIntoPool(slot, nation);
    if (--unsettled < 0 || remedy == Remedy::ReturnBattalions) return;
  }
}

}  // namespace

void ReturnSurplusArmourBeforeMerge(UnitId battalion, UnitId division) {
  for (int pass = 1; pass <= kMostPasses; ++pass) {
    int unsettled = 0;
    for (elementSlot_s& slot : gUnits[battalion].sqd) {
      ++unsettled;
      SettleSlot(slot, gUnits[battalion].nat, gUnits[division], pass, unsettled);
      if (unsettled < 1) return;
    }
  }
}

}  // namespace qv
