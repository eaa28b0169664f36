#include "game/turn/economy/aircraft_replacements.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/membership.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/economy/air_base_condition.h"
#include "game/turn/economy/air_base_load.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/economy/pilot_training.h"
#include "game/turn/economy/plane_states.h"

namespace qv {
namespace {

// Groups are served by the age of their model in years. The last round is for all that remain.
constexpr int kLastRound = 5;
// An air force of this many planes begins to neglect its old models.
constexpr int kOversizedAirForce = 40'000;
constexpr int kPlanesPerPercentServed = 570;
// From a pool no larger than this, groups are filled only to about three quarters.
constexpr int kScarcePool = 30;
constexpr int kUsualAltitude = 5000;

void AimAtPresentCounts(airGroup_s& group) {
  group.nowReady = group.ready;
  group.nowDamaged = group.damaged;
  group.nowReserve = group.reserve;
}

// A group that is still to arrive has unit 0, which serves it for nothing.
UnitId SupplyBaseOf(const airGroup_s& group) { return group.delay > 0 ? 0 : group.base; }

// One group's week at its base: new planes, and how many of all it has are to be ready, damaged and in reserve.
class GroupService {
 public:
  GroupService(AirGroupId id, const AirBaseConditions& conditions)
      : id_(id),
        group_(gAirGroups[id]),
        baseId_(SupplyBaseOf(group_)),
        base_(gUnits[baseId_]),
        support_(conditions.get(group_.base).support),
        supply_(conditions[baseId_].supply),
        authorised_(AuthorisedPlanes(id)),
        quota_(std::max(conditions[baseId_].Total() * authorised_ / 200, 0)),
        costPerPlane_(AirGroupCrewSupply(id) / std::max(quota_, 1)) {
    AimAtPresentCounts(group_);
    if (const int trace = TraceAtBase(); trace > 0) {
      base_.inSupply = Saturate<std::uint8_t>(trace / kTracePerMovePoint + 1);
    }
  }

  // Answers how often it tried.
  int DrawPlanes() {
    if (base_.inSupply == 0 || !AirTypeFitsRole(gAircraft[group_.airType], group_.nat)) return 0;
    int tries = 0;
    for (int held = group_.ready + group_.damaged + group_.reserve; held < authorised_ && PoolCanSpare(held); ++held) {
      ++tries;
      if (!AddPlaneToAirGroup(id_)) break;
    }
    return tries;
  }

  void SetTargets() {
    if (IsOverstretched() && Roll(100) > support_) Shift(group_.nowReady, group_.nowDamaged);
    while (group_.nowDamaged > 0 && WorkshopRepairs()) Restore(group_.nowDamaged);
    if (group_.theaterBox < 1 && MustRest()) Rest();
    for (int chance = 0; chance < authorised_; ++chance) {
      if (HasRoomFor(group_.nowReserve) && (baseId_ == 0 || CanActivateReserve())) Restore(group_.nowReserve);
      if (HasRoomFor(group_.nowDamaged) && (baseId_ == 0 || CanPatchUp())) Restore(group_.nowDamaged);
    }
  }

 private:
  static void Shift(std::uint16_t& from, std::uint16_t& to) {
    --from;
    ++to;
  }

  int Roll(int sides) const { return StreamRandom3(id_, sides); }
  int TraceAtBase() const { return baseId_ > 0 ? gSupplyTrace.get(GetUnitHex(baseId_)) : 0; }
  bool IsOverstretched() const { return group_.nowReady > Roll(quota_ + 1); }
  bool HasRoomFor(int waiting) const { return waiting > 0 && group_.nowReady < quota_; }
  bool CanAffordPlane() const { return base_.sup >= costPerPlane_; }
  bool StaffCopes() const { return LeaderAdminCheck(GetAirGroupHq(id_)); }

  bool PoolCanSpare(int held) const {
    const int pool = gAircraftPools[gAircraft[group_.airType].nat][group_.airType];
    return pool > kScarcePool || (Roll(authorised_ / 4) + authorised_ * 0.75 > held && pool > 0);
  }

  bool WorkshopRepairs() const { return (support_ > 100 && CanAffordPlane() && Roll(200) < support_) || baseId_ == 0; }

  bool MustRest() const {
    if (IsOverstretched() && Roll(200) > supply_ + support_) return true;
    return group_.nowReady > authorised_ || (baseId_ > 0 && (base_.sup < 1 || base_.fuel < 1));
  }

  void Rest() {
    const int half = quota_ / 2;
    while (group_.nowReady > half + Roll(half + 1)) Shift(group_.nowReady, group_.nowReserve);
  }

  bool CanActivateReserve() const {
    return Roll(100) < support_ && CanAffordPlane() && base_.fuel >= RandomBelow(base_.fNeed / 4) && StaffCopes();
  }

  bool CanPatchUp() const { return Roll(400) < support_ && CanAffordPlane() && StaffCopes(); }

  void Restore(std::uint16_t& waiting) {
    Shift(waiting, group_.nowReady);
    if (baseId_ > 0) base_.sup -= costPerPlane_;
  }

