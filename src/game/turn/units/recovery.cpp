/*
 * Gives one side its weekly rest. ReduceUnitFatigue hands the side's units in play to RestUnit and
 * logs the tons eaten in total. Ships in a task force are only repaired, units in a theatre box
 * only eat, and units on the map go through WeeklyRest, which settles morale first, then fatigue
 * and repairs, and eats last. The steps write straight into gUnits, so a later one sees what an
 * earlier one changed, and reordering the rolls changes the results.
 */
#include "game/turn/units/recovery.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/ai/enemy_distance.h"
#include "game/combat/record/losses.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/units/city_queries.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/stream_rolls.h"

namespace qv {
namespace {

constexpr int kPoundsPerMan = 21;
constexpr int kPoundsPerSovietMan = 18;
// Elements of this production type are towed, and their horses eat by the load.
constexpr int kTowedProductionType = 2;
constexpr int kFodderPerLoad = 7;

constexpr int kMaxMorale = 99;
// Rest alone lifts morale no higher.
constexpr int kRestedMorale = 50;
constexpr int kHighestMoraleCap = 90;
// A unit that may not fill to this much of its TOE is a cadre, and does not recover.
constexpr int kLeastMaxToeToRecover = 50;
constexpr int kRestingDistance = 10;
constexpr int kFreshFatigue = 25;
// Lower morale levels are taken for unset.
constexpr int kLowestMoraleLevel = 10;
constexpr int kGenerousMoraleLevel = 110;

constexpr int kDistanceWithoutDepot = 99;
constexpr int kDistanceWithoutTrace = 200;

// sNeed must be above zero, which RestUnit sees to. The product is taken in 64 bits so that large
// stocks do not overflow, and an overstocked unit gets more than 100.
int SupplyPercent(const unit_s& unit) { return Saturate<int>(std::int64_t{unit.sup} * 100 / unit.sNeed); }

int SupportPercent(const unit_s& unit) {
  return unit.sptNeed > 0 ? std::min(unit.support, unit.sptNeed) * 100 / unit.sptNeed : 100;
}

int SupplyDistance(UnitId id) {
  const unit_s& unit = gUnits[id];
  int distance = kDistanceWithoutDepot;
  if (unit.x < 1) {
    const int trace =
        gSupplyTrace.get(IsCityLocation(unit.hhq) ? CityHex(CityOfLocation(unit.hhq)) : GetUnitHex(unit.hhq));
    distance = trace > 0 ? trace / kTracePerMovePoint : kDistanceWithoutTrace;
  } else if (unit.supplyDumpCity > 0) {
    distance = 2 * DistanceUnitToUnit(id, LocationOfCity(unit.supplyDumpCity));
  }
  // A higher logistics level shortens the distance: 20 counts as 10 at twice the normal level and
  // as 40 at half of it. The floor of 1 prevents a division by zero.
  return distance * kNormalLevel / std::max(gGame.options[unit.player].logisticsLevel, 1);
}

// The Soviet tank and motorized divisions of 1941 could not keep themselves running.
bool LacksRearServices(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideSoviet && unit.hq <= kHqNone && gGame.year < 1942 && unit.motorized > kMotorizedNone &&
         UnitNameContains(id, "Division");
}

// Answers the pounds eaten, which are no more than the unit has.
int Consume(UnitId id, std::int64_t pounds) {
  unit_s& unit = gUnits[id];
  const int eaten = static_cast<int>(std::clamp<std::int64_t>(pounds, 0, std::max(unit.sup, 0)));
  unit.sup -= eaten;
  gUnitSupply[id].turnConsumption = eaten;
  gUnitSupply[id].suppliesConsumed += eaten;
  // Runs after the elements have rested, so the stored average reflects their new fatigue.
  StoreUnitAverageFatigue(id);
  return eaten;
}

// The week's rest of a unit on the map.
class WeeklyRest {
 public:
  // Members are initialised in the order of their declaration, so nationalMorale_ must stay
  // declared ahead of moraleCap_, and unit_ ahead of the percentages.
  explicit WeeklyRest(UnitId id)
      : id_(id),
        unit_(gUnits[id]),
        hex_(GetUnitHex(id)),
        distance_(SupplyDistance(id)),
        nationalMorale_(UnitNationalMorale(unit_.nat, id, /*randomize=*/false)),
        moraleCap_(std::min(nationalMorale_, kHighestMoraleCap)),
        supplyPercent_(std::min(SupplyPercent(unit_), 100)),
        supportPercent_(SupportPercent(unit_)) {
    if (LacksRearServices(id)) {
      supplyPercent_ /= 4;
      supportPercent_ /= 4;
    }
  }

