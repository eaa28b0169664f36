// What the East Front needs, and what the forces in its box are worth.
#include <algorithm>

#include "game/air/air_group_queries.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/force_totals.h"
#include "game/orders/unit_relations.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/east_front_box.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/unit/combat_value.h"

namespace qv {
namespace {

constexpr int kMaxArmyGroups = 6;
// Strain up to this leaves the threshold alone; each point above it adds one percent.
constexpr int kBearableStrain = 25;

// The missions by which a fighter-bomber group counts as one or the other.
constexpr int kFighterMission = 12;
constexpr int kBomberMission = 13;

// Running totals by role for one estimate. Value() rounds each share down by itself: fighters 95,
// bombers 200, support 50 and transports 30 give 9 + 20 + 3 + 5 = 37, the 5 being support / 10,
// which is less than bombers / 20.
struct AirStrength {
  int fighters = 0;
  int bombers = 0;
  int support = 0;
  int transports = 0;

  // A fighter-bomber group on neither of the two missions above adds nothing. Transports count by
  // `ready` alone.
  void Add(AirGroupId id) {
    const airGroup_s& group = gAirGroups[id];
    switch (gAircraft.get(group.airType).type) {
      case kAircraftFighterBomber:
        if (group.mission == kFighterMission) fighters += AirGroupFighterValue(id, group.airType);
        if (group.mission == kBomberMission) bombers += AirGroupBomberValue(id, group.airType);
        break;
      case kAircraftFighter:
      case kAircraftNightFighter:
      case kAircraftJetFighter:
      case kAircraftFloatFighter: fighters += AirGroupFighterValue(id, group.airType); break;
      case kAircraftTacticalBomber:
      case kAircraftLevelBomber:
      case kAircraftTorpedoBomber: bombers += AirGroupBomberValue(id, group.airType); break;
      case kAircraftRecon:
      case kAircraftPatrol:
      case kAircraftFloatPlane: support += AirGroupSupportValue(id, group.airType); break;
      case kAircraftTransport: transports += group.ready; break;
      default: break;
    }
  }

  // Reconnaissance is worth something only as far as there are bombers to use it.
  int Value() const { return fighters / 10 + bombers / 10 + transports / 10 + std::min(bombers / 20, support / 10); }
};

int ReadyElementsValue(UnitId id) { return UnitElementsValue(id, 0, true); }

}  // namespace

// Zero or negative once `frontLine` is 20 or less.
int DivisionsRequired() { return gGame.frontLine - 20; }

// Rounds down, so 150 divisions at level 3 need 150 / 12 = 12. A level outside the table needs
// none.
int HqsRequired(int level, int divisions) {
  constexpr Array<int, 6> kDivisionsPerHq = {{999, 999, 36, 12, 4, 1}};
  if (!kDivisionsPerHq.contains(level)) return 0;
  const int hqs = divisions / kDivisionsPerHq[level];
  return level == kHqArmyGroup ? std::min(hqs, kMaxArmyGroups) : hqs;
}

int FrontConditionThreshold(int multiplier) {
  constexpr Array<int, kFrontConditions> kPressure = {{100, 40, 80, 60}};
  // With 150 divisions, a pressure of 40 and a multiplier of 1 this is 960; a strain of 35 then
  // lifts it by 10 percent to 1056.
  std::int64_t force = std::int64_t{DivisionsRequired()} * kPressure.get(gGame.frontCondition) * multiplier * 16 / 100;
  if (gGame.frontStrain > kBearableStrain) force = force * (100 + gGame.frontStrain - kBearableStrain) / 100;
  return static_cast<int>(force);
}

// Stores its result in the unit's table entry as well as returning it, but the early return of 0
// leaves the entry as it was.
int UnitFrontForceValue(UnitId id) {
  if (TestUnitAndAttached(id)) return 0;
  int value = ReadyElementsValue(id);
  if (CanHaveAttachedUnits(id)) {
    for (UnitId attached : UnitsUnder(id)) {
      // Attached units with a place on the map, and attached headquarters, are left out.
      if (gUnits[attached].x < 1 && gUnits[attached].hq <= kHqNone) value += ReadyElementsValue(attached);
    }
  }
  // This comes on top of the halving below, so an understrength unit worth 200 ends at 50.
  if (!IsUnitAtFullStrength(id)) value /= 2;
  return gUnitForceTable[id].force = value / 2;
}

int EastFrontAirValue() {
  AirStrength air;
  for (AirGroupId id : EastFrontAirGroups()) {
    if (gAirGroups[id].ready > 0) air.Add(id);
  }
  // The total in entry 0 must be worked out before it is read on the next line.
  ComputeFrontForceValues();
  return air.Value() + gUnitForceTable[0].force / 50;
}

}  // namespace qv
