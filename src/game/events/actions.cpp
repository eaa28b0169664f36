/*
 * Carries out the actions stored with game events. ApplyEventActions runs the first action set;
 * each action goes to the members of a tag or else to one resolved object, and apart from hex tags
 * both paths end in ApplyEventAttribute. That checks the object code, dispatches on the type in
 * its high part with the id from its low part, then forgets the map region states and resets the
 * theater box settings. The handlers write straight into the global game records and ignore
 * attributes they don't know.
 */
#include "game/events/actions.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/data/air_group.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/events/area_effects.h"
#include "game/events/attribute_codes.h"
#include "game/events/event_attributes.h"
#include "game/events/event_objects.h"
#include "game/events/nation_surrender.h"
#include "game/events/region_control.h"
#include "game/events/strategic_bombing.h"
#include "game/events/tags.h"
#include "game/log/game_log.h"
#include "game/orders/box_transfer.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

using enum ActionOperator;

constexpr int kMostAdminPoints = 9999;
constexpr int kLargestMoraleModifier = 99;
constexpr int kHighestIntensity = 5;
constexpr int kBoxForcesActions = 4;

constexpr ActionOperator OperatorAfter(ActionOperator op, int steps) {
  return static_cast<ActionOperator>(static_cast<int>(op) + steps);
}

// Takes SetDie, AddDie and SubtractDie to Set, Add and Subtract by their numbers. This relies on
// the plain operators starting at 0 and both groups keeping the same order, so reordering the enum
// would change what stored actions do.
constexpr ActionOperator WithoutDie(ActionOperator op) { return OperatorAfter(op, -static_cast<int>(SetDie)); }

// Any operator but these three leaves the old value.
std::int64_t Changed(std::int64_t old, ActionOperator op, int value) {
  // The result is 64 bits wide so that adding two ints cannot overflow; callers saturate it to the
  // field's width.
  switch (op) {
    case Set: return value;
    case Add: return old + value;
    case Subtract: return old - value;
    default: return old;
  }
}

bool IsBoxOrMap(BoxId box) { return box == kBoxMap || TheaterBoxIds().contains(box); }

void ChangeEventVictoryPoints(Side side, ActionOperator op, int value) {
  if (sideVp_s* totals = SideVpTotals(side))
    totals->events = Saturate<std::int16_t>(Changed(totals->events, op, value));
  VictoryPointMargin();  // for the high-water mark
}

void ChangeAdminPoints(Side side, ActionOperator op, int value) {
  const int points = Saturate<int>(Changed(gGame.adminPoints[side], op, value));
  // The ceiling applies to adding alone: 9800 plus 500 gives 9999, while Set may store a larger
  // number.
  gGame.adminPoints[side] = op == Add ? std::min(points, kMostAdminPoints) : points;
}

void ApplyScenarioAttribute(int attribute, ActionOperator op, int value) {
  switch (attribute) {
    case kScenarioAxisVp: return ChangeEventVictoryPoints(kSideAxis, op, value);
    case kScenarioSovietVp: return ChangeEventVictoryPoints(kSideSoviet, op, value);
    case kScenarioAxisAdmin: return ChangeAdminPoints(kSideAxis, op, value);
    case kScenarioSovietAdmin: return ChangeAdminPoints(kSideSoviet, op, value);
  }
}

// The operator is not passed in, so a value replaces the old one. A unit exists when its type is
// above 0; transfers and disbanding need that. SetUnitTransfer is told to rebuild the hex stacks
// itself, whereas the delay and disband cases do it here.
void ApplyUnitAttribute(int attribute, UnitId id, int value) {
  unit_s& unit = gUnits[id];
  const bool exists = unit.type > 0;
  switch (attribute) {
    case kUnitBox:
      if (exists && IsBoxOrMap(value)) SetUnitTransfer(id, value, /*keepSchedule=*/false, /*rebuildStacks=*/true);
      return;
    case kUnitBoxLock: unit.thBoxLock = static_cast<std::int8_t>(value); return;
    case kUnitDelay: unit.delay = static_cast<std::int16_t>(value); return RebuildHexStacks();
    case kUnitDisband:
      if (exists) DisbandUnit(id);
      return RebuildHexStacks();
  }
}

