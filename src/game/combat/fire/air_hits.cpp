/*
 * Turns the hits of an aircraft's weapon into interdiction points, damage to a ground unit, or
 * both. ApplyAirToGroundHits drops attacks that have no effect, has RollApproach fix range, blast
 * and cover, and lets gAirStrikeKind decide where the points go. When a unit is to be struck,
 * UnitStrike takes a copy of the approach and spends the hits one by one on slots of the unit and
 * its attachments, with a blast that dwindles as it goes. gCurrentDevice has to hold the weapon
 * during that time, because AirArmourPiercingHit reads it from there.
 */
#include "game/combat/fire/air_hits.h"

#include <algorithm>
#include <vector>

#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/flight.h"
#include "game/air/missions.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/element_roles.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/combat/fire/slot_under_fire.h"
#include "game/combat/retreat.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {
namespace {

// The values of gAirStrikeKind that earn interdiction.
constexpr int kStrikeAtUnits = 1;
constexpr int kStrikeInterdictUnit = 9;
// Unlike kStrikeInterdictUnit, this looks for no unit in the hex, and only a quarter of the points
// goes on.
constexpr int kStrikeInterdictHex = 10;
constexpr int kStrikeInterdictOnly = 11;  // nothing on the ground lessens it

// In percent: the longer the days, the more is found to attack.
constexpr Array<int, 12, 1> kMonthAirModifier = {{-20, -10, 0, 10, 20, 30, 20, 10, 0, -10, -20, -30}};

// The ranges at which an aircraft's hits are resolved.
constexpr int kLowPassRange = 51;
constexpr int kLevelPassRange = 99;
constexpr int kBombingRange = 1000;
constexpr int kFalloutRange = 3000;

// A hit goes on to another slot while this much of its blast is left, unless it is all spent on one.
constexpr int kLeastSpreadingBlast = 10;
// A weapon whose effect on soft targets reaches this stops after one slot.
constexpr int kSingleTargetEffect = 10'000;
constexpr int kHighestDelayScore = 8;

// The aircraft as it comes in.
struct AirAttack {
  DeviceId device;
  PlaneId plane;  // 0 for a flight's bomb load
  int flight;
  int range;
  int blast;
  // Starts from the target unit's hex, but InterdictTargetHex replaces it with the value of the
  // directive's hex at the front.
  int cover;  // of the ground
};

bool RollNoEffect(const device_s& weapon) {
  if (weapon.type == kDeviceIncendiaryBomb && RollsBelow(weapon.effect, 100)) return true;
  // By night nine attacks in ten come to nothing.
  return gGame.airNight && RandomFromOne(10) != 1;
}

int EffectMultiplier(int role, bool diving) {
  if (role == kAircraftFighterBomber) return gAirAttackActive ? 3 : 18;
  if (role != kAircraftTacticalBomber) return 1;
  if (gAirAttackActive) return 4;
  return diving ? 24 : 1;
}

// Most attacks have half their effect, but fewer when the side to move plays at the higher morale level.
int RollForMoraleLevels(int blast) {
  const int lead = gGame.options[gGame.side].moraleLevel - gGame.options[OtherSide(gGame.side)].moraleLevel;
  // A lead below 3 gives an edge of 1; a lead of 20 gives one between 2 and 21, to be rolled
  // against 10.
  const int edge = lead < 3 ? 1 : RandomFromOne(lead) + 1;
  if (RollsBelow(edge, 10)) return blast / 2;
  return RollsBelow(10, edge) ? blast * 5 / 4 : blast;
}

// A flight's bomb load, which has no plane of its own, counts as diving. For a tactical bomber
// that means the low pass range and, outside an air attack, the multiplier of 24.
bool DivesIn(PlaneId plane, int flight) { return plane <= 0 || gAirMissionFlights.get(flight).diving; }

AirAttack RollApproach(DeviceId device, UnitId target, PlaneId plane, int flight) {
  const int role = gAircraft.get(AttackingAircraft(plane, flight)).type;
  const bool diving = DivesIn(plane, flight);
  return {.device = device,
          .plane = plane,
          .flight = flight,
          .range = AirPassRange(plane, flight),
          .blast = RollForMoraleLevels((gDevices[device].blast + 1) * EffectMultiplier(role, diving)),
          .cover = UnitIds().contains(target) ? HexDefenceValue(GetUnitHex(target)) : 1};
}

// Added up in 64 bits and held at the limit of the total, where a plain sum could wrap round to a
// negative number.
void AddInterdiction(std::int32_t& total, std::int64_t points) { total = Saturate<std::int32_t>(total + points); }

// 0 when the hex holds no target.
UnitId RollUnitInHex(Hex hex) {
  hexUnitList_s stack;
  ListUnitsInHex(hex, SideFilter::All, &stack);
  std::vector<UnitId> targets;
  std::ranges::copy_if(stack.Ids(), std::back_inserter(targets), AirStrikeTargetFilter);
  return targets.empty() ? 0 : targets[Roll(std::ssize(targets))];
}

void InterdictUnit(UnitId id, std::int64_t points) {
  unit_s& unit = gUnits[id];
  if (unit.detect < 2) {
    // Brings the unit to detection level 1, so one that is there already changes by 0. Units at 2
    // or more are left as they are.
    ChangeDetectionLevel(id, 1 - unit.detect);
    unit.hidden = 0;
  }
  AddInterdiction(unit.interdict, points);
}

// Answers what is left of the points when they have been spread over the directive's target hex.
std::int64_t InterdictTargetHex(AirAttack& attack, std::int64_t points) {
  const Hex hex = gAirTask.get(gSelectedAirDirective).target;
  // Keeps at least half: 1,000 points become 500 to 999.
  points = points / 2 + Roll(points / 2);
  if (gAirStrikeKind != kStrikeInterdictUnit) {
    points /= 4;
  } else if (const UnitId unit = RollUnitInHex(hex); unit > 0) {
    // The unit gets half, and the same halved figure goes on to the hex. When no unit is found,
    // the points go on undivided.
    points /= 2;
    InterdictUnit(unit, points);
  }

  // At the front the enemy is dug in, and off the roads.
  if (!HexHasPort(hex) && HexInEnemyZoc(hex, OtherSide(gGame.side))) {
    const int cover = attack.cover = AirCoverValue(hex);
    // Cover of 6 divides the points by 4 to 9, cover of 3 by 1 to 3.
    if (RollsAbove(cover, 10)) points /= RandomFromOne(cover) + (cover > 3 ? cover / 2 : 0);
  }
  AddInterdiction(gAirInterdictionTotal, points);
  return points;
}

// When nobody can take his place he stays alive and in command.
void KillLeader(UnitId hqId, int score, int totalWeight) {
  const unit_s& hq = gUnits[hqId];
  // Noted before AppointSuccessor is called, since hq refers to the live record and its leader may
  // be another one afterwards.
  const LeaderId fallenId = hq.leader;
  if (!LeaderIds().contains(fallenId)) return;
  const LeaderId successorId = AppointSuccessor(hqId);
  if (successorId < 1 || successorId == fallenId) return;

  leader_s& fallen = gLeaders[fallenId];
  fallen.delay = kLeaderKilled;
  const std::string_view title = RankTitle(LeaderRankNameIndex(fallenId));
  AddGameEvent(LogCategory::Leader, u"%s %s %s has been KILLED !!! . Hits %d. Tot %d ", title, fallen.fname,
               fallen.name, score, totalWeight);
  ShowTimedMessage(u"%s %s %s has been KILLED !!! ", title, fallen.fname, fallen.name);
  const leader_s& successor = gLeaders[successorId];
  ShowTimedMessage(u"%s %s %s takes command of %s %s", RankTitle(LeaderRankNameIndex(successorId)), successor.fname,
                   successor.name, hq.name, ToeOf(hq).suffix);
}

// The hits of one attack on a unit and its attachments.
class UnitStrike {
 public:
  // The attack is copied, so the shrinking blast and changing range of this strike do not reach
  // the caller.
  UnitStrike(UnitId target, const AirAttack& attack)
      : id_(target),
        unit_(gUnits[target]),
        dice_(target),
        attack_(attack),
        weapon_(gDevices[attack.device]),
        exposure_(HqLevelValue(target)),
        softEffect_(weapon_.antiSoft),
        armourEffect_(weapon_.antiArmor) {}

