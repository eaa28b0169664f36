/*
 * Damages the factory slots of cities, and kills or moves the population that the damage reaches.
 * DamageCityFactories sends each occupied slot to CaptureFactory or HitFactory, while
 * CityManpowerDisruption wears down manpower slots alone; both can end in EvacuateCityPopulation.
 * A slot and its record in gFactories carry the same figures, so a change to the city is followed
 * by writing the record or by ReloadFactoryRecord. Ordinary damage stops at 99 here, and 100, a
 * wreck, comes only from capture.
 */
#include "game/rules/city/city_damage.h"

#include <algorithm>

#include "engine/random.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_progress.h"

namespace qv {
namespace {

constexpr int kWrecked = 100;
constexpr int kMostWarDamage = 99;
constexpr int kLeastCaptureDamage = 25;
constexpr int kGarrisonReturnDelay = 5;

constexpr int kClassesLostOnCapture[] = {
    kClassDamagedTruck, kClassHeavyIndustry, kClassFuelPlant,     kClassSyntheticFuel, kClassArmaments,
    kClassTruck,        kClassVWeapon,       kClassVWeaponLaunch, kClassUBoat,         kClassUBoatPen,
};

constexpr Date kFirstEvacuation{1941, 7, 1};
constexpr Date kEndOfSovietEvacuations{1943, 1, 1};
constexpr Array<CityId, 20, 1> kSovietRefuges = {{2315, 2818, 2817, 1705, 1704, 1708, 1464, 1707, 1466, 2258,
                                                  1713, 1494, 1667, 1507, 1712, 2301, 1478, 2261, 1715, 2079}};
constexpr int kUnsafeDistance = 14;
constexpr int kOffMapRefugeDistance = 25;

constexpr int kDisruptionDistance = 4;
constexpr int kMostDisruption = 25;

void ReloadFactoryRecord(CityId city, int slot) {
  if (const int record = FindFactory(city, slot); gFactories.contains(record)) gFactories[record].LoadFromCity();
}

// The index of the slot's record, which is made if it is missing.
int RequireFactoryRecord(CityId id, int slot) {
  const int record = FindFactory(id, slot);
  return gFactories.contains(record) ? record : AddMissingFactory(id, slot);
}

// The larger the population, the likelier it is to suffer.
void RollPopulationLoss(city_s& city, int slot, int percent) {
  if (RandomFromOne(6) >= city.fNum[slot] || RandomBelow(100) >= percent) return;
  --city.fNum[slot];
  if (gGame.populationLost.contains(city.player)) ++gGame.populationLost[city.player];
}

// On capture `damage` is 101, so the percent roll inside RollPopulationLoss always succeeds. The
// size is read again afterwards because that roll may have lowered it. A damage of 1 never drives
// people out, as RandomBelow(1) is 0 and cannot exceed the resolve.
void HarmPopulation(CityId id, int slot, int damage) {
  RollPopulationLoss(gCities[id], slot, damage);
  if (RandomFromOne(4) >= gCities[id].fNum[slot]) return;
  const int resolve = RandomBelow(4);
  if (resolve < RandomBelow(damage)) EvacuateCityPopulation(id, slot);
}

void HitFactory(CityId id, int slot, int record, int damage) {
  city_s& city = gCities[id];
  // Capture adds 25 plus a roll of up to 75: from damage 40, a roll of 10 gives 75, and a roll of
  // 50 gives 115, which is cut to 100.
  const int total =
      damage == kCaptureDamage
          ? std::min(city.damage[slot] + kLeastCaptureDamage + RandomFromOne(kWrecked - kLeastCaptureDamage), kWrecked)
          : std::min(city.damage[slot] + RandomFromOne(damage), kMostWarDamage);
  city.damage[slot] = static_cast<std::uint8_t>(total);
  city.repair[slot] = 0;
  // Comes before the record is written, because losses and evacuation change the size that is
  // copied into it below.
  if (FactorySlotClass(city, slot) == kClassManpower) HarmPopulation(id, slot, damage);

  factory_s& factory = gFactories[record];
  factory.damage = total;
  // The visible figure is a random one from 1 up to the real damage.
  factory.visibleDamage = RandomFromOne(total);
  factory.size = city.fNum[slot];
  factory.RefreshProduct();
}

void WreckFactory(city_s& city, int slot, int record) {
  city.damage[slot] = kWrecked;
  city.repair[slot] = 0;
  gFactories[record].damage = kWrecked;
  gFactories[record].visibleDamage = kWrecked;
}

// A captured slot is erased, wrecked or merely damaged. Products numbered below kElementPort and
// the listed classes are erased, unless they are German home industry. That industry, and oil
// anywhere, stays at damage 100. So heavy industry vanishes from a Soviet city but stands wrecked
// in a German one. Whatever is left, such as manpower outside Germany, takes a capture hit.
void CaptureFactory(CityId id, int slot, int record) {
  city_s& city = gCities[id];
  const int productClass = FactorySlotClass(city, slot);
  const bool armsPlant =
      city.factory[slot] < kElementPort || std::ranges::count(kClassesLostOnCapture, productClass) > 0;
  if (armsPlant && !IsGermanHomeIndustry(city, slot)) {
    city.factory[slot] = 0;
    city.fNum[slot] = 0;
    EraseFactoryEntry(record);
  } else if (productClass == kClassOil || IsGermanHomeIndustry(city, slot)) {
    WreckFactory(city, slot, record);
  } else {
    HitFactory(id, slot, record, kCaptureDamage);
  }
}

// Judges by the city's present owner, so on capture the city must have changed hands already. The
// units leave the map at 0, 0 and wait out the delay.
void EliminateEnemyGarrison(CityId city) {
  for (UnitId id : UnitsUnder(LocationOfCity(city))) {
    unit_s& unit = gUnits[id];
    if (unit.player == gCities[city].player) continue;
    EliminateUnit(id, /*rebuild=*/true);
    unit.x = 0;
    unit.y = 0;
    unit.delay = kGarrisonReturnDelay;
  }
}

// While a scenario is being set up or run forward in the editor, it does not matter whose turn it is.
bool IsProcessingUnderProgressWindow() {
  return gSaveProgress.phase > 0 && (gSaveProgress.processingTurns || gFrontend->IsWindowOpen(kWindowProgress));
}

// Only German and Soviet cities qualify, the latter until the end of 1942. The nation whose turn
// it is stays put, unless turns run under the progress window. The slot must hold at least a
// quarter of the city's population, and the last roll lets size 1 go one time in four and size 4
// or more every time.
bool MayEvacuate(const city_s& city, int slot) {
  if (DateIsBefore(kFirstEvacuation) || city.fNum[slot] < city.pop / 4) return false;
  if (city.nat != kNationGermany && city.nat != kNationSovietUnion) return false;
  if (city.nat == MainNationOf(gGame.side) && !IsProcessingUnderProgressWindow()) return false;
  if (city.nat == kNationSovietUnion && !DateIsBefore(kEndOfSovietEvacuations)) return false;
  return city.fNum[slot] >= RandomFromOne(4);
}

// Refugees keep going to the same place until a better one turns up.
struct Refuge {
  CityId city = 0;
  int score = 999;
};

void SeekGermanRefuge(CityId from, Refuge& best) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.nat != kNationGermany || city.player != kSideAxis) continue;
    // The search reaches one hex past the limit, so an enemy at 14 rules the city out and one at
    // 15 does not. Cities with x 0 skip the test and count as 25 hexes away.
    if (city.x != 0 && DistanceToNearestEnemy(city.hex(), kSideAxis, kUnsafeDistance + 1) <= kUnsafeDistance) continue;
    const int distance =
        city.x > 0 ? DistanceUnitToUnit(LocationOfCity(id), LocationOfCity(from)) : kOffMapRefugeDistance;
    // The random part outweighs distance: a city 30 hexes off with a draw of 10 scores 40 and
    // beats one 5 hexes off that drew 120.
    const int score = distance + RandomBelow(200);
    if (score < best.score) best = {id, score};
  }
}

