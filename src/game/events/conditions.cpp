/*
 * Decides whether a scenario event's conditions are met by the current state of the game. Control
 * runs from the event's list to one condition, which is resolved to an object code and handed to a
 * number, text or flag test. Number and flag tests read the game through the two attribute
 * getters, which split the code into type and id, check its range and pass on to a helper for that
 * type. An evaluation has side effects: it can use up random draws, and reading a theater box can
 * rebuild its defense items.
 */
#include "game/events/conditions.h"

#include "engine/random.h"
#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/events/attribute_codes.h"
#include "game/events/event_objects.h"
#include "game/events/region_control.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/theater_box.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

constexpr int kNoValue = -1;

// A side without totals counts as having no event points, so a condition compares against 0 rather
// than against the -1 of an unknown attribute.
int EventVictoryPoints(Side side) {
  const sideVp_s* totals = SideVpTotals(side);
  return totals ? totals->events : 0;
}

int ScenarioValue(int attribute) {
  switch (attribute) {
    case kScenarioPlayer: return gGame.side;
    // Year, month and day take separate decimal places, so a later date is a larger number and the
    // ordering operators work: 22 June 1941 gives 19410622.
    case kScenarioDate: return gGame.year * 10'000 + gGame.month * 100 + gGame.day;
    case kScenarioYear: return gGame.year;
    case kScenarioMonth: return gGame.month;
    case kScenarioDay: return gGame.day;
    case kScenarioTurn: return gGame.turn;
    case kScenarioAxisVp: return EventVictoryPoints(kSideAxis);
    case kScenarioSovietVp: return EventVictoryPoints(kSideSoviet);
    case kScenarioAxisAdmin: return gGame.adminPoints[kSideAxis];
    case kScenarioSovietAdmin: return gGame.adminPoints[kSideSoviet];
    default: return kNoValue;
  }
}

int UnitValue(const unit_s& unit, int attribute) {
  if (attribute == kUnitBox) return unit.theaterBox;
  return attribute == kUnitDelay ? unit.delay : kNoValue;
}

int AirGroupValue(const airGroup_s& group, int attribute) {
  if (attribute == kAirGroupBox) return group.theaterBox;
  return attribute == kAirGroupDelay ? group.delay : kNoValue;
}

// Takes the box by non-const reference because reading a defense percentage changes it. The
// grouped attributes are found by their offset in a run of consecutive codes, and that offset is
// the index into the box's own data, so codes and data must keep the same order.
int BoxValue(thBox_s& box, int attribute) {
  if (attribute == kBoxGroundCombat) return box.groundIntensity;
  if (attribute == kBoxAirCombat) return box.airIntensity;
  if (const auto slot = PlaceInRun(attribute, kBoxFirstScenarioValue, box.scenarioValues.size())) {
    return box.scenarioValues[*slot];
  }
  if (const auto kind = PlaceInRun(attribute, kBoxFirstDefensePercent, kDefenseKinds)) {
    // The sum is taken over the defense items, so they are rebuilt first; without this step it
    // would reflect whatever state the last rebuild left.
    box.RebuildDefenseItems();
    return box.SumDefense(*kind);
  }
  if (const auto kind = PlaceInRun(attribute, kBoxFirstRequirement, kDefenseKinds)) {
    return box.defenseKinds[*kind].requirement;
  }
  return kNoValue;
}

int EventValue(const gameEvent_s& event, int attribute) {
  if (attribute == kEventProbability) return event.evProbabilty;
  const auto field = PlaceInRun(attribute, kEventFirstDateField, kEventDateFields.size());
  // The table holds pointers to members, so the code's offset in the run picks which date field of
  // this event is read.
  return field ? event.*kEventDateFields[*field] : kNoValue;
}

bool UnitFlag(UnitId unit, int attribute) {
  if (attribute == kUnitIsActive) return IsUnitOnMap(unit);
  return attribute == kUnitBoxLock && gUnits[unit].thBoxLock != 0;
}

bool AirGroupFlag(const airGroup_s& group, int attribute) {
  // An air group has no map position of its own here: it is active once its delay has run down to
  // 0 and the unit it is based on is on the map.
  if (attribute == kAirGroupIsActive) return group.delay < 1 && IsUnitOnMap(group.base);
  return attribute == kAirGroupBoxLock && group.thBoxLock != 0;
}

// A region whose control is given as TheaterBox follows its box, so the box's player decides. Any
// other region is compared by its own control value.
bool IsRegionHeldBy(RegionId region, Side side) {
  const RegionControl control = MapRegionControlSide(region);
  if (control == RegionControl::TheaterBox) return gTheaterBoxes.get(gMapRegions[region].theaterBox).player == side;
  return control == ControlOfSide(side);
}

bool MapRegionConditionFlag(RegionId region, int attribute) {
  switch (attribute) {
    case kRegionAxisControl: return IsRegionHeldBy(region, kSideAxis);
    case kRegionSovietControl: return IsRegionHeldBy(region, kSideSoviet);
    // Compared directly, without the theater box lookup that the Axis and Soviet cases make, so a
    // region controlled through its box does not count as Western Allied.
    case kRegionAlliedControl: return MapRegionControlSide(region) == RegionControl::WesternAllies;
    case kRegionOffMap: return MapRegionOffMapState(region) == RegionPresence::OffMap;
    default: return false;
  }
}