  void Run(int hits) {
    // One low pass in three is flown level for the whole strike, and then loses its preference for
    // guns and vehicles.
    if (attack_.range == kLowPassRange && RandomFromOne(3) == 1) attack_.range = kLevelPassRange;
    for (; hits > 0; --hits) {
      // Weighed afresh for each hit, because earlier hits may have destroyed or disrupted
      // elements, and an HQ's slots roll again for being exposed.
      WeighSlots();
      if (totalWeight_ > 0) SpendHit();
    }
    RollTransportSunk();
    RollDelay();
  }

 private:
  struct WeighedSlot {
    UnitId unit;
    int index;
    int weightSoFar;  // its own and that of the slots before it
  };

  // From low down a pilot picks out guns and vehicles.
  int WeightOf(const elementSlot_s& slot) const {
    // Ten elements, 4 of them disrupted, weigh 16. From low down, armoured ones weigh 2,016 and
    // those that cannot move by themselves 4,016, so they draw nearly all the hits.
    const int weight = std::max(2 * slot.num - slot.dis, 0);
    if (attack_.range != kLowPassRange) return weight;
    const ground_s& element = gGroundElements[slot.u];
    return weight + slot.num * (IsArmoured(element) ? 200 : element.speed == 0 ? 400 : 0);
  }

