/*
 * Takes units out of play and settles what becomes of their elements, trucks, aircraft and
 * subordinates. An elimination strikes the unit from the order of battle, empties it through a
 * Collapse, repeats this for its off-map dependants, and only then sends it to return as a
 * reinforcement or removes it for good. The Collapse captures the odds of escape when it is built,
 * so it must exist before supply and position are wiped. Removal and dissolution share one routine
 * that clears the position and rebuilds the index lists.
 */
#include "game/rules/lifecycle/elimination.h"

#include <algorithm>
#include <vector>

#include "game/ai/enemy_distance.h"
#include "game/air/planes.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/slot_fit.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

// Germany rebuilds its units only while the Axis holds all of these.
constexpr CityId kCitiesOfTheReplacementArmy[] = {kCityBerlin, 9, 49, 53, 1118};

constexpr int kHqDissolved = -1;
constexpr int kMoraleWhileCollapsing = 20;
constexpr int kHighestRebuiltMorale = 60;

// An element's chance to get away is a draw below these, with its experience added.
constexpr int kEscapeRangeRouted = 200;
constexpr int kEscapeRangeSurrounded = 100;
// The pursuit that it has to beat is a draw below these, with more for each hex to the enemy.
constexpr int kPursuitRange = 60;
constexpr int kStrictPursuitRange = 90;
constexpr int kPursuitPerHex = 5;

bool IsBeingDropped(UnitId id) { return gGame.mapMode == MapMode::AirTransport && id == gAirborneBattleUnit; }

// 0 when nothing escapes.
int EscapeRange(UnitId id) {
  // Units without supply, with too long a supply line, in a theater box or in the middle of an air
  // drop lose everything. Being surrounded is tested before being routed, so a unit that is both
  // gets the smaller range of 100. A unit that is neither gets 0.
  const unit_s& unit = gUnits[id];
  if (unit.inSupply == 0 || unit.inSupply > kLongestSupplyLine || unit.theaterBox > 0 || IsBeingDropped(id)) return 0;
  if (HexHasNoFriendlyNeighbour(id)) return kEscapeRangeSurrounded;
  return unit.routed != 0 ? kEscapeRangeRouted : 0;
}

// A unit off the map stands where its superior does, and hhq may name either a city or another
// unit. A unit in a theater box has no hex, so the empty one is returned.
Hex LastPosition(const unit_s& unit) {
  if (unit.theaterBox > 0) return {};
  if (unit.x > 0) return unit.hex();
  return IsCityLocation(unit.hhq) ? gCities.get(CityOfLocation(unit.hhq)).hex() : gUnits.get(unit.hhq).hex();
}

// The end of one unit's trucks and elements.
class Collapse {
 public:
  // The distance to the enemy is searched for only when something can escape. An enemy 4 hexes
  // away gives a pursuit of 20, which widens the pursuer's draw from 60 to 80.
  Collapse(UnitId id, bool strict)
      : id_(id),
        unit_(gUnits[id]),
        strict_(strict),
        escapeRange_(EscapeRange(id)),
        hex_(LastPosition(unit_)),
        pursuit_(escapeRange_ > 0 ? kPursuitPerHex * NearestEnemyUnitDistance(hex_, unit_.player) : 0) {}

  void LoseTrucksAndStocks() const {
    const ElementId truck = FindGroundElementKindOfType(kClassTruck);
    // Each truck is first recorded as lost and then offered to the enemy, whereas the stocks are
    // simply wiped.
    for (int i = 0; i < unit_.truck; ++i) {
      RecordElementLoss(id_, 0, truck, unit_.player, Casualty::Killed, /*countMen=*/true);
      ElementCaptureRoll(hex_, truck, OtherSide(unit_.player));
    }
    unit_.truck = unit_.fuel = unit_.ammo = unit_.sup = 0;
  }