void ApplyAirGroupAttribute(int attribute, airGroup_s& group, int value) {
  if (attribute == kAirGroupBox && IsBoxOrMap(value)) group.theaterBox = static_cast<std::int16_t>(value);
  if (attribute == kAirGroupBoxLock) group.thBoxLock = static_cast<std::int8_t>(value);
  if (attribute == kAirGroupDelay) group.delay = static_cast<std::int16_t>(value);
}

void ApplyLocationAttribute(int attribute, CityId city, ActionOperator op, int value) {
  if (const auto kind = PlaceInRun(attribute, kLocationFactoryDamage, kFactoryDamageCategories)) {
    ApplyCityFactoryDamage(city, *kind, op, value);
  }
}

void ChangeManpowerPool(NationId nation, ActionOperator op, int value) {
  // A tag's action arrives already rolled; this draw is for an action on a single nation.
  if (op >= SetDie && op <= SubtractDie) {
    value = RandomFromOne(value);
    op = WithoutDie(op);
  }
  std::int32_t& pool = gGroundPools[nation][FindGroundElementKindOfType(kClassManpower)];
  // Subtracting 500 from a pool of 300 leaves 0, not a negative stock.
  if (op == Subtract && value >= pool) {
    pool = 0;
  } else {
    pool = op == Add || op == Subtract ? Saturate<int>(Changed(pool, op, value)) : value;
  }
}

// A modifier is replaced, never added to: the operator only gives its sign.
void SetNationModifier(int attribute, nation_s& nation, ActionOperator op, int value) {
  // Negating in 64 bits keeps the lowest int from overflowing. Subtract with 150 gives a
  // production modifier of -150 but a morale of -99, because morale is clamped to 99 either way,
  // which also fits its 8 bits.
  const auto modifier = Saturate<std::int16_t>(op == Subtract ? -std::int64_t{value} : value);
  const auto morale =
      static_cast<std::int8_t>(std::clamp<int>(modifier, -kLargestMoraleModifier, kLargestMoraleModifier));
  if (attribute == kNationGroundMorale) nation.groundMoraleMod = morale;
  if (attribute == kNationAirMorale) nation.airMoraleMod = morale;
  if (attribute == kNationNavalMorale) nation.navalMoraleMod = morale;
  if (const auto row = PlaceInRun(attribute, kNationFirstProductionModifier, kProductionRowCount)) {
    nation.prodModifier[*row] = modifier;
  }
}

void ApplyNationAttribute(int attribute, NationId nation, ActionOperator op, int value) {
  if (const auto kind = PlaceInRun(attribute, kNationFactoryDamage, kFactoryDamageCategories)) {
    return ApplyNationFactoryDamage(nation, *kind, op, value);
  }
  // Surrender takes neither operator nor value. Whatever matches no case ends in
  // SetNationModifier, which ignores codes it does not know.
  switch (attribute) {
    case kNationSurrendered: return SurrenderNation(nation);
    case kNationPartisans: return ApplyPartisanAttack(/*region=*/0, nation, op, value);
    case kNationManpower: return ChangeManpowerPool(nation, op, value);
    default: return SetNationModifier(attribute, gNations[nation], op, value);
  }
}

void ApplyBoxAttribute(int attribute, BoxId id, int value) {
  thBox_s& box = gTheaterBoxes[id];
  const bool isIntensity = value >= 0 && value <= kHighestIntensity;
  if (attribute == kBoxIsActive) box.active = value != 0;
  if (attribute == kBoxGroundCombat && isIntensity) box.groundIntensity = static_cast<std::uint8_t>(value);
  if (attribute == kBoxAirCombat && isIntensity) box.airIntensity = static_cast<std::uint8_t>(value);
  // Each test here stands alone, so the runs must not overlap: this one starts at 13006 and the
  // next at 13010, which leaves room for four scenario values.
  if (const auto slot = PlaceInRun(attribute, kBoxFirstScenarioValue, box.scenarioValues.size())) {
    box.scenarioValues[*slot] = value;
  }
  if (const auto action = PlaceInRun(attribute, kBoxFirstForcesAction, kBoxForcesActions)) {
    // One number carries two: 5007 means 50 percent and nation 7.
    EvacuateOrDestroyBoxForces(id, static_cast<BoxForcesAction>(*action), /*percent=*/value / 100,
                               /*nation=*/value % 100);
  }
  if (const auto kind = PlaceInRun(attribute, kBoxFirstRequirement, kDefenseKinds)) {
    box.defenseKinds[*kind].requirement = Saturate<std::int16_t>(value);
  }
}