// Answers how many population slots took them in.
int MoveRefugees(CityId from, int fromSlot, CityId to) {
  city_s& refuge = gCities[to];
  --gCities[from].fNum[fromSlot];
  if (gGame.populationEvacuated.contains(refuge.player)) ++gGame.populationEvacuated[refuge.player];
  ReloadFactoryRecord(from, fromSlot);

  int received = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(refuge, slot) != kClassManpower) continue;
    // The size is a byte; the test keeps 255 from wrapping to 0.
    if (refuge.fNum[slot] < UINT8_MAX) ++refuge.fNum[slot];
    ReloadFactoryRecord(to, slot);
    ++received;
    ShowTimedMessage(u"%s population evacuates ~ to %s", gCities[from].name, refuge.name);
  }
  return received;
}

// The percent of damage a week: the worse the supply path, the more.
int DisruptionRate(Hex hex) {
  const int trace = gSupplyTrace.get(hex);
  // A trace of 12,000 gives 7 and one of 40,000 is capped at 25. Below 6,000 the result is 0 or
  // less, which the caller takes as no disruption. A trace of 0 gets the full 25.
  return trace == 0 ? kMostDisruption : std::min(trace / 1000 - 5, kMostDisruption);
}

}  // namespace

void DamageCityFactories(CityId id, int damage) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (gCities[id].factory[slot] == 0) continue;
    // Looked up afresh for each slot, since records can be added or erased while the loop runs.
    const int record = RequireFactoryRecord(id, slot);
    if (damage == kCaptureDamage) {
      // Capture reaches ports too, which ordinary damage passes over.
      CaptureFactory(id, slot, record);
    } else if (FactorySlotClass(gCities[id], slot) != kClassPort) {
      HitFactory(id, slot, record, damage);
    }
  }
  EliminateEnemyGarrison(id);
}