  void WeighSlotsOf(UnitId owner) {
    for (int index : IdRange(0, kElementSlots)) {
      const elementSlot_s& slot = gUnits[owner].sqd[index];
      // Little of a headquarters is out in the open.
      if (slot.u <= 0 || (exposure_ >= 1 && RollsAbove(1000, exposure_))) continue;
      totalWeight_ = Saturate<int>(std::int64_t{totalWeight_} + std::max(WeightOf(slot), 0));
      // The running total lets SpendHit find a slot by binary search. Weights of 16, 0 and 4 are
      // stored as 16, 16 and 20: rolls up to 15 pick the first, 16 to 19 the third, and the
      // weightless one cannot be picked.
      slots_.push_back({owner, index, totalWeight_});
    }
  }

  void WeighSlots() {
    slots_.clear();
    totalWeight_ = 0;
    WeighSlotsOf(id_);
    for (UnitId attached : UnitsUnder(id_)) {
      // Attachments with a place of their own on the map, or still delayed, are not hit along with
      // the unit.
      if (gUnits[attached].x < 1 && gUnits[attached].delay == 0) WeighSlotsOf(attached);
    }
  }

  // Needs a total weight above 0. The first pick always strikes; further ones follow from the same
  // weights while the blast spreads.
  void SpendHit() {
    anySlotHit_ = true;
    do {
      const auto picked = std::ranges::upper_bound(slots_, dice_.Roll(totalWeight_), {}, &WeighedSlot::weightSoFar);
      const int score = Strike(SlotUnderFire(picked->unit, picked->index, kFireHighExplosive, attack_.range));
      score_ += score;
      RollLeaderHit(score);
    } while (RollSpreadsOn());
  }

  bool ByPlane() const { return attack_.plane > 0; }

  bool RollPierces(const ground_s& vehicle) const {
    // The best of the three penetration values is set against the thinnest plate, and must exceed
    // half of it: a plate of 30 needs at least 16. A weapon that fails here still acts through its
    // blast.
    const int penetration = std::max({weapon_.pen, weapon_.hvap, weapon_.heat});
    const int weakest = std::min({vehicle.armor, vehicle.sideArmor, vehicle.topArmor});
    return penetration > weakest / 2 && !IsMechanizedSquad(vehicle) && dice_.RollsAbove(penetration, 10);
  }

