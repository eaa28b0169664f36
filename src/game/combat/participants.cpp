/*
 * Tracks who is in the running battle. The fighting field of each unit is the truth, and a list of
 * marked ids spares a scan of all units. FightingUnits asks the innermost ClosedBattle first, then
 * the marked list if it is known to be complete, and scans otherwise. The list becomes complete
 * only when ClearFightingMarks runs while a FightingRoster is open, since no older marks are left
 * then.
 */
#include "game/combat/participants.h"

#include <algorithm>
#include <cstdlib>

#include "game/combat/battle.h"
#include "game/combat/reserves.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr int kMostUnitsAndHqs = 254;

const ClosedBattle* gClosedBattle = nullptr;

// Every unit marked since the marks were all cleared, so that a battle need not look through the units elsewhere on
// the map. It is known only inside ResolveBattle, where nothing else can mark a unit or replace the records.
constinit std::vector<UnitId> gMarkedUnits;
bool gMarkedUnitsKnown = false;
int gOpenRosters = 0;

bool StillFighting(UnitId id) { return CountedUnitIds().contains(id) && gUnits[id].fighting; }

std::vector<UnitId> ScanForFightingUnits() {
  std::vector<UnitId> units;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].fighting) units.push_back(id);
  }
  return units;
}

std::vector<UnitId> MarkedFightingUnits() {
  std::vector<UnitId> units = gMarkedUnits;
  // A unit marked twice is in the list twice, and unique drops only neighbours, so the sort must
  // come first. It also gives the same rising order as the scan.
  std::ranges::sort(units);
  const auto [end, last] = std::ranges::unique(units);
  units.erase(end, last);
  std::erase_if(units, [](UnitId id) { return !StillFighting(id); });
  return units;
}

}  // namespace

std::vector<UnitId> FightingUnits() {
  // Units marked after the ClosedBattle was made do not show up here, while those that lost their
  // mark drop out.
  if (gClosedBattle != nullptr) {
    std::vector<UnitId> units = gClosedBattle->Units();
    std::erase_if(units, [](UnitId id) { return !StillFighting(id); });
    return units;
  }
  if (!gMarkedUnitsKnown) return ScanForFightingUnits();
  std::vector<UnitId> units = MarkedFightingUnits();
#ifdef QUORVANE_CHECKED
  if (units != ScanForFightingUnits()) std::abort();
#endif
  return units;
}

void MarkFighting(UnitId unit) {
  gUnits[unit].fighting = 1;
  if (gMarkedUnitsKnown) gMarkedUnits.push_back(unit);
}

FightingRoster::FightingRoster() {
  ++gOpenRosters;
  // Marks set earlier are not in the list, so scans go on until the next ClearFightingMarks.
  gMarkedUnitsKnown = false;
}

FightingRoster::~FightingRoster() {
  --gOpenRosters;
  gMarkedUnitsKnown = false;
  gMarkedUnits.clear();
}

std::vector<UnitId> FightingUnits(Side side) {
  std::vector<UnitId> units = FightingUnits();
  std::erase_if(units, [side](UnitId id) { return gUnits[id].player != side; });
  return units;
}

void ClearFightingMarks() {
  for (unit_s& unit : gUnits) {
    if (unit.fighting) unit.fighting = 0;
  }
  gMarkedUnits.clear();
  // With no marks left the empty list is exact, but it is trusted only while a roster is open to
  // keep it up.
  gMarkedUnitsKnown = gOpenRosters > 0;
}

// The snapshot is taken before this object becomes current, so a nested one draws on the outer
// one. They must end in reverse order for the outer one to be restored properly.
ClosedBattle::ClosedBattle() : units_(FightingUnits()), outer_(gClosedBattle) { gClosedBattle = this; }

ClosedBattle::~ClosedBattle() { gClosedBattle = outer_; }

int CountFightingHqs(Side side) {
  std::vector<int> hqs;
  for (UnitId id : FightingUnits(side)) {
    const int hq = gUnits[id].hhq;
    if (hq > 0 && std::ranges::count(hqs, hq) == 0) hqs.push_back(hq);
  }
  return static_cast<int>(hqs.size());
}

// With 3 HQs among the side's fighting units, there is room while the list holds fewer than 251.
bool BattleListHasRoom(Side side) { return BattleListOf(side).Size() < kMostUnitsAndHqs - CountFightingHqs(side); }

// Does not test for room; callers ask BattleListHasRoom first.
void JoinBattle(UnitId unit) {
  MarkFighting(unit);
  BattleListOf(gUnits[unit].player).Add(unit, true);
}

bool BattleHasAdjacentAttacker() {
  if (gGame.mapMode == MapMode::AirTransport) return true;
  return std::ranges::any_of(FightingUnits(gGame.attackSide), [](UnitId id) {
    return gUnits[id].x > 0 && MapHexSteps(gUnits[id].hex(), BattleHex()) <= 1;
  });
}

bool StandsOnMapOrInFort(UnitId unit) { return gUnits[unit].x > 0 || gUnits[unit].attachedToFort > 0; }

bool StandsOnWater(UnitId unit) { return gUnits[unit].x > 0 && HexIsWater(gUnits[unit].hex()); }

bool TravelsWithItsHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.x < 1 && unit.delay < 1 && unit.hhq != id;
}

}  // namespace qv
