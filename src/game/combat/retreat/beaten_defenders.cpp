// What becomes of each unit of a beaten defence.

#include <algorithm>
#include <set>

#include "engine/random.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_result.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/combat/retreat/unit_retreat.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kScriptedPursuitFactor = 10;
// Far beyond the intensity at which every roll is lost; it keeps the ranges of those rolls within an int.
constexpr int kMostIntensity = 1'000'000;
// Each further hex of a retreat is forced by at least this intensity, and halves it.
constexpr int kDrivingIntensity = 10;
constexpr int kMostFurtherHexes = 3;
// The zones of control matter as far as a retreat can go; the trace after the battle sees to the rest of the map.
constexpr int kRetreatAreaRadius = 10;

// A unit routs when its morale is below this plus a draw, which is wider where less than a division stood.
constexpr int kRoutingMorale = 40;
constexpr int kRoutingSpread = 15;
constexpr int kRoutingSpreadOfSmallForce = 30;

constexpr int kLongestSupplyLine = 99;
constexpr int kSupplyLineAfterRelief = 50;
constexpr int kExhaustedFatigue = 90;
// A German formation that is being rebuilt is frozen for longer than this.
constexpr int kLongestOrdinaryFreeze = 4;

// The battle takes the first of these that befell any unit.
constexpr BattleResult kResultPrecedence[] = {kBattleRetreated, kBattleSurrendered, kBattleShattered, kBattleRouted};
constexpr BattleResult kNoFate = kBattleInProgress;

// How a unit counts towards the battle's result, and what the record says of it by name.
struct Fate {
  BattleResult counted = kNoFate;
  BattleResult named = kNoFate;
};

constexpr Fate Named(BattleResult fate) { return {fate, fate}; }

int PursuitIntensity(int odds) {
  const int level = gGame.options.get(OtherSide(gGame.side)).moraleLevel;
  std::int64_t intensity = odds;
  if (level != kNormalLevel && level > 0) {
    intensity = intensity * (IsOpeningScriptRunning() ? kScriptedPursuitFactor : 1) * kNormalLevel / level;
  }
  return static_cast<int>(std::min<std::int64_t>(intensity, kMostIntensity));
}

bool IsCityFort(UnitId id) { return ToeOf(id).obClass == kToeClassCityFort; }

void TurnOutGarrisons(hexUnitList_s& defenders) {
  for (int entry : IdRange(0, defenders.Size())) {
    const UnitId listed = defenders.ids[entry];
    if (!UnitIds().contains(listed)) continue;
    DetachUnitFromCarrier(listed);
    if (!IsCityFort(listed)) continue;
    for (UnitId id : CountedUnitIds()) {
      if (gUnits[id].attachedToFort != listed) continue;
      DetachUnitFromCarrier(id);
      if (!defenders.Contains(id)) defenders.Add(id, true);
    }
  }
}

// Commandos drive units off outside any battle; the current record is then none of their business.
bool IsBattleRunning() { return gBattleStage != kStageNoBattle; }

bool MayBeNamed(UnitId id) {
  return IsBattleRunning() && gUnits[id].fighting && !IsCityFort(id) && !FindNameInBattle(CurrentBattle(), id).empty();
}

void RecordBattleNamedUnit(int place, UnitId id, BattleResult fate) {
  auto& named = CurrentBattle().namedDefenders;
  if (fate != kNoFate && place < std::ssize(named)) named[place] = {id, fate};
}

// It may have gone already, in its retreat or with the formation that it was attached to.
void Eliminate(UnitId id) {
  if (IsStillInPlay(id)) EliminateUnit(id, /*rebuild=*/true);
}

Fate Collapse(UnitId id, Fate fate) {
  ApplyDefeatMoraleLoss(id);
  Eliminate(id);
  return fate;
}

