/*
 * Lets units dig where they stand, one fort point at a time. UnitsBuildForts filters the units,
 * and DigIn checks the hex, sets a budget and pays for each point before building it. The budget
 * comes from the unit's own elements, its attached support units and up to three HQs above it, cut
 * by weather, supply, lost movement and the height of the existing works. Units compete for the
 * limit of their hex and for the HQs' helpers, so those visited first are served first.
 */
#include "game/turn/units/forts.h"

#include <algorithm>

#include "engine/saturate.h"
#include "game/ai/enemy_distance.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/fort_work.h"

namespace qv {
namespace {

constexpr ByFortBand kWorkPercent = {{300, 100, 25, 5, 1, 1}};
constexpr int kFirstWorkPercentInClear = 600;
// The first band is free; from there each point grows dearer, up to 2000 tons.
constexpr ByFortBand kTonsPerPoint = {{0, 2, 20, 200, 2000, 2000}};

// An HQ helps the units that are nearer than this.
constexpr Array<int, 4, kHqHighCommand> kHelpReach = {{21, 16, 11, 6}};
constexpr int kHelpingHqs = 3;

// Units start no work on a hex that has this many points.
constexpr int kPointsBeyondUnits = 200;
constexpr int kPointsBeyondIsolatedUnits = 100;
// Above this the work needs good staff.
constexpr int kPointsOfSimpleWorks = 150;
// A hex that can take only the first level is dug when the enemy is nearer than this.
constexpr int kQuietDistance = 21;

constexpr int kEngineerClasses[] = {19, 20};

// How much better than other troops the element digs; 0 when it does not.
int DiggingSkill(ElementId element) {
  const int type = ElementClass(element);
  return type == kClassLaborSquad ? 3 : std::ranges::count(kEngineerClasses, type) > 0 ? 6 : 0;
}

std::int64_t SupplyPercent(const unit_s& unit) {
  // The added 1 prevents a division by zero when nothing is needed. It also means that a unit
  // holding exactly its need of 1000 counts as 99 percent supplied.
  return std::min<std::int64_t>(100, std::int64_t{unit.sup} * 100 / (std::max(unit.sNeed, 0) + std::int64_t{1}));
}

bool IsWithinHelpReach(UnitId helper, UnitId unit, UnitId hq) {
  // The reach is that of the HQ's kind, also when the helper is one of its support units.
  return DistanceUnitToUnit(helper, unit) < kHelpReach.get(gUnits[hq].hq);
}

// Each of the HQ's support units is lent once a turn.
int HqConstructionValue(UnitId hq, UnitId unit) {
  if (IsUnitInTopCommandList(hq)) return 0;
  // The HQ's own digging is not used up by lending: it is offered to each unit that asks, as long
  // as the HQ has not moved.
  const int own = gUnits[hq].moved <= 0 ? UnitConstructionValue(hq) : 0;
  for (UnitId id : UnitsUnder(hq)) {
    unit_s& helper = gUnits[id];
    if (helper.x > 0 || helper.moved > 0 || !IsUnitOnMap(id) || !IsWithinHelpReach(id, unit, hq)) continue;
    // A failed check passes on to the next support unit, so an HQ with many of them has more
    // chances to lend one. The first success ends the search, and raising its moved count keeps
    // that unit from being lent again.
    if (!LeaderAdminCheck(hq)) continue;
    ++helper.moved;
    return own + UnitConstructionValue(id);
  }
  return own;
}

std::int64_t GatherHelp(UnitId id) {
  std::int64_t help = 0;
  UnitId below = id;
  for (int link = 0; link < kHelpingHqs; ++link) {
    const UnitId hq = HigherHq(below);
    // The climb ends where there is no higher HQ or an HQ is its own superior. An HQ that is too
    // far away or in an enemy zone of control gives nothing but still uses up one of the three
    // links.
    if (hq < 1 || hq == below) break;
    if (IsWithinHelpReach(hq, id, hq) && !HexInEnemyZoc(GetUnitHex(hq), gUnits[id].player)) {
      help += HqConstructionValue(hq, id);
    }
    below = hq;
  }
  return help;
}

bool IsAbleToDig(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.delay > 0 || (unit.x < 1 && unit.attachedToFort < 1) || unit.hq > kHqNone) return false;
  if (unit.loaded != kLoadedNone || unit.frozen > 1 || IsCityLocation(unit.hhq)) return false;
  return ToeOf(unit).obClass != kToeClassCityFort && !IsUnitObType15Or16(id) && !TestUnitAndAttached(id);
}

bool IsOpenToWork(Hex hex, const unit_s& unit) {
  // This gates only the start of work. A hex at 199 points with a target of 255 may pass 200 in
  // the same call, as DigIn's loop stops at the target and the budget.
  return IsPlayableCell(hex) && HexOwner(hex) == unit.player &&
         FortPoints(hex) < (unit.inSupply != 0 ? kPointsBeyondUnits : kPointsBeyondIsolatedUnits);
}

bool IsWorthDigging(UnitId id, Hex hex, int target) {
  if (FortPoints(hex) >= target) return false;
  if (FortPoints(hex) >= kFortPointsPerLevel && IsUnitInTopCommandList(id)) return false;
  // A level 1 hex has a target of 55, and 55 / 50 is 1, so it is dug only with an enemy within 20
  // hexes. Higher targets need no enemy nearby.
  return target / kFortPointsPerLevel > 1 || UnitEnemyDistance(id, kQuietDistance) < kQuietDistance;
}

std::int64_t WorkOnSite(UnitId id, Hex hex) {
  // This marks the lent support units as moved, so WorkOnSite and Output must run once per unit
  // and not merely to look up a figure.
  std::int64_t work = GatherHelp(id);
  work += UnitConstructionValue(id) + std::int64_t{AttachedConstructionValue(id)};
  if (FortPoints(hex) > kPointsOfSimpleWorks && !LeaderAdminCheck(id)) work /= 2;
  work = FortWorkInWeather(work, GetUnitGroundCondition(id));
  if (HexTerrain(hex) != kTerrainSwamp) return work;
  return FortPoints(hex) < kMaxSwampFortPoints ? work / 4 : 0;
}

// In tenths of a fort point.
std::int64_t Output(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  std::int64_t output = WorkOnSite(id, hex) * gGame.options[unit.player].fortBuildLevel / kNormalLevel;
  if (unit.move > 0) output = output * unit.cur / unit.move;
  const bool firstTrenchesInClear = FortBand(hex) == 0 && HexTerrain(hex) == kTerrainClear;
  // At normal build level, work of 80 yields 240 tenths in band 0, or 480 in clear terrain, 80 in
  // band 1 and 20 in band 2, before supply and status are counted.
  output = output * (firstTrenchesInClear ? kFirstWorkPercentInClear : kWorkPercent[FortBand(hex)]) / 100;
  if (gGame.unitStatus[id] == UnitStatus::Static) output = output * 11 / 10;
  if (gGame.unitStatus[id] == UnitStatus::Refit) output = output * std::min(UnitToePercent(id), 100) / 100;
  return SupplyPercent(unit) * output / 100;
}

int DrawBudget(UnitId id, Hex hex) {
  const std::int64_t output = Output(id, hex);
  // The roll decides the fraction: with an output of 23, a roll of 7 reaches 30 and gives 3
  // points, while a roll of 6 gives 2.
  const int points = Saturate<int>((output + StreamRandom1(id, 10)) / 10);
  return std::min({points, FortPointsLeftThisTurn(hex), kMaxFortPoints - FortPoints(hex)});
}

// From the unit's own supplies while it has plenty, else from a city, which `source` remembers.
bool PayForPoint(UnitId id, int tons, CityId& source) {
  unit_s& unit = gUnits[id];
  const int pounds = tons * kPoundsPerTon;
  // The free points of band 0 pass through here too, so a unit at or below a third of its need
  // must find a city even for them.
  if (unit.sup > unit.sNeed / 3 && unit.sup > 2 * pounds) {
    unit.sup -= pounds;
    return true;
  }
  const int loads = tons * kLoadsPerTon;
  // The same city goes on paying until its store falls short of the price; only then is another
  // one sought.
  if (source < 1 || gCities[source].supplyStore < loads) source = DrawStockForUnit(id, StockKind::Supply, loads);
  if (source < 1) return false;
  gCities[source].supplyStore -= loads;
  return true;
}

void DigIn(UnitId id, FortAccount& account) {
  const Hex hex = GetUnitHex(id);
  if (!IsOpenToWork(hex, gUnits[id])) return;
  const int target = FortTargetPoints(hex, gUnits[id].player);
  if (!IsWorthDigging(id, hex, target)) return;

  CityId source = 0;
  for (int budget = DrawBudget(id, hex); budget > 0 && FortPoints(hex) < target; --budget) {
    // Looked up for each point, because the last one may have lifted the hex into a dearer band:
    // at 49 points the next is free, at 50 it costs 2 tons.
    const int tons = kTonsPerPoint[FortBand(hex)];
    // Points built before the supplies ran out stay built.
    if (!PayForPoint(id, tons, source)) return;
    account.BuildPoint(hex, tons);
  }
}

}  // namespace

