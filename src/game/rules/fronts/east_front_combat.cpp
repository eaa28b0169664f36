// The fighting in the East Front box: who is hit, how hard, and how far the front gives way.
#include <algorithm>

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/east_front_box.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// How badly the week goes. The values multiply the intensity.
enum Setback { kFrontHolds = 0, kFrontYields = 1, kFrontBreaks = 2 };

constexpr int kSizePerIntensity = 25;
constexpr int kRetreatSizePerIntensity = 30;
constexpr int kShakenMorale = 40;
constexpr int kBrokenMorale = 20;
constexpr int kStrainRelievedPerColumn = 10;

// The two draws cancel out on average, so a strength of 100 gives an effort from 51 to 149.
// Meeting the safe threshold holds the front; meeting only the plain one makes it yield.
Setback DrawSetback(int strength) {
  int effort = strength + RandomBelow(strength / 2);
  effort -= RandomBelow(strength / 2);
  if (effort >= FrontConditionThreshold(2)) return kFrontHolds;
  return effort >= FrontConditionThreshold(1) ? kFrontYields : kFrontBreaks;
}

bool IsBattleOfKursk() { return !DateIsBefore(1943, 7, 1) && DateIsBefore(1943, 7, 15); }

// From the Soviet summer offensive of 1944 on, every blow falls twice as hard.
int Escalation() { return DateIsBefore(1944, 6, 22) ? 1 : 2; }

// The fighting releases as much strain.
int DrawIntensity() {
  // The divisors follow the order of the seasons: a strain of 100 gives an intensity below 50 in
  // summer, 20 in mud, 33 in frost and 25 in winter.
  constexpr Array<int, kFrontConditions> kStrainPerPoint = {{2, 5, 3, 4}};
  const int intensity = RandomBelow(gGame.frontStrain / kStrainPerPoint[gGame.frontCondition]);
  gGame.frontStrain -= intensity;
  return intensity;
}

// Goes round the forces until the weight of the hits, plus one for each pass, reaches `total`. Once it has reached
// `passLimit`, a pass ends at its next hit. `tryHit` gives the weight of a hit, or 0 for a miss.
template <class TryHit>
void FightInPasses(const std::vector<int>& forces, int passLimit, int total, TryHit tryHit) {
  // The one added for each pass ends the loop even when every try misses or the list is empty.
  for (int tally = 0; tally < total; ++tally) {
    for (int id : forces) {
      const int weight = tryHit(id);
      tally += weight;
      if (weight > 0 && tally >= passLimit) break;
    }
  }
}

std::vector<UnitId> UnitsInTheLine() {
  std::vector<UnitId> units = EastFrontUnits();
  // HQs and refitting units take no battle hits. They still suffer the week's attrition, which
  // EastFrontCombat applies to the whole box.
  std::erase_if(units, [](UnitId id) { return gUnits[id].hq > kHqNone || IsRefittingAtFront(id); });
  return units;
}

// A weak unit absorbs less of the enemy's effort.
int DrawHitWeight(UnitId id) {
  const int size = UnitSizeValue(id);
  // A unit of size 9 at 40 percent of its TOE weighs 4 in 59 draws of 100, and 10 otherwise.
  return 1 + (UnitToePercent(id) < RandomBelow(100) ? size / 3 : size);
}

int TryHitInBattle(UnitId id, int intensity) {
  unit_s& unit = gUnits[id];
  // The wider range shields motorized units: at intensity 30 they are hit 20 times in 100, the
  // others 25 times.
  const int range = unit.motorized > kMotorizedNone ? 150 : 120;
  if (RandomBelow(range) >= intensity) return 0;

  const bool heavy = RandomBelow(range) < intensity;
  EastFrontUnitLosses(id, (heavy ? 5 : 1) * Escalation());
  // High morale is the likelier to drop, and a heavy hit can cost two points, the first of them
  // only above kShakenMorale.
  if (heavy && unit.morale > kShakenMorale && RollsUnder(100, unit.morale)) --unit.morale;
  if (RollsUnder(100, unit.morale)) --unit.morale;
  return DrawHitWeight(id);
}