void ApplyMapRegionAttribute(int attribute, RegionId region, ActionOperator op, int value) {
  if (const auto kind = PlaceInRun(attribute, kRegionFactoryDamage, kFactoryDamageCategories)) {
    return ApplyRegionFactoryDamage(region, *kind, op, value);
  }
  switch (attribute) {
    case kRegionBox:
      if (IsBoxOrMap(value)) MoveMapRegionToBox(region, value);
      return;
    case kRegionOffMap:
      if (value == 0 || value == 1) SetMapRegionOffMap(region, value == 1);
      return;
    case kRegionAxisControl: return SetMapRegionControl(region, kSideAxis);
    case kRegionSovietControl: return SetMapRegionControl(region, kSideSoviet);
    case kRegionAlliedControl: return SetMapRegionControl(region, kSideAlliedControl);
    case kRegionAxisRailUse: return ApplyRegionRailUse(region, op, value, kSideAxis);
    case kRegionSovietRailUse: return ApplyRegionRailUse(region, op, value, kSideSoviet);
    case kRegionAxisInterdiction: return ApplyRegionInterdiction(region, op, value, kSideAxis);
    case kRegionSovietInterdiction: return ApplyRegionInterdiction(region, op, value, kSideSoviet);
    case kRegionAxisRecon: return ApplyRegionRecon(region, op, value, kSideAxis);
    case kRegionSovietRecon: return ApplyRegionRecon(region, op, value, kSideSoviet);
    case kRegionPartisans: return ApplyPartisanAttack(region, kNationNone, op, value);
  }
}

void SetStartDate(gameEvent_s& event, Date date) {
  event.evYear = date.year;
  event.evMonth = date.month;
  event.evDay = date.day;
}

void ApplyGameEventAttribute(int attribute, gameEvent_s& event, ActionOperator op, int value) {
  // The field is replaced whatever the operator. The codes from 19002 up to kEventShiftDate at
  // 19008 leave room for six date fields.
  if (const auto field = PlaceInRun(attribute, kEventFirstDateField, kEventDateFields.size())) {
    event.*kEventDateFields[*field] = value;
  }
  switch (attribute) {
    case kEventIsActive: event.evActive = static_cast<std::uint8_t>(value); return;
    case kEventProbability:
      if (op != Subtract) event.evProbabilty = Saturate<int>(Changed(event.evProbabilty, op, value));
      return;
    case kEventShiftDate: return ShiftEventDate(event, value, op);
    case kEventDateFromToday:
      // Today must be stored first, as ShiftEventDate counts from the event's own date. Set with
      // 10 on 25 June gives 5 July.
      SetStartDate(event, GetCurrentDate());
      return ShiftEventDate(event, value, OperatorAfter(op, 1));  // setting becomes adding
  }
}

Date DayAfter(Date date) {
  if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
  return date.month < 12 ? Date{date.year, date.month + 1, 1} : Date{date.year + 1, 1, 1};
}

// Stepping back over the first of a month needs the length of the month before: 1 March 1942 gives
// 28 February.
Date DayBefore(Date date) {
  if (date.day > 1) return {date.year, date.month, date.day - 1};
  return date.month > 1 ? Date{date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)}
                        : Date{date.year - 1, 12, 31};
}

void SetHexesInPlay(const std::set<int>& members, bool inPlay) {
  for (const int member : members) {
    if (const Hex hex = HexOfTagMember(member); gHexes.contains(hex)) gHexes[hex].unusable = !inPlay;
  }
  NoteMapExtentChanged();
}

