/*
 * Scores the bombing campaign city by city and logs what was hit. Axis cities give the size of
 * each slot times its damage and a target weight. Soviet-held cities give the full size of their
 * German home industry, though not in an air battle. The weight has two modes: an air battle takes
 * it from the scenario's weight for the product's category, other games give 1 to a range of
 * industry classes. The score uses the true damage, the log only what fog of war lets the player
 * know.
 */
#include "game/turn/economy/bombing_report.h"

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/orders/force_totals.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/fog_of_war.h"

namespace qv {
namespace {

constexpr int kNoTargets = 0;
constexpr int kGroundEquipmentTargets = 1;
constexpr int kAircraftTargets = 2;
// By element class: manpower, heavy industry, oil, fuel, synthetic fuel, resources, armaments, vehicles, rail yards,
// ports, V-weapons, their launch sites, U-boats and their pens.
constexpr Array<int, 14, kClassManpower> kIndustryTargets = {5, 9, 7, 8, 8, 6, 11, 10, 4, 3, 12, 13, 14, kNoTargets};

bool IsAirBattle() { return gGame.victoryConditionType == VictoryConditionType::AirBattle; }

// What the slot's damage counts for, in percent. Only in Germany are the people a target.
int TargetWeight(const city_s& city, int slot) {
  const int typeCode = FactorySlotClass(city, slot);
  if (typeCode == kClassManpower && city.nat != kNationGermany) return 0;
  // With weight 1, a slot of size 40 at 50 percent damage adds 1 * 50 * 40 / 100 = 20.
  if (!IsAirBattle()) return typeCode >= kClassManpower && typeCode <= kClassSyntheticFuel ? 1 : 0;
  const int category = BombingReportCategory(city.factory[slot]);
  return category == kNoTargets ? 0 : gGame.bombingCategoryWeights[category];
}

void LogCity(std::u16string_view header, const std::vector<std::u16string>& lines) {
  // A city with nothing to show gets no header either.
  if (lines.empty()) return;
  AddGameEvent(LogCategory::FactoryDamage, header);
  for (const std::u16string& line : lines) AddGameEvent(LogCategory::FactoryDamage, line);
  AddGameEvent(LogCategory::FactoryDamage, u"____________________________________________ ");
}

int ReportDamage(CityId id) {
  const city_s& city = gCities[id];
  const auto& knownDamage = FogOfWarHides(LocationOfCity(id)) ? city.facDamageVis : city.damage;
  std::vector<std::u16string> lines;
  int total = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == 0) continue;
    // Stands before the check of known damage, so hidden damage still scores. Each slot is rounded
    // down by itself: size 3 at 30 percent gives 90 / 100 = 0.
    total += TargetWeight(city, slot) * city.damage[slot] * city.fNum[slot] / 100;
    if (knownDamage[slot] == 0) continue;
    lines.push_back(Format(u"%3d   %3d%%   %s", city.fNum[slot], GetLocationValueAsSeen(id, slot),
                           ProductName(city.factory[slot])));
  }
  LogCity(city.timeAfterPhoto > 0 ? Format(u"%-30s      photo %d", city.name, city.timeAfterPhoto)
                                  : Format(u"%-30s", city.name),
          lines);
  return total;
}

// What the Soviets have taken counts as wholly destroyed.
int ReportCapture(const city_s& city) {
  std::vector<std::u16string> lines;
  int total = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (!IsGermanHomeIndustry(city, slot)) continue;
    // The same as 100 percent damage at weight 1.
    total += city.fNum[slot];
    lines.push_back(Format(u"%3d   ----   %s", city.fNum[slot], ProductName(city.factory[slot])));
  }
  LogCity(Format(u"%-30s     captured", city.name), lines);
  return total;
}

}  // namespace

int WriteStrategicBombingReport() {
  for (const char16_t* line : {u" ", u"STRATEGIC BOMBING DAMAGE", u" "}) AddGameEvent(LogCategory::FactoryDamage, line);
  int total = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player == kSideAxis) {
      total += ReportDamage(id);
    } else if (city.player == kSideSoviet && !IsAirBattle()) {
      total += ReportCapture(city);
    }
  }
  AddGameEvent(LogCategory::FactoryDamage, u" ");
  return total;
}

int BombingReportCategory(int product) {
  // Aircraft are stored as negated ids and must be sorted out before the lookup among ground
  // elements.
  if (product < 0) return kAircraftTargets;
  const int typeCode = gGroundElements.get(product).type;
  if (kIndustryTargets.contains(typeCode)) return kIndustryTargets[typeCode];
  return typeCode >= kClassTransportShip && typeCode <= kClassFuel ? kNoTargets : kGroundEquipmentTargets;
}

int BombingDamageDivisor() {
  // The first date not yet reached decides, so the tests must stay in order of time: March 1944
  // fails the first, passes the second and gives 6.
  if (DateIsBefore(1944, 1, 1)) return 2;
  if (DateIsBefore(1944, 7, 1)) return 6;
  return DateIsBefore(1945, 1, 1) ? 9 : 12;
}

}  // namespace qv