bool NumberHolds(const eventCondition_s& condition, int object) {
  // A missing object or number arrives as -1 and is compared like any other value: "less than 5"
  // holds for it, "at least 0" does not.
  int actual = GetObjectAttributeValue(object, condition.attribute);
  // When both sides are random, the wanted value is drawn before the actual one. Swapping the two
  // draws would change the outcome for the same random sequence.
  const int wanted = condition.randomValue ? RandomFromOne(condition.value) : condition.value;
  if (condition.randomAttribute) actual = RandomFromOne(actual);
  switch (condition.op) {
    case ConditionOperator::Equal: return actual == wanted;
    case ConditionOperator::NotEqual: return actual != wanted;
    case ConditionOperator::Greater: return actual > wanted;
    case ConditionOperator::Less: return actual < wanted;
    case ConditionOperator::AtLeast: return actual >= wanted;
    case ConditionOperator::AtMost: return actual <= wanted;
    default: return false;
  }
}

bool TextHolds(const eventCondition_s& condition, int object) {
  if (HexCodeHigh(object) != kObjectScenario || condition.attribute != kScenarioName) return false;
  const std::u16string name = ToWide(FieldText(gGame.scenarioName));
  switch (condition.op) {
    case ConditionOperator::Equal: return name == condition.valueText;
    case ConditionOperator::NotEqual: return name != condition.valueText;
    // This way round, one condition can list several scenarios.
    case ConditionOperator::Contains: return condition.valueText.find(name) != std::u16string::npos;
    default: return false;
  }
}

// The wanted answer lies in the operator, True or False, and the condition's value is not looked
// at. An object that does not exist reads as false, so the operator False holds for it.
bool FlagHolds(const eventCondition_s& condition, int object) {
  const bool flag = GetObjectAttributeFlag(object, condition.attribute);
  return condition.op == (flag ? ConditionOperator::True : ConditionOperator::False);
}

}  // namespace

int GetObjectAttributeValue(int objectCode, int attribute) {
  const int type = HexCodeHigh(objectCode);
  const int id = HexCodeLow(objectCode);
  // The range check must come before the switch, which indexes the arrays directly. Strategic
  // bombing sources skip it because their case reads no array: they end in the default and give 0.
  if (type != kObjectStratBombFrom && !IsEventObjectInRange(objectCode)) return kNoValue;
  switch (type) {
    case kObjectScenario: return ScenarioValue(attribute);
    case kObjectUnit: return UnitValue(gUnits[id], attribute);
    case kObjectAirGroup: return AirGroupValue(gAirGroups[id], attribute);
    case kObjectLocation: return attribute == kLocationOwner ? gCities[id].player : kNoValue;
    case kObjectNation: return kNoValue;
    case kObjectTheaterBox: return BoxValue(gTheaterBoxes[id], attribute);
    case kObjectMapRegion: return attribute == kRegionBox ? gMapRegions[id].theaterBox : kNoValue;
    case kObjectGameEvent: return EventValue(gGameEvents[id], attribute);
    default: return 0;
  }
}

bool GetObjectAttributeFlag(int objectCode, int attribute) {
  if (!IsEventObjectInRange(objectCode)) return false;
  const int id = HexCodeLow(objectCode);
  switch (HexCodeHigh(objectCode)) {
    case kObjectUnit: return UnitFlag(id, attribute);
    case kObjectAirGroup: return AirGroupFlag(gAirGroups[id], attribute);
    case kObjectNation: return attribute == kNationSurrendered && gGame.nationSurrendered[id];
    case kObjectTheaterBox: return attribute == kBoxIsActive && gTheaterBoxes[id].active;
    case kObjectMapRegion: return MapRegionConditionFlag(id, attribute);
    case kObjectGameEvent: return attribute == kEventIsActive && gGameEvents[id].evActive;
    default: return false;
  }
}

bool EvaluateCondition(const eventCondition_s& condition) {
  const int object = ResolveEventObject(condition.objectCode, condition.objectName);
  switch (condition.valueKind) {
    case EventValueKind::Number: return NumberHolds(condition, object);
    case EventValueKind::Text: return TextHolds(condition, object);
    case EventValueKind::Flag: return FlagHolds(condition, object);
    default: return false;
  }
}

bool EvaluateEventConditions(const gameEvent_s& event) {
  // Besides giving undated events without conditions a plain "no", this return guards the call to
  // front() below, which needs at least one element.
  if (event.conditions.empty()) return event.HasStartDate();
  bool earlierGroupHolds = false;
  bool groupHolds = EvaluateCondition(event.conditions.front());
  for (std::size_t i = 1; i < event.conditions.size(); ++i) {
    // An OR closes the current group and opens a new one that starts as true. For A, B, OR C, the
    // result of A and B moves to earlierGroupHolds, and groupHolds then depends on C alone. The
    // first condition's joinOr is never read.
    if (event.conditions[i].joinOr == 1) {
      earlierGroupHolds |= groupHolds;
      groupHolds = true;
    }
    // The compound operators do not short-circuit, unlike &&, so a condition is evaluated even
    // when its group has already failed. Its random draws therefore happen regardless of the
    // earlier results.
    groupHolds &= EvaluateCondition(event.conditions[i]);
  }
  return earlierGroupHolds || groupHolds;
}

}  // namespace qv