  const AirGroupId id_;
  airGroup_s& group_;
  const UnitId baseId_;
  unit_s& base_;
  const int support_;  // percent, like the next
  const int supply_;
  const int authorised_;
  const int quota_;         // the planes that the base can keep ready
  const int costPerPlane_;  // pounds of supplies
};

// Serves each of a side's groups at most once, in the order in which they have a claim on new planes.
class PlaneAllocation {
 public:
  PlaneAllocation(Side side, const AirBaseConditions& conditions, int planeCount)
      : side_(side), conditions_(conditions), planeCount_(planeCount) {
    for (AirGroupId id : AirGroupIds()) {
      if (AircraftIds().contains(gAirGroups[id].airType)) groups_.push_back(id);
    }
  }

  // Answers the tries at adding a plane, by round.
  Table<int, kLastRound + 1> RunPass(bool priority) {
    Table<int, kLastRound + 1> tries{};
    for (int round = 0; round <= kLastRound; ++round) {
      for (AirGroupId id : groups_) {
        const airGroup_s& group = gAirGroups[id];
        if (served_[id] || (priority && group.replaceMode < kReplacePriority)) continue;
        if (IsCrowdedOut(group) || !IsDue(group, round) || !CanBeServed(group)) continue;
        tries[round] += Serve(id, /*withPlanes=*/priority || group.replaceMode == kReplaceNormal);
      }
    }
    return tries;
  }

 private:
  bool IsCrowdedOut(const airGroup_s& group) {
    const int tolerated = 100 + RandomBelow(100);
    // The enemy's groups are not served in any case, so their bases need no counting.
    if (group.player != side_ || !UnitIds().contains(group.base)) return false;
    std::optional<int>& usage = usageOfBase_[group.base];
    if (!usage) usage = AirBaseUsagePercent(group.base);
    return *usage > tolerated;
  }

  bool IsDue(const airGroup_s& group, int round) const {
    if (round < kLastRound) return gAircraft[group.airType].year == gGame.year - round;
    return planeCount_ < kOversizedAirForce || RandomBelow(100) > 100 - planeCount_ / kPlanesPerPercentServed;
  }

  bool CanBeServed(const airGroup_s& group) const {
    if (group.player != side_) return false;
    const UnitId base = SupplyBaseOf(group);
    return group.delay == 1 || (gUnits.get(base).hq == kHqAirBase && IsUnitOnMap(base));
  }

  int Serve(AirGroupId id, bool withPlanes) {
    const airGroup_s& group = gAirGroups[id];
    served_[id] = true;
    if (group.theaterBox < 1) {
      UpdateAirGroupPilotAverages(id, pilots_[id]);
      GainAirGroupExperience(id, (100 - group.morale) / 10, pilots_[id]);
    }
    GroupService service(id, conditions_);
    const int tries = withPlanes ? service.DrawPlanes() : 0;
    if (tries > 0) usageOfBase_[group.base].reset();
    service.SetTargets();
    return tries;
  }

  const Side side_;
  const AirBaseConditions& conditions_;
  const int planeCount_;
  // A group's pilots do not change before its own turn comes.
  const Vector<std::vector<PilotId>> pilots_ = ReadyPilotsByGroup();
  std::vector<AirGroupId> groups_;
  std::bitset<kAirGroupSlots> served_;
  Vector<std::optional<int>> usageOfBase_ = Vector<std::optional<int>>(kUnitSlots);
};

void ExecutePlannedTransfers(Side side) {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    airDiv_c& div = gAirDivs.divs[id];
    if (div.player == side && div.CountTransferring() > 0) div.ExecuteTransfers(AirTransferMode::Planned);
  }
}

int CountPlanes(Side side) {
  int count = 0;
  for (PlaneId id : CountedPlaneIds()) {
    const plane_s& plane = gPlanes[id];
    if (plane.aircraft > 0 && plane.state != kPlaneFree && gAirGroups.get(plane.group).player == side) ++count;
  }
  return count;
}

void StartNewWeek(airGroup_s& group, Side side) {
  group.altTarget = kUsualAltitude;
  group.traveled = group.turnMileage = 0;
  group.curWS = 0;
  // A group that is passed over stays as it is, rather than going back to the targets of an earlier week.
  if (group.player == side) AimAtPresentCounts(group);
}

void ServeAirGroups(Side side) {
  RefreshAirBaseSupplyPriority(side);
  const AirBaseConditions conditions = ReviewAirBases(side);
  const int planeCount = CountPlanes(side);
  AddGameEvent(LogCategory::Debug, u"Plane count: %d", planeCount);
  for (AirGroupId id : AirGroupIds()) StartNewWeek(gAirGroups[id], side);

  PlaneAllocation allocation(side, conditions, planeCount);
  const auto priorityTries = allocation.RunPass(/*priority=*/true);
  const auto normalTries = allocation.RunPass(/*priority=*/false);
  for (int round = 0; round <= kLastRound; ++round) {
    AddGameEvent(LogCategory::Debug, u"Priority planes added in phase %d: %d", round, priorityTries[round]);
  }
  for (int round = 0; round <= kLastRound; ++round) {
    AddGameEvent(LogCategory::Debug, u"Normal planes added in phase %d: %d", round, normalTries[round]);
  }
  SettlePlaneStates(side);
}

}  // namespace

void RunAviationSupplySupport(Side side, int pass) {
  if (gGame.turn == 0) return;
  gGame.newPilotsOfTurn.clear();
  ClearAllMileage();
  ExecutePlannedTransfers(side);
  RunAirBaseReplacement(side);
  if (pass == 2) ServeAirGroups(side);
}

}  // namespace qv
