#include "game/ai/forces/soviet_rifle_units.h"

#include <string_view>

#include "engine/random.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/redeployment.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_refit.h"
#include "game/turn/supply/replacements.h"

namespace qv {
namespace {

// The scenario that raises two reserve units a turn whatever its options.
constexpr int kFixedRaiseScenario = 103;
// The cities whose loss to the Axis speeds up the raising and moves the city pass east.
constexpr CityId kKeyCityForPace = 1533;
constexpr CityId kKeyCityForDepth = 1658;
constexpr int kNewUnitReplacements = 65;
constexpr int kLeastAdminPoints = 9;
constexpr int kBonusAdminPoints = 6;
constexpr int kFewRifleDivisions = 150;
constexpr int kCityPassRollCount = 3;
constexpr int kCityPassFirstRoll = 20;
constexpr int kNoDistance = 99;
constexpr std::uint8_t kNewUnitMark = 99;

struct RifleKind {
  std::string_view name;
  int cost;
};

constexpr RifleKind kRifleBrigade{"Rifle Brigade", 3};
constexpr RifleKind kRifleDivision{"Rifle Division", 9};

// A raise of the turn: how many are made and the most that may be.
struct RaiseCount {
  int made = 0;
  int limit = 2;
  bool Full() const { return made >= limit; }
};

bool IsCityOfAxis(CityId city) { return gCities[city].player == kSideAxis; }

// The rifle unit that the date and the present numbers allow; none when the side has enough.
const RifleKind* NextRifleKind() {
  const bool fromSeptember1941 = !DateIsBefore(1941, 9, 1);
  const int brigades = CountUnitsWithToeName(kNationSovietUnion, kRifleBrigade.name);
  if (fromSeptember1941 && gGame.year == 1941 && brigades < 300) return &kRifleBrigade;
  if (fromSeptember1941 && brigades < 40) return &kRifleBrigade;
  const int divisionCap = gGame.year <= 1942 ? 400 : 200;
  if (CountUnitsWithToeName(kNationSovietUnion, kRifleDivision.name) < divisionCap) return &kRifleDivision;
  return nullptr;
}

void SendToReserveBox(UnitId unit) {
  gUnits[unit].theaterBox = kBoxSovietReserve;
  MoveUnitToHex(unit, {});
}

// The new unit is kept in the reserve box to fill up before it moves.
void HoldInReserve(UnitId unit) {
  unit_s& record = gUnits[unit];
  SendToReserveBox(unit);
  record.maxTOE = kNewUnitReplacements;
  RefitUnitInTheaterBox(unit, kNewUnitReplacements);
  record.curStrat = 1;
  record.cur = 1;
  record.frozen = 0;
}

// The new unit takes its place in the line: under the nearest army, else under STAVKA, and marked as placed.
void PostToCity(UnitId unit, Hex placed) {
  AITryAttachUnitToHq(unit, FindNearestHqOfLevel(unit, kHqArmy));
  if (gUnits[unit].hhq <= 0) SetUnitHq(unit, FindUnitByName("STAVKA", true));
  SetAIOrderStateChecked(unit, UnitStatus::Refit);
  gUnits[unit].loaded = 0;
  gUnits[unit].maxTOE = kNewUnitReplacements;
  gAIMarkGrid(placed.x, placed.y) = kNewUnitMark;
}

// A worn unit near the city is called back to it and filled; it stands in for a new unit once it is fit again.
UnitId RebuildWornUnitAt(Hex hex) {
  const UnitId worn = PickSovietUnitToRebuild(gGame.side, hex);
  if (worn <= 0) return 0;
  MoveUnitToHex(worn, hex);
  gUnits[worn].maxTOE = kNewUnitReplacements;
  SendReplacementsToUnit(worn, kNewUnitReplacements);
  return TestUnitAndAttached(worn) ? 0 : worn;
}

// Raises units in the reserve box until the limit; false when one could not be raised, which ends the turn's raise.
bool BuildLoop(RaiseCount& count) {
  while (!count.Full()) {
    if (RaiseSovietRifleUnit({}, false) <= 0) return false;
    ++count.made;
  }
  return true;
}

// Sets the turn's limit and raises the reserve-box units; true when the city pass follows.
bool RaiseInReserveBox(RaiseCount& count) {
  if (gGame.scenarioAiId == kFixedRaiseScenario) {
    count.limit = 2;
    return BuildLoop(count);
  }
  if (!gGame.IsCampaign()) {
    // Without the historical build-up the side only makes good the losses of the summer of 1941.
    if (gGame.year == 1941 && !DateIsBefore(1941, 7, 1)) {
      count.limit = 1;
      BuildLoop(count);
    }
    return false;
  }
  const int men = ManpowerPool(kNationSovietUnion);
  if ((men > 399'999 && gGame.year >= 1943) || (men > 199'999 && gGame.year == 1942)) {
    count.limit = 8;
    return BuildLoop(count);
  }
  // Against a player, the side short of divisions early in the war tries one city and no more.
  const bool fewDivisions = CountUnitsWithToeName(kNationSovietUnion, kRifleDivision.name) < kFewRifleDivisions;
  if (fewDivisions && gGame.year < 1943 && !BothSidesAreComputer()) {
    count.made = 6;
    return true;
  }
  if (const int level = SideLevelPercent(kSideSoviet); gGame.year < 1942 && level > 109) {
    count.limit = level > 119 ? 6 : 4;
    return BuildLoop(count);
  }
  count.limit = IsCityOfAxis(kKeyCityForPace) ? 3 : 1;
  return BuildLoop(count);
}

// A Soviet city behind the front, on the network, not crowded, with the enemy 10 to 24 hexes away.
bool IsCityForNewUnit(CityId id, int roll, int leastRow) {
  const city_s& city = gCities[id];
  const Hex hex{city.x, city.y};
  if (city.player != kSideSoviet || city.nat != kNationSovietUnion) return false;
  const int network = gSupplyTrace.get(hex);
  if (network < 1 || network > 999) return false;
  if (city.y <= leastRow && !IsCityOfAxis(kKeyCityForPace)) return false;
  if (RandomBelow(roll) >= city.pop && city.portValue == 0) return false;
  if (IsAIRestrictedHex(hex) || ListSideUnitsInHex(hex, kSideSoviet) >= 3) return false;
  return DistanceToNearestEnemy(hex, kSideSoviet, 10) >= 10 && DistanceToNearestEnemy(hex, kSideSoviet, 25) < 25;
}

void RaiseInCities(RaiseCount& count) {
  const int extra = IsCityOfAxis(kKeyCityForDepth) ? 50 + RandomBelow(50) : 0;
  int roll = kCityPassFirstRoll;
  for (int sweep = 0; sweep < kCityPassRollCount; ++sweep, roll /= 4) {
    for (const CityId id : CityIds()) {
      if (!IsCityForNewUnit(id, roll, extra + 100)) continue;
      city_s& city = gCities[id];
      if (city.depot == 0) city.depot = 1;
      if (RaiseSovietRifleUnit({city.x, city.y}, true) > 0) ++count.made;
      if (count.Full()) return;
    }
  }
}

bool IsRebuildCandidate(const unit_s& unit, Side side) {
  return unit.player == side && unit.hq < 1 && unit.frozen == 0 && IsHexTraced(unit.hex());
}

}  // namespace

void RaiseNewSovietRifleUnits() {
  RaiseCount count;
  if (RaiseInReserveBox(count)) RaiseInCities(count);
}

UnitId RaiseSovietRifleUnit(Hex hex, bool atHex) {
  const Side side = gGame.side;
  if (atHex && !IsHexOnMap(hex)) return 0;
  if (gGame.options.get(side).bonusLevel > 109 || BothSidesAreComputer()) {
    AdjustAdminPoints(side, kBonusAdminPoints);
  }
  Hex placed{};
  if (atHex) {
    placed = ListUnitsInHex(hex) > 2 ? FindPlacementHexNear(hex, kSideSoviet, 3, 1, 0) : hex;
    if (const UnitId rebuilt = RebuildWornUnitAt(hex); rebuilt > 0) return rebuilt;
  }
  if (gGame.adminPoints.get(side) < kLeastAdminPoints) return 0;
  if (atHex && HexController(placed) != kSideSoviet) return 0;
  const RifleKind* kind = NextRifleKind();
  if (kind == nullptr) return 0;
  if (atHex && kind == &kRifleBrigade && IsSovietPlacementExcluded(placed.x, placed.y, 0)) return 0;
  const UnitId unit = CreateUnitFromToeName(placed, kSideSoviet, kind->name);
  if (unit <= 0) return 0;
  if (atHex) {
    PostToCity(unit, placed);
  } else {
    HoldInReserve(unit);
    if (TestUnitAndAttached(unit)) return 0;
  }
  unit_s& record = gUnits[unit];
  record.frozen = 0;
  record.motorized = 0;
  AdjustAdminPoints(side, -kind->cost);
  record.maxTOE = kNewUnitReplacements;
  SendReplacementsToUnit(unit, kNewUnitReplacements);
  if (TestUnitAndAttached(unit)) {
    record.theaterBox = kBoxSovietReserve;
    return 0;
  }
  return unit;
}

UnitId PickSovietUnitToRebuild(Side side, Hex hex) {
  UnitId best = 0;
  int bestDistance = kNoDistance;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsRebuildCandidate(unit, side) || IsSupportUnit(id) || ToeOf(unit).type == kToeTypeFort) continue;
    if (!TestUnitAndAttached(id)) continue;
    if (const int distance = DistanceUnitToHex(id, hex); distance < bestDistance) {
      best = id;
      bestDistance = distance;
    }
  }
  if (best > 0 || DateIsBefore(1941, 12, 1)) return best;
  int bestScore = kNoDistance;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsRebuildCandidate(unit, side) || IsSupportUnit(id)) continue;
    const bool spare = IsUnitSpareForRedeployment(id);
    if (!spare && IsUnitAtFullStrength(id)) continue;
    if (const int score = spare ? 16 - UnitSizeValue(id) : DistanceUnitToHex(id, hex); score < bestScore) {
      best = id;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace qv
