/*
 * Decides by chance whether a unit's commanders pass a test of one of their ratings. A check swaps
 * an attached support unit for its formation, lets the unit's own leader roll if it is an HQ, then
 * walks up the chain with Climb, the range doubling at each step. Overload, distance, size and
 * isolation widen the range, while modifiers shift the rating. The admin check is a class because
 * its modifiers build up from HQ to HQ and it records a penalty in gUnitSupply. Admin, initiative
 * and morale can still pass on the player's option levels when the leaders fail.
 */
#include "game/rules/command/leader_checks.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kBaseRange = 10;
// A chain that runs in a circle ends here.
constexpr int kMaxHqsClimbed = 11;
// Hexes beyond the free distance over which an air HQ commands without loss.
constexpr int kAirCommandReach = 90;
constexpr int kSizeValuePerPoint = 6;

using Rating = std::uint8_t leader_s::*;

// Whether a unit's check may pass through any HQ, or an air base's only through air HQs.
enum class AirBaseRule { Ignored, Applies };

// The HQs above a unit, nearest first, each with twice the range of the one before.
class Climb {
 public:
  // The first HQ gets the range unchanged and doubling starts with the second: 10, 20, 40.
  Climb(UnitId unit, int range, AirBaseRule rule)
      : previous_(unit),
        hq_(HigherHq(unit)),
        range_(range),
        airHqsOnly_(rule == AirBaseRule::Applies && gUnits.get(unit).hq == kHqAirBase) {}

  UnitId hq() const { return hq_; }
  int range() const { return range_; }

  // Whether the unit reached has a say in the check.
  bool AtCommander() const {
    // An HQ equal to the previous one means the unit reports to itself. For an air base the climb
    // ends at the first HQ that is not an air HQ, even if one stands above it.
    return IsHqLevel(gUnits[hq_].hq) && hq_ != previous_ && (!airHqsOnly_ || UnitIsAirHq(hq_));
  }

  // Moves one HQ up; false at the top.
  bool Ascend() {
    const unit_s& hq = gUnits[hq_];
    // The count goes up only when the chain continues, and the eleventh such step is refused. A
    // circular chain is thus asked eleven times at most, with the range at most 1024 times the
    // first.
    if (hq.hq <= kHqHighCommand || hq.hhq == hq_ || hq.hhq < 1 || ++climbed_ == kMaxHqsClimbed) return false;
    previous_ = hq_;
    hq_ = HigherHq(hq_);
    range_ *= 2;
    return true;
  }

  // Lets every remaining HQ try, until one passes.
  template <class Try>
  bool AnyPasses(Try passes) {
    do {
      if (!AtCommander()) return false;
      // An HQ without a leader is passed over, but the range still doubles on the way past it.
      if (gUnits[hq_].leader > 0 && passes(hq_, range_)) return true;
    } while (Ascend());
    return false;
  }

 private:
  UnitId previous_;
  UnitId hq_;
  int range_;
  bool airHqsOnly_;
  int climbed_ = 0;
};

// A support unit attached to a formation is commanded through it.
UnitId CheckedUnit(UnitId id) {
  const UnitId parent = HigherHq(id);
  return parent > 0 && parent != id && gUnits[parent].hq <= kHqNone && IsSupportUnit(id) ? parent : id;
}

const PlayerOptions& OptionsOf(UnitId id) { return gGame.options.get(gUnits.get(id).player); }

bool HasOwnLeader(UnitId id) { return IsHqLevel(gUnits.get(id).hq) && gUnits[id].leader > 0; }

bool IsAirBaseWithoutAirHq(UnitId id) { return gUnits.get(id).hq == kHqAirBase && !UnitIsAirHq(HigherHq(id)); }

bool LeaderRolls(UnitId hq, Rating rating, int range, int modifier = 0) {
  const LeaderId leader = gUnits[hq].leader;
  // The draw must fall below the modified rating, so a wider range means worse odds and a negative
  // modifier works like a lower rating.
  return StreamRandom2(leader, range) < gLeaders.get(leader).*rating + modifier;
}

int BaseRange(UnitId id) { return kBaseRange + HqLevelCommandPenalty(id); }

int DoubledWhenIsolated(UnitId id, int range) { return gUnits.get(id).inSupply != 0 ? range : 2 * range; }

// Large formations are harder to handle.
int SizePenalty(UnitId id) { return UnitSizeValue(id) / kSizeValuePerPoint - 1; }

