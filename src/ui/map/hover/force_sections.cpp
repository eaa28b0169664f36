// What a hex's description says of the ground and air forces in it and over it.
#include "engine/input_pump.h"
#include "game/air/air_base.h"
#include "game/air/directive.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/orders/box_transfer.h"
#include "game/orders/unit_relations.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/map/hover/hex_sections.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

// From this detection level on, the fog of war no longer hides what a unit is or which groups a base holds.
constexpr int kIdentified = 5;

// The detection level matters only where the fog hides the unit: there, level 4 leaves it
// unidentified and level 5 identifies it. Without fog it is identified at any level.
bool IsUnidentified(UnitId unit) { return FogOfWarHides(unit) && gUnits.get(unit).detect < kIdentified; }

// For a unit under the fog the cached value is asked for in place of a current one. Both combat
// totals and unit lines get their values here, so they agree with each other.
int SeenValue(UnitId unit, CombatRole role) {
  return UnitEffectiveCombatValue(unit, role, {.useCached = FogOfWarHides(unit)});
}

// Combat values are in hundredths and shown with one decimal, cut off and not rounded: 1234 gives
// "12.3" and 1299 gives "12.9".
std::u16string ValueText(int hundredths) { return Format(u"%d.%d", hundredths / 100, hundredths % 100 / 10); }

std::u16string BothValuesText(UnitId unit) {
  const int attack = SeenValue(unit, CombatRole::Attack);
  const int defence = SeenValue(unit, CombatRole::Defence);
  return Format(u"%s / %s", ValueText(attack), ValueText(defence));
}

// Only units in the target hex or next to it count, as the distance must be below 2.
bool CanJoinAttack(UnitId unit, Hex target) {
  return IsCombatUnit(unit) && DistanceUnitToHex(unit, target) < 2 && !TestUnitAndAttached(unit);
}

// Headquarters show how many units they have under them in place of combat values and strength. A
// frozen unit shows its frozen count in place of its movement points.
void AddOwnUnitLine(UnitId id, LiveTextSection& out) {
  const unit_s& unit = gUnits[id];
  out.Add(u"%s", FormatUnitName(id));
  if (IsHqLevel(unit.hq)) {
    out.Add(u"   CU %d, SU %d,", CountOnMapClass1UnitsOfHq(id), CountSupportUnitsOfHq(id, false));
  } else {
    out.Add(u"   ( %s  %d%% )", BothValuesText(id), UnitToePercent(id));
  }
  if (unit.frozen > 0) {
    out.Add(u"   Fzn %d", unit.frozen);
  } else {
    out.Add(u"   MP %d", unit.cur);
  }
}

// Counts from the unit's first withdrawal turn. With withdrawal on turn 20 and the game on turn
// 17, it says 3 turns; on turn 20 it says next turn, and on turn 22 it says overdue by 2. The date
// takes one turn as one week, so an overdue withdrawal moves the date back into the past.
void AddWithdrawal(const unit_s& unit, LiveTextSection& out) {
  const int turnsLeft = unit.withTurn[0] - gGame.turn;
  if (turnsLeft > 0) {
    out.Add(u" ~ Withdraws in %d turns ", turnsLeft);
  } else if (turnsLeft == 0) {
    out.Add(u" ~ Withdraws next turn ");
  } else {
    out.Add(u" ~ Withdrawal overdue by %d turns ", -turnsLeft);
  }
  const Date date = AddWeeksToDate(GetCurrentDate(), turnsLeft);
  out.Add(u"(T:%d-%s-%d)", unit.withTurn[0], gMonthNames[date.month], date.year);
}

// Goes one level down only, listing the units directly under the holder. Those beyond the unit
// count or off the map are passed over.
void AddAttachedUnits(UnitId holder, LiveTextSection& out) {
  for (UnitId id : UnitsUnder(holder)) {
    if (id >= gUnitCount || !IsUnitOnMap(id)) continue;
    out.Add(u" ~  - %s   ( %s   %d%% )", FormatUnitName(id), BothValuesText(id), UnitToePercent(id));
  }
}

