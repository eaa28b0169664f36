/*
 * Builds up the Soviet front in three passes over the front points, sweeping attacking fronts,
 * then holding ones, then the rest. The first pass pulls units out of the point hexes; the later
 * two fill the neighbouring hexes and then the point hex, and the last also adds two ranks behind.
 * A Point, read afresh at each visit, carries the front, its mode and the command to the steps
 * that pick, move and tag units. Picked units are no longer free for later points, so the order of
 * passes, points and pickers decides who gets them.
 */
#include "game/ai/operations/assault_fronts.h"

#include <cstdlib>
#include <initializer_list>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_preparation.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr Side kSoviet = kSideSoviet;
constexpr int kFullHex = 3;
constexpr int kBusyTrace = 15'000;
constexpr int kLowMorale = 53;

// One attempt of a chain of pickers; 0 when it found nobody.
using Pick = UnitId (*)(Hex, UnitId, int, bool);

// This and the next five functions give pickers of unlike signatures the one shape of Pick, so
// that a chain can mix them.
UnitId Send(Hex hex, UnitId commandUnit, int kind, bool strict) {
  return AISendUnitsToHex(hex, commandUnit, kind, strict);
}
UnitId Motorized(Hex hex, UnitId commandUnit, int kind, bool relocate) {
  return PickMotorizedUnitForHex(hex, commandUnit, kind, relocate);
}
UnitId Cavalry(Hex hex, UnitId commandUnit, int kind, bool relocate) {
  return PickObType6UnitForHex(hex, commandUnit, kind, relocate);
}
UnitId Guns(Hex hex, UnitId commandUnit, int kind, bool relocate) {
  return PickObType7Or17Or18UnitForHex(hex, commandUnit, kind, relocate);
}
UnitId Nearest(Hex hex, UnitId commandUnit, int kind, bool strict) {
  return FindNearestFreeUnitForHex(hex, commandUnit, kind, strict, 0);
}
UnitId Strongest(Hex hex, UnitId commandUnit, int kind, bool /*unused*/) {
  return PickUnitForHexByStrength(hex, commandUnit, kind);
}

// The flag means what the picker makes of it: strictness for Send and Nearest, relocation for
// Motorized, Cavalry and Guns, nothing for Strongest.
struct Attempt {
  Pick pick;
  UnitId commandUnit;
  int kind;
  bool flag = true;
};

// The order of the chain is the order of preference. It stops at the first unit found, which
// matters because pickers may also move the unit they choose.
UnitId FirstFound(Hex hex, std::initializer_list<Attempt> chain) {
  for (const Attempt& attempt : chain) {
    if (const UnitId unit = attempt.pick(hex, attempt.commandUnit, attempt.kind, attempt.flag); unit > 0) return unit;
  }
  return 0;
}

int SovietUnits(Hex hex) { return ListSideUnitsInHex(hex, kSoviet); }
int SovietCombatUnits(Hex hex) { return ListSideCombatUnitsInHex(hex, kSoviet); }
bool TouchesAxis(Hex hex) { return HexAdjacentToEnemyHex(hex, kSoviet); }
bool HeldOnBothBytes(Hex hex) { return HexOwner(hex) == kSoviet && HexController(hex) == kSoviet; }

bool IsSwampOrForest(Hex hex) { return HexTerrain(hex) == kTerrainSwamp || HexTerrain(hex) == kTerrainForest; }

// The front point as this phase sees it.
struct Point {
  int position = 0;
  Hex hex;
  UnitId hq = 0;
  UnitId commandUnit = 0;
  int front = 0;
  FrontMode mode = FrontMode::None;
  int target = 0;
  int need = 1;  // the Soviet combat units a first-rank hex should hold, before the pass adds to it
};

// Reading also writes: a Soviet holder in the second HQ slot is put under the first HQ and into
// the point's front, and becomes the command for the units sent. Without one, the first HQ serves
// as both. A front outside the records leaves the mode at None.
Point ReadPoint(int position) {
  const FrontPoint& record = gFrontPoints[position];
  Point point{position, record.hex, record.hqs[0], record.hqs[0], record.front};
  if (gFrontRecords.contains(point.front)) {
    point.mode = gFrontRecords[point.front].mode;
    point.target = gFrontRecords[point.front].targetPoint;
  }
  point.need = point.mode == FrontMode::Hold ? 3 : 1;
  const UnitId holder = record.hqs[1];
  if (holder >= 1 && gUnits[holder].player == kSoviet) {
    if (point.hq > 0) SetUnitHq(holder, point.hq);
    gUnits[holder].front = static_cast<std::int16_t>(point.front);
    point.commandUnit = holder;
  }
  return point;
}