  // Answers the pounds eaten.
  int Run() {
    // Reckoned before RestElements, whose repairs raise the counts that UnitSupplyUse reads. With
    // a weekly use of 10000 pounds at 80 percent the appetite is 8000; if the leader's check and
    // the comPrep roll both fail it grows to 12000, and half of that, 6000, is eaten.
    std::int64_t appetite = std::int64_t{SupplyPercent(unit_)} * UnitSupplyUse(id_) / 100;
    RecoverMorale();
    DecayMorale();
    // The rate is drawn only now because it rolls against the morale that the two steps above have
    // settled.
    RestElements(DrawRecoveryRate());
    if (!LeaderAdminCheck(id_) && RandomBelow(100) > unit_.comPrep) appetite = appetite * 3 / 2;
    return Consume(id_, appetite / 2);
  }

 private:
  int Roll(int range) const { return StreamRandom1(id_, range); }
  bool IsRebuilding() const { return unit_.maxTOE >= kLeastMaxToeToRecover; }
  bool NeedsRest() const { return unit_.morale < std::min(kRestedMorale, moraleCap_); }
  bool IsFarFromEnemy() const { return UnitEnemyDistance(id_, kRestingDistance) >= kRestingDistance; }
  // Distance widens both rolls: at 50 they range over 100, so 60 percent passes each about three
  // times in five, while at 0 the range is 50 and 60 percent suffices.
  bool IsWellProvided() const {
    return Roll(distance_ + 50) < supplyPercent_ && Roll(distance_ + 50) < supportPercent_;
  }
  bool DoSuppliesComeThrough() const { return unit_.inSupply != 0 && UnitRollsBelow(id_, distance_, 20); }

  bool IsAtTheFront() const {
    return HexAdjacentToEnemyHex(IsSupportUnit(id_) ? gUnits.get(unit_.hhq).hex() : hex_, unit_.player);
  }

  void RestBehindTheLines() {
    ++unit_.morale;
    // Tired units seldom get this second point. NeedsRest is asked again after the first, so the
    // two together do not lift morale past the resting limit.
    if (UnitRollsBelow(id_, unit_.fat, 200) && NeedsRest() && IsWellProvided() && unit_.inSupply != 0) ++unit_.morale;
  }

  void RecoverMorale() {
    if (hex_.x < 1 && gUnits.get(unit_.hhq).inSupply != 0 && unit_.morale < 40 && IsRebuilding()) ++unit_.morale;
    if (unit_.routed == 0) RegainSpirit();
    unit_.morale = std::min<std::int16_t>(unit_.morale, kMaxMorale);
  }

