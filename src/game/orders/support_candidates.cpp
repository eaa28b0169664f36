/*
 * Finds support units that may be assigned to a unit or a city. Cheap tests on type, nation and
 * state come first, and the path search runs last, for those that passed. For a unit, the search
 * climbs the chain of command; for a city, it goes through all counted units. Both share
 * ReachTest, which remembers answers by position for a single target.
 */
#include "game/orders/support_candidates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/hex_grid.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/unit_commands.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

// Support units travel with a few HQs, so one search serves all those of a hex.
class ReachTest {
 public:
  explicit ReachTest(int target) : target_(target) {}

  bool operator()(UnitId unit) {
    // The key is the position alone, so the first unit asked about there decides for the others.
    // Use a new ReachTest for each target.
    const auto [entry, isNew] = known_.try_emplace({GetUnitX(unit), GetUnitY(unit)});
    if (isNew) entry->second = CanUnitReachHex(unit, target_);
    return entry->second;
  }

 private:
  int target_;
  std::map<std::pair<int, int>, bool> known_;
};

bool IsFreeToGo(const unit_s& unit) {
  // A unit serving in a city is not held back by a frozen HQ.
  return !unit.frozen && unit.move >= 0 && (unit.atCity > 0 || !gUnits.get(unit.hhq).frozen);
}

bool AreRivals(NationId a, NationId b) {
  return (a == kNationRumania && b == kNationHungary) || (a == kNationHungary && b == kNationRumania);
}

// The order of the tests matters. Naval units are refused first, then air HQs take only
// anti-aircraft units, and then other HQs and forts accept the rest. Only combat units reach the
// list of types and suffixes that stay with an HQ.
bool SuitsTarget(ToeId toe, UnitId target) {
  const int type = gObList.get(toe).type;
  if (type == kToeTypeNaval && gUnits[target].hq != kHqNavalTaskForce) return false;
  if (UnitIsAirHq(target)) return type == kToeTypeAntiAircraft;
  if (gUnits[target].hq != kHqNone || ToeOf(target).type == kToeTypeFort) return true;
  const bool keptAtHq =
      type == kToeTypeArtillery || type == kToeTypeConstruction || type == kToeTypeMortar || type == kToeTypeRocket;
  return !keptAtHq && !ToeSuffixContains(toe, "LW") && !ToeSuffixContains(toe, "PVO");
}

bool IsCandidate(UnitId id, UnitId target) {
  const unit_s& unit = gUnits[id];
  // Units serving in a city can be taken away only by a high command.
  return IsSupportUnit(id) && IsUnitOnMap(id) && !AreRivals(unit.nat, gUnits[target].nat) &&
         (unit.atCity < 1 || gUnits[target].hq == kHqHighCommand) && SuitsTarget(unit.type, target) && IsFreeToGo(unit);
}

// From the unit itself upwards, each HQ once.
std::vector<UnitId> ChainOfCommand(UnitId unit) {
  std::vector<UnitId> chain;
  // The search for a repeated id ends the climb if the HQ links form a loop.
  for (; UnitIds().contains(unit) && std::ranges::count(chain, unit) == 0; unit = gUnits[unit].hhq) {
    chain.push_back(unit);
  }
  return chain;
}

bool CanBuildIn(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const unit_s& hq = gUnits.get(unit.hhq);
  if (unit.hq != kHqNone || IsRailRepairUnit(id) || hq.hq == kHqConstruction || hq.delay > 0) return false;
  return CanPlaceSupportUnitAt(id, hex);
}

}  // namespace

std::vector<UnitId> SupportCandidatesFor(UnitId target) {
  const std::vector<UnitId> chain = ChainOfCommand(target);
  // A chain of one means that there is no HQ above the target, and nothing is offered.
  if (chain.size() < 2) return {};
  ReachTest canReach(target);
  std::vector<UnitId> candidates;
  for (UnitId hq : chain) {
    for (UnitId id : UnitsUnder(hq)) {
      if (IsCandidate(id, target) && canReach(id)) candidates.push_back(id);
    }
  }
  // The sort has to be stable, so that units of one type stay in order from the nearest HQ
  // upwards.
  std::ranges::stable_sort(candidates, {}, [](UnitId id) { return ToeOf(id).type; });
  return candidates;
}

std::vector<CitySupportCandidate> SupportCandidatesForCity(CityId city, int toeType) {
  const Hex hex = gCities.get(city).hex();
  // The path search takes the city's location number, while the distance below is measured between
  // hexes.
  ReachTest canReach(LocationOfCity(city));
  std::vector<CitySupportCandidate> candidates;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (ToeOf(unit).type != toeType || unit.player != gGame.side || unit.atCity == city) continue;
    if (!IsUnitOnMap(id) || !IsFreeToGo(unit)) continue;
    // Construction units must pass the building test; for the other type only flak towers are
    // ruled out.
    if (toeType == kToeTypeConstruction ? !CanBuildIn(id, hex) : UnitNameContains(id, "Flak Tower")) continue;
    const Hex from = unit.atCity > 0 ? gCities.get(unit.atCity).hex() : gUnits.get(unit.hhq).hex();
    const int range = HexStepDistance(from, hex);
    // Within one hex no path is needed, so the search is skipped.
    if (range < 2 || canReach(id)) candidates.push_back({id, range});
  }
  return candidates;
}

}  // namespace qv
