#include "game/combat/participants.h"

#include <algorithm>

#include "game/combat/battle.h"
#include "game/combat/reserves.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr int kMostUnitsAndHqs = 254;

const ClosedBattle* gClosedBattle = nullptr;

}  // namespace

std::vector<UnitId> FightingUnits() {
  std::vector<UnitId> units;
  if (gClosedBattle != nullptr) {
    units = gClosedBattle->Units();
    std::erase_if(units, [](UnitId id) { return !CountedUnitIds().contains(id) || !gUnits[id].fighting; });
    return units;
  }
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].fighting) units.push_back(id);
  }
  return units;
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
}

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

bool BattleListHasRoom(Side side) { return BattleListOf(side).Size() < kMostUnitsAndHqs - CountFightingHqs(side); }

void JoinBattle(UnitId unit) {
  gUnits[unit].fighting = 1;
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