void LoseHeartOnTheRoad(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone || unit.fat >= kExhaustedFatigue || unit.routed) unit.morale = unit.morale * 98 / 100;
  for (UnitId attached : UnitsUnder(id)) {
    if (gUnits[attached].x < 1) gUnits[attached].morale = gUnits[attached].morale * 99 / 100;
  }
}

class Defeat {
 public:
  Defeat(hexUnitList_s& defenders, int intensity)
      : defenders_(defenders), hex_(defenders.Position()), intensity_(intensity) {}

  // First the listed units, then whatever else is left on the hex.
  void ClearTheHex() {
    DriveOffListed(0);
    if (ListUnitsInHex(hex_, SideFilter::Other) == 0) return;
    ListUnitsInHex(hex_, SideFilter::Other, &defenders_);
    DriveOffListed(1);
  }

  void RecordResult() const {
    const auto result =
        std::ranges::find_if(kResultPrecedence, [this](BattleResult each) { return fates_.contains(each); });
    if (IsBattleRunning() && result != std::end(kResultPrecedence)) CurrentBattle().result = *result;
  }

 private:
  void DriveOffListed(int firstPlace) {
    for (int entry : IdRange(0, defenders_.Size())) {
      const UnitId id = defenders_.ids[entry];
      if (gUnits.get(id).type < 1) continue;
      const bool named = MayBeNamed(id);
      const Fate fate = DriveOff(id);
      fates_.insert(fate.counted);
      if (named) RecordBattleNamedUnit(firstPlace + entry, id, fate.named);
    }
    RebuildHexStacks();
  }

  int RoutingSpread() const {
    int size = 0;
    for (UnitId id : defenders_.Ids()) {
      if (gUnits.get(id).routed || TestUnitAndAttached(id)) continue;
      size += IsUnitAtFullStrength(id) ? UnitSizeValue(id) : UnitSizeValue(id) / 2;
    }
    return size < kDivisionSizeValue ? kRoutingSpreadOfSmallForce : kRoutingSpread;
  }

  Fate DriveOff(UnitId id) {
    unit_s& unit = gUnits[id];
    for (UnitStock stock : {UnitStock::Supplies, UnitStock::Ammo, UnitStock::Fuel}) LeaveStockBehind(id, stock);
    if (IsHexTraced(unit.hex()) && (unit.inSupply == 0 || unit.inSupply > kLongestSupplyLine)) {
      unit.inSupply = kSupplyLineAfterRelief;
    }
    unit.loaded = kLoadedNone;
    if (unit.x < 1) return DriveOffSupportUnit(id);

    const int spread = RoutingSpread();
    if (gGame.unitStatus[id] == UnitStatus::Reserve && unit.hq <= kHqNone && unit.hex() != hex_) {
      return RepulseReserve(id, spread);
    }
    if (unit.hq > kHqNone || IsUnitObType15Or16(id)) {
      EvictUnitFromHex(id);
      return {.counted = kBattleShattered};
    }
    const bool immobile = UnitObType(id) == kToeTypeFort || UnitObType(id) == kToeTypeAirBase;
    const bool panics = immobile || (unit.morale < intensity_ && unit.morale < kRoutingMorale + RandomFromOne(spread));
    return panics ? RunDown(id) : PushBack(id);
  }

  Fate DriveOffSupportUnit(UnitId id) const {
    if (!IsUnitShattered(id)) {
      DisplaceUnit(id, intensity_);
      return {};
    }
    const bool support = IsSupportUnit(id);
    Eliminate(id);
    return {kBattleShattered, support ? kNoFate : kBattleShattered};
  }

  // It stays where it stands, unless it routs.
  Fate RepulseReserve(UnitId id, int spread) const {
    unit_s& unit = gUnits[id];
    unit.cur = 0;
    DisplaceUnit(id, intensity_);
    ApplyDefeatMoraleLoss(id);
    if (unit.morale < kRoutingMorale + RandomFromOne(spread) && unit.morale < intensity_) {
      MarkRouted(id);
      DisplaceUnit(id, intensity_);
      EvictUnitFromHex(id);
    }
    return {};
  }

