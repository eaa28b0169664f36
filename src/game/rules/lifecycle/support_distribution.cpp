// Support units pass up and down the chain of command until each HQ has its share.

#include <functional>
#include <map>
#include <queue>
#include <vector>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMostPassesUp = 5;
constexpr int kMostPassesDown = 28;

// By HQ level. These two types do not go by the HQ's support level.
constexpr Array<int, 6> kConstructionLimits = {0, 0, 16, 3, 2, 0};
constexpr Array<int, 6> kEngineerLimits = {0, 0, 4, 3, 2, 0};

bool HasFixedLimit(int type) { return type == kToeTypeConstruction || type == kToeTypeEngineer; }

// For most types the share is the HQ's own support level. Construction and engineer units go by HQ
// level instead: at level 2 that is 16 and 4, at level 3 it is 3 of each.
int ShareOf(const unit_s& hq, int type) {
  if (!HasFixedLimit(type)) return hq.combatSupport;
  return (type == kToeTypeConstruction ? kConstructionLimits : kEngineerLimits).get(hq.hq);
}

bool TravelsWithHq(UnitId id) { return gUnits[id].x <= 0 && gUnits[id].atCity <= 0 && UnitObType(id) != kToeTypeNaval; }

bool IsActive(UnitId id) { return IsUnitOnMap(id) && gUnits[id].frozen == 0; }

bool IsTransferable(UnitId id) {
  return gUnits[id].delay < 1 && TravelsWithHq(id) && IsSupportUnit(id) && IsActive(id);
}

// The test depends on the nation: a German unit is worn out as soon as it is below full strength,
// a Soviet one must also pass TestUnitAndAttached and may be at full strength but inactive. Units
// of other nations are never recalled for wear.
bool IsWornOut(UnitId id) {
  const NationId nation = gUnits[id].nat;
  if (nation == kNationGermany) return !IsUnitAtFullStrength(id);
  return nation == kNationSovietUnion && TestUnitAndAttached(id) && !(IsUnitAtFullStrength(id) && IsActive(id));
}

std::vector<UnitId> ActiveHqsOf(Side side) {
  std::vector<UnitId> hqs;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == side && IsHqLevel(unit.hq) && unit.x > 0 && unit.y >= 0 && IsActive(id)) hqs.push_back(id);
  }
  return hqs;
}

// Units change hands only between HQs of the same nation that both have a supply value other than
// 0. The high command has no superior to deal with.
bool DealsWithSuperior(const unit_s& hq) {
  const unit_s& superior = gUnits.get(hq.hhq);
  return hq.hq > kHqHighCommand && hq.inSupply != 0 && hq.hhq > 0 && superior.inSupply != 0 && superior.nat == hq.nat;
}

// Works in a fixed order: recall, count, pass up, draw down. From the count on, counts_ must match
// the real attachments, so units may move only through Transfer.
class SupportDistribution {
 public:
  explicit SupportDistribution(Side side) : side_(side), hqs_(ActiveHqsOf(side)), counts_(kUnitSlots) {}

  void Run(UnitId home) {
    if (hqs_.empty()) return;
    // Recalls attach units directly and leave counts_ alone, so they have to be finished before
    // the counting starts.
    if (home > 0) RecallTo(home);
    CountSupportUnits();
    RepeatWhileUnitsMove(kMostPassesUp, &SupportDistribution::PassUpFrom);
    RepeatWhileUnitsMove(kMostPassesDown, &SupportDistribution::DrawDownTo);
    RebuildHexStacks();
  }

 private:
  // The units that can be drawn from an HQ, by template type and lowest id first.
  using Stock = Array<std::priority_queue<UnitId, std::vector<UnitId>, std::greater<>>, kToeTypeCount>;

  bool IsOwnAttachment(UnitId id) const { return gUnits[id].player == side_ && TravelsWithHq(id); }

  void RecallTo(UnitId home) const {
    for (UnitId hq : hqs_) {
      if (gUnits[hq].inSupply == 0) continue;
      for (UnitId id : UnitsUnder(hq)) {
        if (IsOwnAttachment(id) && IsSupportUnit(id) && IsWornOut(id)) SetUnitHq(id, home);
      }
    }
    // Units of this side that stand under the enemy's home HQ are brought back too, whether or not
    // they are support units.
    const UnitId enemyHome = FindHomeHq(OtherSide(side_));
    if (enemyHome == 0) return;
    for (UnitId id : UnitsUnder(enemyHome)) {
      if (IsOwnAttachment(id)) SetUnitHq(id, home);
    }
  }

  void CountSupportUnits() {
    for (UnitId hq : hqs_) {
      for (UnitId id : UnitsUnder(hq)) {
        // Units that cannot be transferred, such as frozen ones, are counted as well and so use up
        // part of the HQ's share.
        if (IsOwnAttachment(id) && IsSupportUnit(id)) ++counts_[hq][UnitObType(id)];
      }
    }
  }