void UnitsBuildForts(Side side) {
  FortAccount account;
  for (UnitId id : CountedUnitIds()) {
    if (id % 100 == 0) gFrontend->KeepAlive();
    if (gUnits[id].player == side && IsAbleToDig(id)) DigIn(id, account);
  }
  account.Close(side, "Units");
}

int UnitConstructionValue(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int troopDivisor = HexInEnemyZoc(unit.hex(), unit.player) ? 10'000 : 2'000;
  std::int64_t value = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.num < 1) continue;
    // 100 elements at fatigue 20 make an effort of 18000. With experience 50, labor squads of
    // skill 3 add 50 * 180 * 3 / 100 = 270. Other troops with 10 men each add 50 * 900 / 2000 =
    // 22, or 4 in an enemy zone of control, and nothing when out of supply.
    const std::int64_t effort = (200 - slot.fat) * slot.num;
    if (const int skill = DiggingSkill(slot.u); skill > 0) {
      value += slot.exp * (effort / 100) * skill / 100;
    } else if (unit.inSupply != 0) {
      value += slot.exp * (gGroundElements.get(slot.u).men * effort / 200) / troopDivisor;
    }
  }
  if (ToeOf(unit).type == kToeTypeFort) value *= 4;
  // Even a unit without supplies keeps a fifth of its value here; Output applies the supply
  // percentage again without such a floor.
  return Saturate<int>(value * std::max<std::int64_t>(SupplyPercent(unit), 20) / 100);
}

int AttachedConstructionValue(UnitId unit) {
  int value = 0;
  for (UnitId id : UnitsUnder(unit)) {
    // Units with a position of their own are left out, since they dig for themselves.
    if (gUnits[id].x < 1 && IsUnitOnMap(id)) value += UnitConstructionValue(id);
  }
  return value;
}

}  // namespace qv