void AddStocks(const unit_s& unit, LiveTextSection& out) {
  // Adding 1 to the need keeps a need of zero from dividing by zero: 50 held against a need of 99
  // gives 5000 / 100, or 50%. A negative need gives 0. The parameters are 64 bits wide so that
  // large stocks do not overflow when multiplied by 100.
  const auto percent = [](std::int64_t held, std::int64_t need) { return need < 0 ? 0 : held * 100 / (need + 1); };
  out.Add(u" ~  supply  %d%%", percent(unit.sup, unit.sNeed));
  out.Add(u" ~  fuel       %d%%", percent(unit.fuel, unit.fNeed));
  out.Add(u" ~  ammo   %d%%", percent(unit.ammo, unit.aNeed));
}

void AddOwnUnit(UnitId id, LiveTextSection& out) {
  const unit_s& unit = gUnits[id];
  AddOwnUnitLine(id, out);
  if (IsUnitScheduleDue(id)) AddWithdrawal(unit, out);
  // Headquarters stop here, so attached units and stocks are listed only for other units.
  if (unit.hq > kHqNone) return;
  if (CanHaveAttachedUnits(id)) AddAttachedUnits(id, out);
  if (gGame.mapMode == MapMode::AirTransport) AddStocks(unit, out);
}

void AddForeignUnit(UnitId id, LiveTextSection& out) {
  // An unidentified unit gives away nothing but its presence: neither name nor values.
  if (IsUnidentified(id)) return out.Add(u"(?) unit");
  out.Add(u"%s   ( %s)", FormatUnitName(id), BothValuesText(id));
}

// A point without aircraft writes nothing, not even the label. Superiority directives show no
// escort figure.
void AddPlaneCounts(std::u16string_view label, AirDirectiveType type, const airTaskPoint_s& point,
                    LiveTextSection& out) {
  if (point.missionAircraft + point.escortAircraft < 1) return;
  out.Add(label);
  out.Add(type == kDirectiveRecon ? u"Rec %d" : u"Bmr %d", point.missionAircraft);
  if (type != kDirectiveSuperiority) out.Add(u"  Esc %d", point.escortAircraft);
}

// The status field holds the turn of the last recon, and 0 means there was none. The three counts
// shown are those stored for the base, not the present ones.
void AddLastRecon(const unit_s& base, LiveTextSection& out) {
  const int turn = base.airBaseStatus;
  if (turn == 0) return out.Add(u" ~  No air base recon data");
  const auto& seen = base.airBaseValues;
  out.Add(u" ~ Last recon on turn %d Ftr: %d / Bmr: %d / Aux: %d", turn, seen[0], seen[1], seen[2]);
}

// Stops after 21 groups so that a crowded base does not swell the text. Groups still delayed are
// skipped before counting, so they use up none of the 21.
void AddAirGroups(UnitId base, LiveTextSection& out) {
  constexpr int kMostListed = 21;
  int listed = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.base != base || group.delay > 0) continue;
    out.Add(u" ~  - %s        %d  x  %s", group.name, group.ready, gAircraft.get(group.airType).name);
    if (gDeveloperMode) out.Add(u"  (%d)", id);
    if (++listed == kMostListed) return;
  }
}

}  // namespace

// Previews an attack by the selected stack. It needs the move mode, a hex not controlled by the
// side to move and at least one enemy combat unit in it. Nothing is written unless some selected
// unit could join, so the totals always describe a possible attack.
void CombatSection(const DescribedHex& at, LiveTextSection& out) {
  const hexUnitList_s& stack = gGame.selectedStack;
  if (gHexControl.get(at.hex).controller == gGame.side || gGame.mapMode != MapMode::Move || stack.count < 1) return;
  hexUnitList_s defenders;
  if (ListSideCombatUnitsInHex(at.hex, OtherSide(gGame.side), &defenders) == 0) return;

  int attackers = 0;
  int attack = 0;
  for (int i = 0; i < stack.Size(); ++i) {
    // A flag of 0 marks a unit of the stack that is not picked, and it adds nothing.
    if (stack.flags[i] == 0 || !CanJoinAttack(stack.ids[i], at.hex)) continue;
    ++attackers;
    attack += SeenValue(stack.ids[i], CombatRole::Attack);
  }
  if (attackers == 0) return;
  int defence = 0;
  for (UnitId unit : defenders.Ids()) defence += SeenValue(unit, CombatRole::Defence);

  const bool deliberate = IsShiftDown() || gStickyShift;
  out.Add(deliberate ? u"DELIBERATE ATTACK" : u"Hold down shift key for DELIBERATE ATTACK");
  // Without the shift key, or its sticky form, the attack counts for half. A total of 850 shows as
  // 8.5 when deliberate and as 4.2 otherwise, since 425 loses its last digit. The defence is the
  // same in both cases.
  out.AddLine(u"Atk CV %s", ValueText(deliberate ? attack : attack / 2));
  out.AddLine(u"Def CV %s", ValueText(defence));
}