int EvacuateCityPopulation(CityId id, int slot) {
  const city_s& city = gCities[id];
  if (!MayEvacuate(city, slot)) return 0;
  int received = 0;
  Refuge refuge;
  // MayEvacuate has already allowed the first move; each further one needs two rolls and more than
  // half the city's population still in the slot. With pop 10, a slot of 7 sends at most two: the
  // second leaves it at 5.
  do {
    if (city.nat == kNationSovietUnion) {
      refuge.city = kSovietRefuges[RandomFromOne(kSovietRefuges.size())];
    } else {
      SeekGermanRefuge(id, refuge);
    }
    if (refuge.city == 0) break;
    received += MoveRefugees(id, slot, refuge.city);
  } while (RandomFromOne(4) < city.fNum[slot] && RandomFromOne(6) > received && city.fNum[slot] > city.pop / 2);
  return received;
}

void CityManpowerDisruption(CityId id) {
  // The supply trace read by DisruptionRate must be complete first.
  WaitForPendingFloods();
  city_s& city = gCities[id];
  int amount = DisruptionRate(city.hex());
  if (amount < 1 || DistanceToNearestEnemy(city.hex(), city.player, kDisruptionDistance + 1) > kDisruptionDistance)
    return;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(city, slot) != kClassManpower || city.fNum[slot] == 0) continue;
    const int total = city.damage[slot] + amount;
    city.damage[slot] = static_cast<std::uint8_t>(std::min(total, kMostWarDamage));
    if (total > kMostWarDamage) {
      // What exceeds 99 drives the losses and replaces the amount for the slots that follow.
      // Damage 90 plus 25 is stored as 99 and leaves 16: a 16 percent roll for loss, and 16
      // chances in 20 on the second evacuation roll.
      amount = total - kMostWarDamage;
      RollPopulationLoss(city, slot, amount);
      if (RandomFromOne(4) < city.fNum[slot] && RandomBelow(20) < amount) EvacuateCityPopulation(id, slot);
    }
    ReloadFactoryRecord(id, slot);
  }
}

}  // namespace qv