bool IsAirborneUnderAirborneHq(UnitId id) {
  const int type = ToeOf(id).type;
  if (type != kToeTypeParachute && type != kToeTypeAirLanding) return false;
  // The name of the direct HQ decides, yet DistancePenalty then waives the distance to any HQ
  // higher up as well.
  return UnitNameContainsAny(HigherHq(id), {"Fallschirm", "Airborne"});
}

int DistancePenalty(UnitId id, UnitId hq) {
  const int excess = ExcessCommandDistance(id, hq);
  const bool airChain = (gUnits[id].hq == kHqAirBase || UnitIsAirHq(id)) && UnitIsAirHq(hq);
  // Past the air reach the whole excess is charged, not just the part beyond it: 90 hexes cost
  // nothing, 91 are charged as 91.
  if ((airChain && excess <= kAirCommandReach) || IsAirborneUnderAirborneHq(id)) return 0;
  return CommandDistancePenalty(excess, hq);
}

// The check in which overloaded and distant HQs widen the range.
bool CommandCheck(UnitId id, Rating rating, int range, AirBaseRule rule, int extraRange = 0, int modifier = 0) {
  if (rule == AirBaseRule::Applies && IsAirBaseWithoutAirHq(id)) return false;
  // extraRange is added after the doubling, here and in the climb, so it weighs the same at each
  // level. The unit's own leader suffers no distance penalty.
  if (HasOwnLeader(id) && LeaderRolls(id, rating, range + extraRange + HqCommandOverload(id), modifier)) return true;
  return Climb(id, range, rule).AnyPasses([&](UnitId hq, int hqRange) {
    return LeaderRolls(hq, rating, hqRange + extraRange + HqCommandOverload(hq) + DistancePenalty(id, hq), modifier);
  });
}

// How readily an HQ's support unit gets to a battle.
int SupportMobilityBonus(UnitId id) {
  constexpr std::array<int, 10> kByTenthsOfTrucks = {-3, -3, -3, -3, -3, -2, -1, 0, 1, 2};
  const unit_s& unit = gUnits.get(id);
  // Besides sparing units of other kinds, this keeps the division below from a zero need.
  if (unit.vNeed < 1 || !IsSupportUnit(id)) return 0;

  // With 50 trucks for a need of 100 the index is 5 and the bonus -2. A full or larger supply of
  // trucks is clamped to index 9, worth 2. The 64-bit product cannot overflow.
  int bonus = kByTenthsOfTrucks[std::clamp<std::int64_t>(std::int64_t{unit.truck} * 10 / unit.vNeed, 0, 9)];
  const unit_s& hq = gUnits[HigherHq(id)];
  if (hq.cur < hq.move || hq.moved > 0) --bonus;
  if (unit.motorized > kMotorizedNone) ++bonus;
  return bonus;
}

class AdminCheck {
 public:
  // The roll is made for the checked unit, but mixed commands and a recent change of HQ are taken
  // from the unit asked about, even when its formation stands in for it.
  explicit AdminCheck(UnitId asked)
      : id_(CheckedUnit(asked)),
        unit_(gUnits.get(id_)),
        mixedCommands_(MixedCommandCount(asked)),
        sizePenalty_(SizePenalty(id_)),
        modifier_(gUnits.get(asked).hqChange != 0 ? -1 : 0) {}

  bool Passes() {
    if (IsAirBaseWithoutAirHq(id_)) return false;
    const int skippedLevels = unit_.hq <= kHqNone ? SkippedLevelsPenalty(id_) : 0;
    const int range = DoubledWhenIsolated(id_, BaseRange(id_) + skippedLevels);
    if (HasOwnLeader(id_) && OwnLeaderPasses(range)) return true;

    Climb climb(id_, range, AirBaseRule::Applies);
    do {
      // Staff modifiers are added before the HQ rolls, and also for an HQ without a leader, so
      // what they add carries on to the HQs above.
      AddStaffModifiers(climb.hq());
      if (!climb.AtCommander()) break;
      if (HigherHqPasses(climb.hq(), climb.range())) return true;
    } while (climb.Ascend());
    // Reached only when all rolls have failed; an air base without an air HQ has already been
    // turned away.
    return OptionsOf(id_).logisticsLevel > kNormalLevel;
  }

 private:
  // A generous logistics level often waives it.
  int DrawOverload(UnitId hq) const {
    constexpr int kLevelWithoutWaiver = 90;
    const int overload = HqCommandOverload(hq) + mixedCommands_;
    // At level 100 a draw below 10 out of 50 waives the overload; at 90 or less nothing is waived.
    return RandomBelow(50) < OptionsOf(id_).logisticsLevel - kLevelWithoutWaiver ? 0 : overload;
  }