void ReserveArrivalHexSection(const DescribedHex& at, LiveTextSection& out) {
  if (IsReserveArrivalHex(at.hex)) out.Add(u"RESERVE ARRIVAL HEX");
}

// Each unit that is shown ends with a line break, so units follow each other without the section's
// own separator.
void UnitSection(const DescribedHex& at, LiveTextSection& out) {
  if (gShowNoUnits) return;
  hexUnitList_s units;
  ListUnitsInHex(at.hex, SideFilter::All, &units);
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == gGame.side) {
      // Hidden units of another side are passed over only under fog of war and outside the editor.
      // The continue also skips the preparation line and the line break, so nothing betrays them.
      AddOwnUnit(id, out);
    } else if (unit.hidden != 0 && !gEditorActive && gGame.HasFogOfWar(gGame.side)) {
      continue;
    } else {
      AddForeignUnit(id, out);
    }
    if (gGame.mapMode == MapMode::Amphibious && unit.amphibPrep > 0) out.Add(u" ~  amphib prep %d", unit.amphibPrep);
    out.Add(u" ~ ");
  }
}

void AirValuesSection(const DescribedHex& at, LiveTextSection& out) {
  const auto addLevels = [&out](std::u16string_view format, const SidePair<std::uint8_t>& levels) {
    // One side's level above zero is enough for the line, which then gives both.
    if (levels[kSideAxis] > 0 || levels[kSideSoviet] > 0) out.AddLine(format, levels[kSideAxis], levels[kSideSoviet]);
  };
  addLevels(u"Air Interdict. Axis : %d   Soviet: %d", gHexes.get(at.hex).interdiction);
  addLevels(u"Air Recon. Axis : %d   Soviet: %d", gHexes.get(at.hex).recon);
}

void AirDirectiveSection(const DescribedHex& at, LiveTextSection& out) {
  if (gGame.mapMode != MapMode::AirPlanning || gSelectedAirDirective < 1) return;
  const airTask_s& directive = gAirTask.get(gSelectedAirDirective);
  if (directive.target.x < 1) return;
  if (directive.targetCount > 0) {
    for (const airTaskPoint_s& target : directive.targets) {
      // A target takes precedence over the path: the section ends at the first target in this hex,
      // even when that target has no aircraft and writes nothing. Path points are all checked, so
      // a hex that the route passes twice is reported twice.
      if (target.hex == at.hex) return AddPlaneCounts(u"Air Directive :", directive.type, target, out);
    }
  }
  for (const airTaskPoint_s& point : directive.path) {
    if (point.hex == at.hex) AddPlaneCounts(u"Air Directive path :", directive.type, point, out);
  }
}

void AirBaseSection(const DescribedHex& at, LiveTextSection& out) {
  const city_s& city = gCities.get(at.city);
  const UnitId id = city.abUnit;
  if (at.city < 1 || city.abSize == 0 || id < 1 || !gUnits.contains(id)) return;
  const unit_s& base = gUnits[id];
  out.Add(u"%s. Size %d (%d%%) / Dam %d", FormatUnitName(id), city.abSize, AirBaseUsagePercent(id), city.abDamage);
  if (base.player == gGame.side) out.Add(u" / Det %d / Fzn %d", base.detect, base.frozen);
  // Fog brings in the stored recon counts, while the group list waits for identification. A fogged
  // base at detection 5 or more therefore shows both, and below that only the recon line. The
  // editor lists the groups in any case.
  if (FogOfWarHides(id)) AddLastRecon(base, out);
  if (gEditorActive || !IsUnidentified(id)) AddAirGroups(id, out);
}

}  // namespace qv
