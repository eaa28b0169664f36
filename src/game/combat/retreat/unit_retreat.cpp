/*
 * Carries a unit out of a lost battle hex and settles whether it arrives intact, routs or is
 * eliminated. RetreatUnitFrom first sends off the units attached to a city fort, then runs a
 * Retreat for the unit itself. Run repeats Step while the hex just reached is overstacked and the
 * unit holds together; Step picks a hex, enters it and applies the toll of enemy zones and rivers.
 * The hexes entered are kept in visited_, which guides the next choice and stops the unit from
 * going round in a circle.
 */
#include "game/combat/retreat/unit_retreat.h"

#include <algorithm>
#include <vector>

#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/combat/retreat/retreat_route.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kRetreatMovePoints = 40;
// A unit keeps together while its morale beats this plus a draw below the spread.
constexpr int kBreakingMorale = 40;
constexpr int kBreakingSpread = 15;

bool IsOverstacked(Hex hex) { return ListUnitsInHex(hex) > kStackingLimit; }

class Retreat {
 public:
  Retreat(Hex battleHex, UnitId id, bool pursued, int intensity)
      : battleHex_(battleHex), id_(id), unit_(gUnits[id]), pursued_(pursued), intensity_(intensity) {}

  void Run() {
    if (ToeOf(unit_).type == kToeTypeFort) return Destroy();
    do {
      // A true Step has entered a hex, so visited_.back() exists below. A false one has already
      // settled the unit's fate, and the last check must not break it again.
      if (!Step()) return;
    } while (IsOverstacked(visited_.back()) && !TestUnitAndAttached(id_) && RollBreakingPoint() < unit_.morale);

    if (IsOverstacked(visited_.back()) || (!IsUnitAtFullStrength(id_) && unit_.morale < RollBreakingPoint())) Break();
  }

 private:
  // Gives 40 to 54. In Run's loop a unit with morale 55 or more therefore goes on, while one with
  // 40 or less stops.
  static int RollBreakingPoint() { return kBreakingMorale + RandomBelow(kBreakingSpread); }

  bool IsSupplied() const { return unit_.inSupply != 0; }
  void Displace() const { DisplaceUnit(id_, intensity_); }
  void GiveUpBattleHex() const { SetHexControl(battleHex_, OtherSide(side_)); }

  void Rout() const {
    MarkRouted(id_);
    Displace();
    EvictUnitFromHex(id_);
    GiveUpBattleHex();
  }

  void Destroy() const {
    EliminateUnit(id_, /*rebuild=*/true);
    GiveUpBattleHex();
  }

  void Break() const { IsSupplied() ? Rout() : Destroy(); }

  // False when the retreat is over, the unit having broken or found no way.
  bool Step() {
    if (unit_.x < 1) return false;
    const Hex from = unit_.hex();
    unit_.cur = kRetreatMovePoints;
    std::optional<Hex> to = ChooseRetreatHex(id_, visited_);
    if (!to) {
      unit_.cur = 0;
      // With no way out a supplied unit routs. An unsupplied one is eliminated if pursued, and
      // otherwise stays where it is.
      if (IsSupplied() || pursued_) Break();
      return false;
    }
    if (HexTerrain(*to) == kTerrainFerry) {
      // The swap comes before the control test, so that the landing hex is judged and not the
      // ferry; without a landing the ferry hex itself remains the goal.
      to = FerryLandingHex(side_, from, *to).value_or(*to);
      Displace();
    }
    if (HexController(*to) != side_ || std::ranges::count(visited_, *to) > 0) {
      Break();
      return false;
    }
    Enter(from, *to);
    return GetsClear(from, *to);
  }

  void Enter(Hex from, Hex to) {
    hexUnitList_s alone;
    alone.Add(id_, true);
    MoveListedUnitsToHex(alone, to);
    visited_.push_back(to);
    UpdateHexZoc(to);
    UpdateHexZoc(from);
    GiveUpBattleHex();
    Displace();
    if (gGame.unitStatus[id_] == UnitStatus::Reserve) gGame.unitStatus[id_] = UnitStatus::None;
    unit_.cur = 0;
    ContactAdjacentEnemyUnits(to, side_);
  }

  bool GetsClear(Hex from, Hex to) const {
    if (!IsStillInPlay(id_)) return false;
    if (HexInEnemyZoc(to, side_)) {
      if (!IsSupplied() && unit_.morale < kBreakingMorale + StreamRandom1(id_, kBreakingSpread)) {
        Destroy();
        return false;
      }
      // One displacement for each adjacent hex with enemy units: three such hexes displace the
      // unit three times.
      for (int enemies = CountAdjacentEnemyUnitHexes(to, side_); enemies > 0; --enemies) Displace();
    }
    CrossRiver(from, to);
    if (!IsSupplied() || !TestUnitAndAttached(id_)) return true;
    Rout();
    return false;
  }

  void CrossRiver(Hex from, Hex to) const {
    const std::optional<Hexside> edge = HexsideBetween(from, to);
    if (!edge || IsHexZoneFrozen(from)) return;
    const RiverClass river = HexsideRiverClass(edge->direction, from, to);
    // The two tests add up: a major river costs two displacements when the far side has neither
    // ground snow nor frost.
    if (river >= RiverClass::Minor && HexZoneWeather(to) < kGroundSnow) Displace();
    if (river >= RiverClass::Major && !IsHexZoneFrozen(to)) Displace();
  }

  Hex battleHex_;
  UnitId id_;
  unit_s& unit_;
  // Must stay declared after unit_, since members are initialised in the order of their
  // declaration.
  Side side_ = unit_.player;
  bool pursued_;
  int intensity_;
  std::vector<Hex> visited_;
};

}  // namespace

void MarkRouted(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.routed < UINT8_MAX) ++unit.routed;
  unit.curStrat = 0;
}

bool IsStillInPlay(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.type > 0 && unit.delay < 1 && unit.theaterBox == 0;
}

void RetreatUnitFrom(Hex battleHex, UnitId unit, bool pursued, int intensity) {
  if (ToeOf(unit).obClass == kToeClassCityFort) {
    for (UnitId id : CountedUnitIds()) {
      // Leaving out the fort itself keeps the recursion from running without end if it is recorded
      // as its own carrier.
      if (gUnits[id].attachedToFort != unit || id == unit || !IsStillInPlay(id)) continue;
      DetachUnitFromCarrier(id);
      RetreatUnitFrom(battleHex, id, pursued, intensity);
    }
  }
  if (IsStillInPlay(unit)) Retreat(battleHex, unit, pursued, intensity).Run();
}

void RetreatUnit(UnitId unit, bool pursued, int intensity) { RetreatUnitFrom(BattleHex(), unit, pursued, intensity); }

}  // namespace qv