  bool OwnLeaderPasses(int range) const {
    const int overload = DrawOverload(id_);
    return RandomBelow(range + sizePenalty_ + overload) < gLeaders.get(unit_.leader).admin + modifier_;
  }

  // They add up on the way to the top.
  void AddStaffModifiers(UnitId hq) {
    if (gUnits[hq].hqChange != 0) --modifier_;
    if (unit_.motorized > kMotorizedNone &&
        UnitNameContainsAny(hq, {"Panzer Corps", "Motorized Corps", "Panzer Group", "Panzer Army", "Tank Army"})) {
      ++modifier_;
    }
    if (unit_.nat == kNationSovietUnion && UnitNameContainsAny(hq, {"Guards Army", "Shock Army"})) ++modifier_;
    const int supportSquads = gUnits[hq].sqd[0].num;
    // The more of these squads the HQ has, the likelier its bonus.
    if (StreamRandom1(hq, 1000) < supportSquads) ++modifier_;
  }

  bool HigherHqPasses(UnitId hq, int range) const {
    const bool stationary = ToeOf(unit_).type == kToeTypeFort || unit_.atCity > 0;
    const int penalty = DrawOverload(hq) + (stationary ? 0 : DistancePenalty(id_, hq));
    // Recorded before the leader is looked at, so a direct HQ without one still leaves its
    // penalty. The maximum keeps the worst value so far; nothing here lowers it.
    if (hq == unit_.hhq) gUnitSupply[id_].adminPenalty = std::max(gUnitSupply[id_].adminPenalty, penalty);
    return gUnits[hq].leader > 0 && LeaderRolls(hq, &leader_s::admin, range + sizePenalty_ + penalty, modifier_);
  }

  // Must stay the first member: the initializers of unit_ and sizePenalty_ read it.
  const UnitId id_;
  const unit_s& unit_;
  const int mixedCommands_;
  const int sizePenalty_;
  int modifier_;
};

}  // namespace

bool LeaderAdminCheck(UnitId unit) { return AdminCheck(unit).Passes(); }

bool LeaderInitiativeCheck(UnitId unit) {
  const UnitId id = CheckedUnit(unit);
  if (IsAirBaseWithoutAirHq(id)) return false;
  const int range = DoubledWhenIsolated(id, BaseRange(id));
  // The size penalty goes in as extra range and so escapes the doubling for isolation and for each
  // level.
  return CommandCheck(id, &leader_s::initiative, range, AirBaseRule::Applies, SizePenalty(id),
                      SupportMobilityBonus(id)) ||
         OptionsOf(id).moraleLevel > kNormalLevel;
}

bool LeaderAirCheck(UnitId unit) {
  // Neither the HQ level penalty nor isolation widens this range.
  return CommandCheck(CheckedUnit(unit), &leader_s::air, kBaseRange, AirBaseRule::Applies);
}

bool LeaderMechCheck(UnitId unit) {
  const UnitId id = CheckedUnit(unit);
  // With the rule ignored, an air base may be helped by ground HQs too.
  return CommandCheck(id, &leader_s::armor, BaseRange(id), AirBaseRule::Ignored);
}

bool LeaderInfantryCheck(UnitId unit) {
  const UnitId id = CheckedUnit(unit);
  return CommandCheck(id, &leader_s::land, BaseRange(id), AirBaseRule::Ignored);
}

bool LeaderMoraleCheck(UnitId unit) {
  const UnitId id = CheckedUnit(unit);
  if (gGame.mapMode == MapMode::Amphibious && gUnits.get(id).player == gGame.attackSide) return true;

  const auto rolls = [](UnitId hq, int range) { return LeaderRolls(hq, &leader_s::morale, range); };
  if (HasOwnLeader(id) && rolls(id, kBaseRange)) return true;
  // Kept in a variable because the last resort below draws for the HQ at which the climb stopped.
  Climb climb(id, BaseRange(id), AirBaseRule::Ignored);
  if (climb.AnyPasses(rolls)) return true;
  return StreamRandom1(climb.hq(), 60) < OptionsOf(id).moraleLevel - kNormalLevel;
}

bool LeaderNavalCheck(UnitId unit) {
  const UnitId id = CheckedUnit(unit);
  const auto rolls = [](UnitId hq, int range) { return LeaderRolls(hq, &leader_s::naval, range); };
  // Overload and distance play no part here, nor in the morale check.
  if (HasOwnLeader(id) && rolls(id, BaseRange(id))) return true;
  return Climb(id, BaseRange(id), AirBaseRule::Ignored).AnyPasses(rolls);
}

}  // namespace qv