  // Answers the score.
  int Strike(const SlotUnderFire& victim) {
    if (ByPlane() && IsArmoured(victim.element)) {
      if (!RollPierces(victim.element)) return Bomb(victim);
      AirArmourPiercingHit(victim.id, victim.index, attack_.plane, attack_.flight);
      // An armour-piercing shot scores nothing, so it adds neither to the danger for the leader
      // nor to the delay.
      return 0;
    }
    if (dice_.RollsAbove(attack_.blast, 100)) {
      // The longer range stays for the rest of the strike, so later hits no longer favour guns and
      // vehicles.
      attack_.range = std::max(attack_.range, kBombingRange);
      return Bomb(victim);
    }
    return ByPlane() ? Harass(victim) : Bomb(victim);
  }

  int Bomb(const SlotUnderFire& victim) const {
    int score = 0;
    // Each bomb is resolved twice on the same slot, first at its own range and then at the longer
    // fallout range, and both scores count.
    for (int range : {attack_.range, kFalloutRange}) {
      score += ResolveHit(victim.id, victim.index, softEffect_, armourEffect_, attack_.blast, range, ByPlane());
    }
    victim.Disrupt();
    return score;
  }

  // A near miss can only drive men to ground, those of an attached unit a little more easily.
  int Harass(const SlotUnderFire& victim) const {
    const bool own = victim.id == id_;
    const elementSlot_s& slot = victim.slot;
    const int disrupted = std::min<int>(slot.dis, 2 * slot.num);
    // The more elements are already disrupted and the better the cover, the harder it is to
    // disrupt others. With 10 of the unit's own elements, 5 disrupted and cover 2, shelter is 1 to
    // 10 against a roll below 180.
    const int shelter = dice_.Roll(disrupted * attack_.cover) + disrupted / (own ? 4 : 5);
    if (shelter >= dice_.Roll((own ? 18 : 20) * slot.num)) return 0;
    // The blast must beat both morale and experience. The added 100 gives even a weak blast a
    // chance against good troops.
    if (dice_.Roll(attack_.blast + 100) <= victim.unit.morale || dice_.Roll(attack_.blast + 100) <= slot.exp) return 0;
    victim.Disrupt();
    if (own) LogCombatMessage(kMessageLevelShots, u"%s disrupted by %s (air)", victim.element.name, weapon_.name);
    return 1;
  }

  void RollLeaderHit(int score) {
    if (leaderHit_ || !IsHqLevel(unit_.hq)) return;
    // At a total weight of 100 the roll runs from 1 to 4,000, so a score of 40 kills in 39 cases.
    // Once it succeeds there is no second try in this strike, even if no successor was found.
    leaderHit_ = dice_.Roll((std::int64_t{5} * totalWeight_ + 1500) * 2) + 1 < score;
    if (leaderHit_) KillLeader(id_, score, totalWeight_);
  }

  // Leaves the blast and the effects that the next pick, or the next hit, has.
  bool RollSpreadsOn() {
    // Three rolls, each within the last, usually leave a small part of the blast. It is stored
    // before the test below, so the next hit starts from it even when this one stops spreading.
    int left = dice_.Roll(attack_.blast);
    left = dice_.Roll(left + 1);
    left = dice_.Roll(left + 1) + 1;
    attack_.blast = left;
    if (left < kLeastSpreadingBlast || softEffect_ >= kSingleTargetEffect) return false;

    const int fullBlast = std::max(weapon_.blast + 1, 1);
    int blast = std::min(left, fullBlast / 2);
    // A plane's weapon is cut to a tenth up to twice. With a full blast of 100 and 60 left, the
    // cap makes 50 and the first cut 5, and both effects fall to a twentieth of what they were.
    for (int cuts = ByPlane() ? 2 : 0; cuts > 0 && blast >= kLeastSpreadingBlast; --cuts) blast /= 10;
    attack_.blast = blast;
    softEffect_ = blast * softEffect_ / fullBlast;
    armourEffect_ = blast * armourEffect_ / fullBlast;
    return true;
  }

