// Filling the sections of the current record from the running battle.
#include <algorithm>
#include <map>
#include <utility>

#include "game/air/directive.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/force_totals.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/selection.h"
#include "game/text/names.h"

namespace qv {
namespace {

using Rows = std::vector<BattleItem>;

// What a ground attack directive aims at: gAirStrikeKind.
constexpr int kStrikeAtAirfield = 2;
// Either of these values gives a ground attack directive the same city section that a city bombing
// directive gets.
constexpr int kStrikesAtCity[] = {5, 6};

// Compares ids only, not the kind of row. A caller that needs one particular kind must test
// `detail` itself.
Rows::iterator FindById(Rows& rows, int id) { return std::ranges::find(rows, id, &BattleItem::GetId); }

BattleItemHQ DescribeHq(UnitId hq) { return {hq, FormatUnitName(hq), gUnits[hq].leader, gUnits[hq].nat}; }

bool IsFighting(const unit_s& unit) { return unit.fighting && unit.type > 0; }

// Dividing by 1000 applies the percentage and drops a further factor of ten: 5000 at 80 percent
// shows as 400. For a hasty attacker the value is halved first, which gives 200. The product is
// formed in 64 bits and narrowed only after the division.
int ShownCombatValue(UnitId unit, int commandPercent) {
  const bool attacking = gUnits[unit].player == gGame.attackSide;
  std::int64_t value = UnitEffectiveCombatValue(unit, attacking ? CombatRole::Attack : CombatRole::Defence);
  if (attacking && gGame.attackKind == AttackKind::Hasty) value /= 2;
  return static_cast<int>(value * commandPercent / 1000);
}

// Calls itself for attached units that are fighting, so the rows nest as deep as the attachments
// do. Each level is scaled by the same `commandPercent`, that of the HQ at the top.
BattleItem MakeUnitRow(UnitId id, int commandPercent) {
  const unit_s& unit = gUnits[id];
  BattleItem row{BattleItemGroundUnit{.unit = id,
                                      .name = FormatUnitName(id),
                                      .combatValue = ShownCombatValue(id, commandPercent),
                                      .present = unit.x > 1 || unit.attachedToFort != 0,
                                      .inReserve = unit.reserve != 0},
                 {}};
  if (!CanHaveAttachedUnits(id)) return row;
  for (UnitId attached : UnitsUnder(id)) {
    if (IsFighting(gUnits[attached])) row.children.push_back(MakeUnitRow(attached, commandPercent));
  }
  SortBattleItems(row.children);
  return row;
}

// The row must hold a BattleItemGroundHQ, or std::get throws; the caller tests for that. A unit
// that already has a row is skipped, so a later call adds newcomers and leaves the earlier figures
// as they were first taken.
void AddUnitsToHqRow(BattleItem& row, const std::vector<UnitId>& units) {
  auto& hq = std::get<BattleItemGroundHQ>(row.detail);
  for (UnitId unit : units) {
    if (FindById(row.children, unit) != row.children.end()) continue;
    // Zero means that no percentage has been set yet. The first new unit supplies it, and the HQ
    // row keeps it for units that join in later calls.
    if (hq.commandPercent == 0) hq.commandPercent = UnitCommandPercent(unit);
    row.children.push_back(MakeUnitRow(unit, hq.commandPercent));
  }
  SortBattleItems(row.children);
}

// Units that are attached to a formation are listed under it instead.
bool IsListedUnderHq(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  // The last test requires the unit's direct superior to be an HQ. This is what leaves out units
  // attached to another formation.
  if (!IsFighting(unit) || unit.player != side || unit.hq > kHqNone || gUnits.get(unit.hhq).hq <= kHqNone) return false;
  // A unit that is off the map is still listed if it was eliminated, sits in a fort or is a
  // support unit.
  return unit.x > 0 || unit.delay == kDelayEliminated || unit.attachedToFort > 0 || IsSupportUnit(id);
}

// One row for each id with a count.
template <class Row, class Counts>
Rows RowsOfCounts(const Counts& counts) {
  Rows rows;
  for (int id : IdRange(0, static_cast<int>(counts.size()))) {
    if (counts[id] > 0) rows.push_back({Row{id, counts[id]}, {}});
  }
  SortBattleItems(rows);
  return rows;
}

// Adds to the rows of earlier calls instead of replacing them. Units are first grouped by HQ, so
// that each HQ is looked up once and gets its units together.
void BuildRows(const GroundUnitSection&, Side side, Rows& rows) {
  std::map<UnitId, std::vector<UnitId>> unitsByHq;
  for (UnitId id : FightingUnits()) {
    if (IsListedUnderHq(id, side)) unitsByHq[gUnits[id].hhq].push_back(id);
  }
  for (const auto& [hq, units] : unitsByHq) {
    auto row = FindById(rows, hq);
    if (row == rows.end()) {
      // Inserting may move the vector's storage, so `row` is taken anew from what insert returns.
      row = rows.insert(row, {BattleItemGroundHQ{DescribeHq(hq), 0, hq == gBattleCommander[side]}, {}});
    }
    if (std::holds_alternative<BattleItemGroundHQ>(row->detail)) AddUnitsToHqRow(*row, units);
  }
  SortBattleItems(rows);
}

// The HQ row is created once, but its aircraft are replaced from the current counts at each call.
// If the section already has rows and none is for the present air HQ, nothing changes.
void BuildRows(const AirUnitSection&, Side side, Rows& rows) {
  const UnitId hq = gBattleAirHq[side];
  if (hq <= 0) return;
  if (rows.empty()) rows.push_back({BattleItemAirHQ{DescribeHq(hq)}, {}});
  const auto row = FindById(rows, hq);
  if (row != rows.end() && IsPlayingSide(gUnits[hq].player)) {
    row->children = RowsOfCounts<BattleItemAirUnit>(gBattleAircraftCounts[gUnits[hq].player]);
  }
}

void BuildRows(const FlakSection&, Side side, Rows& rows) {
  rows = RowsOfCounts<BattleItemFlak>(gBattleFlakCounts[side]);
}

// In a raid on an airfield the list of defenders holds air groups.
void BuildRows(const AircraftOnGroundSection&, Side side, Rows& rows) {
  // Filled once, and only for the side that is not moving. Later calls keep the first count, even
  // if the groups have lost aircraft since.
  if (!rows.empty() || side == gGame.side) return;
  std::map<AircraftId, int> countOfModel;
  for (AirGroupId id : gGame.battleDefenders.Ids()) {
    if (!AirGroupIds().contains(id)) continue;
    const airGroup_s& group = gAirGroups[id];
    // Groups with the same model are added together, damaged aircraft included: 10 flying, 5
    // ready, 3 in reserve and 2 damaged count as 20.
    countOfModel[group.airType] += group.flying + group.ready + group.reserve + group.damaged;
  }
  for (const auto& [model, count] : countOfModel) rows.push_back({BattleItemAircraftOnGround{model, count, 0}, {}});
}

// Filled once, because `damageBefore` must keep the value from the first call. Building the rows
// again after the bombs have fallen would overwrite it.
void BuildRows(const CityBombSection& section, Side, Rows& rows) {
  if (!rows.empty()) return;
  const city_s& city = gCities[section.city];
  for (int slot : IdRange(0, kFactorySlots)) {
    if (city.factory[slot] == 0) continue;
    BattleItemFactory factory;
    factory.slot = slot;
    factory.product = city.factory[slot];
    factory.size = city.fNum[slot];
    factory.damageBefore = GetLocationValueAsSeen(section.city, slot);
    rows.push_back({factory, {}});
  }
}

// Takes nothing from the running battle. The overload has to exist because std::visit needs one
// for each kind of section.
void BuildRows(const SurrenderedUnitSection&, Side, Rows&) {}

void CreateAirStrikeSection(battleRecord_s& battle, AirDirectiveType type) {
  const bool groundAttack = type == kDirectiveGroundAttack;
  const Side target = OtherSide(gGame.side);
  if (groundAttack && gAirStrikeKind == kStrikeAtAirfield) {
    CreateBattleSection(battle, AircraftOnGroundSection{}, target);
  } else if (type == kDirectiveBombCity || (groundAttack && std::ranges::count(kStrikesAtCity, gAirStrikeKind) > 0)) {
    // A hex without a city gets no section, so CityBombSection is created here only with a valid
    // city id.
    if (const CityId city = HexCityId({battle.x, battle.y}); city > 0) {
      CreateBattleSection(battle, CityBombSection{city}, target);
    }
  }
}

// Ground sections belong to battles outside a flying air directive. A directive gets a section for
// its target instead, unless the result is air combat, which leaves just the aircraft and flak
// sections.
void CreateSections(battleRecord_s& battle) {
  const auto createForBothSides = [&](const BattleSection::Detail& detail) {
    for (Side side : kPlayingSides) CreateBattleSection(battle, detail, side);
  };
  const bool flyingDirective = gGame.mapMode == MapMode::AirExecution && gSelectedAirDirective > 0;
  if (!flyingDirective) {
    createForBothSides(GroundUnitSection{});
  } else if (battle.result != kBattleAirCombat) {
    CreateAirStrikeSection(battle, gAirTask.get(gSelectedAirDirective).type);
  }
  createForBothSides(AirUnitSection{});
  createForBothSides(FlakSection{});
}

}  // namespace

void BattleSection::BuildItems() {
  if (IsPlayingSide(side)) std::visit([&](const auto& kind) { BuildRows(kind, side, items); }, detail);
}

// May be called repeatedly during a battle. Sections are created only while the record has none,
// but each call runs BuildItems on them all, and the BuildRows overload for each kind decides
// whether to add, replace or keep rows.
void BuildBattleSections() {
  battleRecord_s& battle = CurrentBattle();
  if (battle.sections.empty()) CreateSections(battle);
  for (BattleSection& section : battle.sections) section.BuildItems();
}

}  // namespace qv