  Fate RunDown(UnitId id) const {
    const unit_s& unit = gUnits[id];
    RetreatUnitFrom(hex_, id, /*pursued=*/true, intensity_);
    const bool onMap = unit.x > 0 && unit.type > 0;
    const bool supplied = unit.inSupply != 0;
    const bool traced = IsHexTraced(unit.hex());
    if (onMap && supplied && unit.hq <= kHqNone && (UnitObType(id) == kToeTypeFort || IsUnitShattered(id))) {
      return Collapse(id, Named(kBattleShattered));
    }
    if (onMap && (supplied || traced)) {
      MarkRouted(id);
      EvictUnitFromHex(id);
      if (unit.x > 0) return Named(kBattleRouted);
      Eliminate(id);
      return Named(kBattleShattered);
    }
    return Collapse(id, !supplied && !traced ? Named(kBattleSurrendered) : Fate{kBattleRouted, kBattleShattered});
  }

  // The pursuit spends itself on the first units that it drives.
  Fate PushBack(UnitId id) {
    const unit_s& unit = gUnits[id];
    RetreatUnitFrom(hex_, id, /*pursued=*/true, intensity_);
    for (int hexes = 0; hexes < kMostFurtherHexes && intensity_ >= kDrivingIntensity && unit.x > 0 && !unit.routed;
         ++hexes) {
      intensity_ /= 2;
      RetreatUnitFrom(hex_, id, /*pursued=*/true, 1);
    }
    if (unit.x > 0 && TestUnitAndAttached(id)) EvictUnitFromHex(id);
    if (unit.x < 1 || unit.delay > 0 || (unit.nat == kNationGermany && unit.frozen > kLongestOrdinaryFreeze)) {
      return Named(kBattleSurrendered);
    }
    LoseHeartOnTheRoad(id);
    return Named(unit.routed ? kBattleRouted : kBattleRetreated);
  }

  hexUnitList_s& defenders_;
  Hex hex_;
  int intensity_;
  std::set<BattleResult> fates_;
};

// Whether some slot of fighting elements has more ready ones, each counted `weight` times, than damaged, or is steady.
bool HasElementsThatStand(UnitId id, int weight) {
  for (int index = 0; index < kElementSlots; ++index) {
    const elementSlot_s& slot = gUnits[id].sqd[index];
    if (slot.u < 1 || slot.num + slot.dam < 1 || gGroundElements[slot.u].type == kClassSupportSquad) continue;
    if (slot.num * weight > slot.dam || !ElementSlotWavers(id, index)) return true;
  }
  return false;
}

}  // namespace

void RetreatBeatenDefenders(hexUnitList_s& defenders, int odds) {
  RefreshStaleZocAround(defenders.Position(), kRetreatAreaRadius);
  TurnOutGarrisons(defenders);
  Defeat defeat(defenders, PursuitIntensity(odds));
  defeat.ClearTheHex();
  defeat.RecordResult();
  gFrontend->ClampMapScroll();
  gFrontend->RedrawAllWindows();
}

bool IsUnitShattered(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq <= kHqNone) {
    const int weight = unit.inSupply != 0 ? unit.morale / 4 : 1;
    if (weight == 1 && unit.morale < StreamRandom1(id, 50) + 1) return true;
    return !HasElementsThatStand(id, weight);
  }
  if (unit.hq == kHqAirBase) return !HasElementsThatStand(id, 1);
  if (!IsHqLevel(unit.hq)) return true;
  for (UnitId attached : UnitsUnder(id)) {
    if (TravelsWithItsHq(attached) && HasElementsThatStand(attached, 1)) return false;
  }
  return true;
}

bool IsUnitCutOff(UnitId unit) {
  const Hex hex = GetUnitHex(unit);
  return HexHasNoFriendlyNeighbour(unit) && !(HexHasPort(hex) && IsCoastalHex(hex));
}

}  // namespace qv