void Mark(UnitId unit, const Point& point) {
  unit_s& u = gUnits[unit];
  u.front = static_cast<std::int16_t>(point.front);
  if (point.commandUnit > 0) SetUnitHq(unit, point.commandUnit);
  u.curStrat = 0;
  u.cur = 0;
}

void MarkFully(UnitId unit, const Point& point, UnitStatus status) {
  Mark(unit, point);
  unit_s& u = gUnits[unit];
  u.comPrep = static_cast<std::int16_t>(u.comPrep + 33);
  u.detect = u.maxDetect = 0;
  // A static unit keeps its status but still gets the front, command and support.
  if (AIUnitStatus(unit) != UnitStatus::Static) SetAIUnitStatus(unit, status);
  AssignSovietSupportToUnit(unit);
}

// Sends the unit onto the hex; true when it got there.
bool PlaceAt(UnitId unit, Hex hex) {
  AIAdvanceUnitTo(unit, hex);
  AIRelocateUnit(unit, hex, false);
  return gUnits[unit].hex() == hex;
}

UnitStatus ReserveStatus(UnitId unit) {
  return gUnits[unit].morale < kLowMorale ? UnitStatus::Refit : UnitStatus::Reserve;
}

// Accepts 0, so the result of a chain can be passed straight in. A unit that does not arrive is
// left untagged.
void PlaceReserve(UnitId unit, Hex hex, const Point& point) {
  if (unit > 0 && PlaceAt(unit, hex)) MarkFully(unit, point, ReserveStatus(unit));
}

bool IsRankHex(const Hexside& edge) {
  const Hex hex = edge.to;
  if (!IsHexOnMap(hex) || HexIsWater(hex) || HexController(hex) != kSoviet) return false;
  if (HasSafeNeighbourOfListedNation(hex, kSoviet) || IsCaucasusRegionHex(hex)) return false;
  return HexsideRiverClass(edge.direction, edge.from, hex) < RiverClass::Impassable;
}

class AssaultFronts {
 public:
  void Run() {
    FloodFromSafestSourceCity(kSoviet);
    for (pass_ = 0; pass_ < 3; ++pass_) {
      for (const FrontMode filter : {FrontMode::Attack, FrontMode::Hold, FrontMode::None}) {
        filter_ = filter;
        // Starts at 1 so that both directions stay in range: with 40 points, k from 1 to 39 gives
        // 1 to 39 or 39 to 1. Point 0 is not visited.
        for (int k = 1; k < gFrontPointCount; ++k) VisitPoint(k, PointAt(k));
      }
    }
  }

 private:
  // Points run upward from April to July 1944 and downward from October 1942 to March 1944. At
  // other times the direction alternates by turn, so neither end of the front always has first
  // choice of units.
  static int PointAt(int k) {
    if (!DateIsBefore(1944, 4, 1) && DateIsBefore(1944, 8, 1)) return k;
    if (!DateIsBefore(1942, 10, 1) && DateIsBefore(1944, 4, 1)) return gFrontPointCount - k;
    return gGame.turn % 2 == 1 ? k : gFrontPointCount - k;
  }

  int Depth() const { return gGame.year >= 1944 ? 4 : 3; }
  bool Late() const { return !DateIsBefore(1942, 10, 1); }

  bool SkipsPoint(const Point& point) const {
    const Hex hex = point.hex;
    // In the first two passes a point is handled only in the sweep of its own mode. The last pass
    // drops that test, so a point can be handled in all three sweeps, with filter_ steering the
    // picks.
    if (point.front == 0 || (pass_ < 2 && point.mode != filter_) || HexOwner(hex) != kSoviet) return true;
    if (HexIsWater(hex) || IsSwampOrForestCluster(hex) || HasSafeNeighbourOfListedNation(hex, kSoviet)) return true;
    if (!TouchesAxis(hex) && !(pass_ >= 1 && BordersAIRestrictedHex(hex))) return true;
    return IsCaucasusRegionHex(hex) || IsCrimeaHex(hex, true);
  }

  void VisitPoint(int k, int position) {
    if (!gFrontPoints.contains(position)) return;
    const Point point = ReadPoint(position);
    // Comes before the skip test, so an empty point hex under Soviet control is given units even
    // when the point is then passed over.
    if (HexController(point.hex) == kSoviet && SovietCombatUnits(point.hex) == 0) AIBringUnitsToHex(point.hex, true);
    if (SkipsPoint(point)) return;
    if (pass_ == 0) {
      AIPullUnitsOutOfHex(point.hex, kSoviet, point.mode != FrontMode::None ? 9 : 3);
      return;
    }
    for (const Hexside& edge : Hexsides(point.hex)) FillFirstRank(edge, point, k);
    HoldPointHex(point);
  }

