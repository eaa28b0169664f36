// The wear that a battle adds for the side whose troops fight at a disadvantage in the computer's war: the defenders
// in most cases, the Soviet attackers of the early war in one. The draws interleave with the battle's own.

#include "game/ai/operations/battle_aftermath.h"

#include <algorithm>

#include "engine/random.h"
#include "game/ai/computer_turn.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/combat/battle.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/recovery.h"

namespace qv {
namespace {

// A side at this level or above fights the computer's war with an edge (percent).
constexpr int kSovietEdgeLevel = 111;
// Both edge levels are tested with a strict greater-than, so an Axis level of 119 gives no edge
// and 120 does.
constexpr int kAxisEdgeLevel = 119;
constexpr int kAxisEdgeChance = 20;

bool IsTracedHex(Hex hex) { return IsHexTraced(hex); }

// The share of a slot's elements that a wearing takes: doubled for a green slot, and a share more in a shaken unit.
int WornShare(const unit_s& unit, const elementSlot_s& slot, int base) {
  // Both rolls are drawn whatever the first one gives, so a slot that gets here uses two random
  // numbers. With a base of 20 the share is 20, 40 when one roll goes against the slot and 60 when
  // both do; the callers cap it.
  int share = base;
  if (RandomBelow(100) > slot.exp) share = 2 * base;
  if (RandomBelow(100) > unit.morale) share += base;
  return share;
}

bool HoldsElements(const elementSlot_s& slot) { return slot.u > 0 && slot.num > 0; }

bool AnyAttackerOnMapOfNation(NationId first, NationId second) {
  return std::ranges::any_of(gGame.battleAttackers.Ids(), [&](UnitId id) {
    return id > 0 && gUnits[id].x > 0 && (gUnits[id].nat == first || gUnits[id].nat == second);
  });
}

void DisableAndDamage(UnitId unit, int disablePercent, int damagePercent) {
  // The disabling goes first because its share is taken from num less dis, and the damage then
  // lowers num.
  DisableShareOfElements(unit, disablePercent);
  DamageShareOfElements(unit, damagePercent);
}

// A supplied city fort on the battle hex shields its defenders; early in the war it pays for that itself.
bool SuppliedCityFortTakesTheBlow(Hex hex) {
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  for (UnitId id : units.Ids()) {
    if (ToeOf(id).obClass != kToeClassCityFort || gUnits[id].inSupply == 0) continue;
    // Only the fort itself is worn here, and only before 15 September 1941. At any date the true
    // result ends the wear for the other defenders too.
    if (DateIsBefore(1941, 9, 15)) DisableAndDamage(id, 50, 25);
    return true;
  }
  return false;
}

// Cover that spares a defender on the network: built-up ground or close terrain.
bool IsSheltered(Hex hex) {
  const int terrain = HexTerrain(hex);
  return IsTracedHex(hex) && (MapCodeToClass(terrain) > 1 || terrain == kTerrainHeavyUrban || terrain == kTerrainUrban);
}

bool HexHasPortCity(Hex hex) {
  const CityId city = HexCityId(hex);
  return city > 0 && gCities[city].portValue >= 1;
}

void WearDefenderBesideCityFort(UnitId id, Hex hex) {
  DamageShareOfElements(id, 30);
  // From 15 September 1941 a port city spares its defenders this disabling, but not the damage
  // above.
  if (DateIsBefore(1941, 9, 15) || !HexHasPortCity(hex)) DisableShareOfElements(id, 60);
}

bool LosesHeart(const unit_s& unit) {
  // Two rolls are set against each other, so low morale makes the loss likelier without making it
  // certain. The second roll is drawn before the test for two computer sides, which therefore does
  // not change how many random numbers are used.
  const int roll = RandomBelow(100);
  return roll > RandomBelow(unit.morale) || BothSidesAreComputer();
}

void WearDefenderInTheOpen(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  // The blows below add up. A motorized unit on an untraced hex in September 1941 can take 35/6,
  // 30/10 and 20/20 twice over, each worked out from what the one before left.
  if (DateIsBefore(1942, 7, 1)) {
    if (LosesHeart(unit)) DisableAndDamage(id, 35, 6);
  } else if (LosesHeart(unit)) {
    DisableShareOfElements(id, 25);
  }
  if (unit.motorized > 0 && DateIsBefore(1942, 10, 1) && RandomBelow(200) > unit.morale) DisableAndDamage(id, 30, 10);
  if (IsTracedHex(hex)) return;
  DisableAndDamage(id, 20, 20);
  if (DateIsBefore(1941, 10, 15)) DisableAndDamage(id, 20, 20);
}

void WearDefenders() {
  const hexUnitList_s& defenders = gGame.battleDefenders;
  const Hex battleHex = BattleHex();
  const UnitId first = defenders.Size() > 0 ? defenders.ids[0] : 0;
  // Only the first defender's hex is looked at. If it is traced, a battle without a German or
  // Soviet attacker on the map adds no wear at all.
  if (first > 0 && IsTracedHex(gUnits[first].hex()) && !AnyAttackerOnMapOfNation(kNationGermany, kNationSovietUnion)) {
    return;
  }
  if (SuppliedCityFortTakesTheBlow(battleHex)) return;
  const bool besideCityFort = HexHasUnitOfOBClass6(battleHex);
  for (UnitId id : defenders.Ids()) {
    // The list may hold ids outside the valid unit range, which must not be used to index gUnits.
    if (!UnitIds().contains(id)) continue;
    const Hex hex = gUnits[id].hex();
    if (IsSheltered(hex)) continue;
    if (besideCityFort) {
      WearDefenderBesideCityFort(id, hex);
    } else {
      WearDefenderInTheOpen(id, hex);
    }
  }
}

// The move points that the ordered kind of attack asks of the unit, before terrain.
int ReadyThreshold(const unit_s& unit) { return AttackMoveCost(gGame.attackKind, unit.motorized); }

bool IsBehindTime(const unit_s& unit) {
  // With 2 moves left, a cost of 6 and a full allowance of 20, the slack is 8, and the unit is
  // behind time when the roll below 20 comes out above 8.
  const int slack = unit.cur + ReadyThreshold(unit);
  return slack < RandomBelow(unit.move);
}

bool IsWornInTheAttack(const unit_s& unit) {
  // The tests stop at the first that holds, so their order decides how many random numbers are
  // drawn. Changing it would shift the later draws of the battle.
  return RandomBelow(100) > unit.comPrep || RandomBelow(100) > unit.morale ||
         RandomBelow(150) < gHexControl.get(unit.hex()).fortPoints || IsBehindTime(unit);
}

bool IsHurriedIn(const unit_s& unit) {
  if (RandomBelow(100) > unit.morale) return true;
  return RandomBelow(100) > unit.comPrep && IsBehindTime(unit);
}

void WearAttacker(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsWornInTheAttack(unit)) return;
  // The early-war blow replaces the hurried one: a unit that takes it skips the IsHurriedIn rolls.
  // The two checks after this chain apply in either case.
  if (DateIsBefore(1941, 11, 1) && RandomBelow(200) > unit.morale) {
    DisableAndDamage(id, 50, 2);
  } else if (IsHurriedIn(unit)) {
    DisableShareOfElements(id, 50);
    // A roll below 10 has to beat one below the morale, so the extra damage is rare for a unit of
    // good morale.
    const int roll = RandomBelow(10);
    if (roll > RandomBelow(unit.morale)) DamageShareOfElements(id, 2);
  }
  if (unit.motorized > 0 && RandomBelow(100) > unit.comPrep) DisableAndDamage(id, 20, 20);
  if (!IsTracedHex(unit.hex())) DisableAndDamage(id, 20, 20);
}

// Against a German defence mostly at full strength, the attackers pay.
void WearAttackers() {
  int size = 0;
  int freshGerman = 0;
  for (UnitId id : gGame.battleDefenders.Ids()) {
    if (!UnitIds().contains(id)) continue;
    size += UnitSizeValue(id);
    if (gUnits[id].nat == kNationGermany && IsUnitAtFullStrength(id)) freshGerman += UnitSizeValue(id);
  }
  // The halving rounds down: with a defence of size 9, a fresh German size of 4 is enough to make
  // the attackers pay.
  if (freshGerman < size / 2) return;
  for (UnitId id : gGame.battleAttackers.Ids()) {
    if (UnitIds().contains(id)) WearAttacker(id);
  }
}

enum class Wear { None, Defenders, Attackers };

// The first rule that matches decides. The date tests keep the Soviet edge to the later war and
// the Axis edge of the last two rules to the time before July 1942.
Wear ChooseWear() {
  const int axisLevel = SideLevelPercent(kSideAxis);
  const int sovietLevel = SideLevelPercent(kSideSoviet);
  const bool sovietMoving = gGame.side == kSideSoviet;
  if (sovietMoving && !DateIsBefore(1943, 7, 1) && sovietLevel > kSovietEdgeLevel && gGame.turn > 25) {
    return Wear::Defenders;
  }
  if (sovietMoving && BattleHex().y > 160 && gGame.year == 1942 && !DateIsBefore(1942, 11, 16) &&
      sovietLevel > kSovietEdgeLevel && gGame.turn > 12) {
    return Wear::Defenders;
  }
  // This rule holds at any date and for either side moving. The roll is drawn only when the Axis
  // level is above the edge, so a lower level leaves the random sequence untouched.
  if (axisLevel > kAxisEdgeLevel && RandomBelow(100) < kAxisEdgeChance) return Wear::Defenders;
  if (gGame.side == kSideAxis && DateIsBefore(1942, 7, 1) && axisLevel > kAxisEdgeLevel && !IsFirstWinterDecToMar()) {
    return Wear::Defenders;
  }
  if (sovietMoving && DateIsBefore(1942, 7, 1) && axisLevel > kAxisEdgeLevel && BothSidesAreComputer()) {
    return Wear::Attackers;
  }
  return Wear::None;
}

}  // namespace