  void LoseElements() const {
    for (int line = 0; line < kElementSlots; ++line) {
      elementSlot_s& slot = unit_.sqd[line];
      if (ElementsIn(slot) < 1) continue;
      // Damaged elements are captured without a chance to escape, and their equipment gets no
      // capture roll.
      for (int i = 0; i < slot.dam; ++i) RecordCapturedMen(line);
      for (int i = 0; i < slot.num; ++i) DecideFate(line);
      const ElementId element = slot.u;
      // The line keeps its element kind, so a rebuilt unit still knows what to fill it with. Its
      // new experience comes from the morale that LoseEverything has just redrawn: 50 gives 50 / 2
      // + 15 = 40.
      slot = {};
      slot.u = element;
      slot.exp = unit_.morale / 2 + 15;
    }
  }

 private:
  void RecordCapturedMen(int line) const {
    RecordElementLoss(id_, line, unit_.sqd[line].u, unit_.player, Casualty::Captured, /*countMen=*/true);
  }

  bool Outruns(int pursuitRange, int experience) const {
    const int pursuit = StreamRandom1(id_, pursuit_ + pursuitRange);
    // A tie goes to the element. With a pursuit of 20 and a range of 60 the pursuer draws up to
    // 80, and a routed unit's element with experience 40 beats that whenever its own draw reaches
    // 40.
    return pursuit <= StreamRandom1(id_, escapeRange_) + experience;
  }

  bool Escapes(int experience) const {
    // With a range of 0 no number is drawn. In strict mode the second draw, against the wider
    // range of 90, is made only after the first has been won.
    return escapeRange_ > 0 && Outruns(kPursuitRange, experience) &&
           (!strict_ || Outruns(kStrictPursuitRange, experience));
  }

  void DecideFate(int line) const {
    const ElementId element = unit_.sqd[line].u;
    // What escapes does not stay with the unit: the element and its men go back to the pools of
    // the unit's nation.
    if (Escapes(unit_.sqd[line].exp)) {
      CountEscapedElement(id_, element);
      ++gGroundPools[unit_.nat][element];
      ManpowerPool(unit_.nat) += gGroundElements[element].men;
      return;
    }
    RecordCapturedMen(line);
    if (unit_.theaterBox < 1) ElementCaptureRoll(hex_, element, OtherSide(unit_.player));
  }

  // Members are initialised in this order, and hex_ reads unit_ while pursuit_ reads unit_,
  // escapeRange_ and hex_, so these lines must not be rearranged.
  UnitId id_;
  unit_s& unit_;
  bool strict_;
  int escapeRange_;
  Hex hex_;
  int pursuit_;
};

void StrikeFromOrderOfBattle(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.loaded = kLoadedNone;
  if (IsPlayingSide(unit.player)) RemoveFromTopCommands(unit.player, id);
  if (unit.corps > 0) ClearCorpsMembership(unit.corps, unit.corpsGds);
  DetachUnitFromCarrier(id);
  // The unit is recorded while it still has its elements, stocks and position; LoseEverything
  // comes after this.
  RecordDestroyedUnit(id, kDestroyedEliminated);
}

void LoseEverything(UnitId id, bool strict) {
  unit_s& unit = gUnits[id];
  // This must come before the supply is cleared, since EscapeRange answers 0 for a unit without
  // supply and nothing would get away.
  const Collapse collapse(id, strict);
  unit.inSupply = 0;
  RemoveUnitFromHexStack(id);
  gGame.unitStatus[id] = UnitStatus::Eliminated;
  unit.hidden = 1;
  unit.morale = kMoraleWhileCollapsing;
  collapse.LoseTrucksAndStocks();
  // The new morale has to be drawn before the elements go, because LoseElements derives the
  // experience of the emptied lines from it.
  unit.morale = DrawRecruitMorale(unit.nat, unit.player, kHighestRebuiltMorale);
  collapse.LoseElements();
  unit.maxTOE = 0;
}

void LoseBasedAircraft(UnitId base) {
  for (PlaneId id : PlaneIds()) {
    plane_s& plane = gPlanes[id];
    const airGroup_s& group = gAirGroups.get(plane.group);
    // A plane knows its base only through its air group.
    if (plane.group < 1 || plane.aircraft < 1 || group.base != base) continue;
    CountAircraftLoss(plane.aircraft, group.player);
    plane = {};
    plane.pilot = plane.pilotLink = plane.group = -1;
  }
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.base == base) group.ready = group.damaged = group.reserve = 0;
  }
}