  // These chances are separate and may add up in one week, each tested against the morale that the
  // ones before have left.
  void RegainSpirit() {
    if (IsRebuilding() && NeedsRest() && IsFarFromEnemy()) RestBehindTheLines();
    // There is no cadre test here, only a chance that grows with maxTOE: 25 passes in 24 of 49
    // rolls, and 50 or more always.
    if (IsRefitting(id_) && NeedsRest() && RandomFromOne(49) < unit_.maxTOE && !IsAtTheFront() && IsFarFromEnemy()) {
      RestBehindTheLines();
    }
    if (unit_.fat < kFreshFatigue && IsRebuilding() && unit_.morale < Roll(moraleCap_) && IsWellProvided()) {
      ++unit_.morale;
    }
    if (RandomBelow(100) < 10 && unit_.inSupply != 0) RaiseUnitMorale(id_);
    if (gGame.options[unit_.player].moraleLevel >= kGenerousMoraleLevel && IsRebuilding() &&
        unit_.morale <= kRestedMorale && unit_.morale < moraleCap_ && distance_ < 25) {
      RaiseUnitMorale(id_);
    }
  }

  void DecayMorale() {
    if (unit_.morale > nationalMorale_ + 30 && Roll(100) > 25) {
      --unit_.morale;
      if (!LeaderMoraleCheck(id_)) --unit_.morale;
    }
    const int supplied = SupplyPercent(unit_);
    if (supplied >= 20 || unit_.morale <= kRestedMorale) return;
    if (supplied < Roll(20)) --unit_.morale;
    if (supplied < Roll(10)) --unit_.morale;
  }

  bool IsExposedToFirstWinter() const {
    return unit_.player == kSideAxis && gHexes.get(hex_).weather == kWeatherBlizzard && DateIsBefore(1942, 4, 1) &&
           !HexGivesWinterShelter(hex_);
  }

  // The percentage of their fatigue that the elements shed.
  int DrawRecoveryRate() const {
    // Full supply and support give (100 + 100) / 4 = 50. The two rolls below can bring that to 90,
    // and a construction HQ to 130, which the clamp cuts to 99. In the first winter 130 becomes
    // 32, as the division comes before the clamp.
    int rate = static_cast<int>((std::int64_t{SupplyPercent(unit_)} + supportPercent_) / 4);
    if (LeaderMoraleCheck(id_) && DoSuppliesComeThrough()) rate += 20;
    if (Roll(100) < unit_.morale && DoSuppliesComeThrough()) rate += 20;
    if (gUnits.get(unit_.hhq).hq == kHqConstruction) rate += 40;
    if (IsExposedToFirstWinter()) rate /= 4;
    return std::clamp(rate, 0, 99);
  }

  void RestElements(int rate) {
    const int relief = HexInEnemyZoc(hex_, unit_.player) ? 0 : unit_.comPrep / 5;
    for (elementSlot_s& slot : unit_.sqd) {
      if (const int type = ElementClass(slot.u); type == kClassSupply || type == kClassFuel) {
        // Half of the damaged stock is recovered, rounded down, and the rest is written off: of 7
        // damaged, 3 return.
        slot.num = Saturate<std::int16_t>(slot.num + slot.dam / 2);
        slot.dam = 0;
        slot.fat = 0;
      } else if (ElementsInSlot(slot) > 0) {
        // At a rate of 90 and a comPrep of 50, fatigue of 80 falls to 8, less 10 of relief, which
        // saturates to 0. This goes before Repair, which rolls against the new fatigue.
        slot.fat = Saturate<std::uint8_t>((100 - rate) * slot.fat / 100 - relief);
        Repair(slot);
      }
    }
  }

  bool DoesRepairSucceed(const elementSlot_s& slot) const {
    const int range = distance_ + 100;
    return Roll(120) > slot.fat && UnitRollsBelow(id_, distance_, 10) && Roll(range) < supportPercent_ &&
           Roll(range) < supplyPercent_ && Roll(range) < slot.exp && LeaderAdminCheck(id_);
  }

  void Repair(elementSlot_s& slot) const {
    // With 50 ready, 6 damaged and a distance of 10, each success costs two tries, so even
    // unbroken luck repairs only 3.
    for (int tries = slot.dam; tries > 0; --tries) {
      if (!DoesRepairSucceed(slot)) continue;
      ++slot.num;
      --slot.dam;
      RemoveDamagedElementRecord(slot.u, unit_.player);
      // A success uses up a second try, unless the slot is mostly wrecks.
      if (slot.dam < slot.num + distance_) --tries;
    }
  }