int TryHitInRetreat(UnitId id, int intensity, Setback setback) {
  unit_s& unit = gUnits[id];
  const int range = unit.motorized > kMotorizedNone ? 125 : 100;
  if (RandomBelow(range) >= setback * intensity) return 0;

  // Every call draws anew. Before the escalation the first answer is ignored and the second one
  // decides, so storing the result once would change the sequence of random numbers.
  const auto isCaught = [&] { return RandomBelow(range) < intensity && unit.morale < RandomBelow(100); };
  const auto maul = [&](int severity, int moralePercent) {
    EastFrontUnitLosses(id, severity);
    if (unit.morale > kBrokenMorale) unit.morale = static_cast<std::int16_t>(unit.morale * moralePercent / 100);
  };
  const bool lateWar = Escalation() > 1;
  if (isCaught() && lateWar) {
    maul(90, 75);
  } else if (isCaught() && !lateWar) {
    maul(45, 85);
  } else {
    EastFrontUnitLosses(id, 9 * Escalation());
  }
  if (unit.morale > kShakenMorale && RandomBelow(100) < unit.morale) --unit.morale;
  return DrawHitWeight(id);
}

void GiveUpColumn() {
  --gGame.frontLine;
  gGame.frontStrain -= kStrainRelievedPerColumn;
}

void FallBack(int intensity, Setback setback) {
  // A push of 7 gives up two columns when the front yields (7, 1) and three when it breaks (7, 3,
  // 1). The loop ends because setback is below 4.
  for (int push = RandomBelow(intensity / 2) + intensity / 2; push > 0; push = setback * push / 4) GiveUpColumn();
}

bool FliesFighters(const airGroup_s& group) {
  const int role = gAircraft.get(group.airType).type;
  return role <= kAircraftNightFighter || role == kAircraftJetFighter;
}

// One round of the fighting in the air.
struct AirBattle {
  int moraleRange;
  int moraleLoss;
  int heavyRange;
  int heavySeverity;
  int lightSeverity;
};
constexpr AirBattle kOverTheFront{200, 1, 500, 20, 2};
constexpr AirBattle kOverTheRetreat{100, 2, 200, 60, 12};

void FightInTheAir(int intensity, Setback setback) {
  const std::vector<AirGroupId> groups = EastFrontAirGroups();
  int fighters = 0;
  int others = 0;
  // Counted once for both rounds, so planes lost in the fighting do not change the escort odds.
  for (AirGroupId id : groups) (FliesFighters(gAirGroups[id]) ? fighters : others) += gAirGroups[id].ready;

  const auto fight = [&](const AirBattle& battle, int passLimit) {
    FightInPasses(groups, passLimit, intensity, [&](AirGroupId id) {
      if (RandomBelow(200) >= intensity) return 0;
      airGroup_s& group = gAirGroups[id];
      if (RandomBelow(battle.moraleRange) < group.morale)
        group.morale -= std::min<int>(battle.moraleLoss, group.morale);
      // With 10 fighters and 100 other planes, a group without fighters counts as unescorted in 69
      // draws of 100. It never does while the others number at most three times the fighters.
      const auto isUnescorted = [&] { return !FliesFighters(group) && 3 * fighters < RandomBelow(others); };
      const bool heavy = RandomBelow(battle.heavyRange) < intensity || isUnescorted();
      EastFrontAirGroupLosses(id, heavy ? battle.heavySeverity : battle.lightSeverity);
      return 1;
    });
  };
  fight(kOverTheFront, 2 * intensity);
  if (setback != kFrontHolds) fight(kOverTheRetreat, intensity);
}

}  // namespace

void EastFrontCombat(int strength) {
  Setback setback = DrawSetback(strength);
  for (UnitId id : EastFrontUnits()) EastFrontUnitLosses(id, 0);
  for (AirGroupId id : EastFrontAirGroups()) EastFrontAirGroupLosses(id, 0);

  // Kursk replaces the drawn setback and fixes the intensity, so DrawIntensity takes no strain. At
  // intensity 10 FallBack then gives up two columns whatever it draws.
  if (IsBattleOfKursk()) setback = kFrontYields;
  int intensity = IsBattleOfKursk() ? 10 : DrawIntensity();
  const std::vector<UnitId> line = UnitsInTheLine();
  FightInPasses(line, kSizePerIntensity * intensity, kSizePerIntensity * intensity,
                [&](UnitId id) { return TryHitInBattle(id, intensity); });

  if (setback != kFrontHolds) {
    // FallBack and TryHitInRetreat apply the setback again: a break at a drawn 10 gives an
    // intensity of 20 here and a retreat hit on any draw below 40.
    intensity *= setback;
    FallBack(intensity, setback);
    FightInPasses(line, kSizePerIntensity * intensity, kRetreatSizePerIntensity * intensity,
                  [&](UnitId id) { return TryHitInRetreat(id, intensity, setback); });
  } else if (RollsUnder(5, intensity)) {
    GiveUpColumn();
  }
  FightInTheAir(intensity, setback);
}

}  // namespace qv
