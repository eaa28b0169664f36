/*
 * Carries out one bombing order: the air defence is settled once, the targets are listed once, and
 * then each raid picks a factory and damages it. The order is a local copy, so the extra raid or
 * halved damage that MeetAirDefense writes into it lasts for this event alone. ChooseTarget reads
 * the damage afresh from gCities, so the earlier raids of an event shift the choice of the later
 * ones.
 */
#include "game/events/strategic_bombing.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/production.h"

namespace qv {
namespace {

constexpr int kFullDamage = 100;
constexpr int kMostDamageWorthBombing = 50;

// Raids from this city leave their mark on the freight of the next one in the table.
constexpr CityId kMarkingSource = 578;
constexpr CityId kMarkedCity = 579;
constexpr int kFreightMark = 2;

struct Target {
  CityId city;
  int slot;
};

// Cities are bombed by night, industry by day.
bool IsAreaBombing(const BombingOrder& order) { return order.target == kFactoryManpower; }

int AirDefensePercent(bool night) {
  thBox_s* west = FindTheaterBox(kBoxWesternEurope);
  if (west == nullptr) return 0;
  west->RebuildDefenseItems();
  return west->SumDefense(night ? kDefenseAirNight : kDefenseAirDay);
}

// Must run before the raids are counted off, as it may add one. With a defence of 60, a first roll
// above 60 adds the raid. Halving needs a defence above 100: at 130 the second roll must be below
// 30. Otherwise the order stays as it was.
void MeetAirDefense(BombingOrder& order) {
  const bool night = IsAreaBombing(order);
  const int defense = AirDefensePercent(night);
  BombingDefenceCounts& counts = gGame.bombingDefence;
  const auto report = [&](std::u16string_view format, std::int32_t& count) {
    AddGameEvent(LogCategory::Debug, format, gCities[order.source].name, FactoryKindName(order.target), ++count);
  };
  if (RandomBelow(100) > defense) {
    ++order.raids;
    report(u"Strategic bombing event. %s factory %s - Air Defense Failure (#%d)",
           night ? counts.nightFailures : counts.dayFailures);
  } else if (RandomBelow(100) + 100 < defense) {
    order.damage /= 2;
    report(u"Strategic bombing event. %s factory %s - Air Defense Success (#%d)",
           night ? counts.nightSuccesses : counts.daySuccesses);
  }
}

// Whatever their distance and their damage.
std::vector<Target> EnemyFactories(const BombingOrder& order) {
  std::vector<Target> targets;
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.x < 1 || city.player == gCities[order.source].player || city.player == kSideNeutral) continue;
    if (IsAreaBombing(order) && city.nat != kNationGermany) continue;
    for (const int slot : IdRange(0, kFactorySlots)) {
      if (city.delay[slot] == 0 && FactoryKindOfProduct(city.factory[slot]) == order.target)
        targets.push_back({id, slot});
    }
  }
  return targets;
}

// A factory of size 10 with damage 40 rolls on 10 * 60 = 600, an intact one on 1000, so large and
// whole factories are favoured but not certain. Null when none qualifies, and the raid is then
// lost.
const Target* ChooseTarget(const BombingOrder& order, const std::vector<Target>& targets) {
  const Target* best = nullptr;
  int bestScore = 0;
  for (const Target& target : targets) {
    const city_s& city = gCities[target.city];
    if (city.damage[target.slot] > kMostDamageWorthBombing) continue;
    const int score = RandomFromOne(city.fNum[target.slot] * (kFullDamage - city.damage[target.slot]));
    if (score <= bestScore) continue;
    // Tested before bestScore rises, so that a factory out of range cannot shut out one within it.
    if (DistanceUnitToUnit(LocationOfCity(order.source), LocationOfCity(target.city)) > order.radius) continue;
    best = &target;
    bestScore = score;
  }
  return best;
}

int RollDamage(int most) { return RandomFromOne(most) > kFullDamage ? kFullDamage : RandomFromOne(most); }

// Set replaces the old damage, even with a lower figure: 40 under an order of 20 becomes 20, where
// Add gives 60. Sums above 100 are left for Bomb to cut.
int DamageAfterRaid(const BombingOrder& order, int before) {
  switch (order.op) {
    case ActionOperator::Set: return order.damage;
    case ActionOperator::Add: return before + order.damage;
    case ActionOperator::SetDie: return RollDamage(order.damage);
    default: return before + RollDamage(order.damage);
  }
}

void Bomb(const BombingOrder& order, Target target) {
  city_s& city = gCities[target.city];
  const int before = city.damage[target.slot];
  const int after = std::min(DamageAfterRaid(order, before), kFullDamage);
  city.damage[target.slot] = static_cast<std::uint8_t>(after);
  AddGameEvent(LogCategory::Debug, u"Strategic bombing event. %s factory %s damage %d -> %d", city.name,
               FactoryKindName(order.target), before, after);
  // The record mirrors the city's slot, and StoreToCity would bring the old damage back if only
  // the city were changed.
  if (const int factory = FindFactory(target.city, target.slot); factory >= 0) {
    gFactories[factory].damage = after;
    gFactories[factory].visibleDamage = RandomFromOne(after);
  }
}

}  // namespace

void RunStrategicBombingEvent(BombingOrder order) {
  MeetAirDefense(order);
  if (order.source == kMarkingSource) {
    std::int32_t& freight = gCities[kMarkedCity].freight;
    // Replaces the low 16 bits and keeps the high ones: 0x50007 becomes 0x50002.
    freight = (freight & ~0xFFFF) | kFreightMark;
  }
  const std::vector<Target> targets = EnemyFactories(order);
  for (int raid = 0; raid < order.raids; ++raid) {
    if (const Target* target = ChooseTarget(order, targets)) Bomb(order, *target);
  }
}

}  // namespace qv