  void RollTransportSunk() const {
    // The weapon's effect is its chance in 10,000: 500 sinks the transport in one case of twenty,
    // provided some slot was hit.
    if (!anySlotHit_ || unit_.loaded != kLoadedSea || dice_.Roll(10'000) >= weapon_.effect) return;
    LogCombatMessage(kMessageLevelEvents, u"Transport Sunk *****");
    gBattleStage = kStageResult;
    DisplaceUnit(id_, 0);
  }

  void RollDelay() const {
    const bool isHq = unit_.hq >= kHqHighCommand && unit_.hq <= kHqAirBase;
    // An HQ weighs at least 1 even without a score, while for other units a score of 2 already
    // reaches the cap of 8. With 20 move points left, a weight of 4 delays a unit in 10 percent of
    // cases and 8 in 20 percent.
    const int weight = std::min(isHq ? std::max(score_ - 6 + unit_.hq, 1) : score_ * 4, kHighestDelayScore);
    // The weight must be known to be above 0 before it divides 800 below.
    if (!gAirAttackActive || weight <= 0 || !ByPlane()) return;
    if (dice_.Roll(800 / weight) < unit_.cur && HexTerrain(GetUnitHex(id_)) != kTerrainWater) DelayByAirAttack(id_);
  }

  const UnitId id_;
  const unit_s& unit_;
  const StreamDice dice_;
  // Its range and blast change as the strike goes on.
  AirAttack attack_;
  const device_s& weapon_;
  const int exposure_;  // of an HQ, per mille; 0 for a unit that is all exposed
  int softEffect_;
  int armourEffect_;
  std::vector<WeighedSlot> slots_;
  int totalWeight_ = 0;
  int score_ = 0;
  bool anySlotHit_ = false;
  bool leaderHit_ = false;
};

}  // namespace

AircraftId AttackingAircraft(PlaneId plane, int flight) {
  return plane > 0 ? gPlanes[plane].aircraft : gAirGroups.get(gAirMissionFlights.get(flight).airGroup).airType;
}

int AirPassRange(PlaneId plane, int flight) {
  const int role = gAircraft.get(AttackingAircraft(plane, flight)).type;
  const bool low = role == kAircraftFighterBomber || (role == kAircraftTacticalBomber && DivesIn(plane, flight));
  return low ? kLowPassRange : kLevelPassRange;
}

void ApplyAirToGroundHits(DeviceId device, int hits, UnitId target, PlaneId plane, int flight) {
  if (RollNoEffect(gDevices[device])) return;
  AirAttack attack = RollApproach(device, target, plane, flight);

  std::int64_t points = std::int64_t{hits} * attack.blast;
  // Daylight only: 1,000 points become 1,300 in June and 700 in December.
  if (!gGame.airNight) points = (kMonthAirModifier.get(gGame.month) + 100) * points / 100;
  switch (gAirStrikeKind) {
    case kStrikeInterdictOnly: AddInterdiction(gAirInterdictionTotal, points + Roll(points / 2)); return;
    case kStrikeInterdictUnit:
    case kStrikeInterdictHex: InterdictTargetHex(attack, points); return;
    // The one kind that does both: what is left after the hex has been interdicted is also booked
    // on the target unit, which is then struck.
    case kStrikeAtUnits: points = InterdictTargetHex(attack, points); break;
    default: break;
  }
  if (!UnitIds().contains(target)) return;

  AddInterdiction(gUnits[target].interdict, points);
  // Both globals get their old values back when the function ends.
  const ScopedValue currentDevice(gCurrentDevice, device);
  const ScopedValue currentFirer(gCurrentFirer, 0);
  UnitStrike(target, attack).Run(hits);
  // Set last, so it also replaces the result stage that a sunk transport leaves behind.
  gBattleStage = kStageAirSupport;
}

}  // namespace qv