  void FillFirstRank(const Hexside& edge, const Point& point, int k) {
    const Hex hex = edge.to;
    if (!IsRankHex(edge) || IsCrimeaHex(hex, true) || TouchesAxis(hex) || SovietUnits(hex) >= kFullHex) return;
    // The wanted number grows with the pass: an attacking point asks for 2 in the second pass and
    // 3 in the third. A holding point would ask for 4 and 5, but the limit of three units above
    // stops it sooner.
    if (SovietCombatUnits(hex) >= point.need + pass_) return;
    const UnitId unit = PickFirstRankUnit(hex, point, k);
    // Finding nobody does not end the work: in the last pass the ranks behind are still tried.
    if (unit < 1) return FillRearRanksIfLast(edge.direction, hex, point);
    PlaceAt(unit, hex);
    MarkFully(unit, point, UnitStatus::AiTasked);
    AddSecondUnit(hex, point);
    FillRearRanksIfLast(edge.direction, hex, point);
  }

  void FillRearRanksIfLast(int direction, Hex hex, const Point& point) {
    if (pass_ == 2) FillRearRanks(direction, hex, point);
  }

  UnitId PickFirstRankUnit(Hex hex, const Point& point, int k) const {
    const UnitId command = point.commandUnit;
    const bool mobileSector = hex.x >= 121 && hex.x <= 189 && point.mode != FrontMode::None && Late();
    PrepareHexUnitsForAttack(hex, point.front);
    if (mobileSector) {
      const bool odd = k % 2 == 1;
      const int there = SovietCombatUnits(hex);
      UnitId unit = 0;
      // The mix follows the visit number and the units already there. On an even visit in the
      // attack sweep, an empty hex asks for a motorized unit, one with a single combat unit for
      // guns, and one with two for cavalry.
      if ((odd && std::abs(point.position - point.target) <= pass_ + 4) ||
          (filter_ == FrontMode::Hold && odd && pass_ == 2) || there == 0 ||
          (odd && HexOwner(hex) == HexController(hex))) {
        unit = Motorized(hex, command, 15, true);
      } else if ((filter_ == FrontMode::Hold && !odd && pass_ == 2) || there == 1) {
        unit = Guns(hex, 0, 15, true);
      } else if (filter_ == FrontMode::Hold || there == 2 || (HexOwner(hex) == HexController(hex) && !odd)) {
        unit = Cavalry(hex, 0, 15, true);
      }
      if (unit > 0) return unit;
      // Only the last pass widens the search, trying the point's own command before anyone else's.
      if (pass_ == 2) {
        unit = FirstFound(
            hex, {{Send, command, 16}, {Send, 0, 16}, {Send, 0, 12}, {Motorized, 0, 4}, {Cavalry, 0, 9}, {Send, 0, 9}});
      }
      if (unit < 1) unit = Send(hex, 0, 4, true);
      if (unit < 1 && pass_ == 2 && SovietUnits(hex) < kFullHex) unit = Send(hex, 0, 3, true);
      return unit;
    }
    UnitId unit = 0;
    if (pass_ == 2 && point.mode != FrontMode::None) {
      // Between columns 116 and 189 the point's own command is asked before the general search.
      if (hex.x >= 116 && hex.x <= 189) unit = Send(hex, command, 16, true);
      if (unit < 1) unit = Send(hex, 0, 16, true);
    }
    if (unit < 1) unit = FirstFound(hex, {{Send, 0, 8}, {Send, 0, 4}});
    if (unit < 1 && pass_ == 2 && SovietUnits(hex) < kFullHex) unit = Send(hex, 0, 3, true);
    return unit;
  }

  void AddSecondUnit(Hex hex, const Point& point) {
    if (hex.y < 115 || point.mode == FrontMode::None) return;
    // Second units are kept for points near the front's target: in 1943 within 4 points in the
    // second pass and 5 in the third.
    if (std::abs(point.position - point.target) > Depth() + pass_) return;
    if (SovietCombatUnits(hex) >= point.need + pass_) return;
    UnitId unit = SovietCombatUnits(hex) == 1 ? FirstFound(hex, {{Cavalry, 0, 14}, {Cavalry, 0, 8}}) : 0;
    if (unit < 1 && pass_ == 2) unit = FirstFound(hex, {{Send, point.commandUnit, 16}, {Send, 0, 16}, {Send, 0, 12}});
    if (unit < 1) unit = FirstFound(hex, {{Send, 0, 8}, {Send, 0, 4}});
    // The unit is not moved from here, so it is tagged only if the picker has already brought it
    // onto the hex.
    if (unit > 0 && gUnits[unit].hex() == hex) MarkFully(unit, point, ReserveStatus(unit));
  }