void DamageShareOfElements(UnitId id, int percent) {
  unit_s& unit = gUnits[id];
  for (elementSlot_s& slot : unit.sqd) {
    if (!HoldsElements(slot)) continue;
    // Whole-number division spares small slots: 10 elements at 6 percent give a base of 0, which
    // stays 0 when doubled. The elements taken move from num to dam, so their sum is unchanged.
    const int base = slot.num * percent / 100;
    const int share = std::min(WornShare(unit, slot, base), static_cast<int>(slot.num));
    slot.dam = static_cast<std::int16_t>(slot.dam + share);
    slot.num = static_cast<std::int16_t>(slot.num - share);
  }
}

void DisableShareOfElements(UnitId id, int percent) {
  unit_s& unit = gUnits[id];
  for (elementSlot_s& slot : unit.sqd) {
    if (!HoldsElements(slot)) continue;
    const int ready = slot.num - slot.dis;
    // Leaving before WornShare means that a slot with one ready element or none draws no random
    // numbers.
    if (ready <= 1) continue;
    const int base = ready * percent / 100;
    int share = WornShare(unit, slot, base);
    // With 20 elements of which 4 are disrupted, 16 are ready. At 60 percent the base is 9, a
    // green slot doubles it to 18, the cap cuts that to 12, and dis ends at 16.
    if (share > 0.75 * ready) share = static_cast<int>(0.75 * ready);
    slot.dis = static_cast<std::int16_t>(std::min(slot.dis + share, static_cast<int>(slot.num)));
  }
}