void RemoveForGood(UnitId id) {
  for (UnitId other : UnitIds()) {
    // No other unit may keep a rename link to one that is gone.
    if (gUnits[other].renameUnit == id) gUnits[other].renameUnit = 0;
  }
  TakeUnitOutOfPlay(id);
  gUnits[id].sqd.clear();
}

// One unit's elimination, and that of all who go with it.
class Elimination {
 public:
  Elimination(bool rebuild, bool strict) : rebuild_(rebuild), strict_(strict) {}

  void Eliminate(UnitId id) {
    const unit_s& unit = gUnits[id];
    // A unit that is already eliminated, or whose dependants are being dealt with further up the
    // chain, is passed over. This ends the recursion when two HQs are subordinate to each other.
    if (unit.delay >= kDelayFirstEliminated || std::ranges::count(inProgress_, id) > 0) return;
    StrikeFromOrderOfBattle(id);
    LoseEverything(id, strict_);
    // Dependants go before the unit itself is rebuilt, while they are still found under it.
    EliminateDependants(id);
    if (unit.hq == kHqAirBase) LoseBasedAircraft(id);
    if (rebuild_ && IsPlayingSide(unit.player) && UnitObType(id) != kToeTypeFort && CanUnitBeRebuilt(id)) {
      ProcessUnitArrival(id, ArrivalMode::AfterElimination);
      RebuildHexStacks();
    } else {
      RemoveForGood(id);
    }
  }

 private:
  void EliminateDependants(UnitId hq) {
    // Listed beforehand: one that is rebuilt may reappear under this HQ in another slot.
    std::vector<UnitId> subordinates;
    for (UnitId id : UnitsUnder(hq)) subordinates.push_back(id);
    inProgress_.push_back(hq);
    for (UnitId id : subordinates) {
      const unit_s& unit = gUnits[id];
      // The test is made at this point and not when listing, because eliminating an earlier unit
      // may have moved or changed this one. Subordinates on the map or in a fort are left alone.
      if (unit.hhq == hq && unit.type > 0 && unit.x < 1 && unit.attachedToFort < 1) Eliminate(id);
    }
    inProgress_.pop_back();
  }

  bool rebuild_;
  bool strict_;
  std::vector<UnitId> inProgress_;  // a chain of command may run in a circle
};

}  // namespace

void EliminateUnit(UnitId unit, bool rebuild, bool strict) {
  // Unit 0 is no real unit, so its record is just cleared.
  if (unit == 0) return ClearUnit(0);
  WaitForPendingFloods();
  Elimination(rebuild, strict).Eliminate(unit);
}

void TakeUnitOutOfPlay(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.x = unit.y = 0;
  unit.delay = kDelayEliminated;
  ForgetUnitPosition(id);
  // The lists are rebuilt last, when position and delay have their final values.
  RebuildUnitIndexLists();
}

void DissolveUnit(UnitId unit) {
  TakeUnitOutOfPlay(unit);
  gUnits[unit].hq = kHqDissolved;
}

// Anti-aircraft units, air bases and units with "Fort" in their name never return. For Germany the
// loss of a single listed city is enough to stop rebuilding, judged at the moment of the call.
bool CanUnitBeRebuilt(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (UnitObType(id) == kToeTypeAntiAircraft || unit.hq == kHqAirBase || UnitNameContains(id, "Fort")) return false;
  return unit.nat != kNationGermany || std::ranges::all_of(kCitiesOfTheReplacementArmy, [](CityId city) {
           return gCities[city].player == kSideAxis;
         });
}

void TransferRenameLinks(UnitId unit, UnitId replacement) {
  // Units without a rename hold 0 in renameUnit, so a unit of 0 would match them and they would be
  // redirected or cleared.
  if (unit < 1) return;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].renameUnit != unit) continue;
    if (replacement > 0) {
      gUnits[id].renameUnit = replacement;
    } else {
      // Without a replacement the whole record that holds the link is cleared, not just the link.
      ClearUnit(id);
    }
  }
  gUnits[unit].withTurn.clear();
  gUnits[unit].withDest.clear();
  gUnits[unit].withdrawTurn = 0;
}

}  // namespace qv