  // The second and third ranks behind a first-rank hex, in the same direction.
  void FillRearRanks(int direction, Hex first, const Point& point) {
    // Keeping the direction puts both ranks in a straight line away from the point.
    const Hexside second{first, HexNeighbor(first, direction), direction};
    // Ends the third rank as well: it is tried only where the second hex qualifies and has no
    // combat unit yet.
    if (!IsQuietRank(second, 1)) return;
    PlaceReserve(FirstFound(second.to, {{Motorized, 0, 4}, {Cavalry, 0, 8}, {Nearest, point.hq, 8}}), second.to, point);
    const Hexside third{second.to, HexNeighbor(second.to, direction), direction};
    if (!IsQuietRank(third, 2)) return;
    PlaceReserve(
        FirstFound(third.to, {{Nearest, point.hq, 15}, {Nearest, point.hq, 9}, {Nearest, 0, 15}, {Nearest, 0, 5}}),
        third.to, point);
  }

  static bool IsQuietRank(const Hexside& edge, int mostCombatUnits) {
    const Hex hex = edge.to;
    if (!IsRankHex(edge) || IsCrimeaHex(hex, true) || TouchesAxis(hex)) return false;
    return SovietUnits(hex) < kFullHex && SovietCombatUnits(hex) < mostCombatUnits;
  }

  void HoldPointHex(const Point& point) {
    const Hex hex = point.hex;
    const bool frontHex = HeldOnBothBytes(hex) && gSupplyTrace[hex] < kBusyTrace && TouchesAxis(hex);
    if (point.mode == FrontMode::Hold) PrepareHexUnitsForAttack(hex, point.front);
    // The cases run from strongest to weakest claim, and the first that fits ends the visit. This
    // one takes points close to the target, within 5 of it in the last pass.
    if (point.mode != FrontMode::None && Late() && frontHex && std::abs(point.position - point.target) <= pass_ + 3) {
      AIReinforceHex(hex, 0, 3);
      return;
    }
    // Only even positions get this treatment; odd ones on a holding front fall through to the
    // single pick below.
    if (point.mode == FrontMode::Hold && point.position % 2 == 0 && frontHex) {
      if (point.commandUnit > 0 && ListUnitsInHex(hex) < kFullHex)
        PullUnitFromReserveBox(hex, point.commandUnit, ReserveKind::Foot);
      AIReinforceHex(hex, 0, 4);
      return;
    }
    if (point.mode != FrontMode::None && frontHex) {
      const bool strict = HexController(hex) == HexOwner(hex);
      if (SovietUnits(hex) < kFullHex) {
        const UnitId unit =
            FirstFound(hex, {{Send, 0, 16, strict}, {Send, 0, 15, strict}, {Strongest, 0, 9}, {Send, 0, 4, strict}});
        if (unit > 0) {
          PlaceAt(unit, hex);
          Mark(unit, point);
        }
      }
      return;
    }
    // Reached by points without a front mode and by hexes that fail the front test.
    GarrisonPointHex(point);
  }

  static void GarrisonPointHex(const Point& point) {
    const Hex hex = point.hex;
    hexUnitList_s units;
    if (ListSideCombatUnitsInHex(hex, kSoviet, &units) == 0) {
      const UnitId unit = FirstFound(hex, {{Send, point.commandUnit, 9}, {Send, point.commandUnit, 5}, {Send, 0, 9}});
      if (unit > 0) {
        PlaceAt(unit, hex);
        Mark(unit, point);
      }
      return;
    }
    // Only the first unit listed is tied to this front and command; the others keep their orders.
    const UnitId first = units.ids[0];
    SetAIUnitStatus(first, UnitStatus::AiTasked);
    gUnits[first].front = static_cast<std::int16_t>(point.front);
    if (point.commandUnit > 0) SetUnitHq(first, point.commandUnit);
  }

  int pass_ = 0;
  FrontMode filter_ = FrontMode::Attack;
};

}  // namespace

// Does nothing outside the Soviet turn or before 25 October 1941.
void BuildAssaultFronts() {
  if (gGame.side != kSoviet || DateIsBefore(1941, 10, 25)) return;
  AssaultFronts().Run();
}

bool IsSwampOrForestCluster(Hex hex) {
  if (!IsSwampOrForest(hex)) return false;
  const int around =
      SumOverHexsides(hex, [](const Hexside& edge) { return IsHexOnMap(edge.to) && IsSwampOrForest(edge.to) ? 1 : 0; });
  // The hex counts itself, so it needs three swamp or forest neighbours: two give 3 and fail,
  // three give 4 and pass.
  return 1 + around > 3;
}

}  // namespace qv