  UnitId id_;
  unit_s& unit_;
  Hex hex_;
  int distance_;  // from its supplies, as the logistics level makes it count
  int nationalMorale_;
  int moraleCap_;
  int supplyPercent_;
  int supportPercent_;
};

bool IsShipOfTaskForce(UnitId id) {
  return UnitObType(id) == kToeTypeNaval && gUnits.get(gUnits[id].hhq).hq == kHqNavalTaskForce && IsUnitOnMap(id);
}

void RepairShips(unit_s& unit) {
  const int taskForceDamage = gUnits[unit.hhq].dam;
  for (elementSlot_s& slot : unit.sqd) {
    for (int tries = slot.u > 0 ? slot.dam : 0; tries > 0; --tries) {
      // Damage of 50 to the task force fails 51 draws in 250, and at 249 or more no ship is
      // repaired.
      if (RandomBelow(250) <= taskForceDamage) continue;
      --slot.dam;
      ++slot.num;
    }
  }
}

// Answers the pounds eaten.
int RestUnit(UnitId id) {
  unit_s& unit = gUnits[id];
  if (IsShipOfTaskForce(id)) {
    RepairShips(unit);
    return 0;
  }
  const bool inBox = IsUnitInTheaterBox(id);
  if (!inBox && (unit.hq == kHqNavalTaskForce || !IsUnitOnMap(id))) return 0;
  // SupplyPercent divides by sNeed in both branches below.
  unit.sNeed = std::max(unit.sNeed, 1);
  return inBox ? Consume(id, std::int64_t{UnitSupplyUse(id)} * SupplyPercent(unit) / 200) : WeeklyRest(id).Run();
}

}  // namespace

void ReduceUnitFatigue(Side side) {
  std::int64_t pounds = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == side && unit.type > 0 && unit.delay < 1) pounds += RestUnit(id);
  }
  AddGameEvent(LogCategory::Debug, u"%d tons of supply consumed to support ground units",
               Saturate<int>(pounds / kPoundsPerTon));
}

int UnitSupplyUse(UnitId id) {
  unit_s& unit = gUnits[id];
  if (ToeOf(unit).type == kToeTypeNone) return 0;
  const bool keepsHorses = unit.motorized != kMotorizedPermanent && unit.hq != kHqAirBase;
  std::int64_t pounds = 0;
  for (elementSlot_s& slot : unit.sqd) {
    // A negative count is reset in the record itself, so that it cannot lower the sum.
    if (slot.num < 0) slot.num = 0;
    const ground_s& element = gGroundElements.get(slot.u);
    // Ten men eat 210 pounds, or 180 in a Soviet element; a towed one with a loadCost of 12 adds
    // 84 for its horses.
    int each = element.men * (element.nat == kNationSovietUnion ? kPoundsPerSovietMan : kPoundsPerMan);
    if (keepsHorses && gGroundTypes.get(element.type).productionType == kTowedProductionType) {
      each += element.loadCost * kFodderPerLoad;
    }
    pounds += std::int64_t{each} * slot.num;
  }
  return Saturate<int>(pounds);
}

void RaiseUnitMorale(UnitId id) {
  unit_s& unit = gUnits[id];
  int target = UnitMoraleNorm(unit.nat, unit);
  if (const int level = gGame.options.get(unit.player).moraleLevel; level >= kLowestMoraleLevel) {
    target = target * level / kNormalLevel;
  }
  target = WithinMoraleLimits(target, unit.nat, id);
  // The step is at most a tenth of the target and does not pass it: towards 60, a unit at 40 gains
  // 1 to 6, and one at 58 gains 1 or 2.
  if (unit.morale < target) unit.morale += RandomFromOne(std::min(target / 10, target - unit.morale));
}

}  // namespace qv
