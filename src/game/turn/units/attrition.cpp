/*
 * Wears one unit down at a time, by contact with the enemy or by frost. Contact attrition rates
 * the unit's steadiness and hardship once, draws a number of casualties for each element line from
 * them, then settles the fate of every casualty separately. Winter attrition draws one severity
 * for the unit's hex and rolls frost for each element. Both change the unit's element slots in
 * place, so each call costs further losses.
 */
#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/units/city_queries.h"
#include "game/turn/units/fatigue.h"

// The losses of a week in the line, and of a week in the first winter.

namespace qv {
namespace {

constexpr int kDeepSnow = 6;
constexpr int kMildWinterSeverity = 5;
constexpr int kMostWinterFatigue = 95;

// A unit off the map, with x at 0, is in contact when the HQ in its hhq is.
bool IsInContact(const unit_s& unit) {
  const unit_s& onMap = unit.x > 0 ? unit : gUnits.get(unit.hhq);
  return HexInEnemyZoc(onMap.hex(), onMap.player);
}

// The square of a rating's tens, rounded up or down by chance.
int DrawSquaredTens(int rating) {
  // A rating of 57 gives 5 tens on draws 0 to 2 and 6 on 3 to 9, hence 25 or 36.
  const int tens = (rating + RandomBelow(10)) / 10;
  return tens * tens;
}

// The factors multiply, from 2 for a unit in good order up to 2 * 3 * 4 * 4 = 96.
int HardshipFactor(UnitId id) {
  const unit_s& unit = gUnits[id];
  int factor = 2;
  if (!IsUnitOnTracedHex(id)) factor *= 3;
  if (unit.sup < unit.sNeed / 10) factor *= 4;
  if (unit.ammo < unit.aNeed / 100) factor *= 4;
  return factor;
}

int DrawCasualties(UnitId id, const elementSlot_s& slot, int steadiness, int hardship) {
  const int skill = DrawSquaredTens(slot.exp);
  // About one percent, rounded by chance: 250 elements give 2, or 3 on a draw of 50 or more.
  int count = (slot.num + RandomBelow(100)) / 100;
  if (const int danger = StreamRandom1(id, 25); RandomBelow(steadiness) < danger) count *= 3;
  if (const int danger = StreamRandom1(id, 25); danger < RandomBelow(skill)) count /= 3;
  // The percentage is cut to a whole number before hardship multiplies it. A count of 1 becomes 0
  // at any hardship, while a count of 2 becomes 1 and then costs 2 to 96 elements.
  count = count * (RandomFromOne(20) + 50) / 100 * hardship;
  if (ElementClass(slot.u) == kClassSupportSquad) count /= 4;
  return std::min<int>(count, slot.num);
}

void TakeCasualty(UnitId id, int line) {
  unit_s& unit = gUnits[id];
  elementSlot_s& slot = unit.sqd[line];
  const auto lose = [&](Casualty fate) { RecordElementLoss(id, line, slot.u, unit.player, fate, /*countMen=*/true); };
  --slot.num;
  // Each roll is made only when those before it missed, so a later threshold is a share of what is
  // left. The third outcome keeps the element in its line as damaged.
  if (StreamRandom1(id, 100) < 4) {
    lose(Casualty::Captured);
  } else if (StreamRandom1(id, 100) < 25) {
    lose(Casualty::Killed);
  } else if (StreamRandom1(id, 100) < 30) {
    ++slot.dam;
    RecordElementDestroyed(slot.u, unit.player, kNationNone);
  } else {
    lose(Casualty::Disabled);
  }
  if (RollsBelow(unit.morale, 100) && RollsBelow(slot.fat + 50, 100)) slot.fat = Saturate<std::uint8_t>(slot.fat + 1);
}

bool IsInRussianWinter(const hexData_s& hex) {
  return (hex.weather == kWeatherBlizzard || hex.snow >= kDeepSnow) &&
         (hex.nation == kNationSovietUnion || hex.nation == kNationFinland);
}

int DrawWinterSeverity(Hex hex) {
  if (HexGivesWinterShelter(hex)) return kMildWinterSeverity;
  // With snow at 6 the severity doubles on 6 draws of 19. Outside shelter the results are 5 or 10,
  // and 20 or 40 in a blizzard.
  const int severity = RandomBelow(19) < gHexes[hex].snow ? 2 * kMildWinterSeverity : kMildWinterSeverity;
  return gHexes[hex].weather == kWeatherBlizzard ? 4 * severity : severity;
}

bool IsDisabledByFrost(const ground_s& element, int severity) {
  // At severity 20 an armoured element fails on 20 draws of 25, an unarmoured one on 20 of 10,000.
  // The rolls stand before the type tests, so they are drawn even for elements they cannot affect.
  return (RandomBelow(15'000) < severity && element.type == kClassSupportSquad) ||
         (RandomBelow(25) < severity && element.armor > 0) || (RandomBelow(10'000) < severity && element.armor == 0);
}

void Freeze(elementSlot_s& slot, int severity) {
  const ground_s& element = gGroundElements.get(slot.u);
  // Taken once, because num shrinks inside the loop.
  const int exposed = slot.num;
  for (int i = 0; i < exposed; ++i) {
    if (RollsBelow(exposed + slot.fat, severity + 50) && slot.fat < kMostWinterFatigue) slot.fat += 2;
    if (!IsDisabledByFrost(element, severity)) continue;
    --slot.num;
    ++slot.dam;
  }
}

}  // namespace

void ApplyContactAttrition(UnitId id, int supplyScale) {
  unit_s& unit = gUnits[id];
  if (!IsInContact(unit)) return;
  const int steadiness = DrawSquaredTens(RandomBelow(100) > supplyScale ? unit.morale / 2 : unit.morale);
  // The ammunition is spent before hardship is judged, so this week's use can itself push the unit
  // below the threshold.
  unit.ammo -= static_cast<int>((std::int64_t{unit.ammo} + RandomBelow(100)) / 100);
  const int hardship = HardshipFactor(id);
  for (int line = 0; line < kElementSlots; ++line) {
    if (unit.sqd[line].u < 1) continue;
    for (int left = DrawCasualties(id, unit.sqd[line], steadiness, hardship); left > 0; --left) TakeCasualty(id, line);
  }
}

void ApplyWinterAttrition(UnitId id) {
  if (gUnits[id].player != kSideAxis || !IsFirstWinterDecToMar()) return;
  const Hex hex = GetUnitHex(id);
  if (!IsInRussianWinter(gHexes.get(hex))) return;
  // One draw serves the whole unit, so all its slots suffer the same severity.
  const int severity = DrawWinterSeverity(hex);
  for (elementSlot_s& slot : gUnits[id].sqd) Freeze(slot, severity);
}

}  // namespace qv