// One draw serves all the members.
void ApplyToTag(const eventAction_s& action, const std::set<int>& members) {
  // With AddDie and 6, a draw of 4 gives the members Add 4 each. Removing the die from the
  // operator keeps the handlers from drawing again.
  const bool rolled = action.op >= SetDie;
  const int value = rolled ? RandomFromOne(action.value) : action.value;
  const ActionOperator op = rolled ? WithoutDie(action.op) : action.op;
  const int type = HexCodeHigh(action.objectCode);
  // Dispatch has no case for hexes, so a hex tag is settled here, whatever its attribute.
  if (type == kObjectHex) {
    if (action.attribute == kHexOnMap) SetHexesInPlay(members, value > 0);
    return;
  }
  for (const int id : members) {
    // An id of kObjectCodeBase or more would not fit the low part of the packed code and could
    // name another type.
    if (id >= 0 && id < kObjectCodeBase) ApplyEventAttribute(action.attribute, PackHexCode(id, type), op, value);
  }
}

void ApplyAction(const eventAction_s& action) {
  // A tag of that name and type takes precedence over the single object. Without one the die stays
  // in the operator: the manpower pool and the factory damage draw for themselves, while Changed
  // leaves the old value.
  if (const std::set<int>* members = FindTagMembers(action.objectName, HexCodeHigh(action.objectCode))) {
    ApplyToTag(action, *members);
  } else {
    ApplyEventAttribute(action.attribute, ResolveEventObject(action.objectCode, action.objectName), action.op,
                        action.value);
  }
}

// The ids index the global tables without a check of their own; ApplyEventAttribute has tested the
// object code before.
void Dispatch(int attribute, int type, int id, ActionOperator op, int value) {
  switch (type) {
    case kObjectScenario: return ApplyScenarioAttribute(attribute, op, value);
    case kObjectUnit: return ApplyUnitAttribute(attribute, id, value);
    case kObjectAirGroup: return ApplyAirGroupAttribute(attribute, gAirGroups[id], value);
    case kObjectLocation: return ApplyLocationAttribute(attribute, id, op, value);
    case kObjectNation: return ApplyNationAttribute(attribute, id, op, value);
    case kObjectTheaterBox: return ApplyBoxAttribute(attribute, id, value);
    case kObjectMapRegion: return ApplyMapRegionAttribute(attribute, id, op, value);
    case kObjectGameEvent: return ApplyGameEventAttribute(attribute, gGameEvents[id], op, value);
    case kObjectStratBombFrom:
      // Here id, operator and value together are unpacked into one bombing order.
      if (attribute == kBombFactories) RunStrategicBombingEvent(BombingOrder::Unpack(id, op, value));
  }
}

}  // namespace

void ShiftEventDate(gameEvent_s& event, int days, ActionOperator op) {
  if (!event.HasStartDate()) return;
  const auto step = op == Subtract || op == SubtractDie ? DayBefore : DayAfter;
  Date date{event.evYear, event.evMonth, event.evDay};
  // Steps one day at a time, so a count of 0 or less changes nothing; 3 days from 30 December 1941
  // give 2 January 1942. A die operator is not rolled here, only its direction counts.
  for (; days > 0; --days) date = step(date);
  SetStartDate(event, date);
}

void ApplyEventAttribute(int attribute, int objectCode, ActionOperator op, int value) {
  if (!IsEventObjectInRange(objectCode)) return;
  Dispatch(attribute, HexCodeHigh(objectCode), HexCodeLow(objectCode), op, value);
  // Many actions move land or forces, some of them only in passing.
  ForgetMapRegionStates();
  ResetAllTheaterBoxSettings();
}

void ApplyEventActions(gameEvent_s& event) {
  // The check is needed because front() on an empty container is undefined. An event without
  // actions is still marked unread and logged as a success.
  if (!event.actionSets.empty()) std::ranges::for_each(event.actionSets.front().actions, ApplyAction);
  event.evVisible &= ~(kEventReadByAxis | kEventReadBySoviets);
  AddGameEvent(LogCategory::Debug, u"TURN %d. RUN EVENT: %s. Success.", gGame.turn, event.title);
}

}  // namespace qv