void ApplyAIBattleAftermath() {
  if (gAIAttackContext == AIAttackContext::NeverRun && IsTracedHex(BattleHex())) return;
  switch (ChooseWear()) {
    case Wear::Defenders: WearDefenders(); break;
    case Wear::Attackers: WearAttackers(); break;
    case Wear::None: break;
  }
}

int PrepareHexUnitsForAttack(Hex hex, int front) {
  hexUnitList_s units;
  const int count = ListCombatUnitsInHex(hex, SideFilter::All, &units);
  if (count < 1) return 0;
  const int point = gAITargetGrid.get(hex);
  const UnitId pointHq = point > 0 ? gFrontPoints[point].hqs[1] : 0;
  const UnitId frontHq = front > 0 ? gFrontRecords[front].hq : 0;
  for (UnitId id : units.Ids()) {
    unit_s& unit = gUnits[id];
    if (unit.player != gGame.side) continue;
    const UnitId hq = HigherHq(id);
    // A support unit is judged by the moves of its HQ when it has one. Moves of non-motorized
    // units count threefold, so 10 left add 30 to the preparation, which stops at 100.
    int moves = IsSupportUnit(id) && hq > 0 ? gUnits[hq].cur : unit.cur;
    if (unit.motorized < 1) moves *= 3;
    unit.comPrep = static_cast<std::int16_t>(std::min(unit.comPrep + moves, 100));
    RaiseUnitMorale(id);
    SetAIUnitStatus(id, UnitStatus::AiTasked);
    // The front point's HQ takes precedence. The front record's HQ is used only if the unit's own
    // HQ does not already answer to it, which keeps an existing chain through a lower HQ intact.
    if (pointHq > 0) {
      SetUnitHq(id, pointHq);
    } else if (frontHq > 0 && HigherHq(hq) != frontHq) {
      SetUnitHq(id, frontHq);
    }
  }
  return count;
}

}  // namespace qv