  void Transfer(UnitId id, UnitId to) {
    // Must come before SetUnitHq, since the old superior is read from the unit.
    --counts_[gUnits[id].hhq][UnitObType(id)];
    ++counts_[to][UnitObType(id)];
    SetUnitHq(id, to);
  }

  // Only a move that follows from a support level calls for another pass; `exchange` tells whether it made one.
  void RepeatWhileUnitsMove(int mostPasses, bool (SupportDistribution::*exchange)(UnitId)) {
    bool moved = true;
    for (int pass = 0; moved && pass < mostPasses; ++pass) {
      moved = false;
      for (UnitId hq : hqs_) {
        if (DealsWithSuperior(gUnits[hq])) moved |= (this->*exchange)(hq);
      }
    }
  }

  bool PassUpFrom(UnitId hqId) {
    const unit_s& hq = gUnits[hqId];
    // A negative support level keeps the HQ out of the passing up, and one below 1 out of the
    // drawing down.
    if (hq.combatSupport < 0) return false;
    bool moved = false;
    for (UnitId id : UnitsUnder(hqId)) {
      if (!IsTransferable(id)) continue;
      const int type = UnitObType(id);
      const bool fit = IsUnitAtFullStrength(id);
      // A unit below full strength goes up even when the HQ is within its share. The count falls
      // with each transfer: with a share of 2 and four fit units of a type, two go up and two
      // stay.
      if (fit && counts_[hqId][type] <= ShareOf(hq, type)) continue;
      Transfer(id, hq.hhq);
      moved |= fit && !HasFixedLimit(type);
    }
    return moved;
  }

  bool Wants(UnitId hqId, int type) const {
    const unit_s& hq = gUnits[hqId];
    // An air HQ takes nothing but anti-aircraft units.
    if (UnitIsAirHq(hqId) && type != kToeTypeAntiAircraft) return false;
    // The higher HQs hold one more, for those below them to draw.
    const int bonus = hq.hq < kHqCorps && type != kToeTypeEngineer ? 1 : 0;
    if (counts_[hqId][type] >= ShareOf(hq, type) + bonus) return false;
    if (!HasFixedLimit(type) || hq.hq == kHqArmyGroup || side_ == kSideAxis) return true;
    // Below army group, a non-Axis HQ draws construction and engineer units only while its
    // superior still holds its own full share, so the superior is not drained.
    return counts_[hq.hhq][type] >= ShareOf(gUnits[hq.hhq], type);
  }

  static bool CanBeDrawn(UnitId id) { return IsTransferable(id) && IsUnitAtFullStrength(id); }

  // Listed once, since a superior may hold hundreds of units and have dozens of HQs that draw on them.
  Stock& StockOf(UnitId hq) {
    // A list is made once and then kept in step by DrawDownTo. It would go stale if units were
    // passed up after it was made, so all passing up must be over by then.
    const auto [entry, isNew] = stocks_.try_emplace(hq);
    if (isNew) {
      for (UnitId id : UnitsUnder(hq)) {
        if (CanBeDrawn(id)) entry->second[UnitObType(id)].push(id);
      }
    }
    return entry->second;
  }

  bool DrawDownTo(UnitId hqId) {
    const unit_s& hq = gUnits[hqId];
    // An HQ that is its own superior would otherwise draw from itself.
    if (hq.combatSupport < 1 || hq.hhq == hqId) return false;
    Stock& stock = StockOf(hq.hhq);
    // Looked up after StockOf, which may add an entry for the superior. Map entries stay in place
    // on insertion, so the reference and the iterator both hold through the loop.
    const auto ownStock = stocks_.find(hqId);
    bool moved = false;
    for (int type = 0; type < kToeTypeCount; ++type) {
      // Wants is asked again after each transfer, as the counts have changed. Units leave by
      // lowest id.
      while (!stock[type].empty() && Wants(hqId, type)) {
        const UnitId id = stock[type].top();
        stock[type].pop();
        Transfer(id, hqId);
        // An HQ whose stock is already listed must be told of the arrival, so that its
        // subordinates can draw the unit in turn. One not yet listed will find it when its list is
        // made.
        if (ownStock != stocks_.end()) ownStock->second[type].push(id);
        moved |= !HasFixedLimit(type) && !UnitIsAirHq(hqId);
      }
    }
    return moved;
  }

  Side side_;
  std::vector<UnitId> hqs_;                   // by rising id
  Vector<Array<int, kToeTypeCount>> counts_;  // by HQ and template type
  std::map<UnitId, Stock> stocks_;            // of the HQs drawn on so far
};

}  // namespace

void MoveSupportUnits(Side side) {
  if (gGame.turn <= 1) return;
  const UnitId home = FindHomeHq(side);
  // Without a home HQ the id is 0 and the recall is skipped, but the exchange between HQs still
  // runs. A negative support level at the home HQ switches off the whole distribution for the
  // side.
  if (gUnits[home].combatSupport >= 0) SupportDistribution(side).Run(home);
}

}  // namespace qv
