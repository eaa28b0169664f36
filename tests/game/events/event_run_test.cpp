/*
 * Runs events against small built maps and two built scenarios. RunGameEvents takes the events due
 * in a phase, checks dates, recurrence, conditions and probability, and then applies actions. Many
 * tests skip that path and call ApplyEventAttribute directly, reading the result back through the
 * attribute getters or the game's global tables. The first tests cover when an event fires, the
 * middle ones what the attributes do to nations, regions, factories and boxes, and the last ones
 * whole scenarios, including a CSV and save round trip.
 */
#include "game/events/event_run.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/events/actions.h"
#include "game/events/attribute_codes.h"
#include "game/events/conditions.h"
#include "game/events/event_attributes.h"
#include "game/events/event_csv.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_commands.h"
#include "game/turn/turn_machine.h"
#include "game/turn/victory/victory_conditions.h"
#include "support/built_scenarios.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ActionOperator;

constexpr int kScenario = PackHexCode(0, kObjectScenario);
constexpr int kGermany = PackHexCode(kNationGermany, kObjectNation);
constexpr RegionId kRegionId = 1;
constexpr int kRegion = PackHexCode(kRegionId, kObjectMapRegion);
constexpr EventCheckPhase kPhase = EventCheckPhase::AxisLogisticsStart;

// The operator stays at its default, which tests for equality.
eventCondition_s Equals(int object, int attribute, int value) {
  eventCondition_s condition;
  condition.objectCode = object;
  condition.attribute = attribute;
  condition.value = value;
  return condition;
}

// A name goes with an object id of 0: the action then addresses the members of the tag with that
// name.
eventAction_s Change(int object, int attribute, ActionOperator op, int value, std::u16string name = {}) {
  return {object, std::move(name), attribute, EventValueKind::Number, op, value, {}};
}

class Events : public TheaterTest {
 protected:
  // AddEvent hands out references into this list. The reserved room keeps them valid while further
  // events are added, which an assignment such as AddEvent() = gGameEvents[0] also relies on.
  Events() { gGameEvents.reserve(8); }

  // Due from today, 1 June 1942. It gives the Axis an admin point.
  static gameEvent_s& AddEvent() {
    gameEvent_s& event = gGameEvents.emplace_back();
    event.title = u"Thaw";
    event.evYear = 1942;
    event.evMonth = 6;
    event.evDay = 1;
    event.checkPhase = kPhase;
    event.evActive = true;
    event.actionSets[0].actions = {Change(kScenario, kScenarioAxisAdmin, Add, 1)};
    return event;
  }
  // The Axis starts with 100 admin points and each run adds one, so the surplus counts the runs.
  static int RunsSoFar() { return gGame.adminPoints[kSideAxis] - 100; }

  static void AddRegion(Hex northWest, Hex southEast, Side side, int terrain = kTerrainClear) {
    // Regions are numbered from 1 here, so the list needs an unused slot 0.
    gMapRegions.resize(kRegionId + 1);
    gMapRegions[kRegionId].id = kRegionId;
    AddLand(northWest, southEast, side, terrain);
    for (int x = northWest.x; x <= southEast.x; ++x) {
      for (int y = northWest.y; y <= southEast.y; ++y) gHexes(x, y).region = kRegionId;
    }
  }
};

TEST_F(Events, FiresOnceInItsPhaseWithinItsDatesWhenItsConditionHolds) {
  const CityId kursk = AddCity("Kursk", {10, 10}, kSideAxis);
  gameEvent_s& event = AddEvent();
  event.evYearExpire = 1942;
  event.evMonthExpire = 7;
  event.evDayExpire = 1;
  event.evVisible = kEventVisibleToAxis | kEventReadByAxis;
  // The location has id 0 and is found by the name set on the next line.
  event.conditions = {Equals(PackHexCode(0, kObjectLocation), kLocationOwner, kSideAxis)};
  event.conditions[0].objectName = u"Kursk";
  // Both sets would add a point, yet the count below is 1: a run carries out one set, not both.
  event.actionSets.push_back(event.actionSets[0]);

  // 31 May is the day before the event starts. 1 July is its expiry date, which no longer counts,
  // so 30 June is the last day it can fire.
  for (const auto& [month, day] : {std::pair(5, 31), {7, 1}}) {
    SetDate(1942, month, day);
    RunGameEvents(kPhase);
  }
  SetDate(1942, 6, 30);
  // Now the date fits but the phase is wrong, and after that the phase fits but Kursk is in Soviet
  // hands.
  RunGameEvents(EventCheckPhase::SovietLogisticsStart);
  gCities[kursk].player = kSideSoviet;
  RunGameEvents(kPhase);
  EXPECT_EQ(RunsSoFar(), 0);
  EXPECT_FALSE(IsEventUnreadForSide(event));

  gCities[kursk].player = kSideAxis;
  RunGameEvents(kPhase);
  // The second call changes nothing, since an event without recurrence is spent after firing.
  RunGameEvents(kPhase);
  EXPECT_EQ(RunsSoFar(), 1);
  EXPECT_EQ(event.evTurnHappend, 50);
  EXPECT_THAT(Logged(LogCategory::Debug), ElementsAre(u"TURN 50. RUN EVENT: Thaw. Success."));
  // Firing drops the Axis read mark, so the event counts as unread again. The Soviets never see
  // it, because it is visible to the Axis alone.
  EXPECT_TRUE(IsEventUnreadForSide(event));
  gGame.side = kSideSoviet;
  EXPECT_FALSE(IsEventUnreadForSide(event));
}

TEST_F(Events, RecursAfterItsInterval) {
  AddEvent().evReccur = 3;
  std::vector<int> runs;
  for (gGame.turn = 1; gGame.turn <= 7; ++gGame.turn) {
    RunGameEvents(kPhase);
    runs.push_back(RunsSoFar());
  }
  // It fires on turns 3 and 6, so the first run waits for the interval too. The date stands still,
  // which shows that turns are what is counted.
  EXPECT_THAT(runs, ElementsAre(0, 0, 1, 1, 1, 2, 2));
}

TEST_F(Events, AFailedRollEndsOnlyAOneTimeEvent) {
  // A chance of 1 is so low that the test counts on the roll failing.
  AddEvent().evProbabilty = 1;
  AddEvent() = gGameEvents[0];
  gGameEvents[1].evReccur = 1;
  RunGameEvents(kPhase);
  EXPECT_FALSE(gGameEvents[0].evActive);
  // A failed one-time event stores the turn as a negative number, which tells it apart from one
  // that happened on turn 50. It is also the one that logs the failure.
  EXPECT_EQ(gGameEvents[0].evTurnHappend, -50);
  EXPECT_TRUE(gGameEvents[1].evActive);
  EXPECT_THAT(Logged(LogCategory::Debug), ElementsAre(u"TURN 50. RUN EVENT: Thaw. Failed probability check."));
}

TEST_F(Events, AndBindsMoreTightlyThanOr) {
  gameEvent_s event;
  // A blank event evaluates to false here. RunGameEvents must not take that as a veto: the
  // campaign test below clears the conditions and still expects its events to fire.
  EXPECT_FALSE(EvaluateEventConditions(event));
  // The three low bits run through the eight combinations of true and false.
  for (int bits = 0; bits < 8; ++bits) {
    const bool a = bits & 1, b = bits & 2, c = bits & 4;
    event.conditions.clear();
    for (const bool holds : {a, b, c}) event.conditions.push_back(Equals(kScenario, kScenarioTurn, holds ? 50 : 0));
    // joinOr ties a condition to the one before it, so on the first condition it has no effect.
    // Here a stands alone and b and c form a group; after the swap, a and b form the group.
    event.conditions[0].joinOr = event.conditions[1].joinOr = 1;
    EXPECT_EQ(EvaluateEventConditions(event), a || (b && c));
    std::swap(event.conditions[1].joinOr, event.conditions[2].joinOr);
    EXPECT_EQ(EvaluateEventConditions(event), (a && b) || c);
  }
}

TEST_F(Events, ContainsLooksForTheScenarioInTheText) {
  SetField(gGame.scenarioName, "Case Blue");
  eventCondition_s condition = Equals(kScenario, kScenarioName, 0);
  condition.valueKind = EventValueKind::Text;
  condition.op = ConditionOperator::Contains;
  // The direction is the reverse of what one might expect: the scenario's name must occur in the
  // condition's text. Blue is a part of the name, yet it fails below.
  condition.valueText = u"Typhoon, Case Blue";
  EXPECT_TRUE(EvaluateCondition(condition));
  condition.valueText = u"Blue";
  EXPECT_FALSE(EvaluateCondition(condition));
}

TEST_F(Events, ValuesStayWithinTheirLimits) {
  ResizeSideVpTotals(2);
  // Event 0 exists after this, but the rows below show that it does not count as an object and
  // reads as -1.
  gGameEvents.resize(2);
  constexpr int kBox = PackHexCode(kBoxItaly, kObjectTheaterBox);
  const int unit = PackHexCode(AddDivisionToBox(kBoxItaly), kObjectUnit);
  // The rows share one game state and run in order. Ground combat is set to 5 first, so the
  // refused 6 still reads 5. Values are either clamped, as 100 + 20,000 to 9999, or refused, as
  // box 99, which leaves the unit in Italy. An object that does not exist reads as -1.
  const struct {
    eventAction_s action;
    int expected;
  } cases[] = {
      {Change(kScenario, kScenarioAxisAdmin, Add, 20'000), 9999},
      {Change(kScenario, kScenarioSovietAdmin, Subtract, 130), -30},
      {Change(kScenario, kScenarioAxisVp, Set, 99'999), 32'767},
      {Change(kBox, kBoxFirstRequirement + 1, Set, 999'999), 32'767},
      {Change(kBox, kBoxGroundCombat, Set, 5), 5},
      {Change(kBox, kBoxGroundCombat, Set, 6), 5},
      {Change(unit, kUnitBox, Set, 99), kBoxItaly},
      {Change(unit, kUnitDelay, Set, 7), 7},
      {Change(PackHexCode(1, kObjectGameEvent), kEventProbability, Add, 30), 30},
      {Change(PackHexCode(0, kObjectGameEvent), kEventProbability, Add, 30), -1},
      {Change(PackHexCode(99'999, kObjectUnit), kUnitDelay, Set, 7), -1},
  };
  for (const auto& [action, expected] : cases) {
    ApplyEventAttribute(action.attribute, action.objectCode, action.op, action.value);
    EXPECT_EQ(GetObjectAttributeValue(action.objectCode, action.attribute), expected) << action.attribute;
  }
}

TEST_F(Events, ModifiersAreReplacedAndPoolsStopAtZero) {
  AddResourceElements();
  nation_s& germany = gNations[kNationGermany];
  germany.groundMoraleMod = 10;
  // Add replaces the modifier instead of raising it, so 10 becomes 5 and not 15. Subtract stores
  // the negative value, limited to -99.
  ApplyEventAttribute(kNationGroundMorale, kGermany, Add, 5);
  ApplyEventAttribute(kNationAirMorale, kGermany, Subtract, 100);
  EXPECT_EQ(germany.groundMoraleMod, 5);
  EXPECT_EQ(germany.airMoraleMod, -99);

  std::int32_t& men = gGroundPools[kNationGermany][ResourceElement(kClassManpower)];
  // Pools do add up, unlike the modifiers: 500 less 501 would be -1 and stops at 0.
  ApplyEventAttribute(kNationManpower, kGermany, Add, 500);
  EXPECT_EQ(men, 500);
  ApplyEventAttribute(kNationManpower, kGermany, Subtract, 501);
  EXPECT_EQ(men, 0);
}

TEST_F(Events, DatesShiftAcrossMonthsAndYears) {
  gameEvent_s& event = AddEvent();
  // Packs the date into one number, year, month and day, so that each expectation reads as a date.
  const auto shifted = [&](int days, ActionOperator op) {
    ShiftEventDate(event, days, op);
    return event.evYear * 10'000 + event.evMonth * 100 + event.evDay;
  };
  EXPECT_EQ(shifted(1, Subtract), 1942'05'31);
  // The die operators shift by the full number given. 31 May is day 151 of 1942, so going back 151
  // days reaches the last day of 1941.
  EXPECT_EQ(shifted(151, SubtractDie), 1941'12'31);
  // Two years of 365 days lead to 31 December 1943, and 60 more to 29 February, since 1944 is a
  // leap year.
  EXPECT_EQ(shifted(365 + 365 + 60, AddDie), 1944'02'29);
}

TEST_F(Events, ATagSharesOneDrawAndAHexTagSkipsWhatIsNoHex) {
  AddLand({300, 10}, {300, 10}, kSideAxis);
  const UnitId first = AddDivisionToBox(kBoxItaly);
  const UnitId second = AddDivisionToBox(kBoxItaly);
  for (const UnitId unit : {first, second}) AddTagMember(u"Late", kObjectUnit, unit, 0);
  // 300'010 is x 300, y 10. The other two members are no hexes on the map and must be passed over
  // without stopping the action.
  for (const int hex : {300'010, 300'999, -5}) AddTagMember(u"Late", kObjectHex, hex, 0);
  AddEvent().actionSets[0].actions = {Change(PackHexCode(0, kObjectUnit), kUnitDelay, SetDie, 900, u"Late"),
                                      Change(PackHexCode(0, kObjectHex), kHexOnMap, Set, 0, u"Late")};
  // An event without action sets must run without harm.
  AddEvent().actionSets.clear();
  RunGameEvents(kPhase);
  EXPECT_GT(gUnits[first].delay, 0);
  // The die is thrown once for the action, not once per unit, so both delays are equal.
  EXPECT_EQ(gUnits[first].delay, gUnits[second].delay);
  EXPECT_FALSE(IsHexOnMap({300, 10}));
}

TEST_F(Events, FactoryDamageSparesOtherKindsAndThoseNotYetWorking) {
  AddLand({10, 10}, {10, 10}, kSideAxis);
  const CityId essen = AddCity("Essen", {10, 10}, kSideAxis);
  const ElementId tank = AddElement("Pz IV", kMediumTankClass);
  AddFactorySlot(essen, tank, 5);
  // This slot is not yet working, so it takes no damage from either call.
  gCities[essen].delay[AddFactorySlot(essen, tank, 5)] = 2;
  // Aircraft are entered under a negative id, which sets them apart from ground elements.
  AddFactorySlot(essen, -AddAircraft("Bf 109"), 5);
  ApplyEventAttribute(kLocationFactoryDamage + kFactoryGround, PackHexCode(essen, kObjectLocation), Set, 80);
  ApplyEventAttribute(kNationFactoryDamage, kGermany, Add, 30);
  // The ground slot gets 80 from the location and 30 from the nation, cut from 110 to 100. The
  // aircraft slot gets just the nation's 30.
  EXPECT_THAT(std::span(gCities[essen].damage.items, 4), ElementsAre(100, 0, 30, 0));
  // The factory list holds the damage as well and must agree with the city's slot.
  EXPECT_EQ(gFactories[FindFactory(essen, 2)].damage, 30);
}

TEST_F(Events, ARegionChangesHandsAndItsConditionsFollow) {
  // Axis land west of the region gives the garrison somewhere to go when its own hexes turn
  // Soviet.
  AddLand({5, 10}, {9, 12}, kSideAxis);
  AddRegion({10, 10}, {12, 12}, kSideAxis);
  const UnitId garrison = AddDivision(kSideAxis, {11, 11});
  gHexes(10, 10).rail[kSideAxis] = 9;
  EXPECT_TRUE(GetObjectAttributeFlag(kRegion, kRegionAxisControl));

  ApplyEventAttribute(kRegionSovietControl, kRegion, Set, 1);
  EXPECT_TRUE(GetObjectAttributeFlag(kRegion, kRegionSovietControl));
  EXPECT_NE(gUnits[garrison].hex(), (Hex{11, 11}));

  gHexControl(10, 10).owner = kSideSoviet;
  ApplyEventAttribute(kRegionAlliedControl, kRegion, Set, 1);
  EXPECT_TRUE(GetObjectAttributeFlag(kRegion, kRegionAlliedControl));
  EXPECT_THAT(gHexes(10, 10).rail.items, ElementsAre(0, 9, 0));
}

TEST_F(Events, ARegionLeavesTheMapOrJoinsABox) {
  AddRegion({10, 10}, {12, 12}, kSideAxis);
  const UnitId garrison = AddDivision(kSideAxis, {11, 11});
  EXPECT_FALSE(GetObjectAttributeFlag(kRegion, kRegionOffMap));
  ApplyEventAttribute(kRegionOffMap, kRegion, Set, 1);
  EXPECT_TRUE(GetObjectAttributeFlag(kRegion, kRegionOffMap));
  // The region is the whole of the land here, so the garrison may be either moved or delayed; both
  // are accepted.
  EXPECT_TRUE(gUnits[garrison].hex() != (Hex{11, 11}) || gUnits[garrison].delay > 0);

  // Joining the Far East takes the region out of Italy, a second time adds no duplicate, and the
  // unknown box 77 changes nothing.
  for (const BoxId box : {kBoxItaly, kBoxFarEast, kBoxFarEast, 77}) ApplyEventAttribute(kRegionBox, kRegion, Set, box);
  EXPECT_THAT(gTheaterBoxes[kBoxItaly].regions, IsEmpty());
  EXPECT_THAT(gTheaterBoxes[kBoxFarEast].regions, ElementsAre(kRegionId));
  EXPECT_EQ(HexController({10, 10}), kSideSoviet);
  EXPECT_TRUE(GetObjectAttributeFlag(kRegion, kRegionSovietControl));
}

TEST_F(Events, RegionLevelsHaveCeilings) {
  AddRegion({10, 10}, {12, 10}, kSideAxis);
  AddRail({10, 10}, {11, 10}, kSideAxis);
  gHexes(10, 10).railUsable = 1;
  gHexes(11, 10).railUsable = 0;
  ApplyEventAttribute(kRegionSovietRailUse, kRegion, Set, 70'000);
  // The usable rail hex is capped at 60,000, the unusable one at 24,000, and the hex beyond the
  // end of the line gets nothing.
  EXPECT_THAT((std::array{gRailUsage(10, 10), gRailUsage(11, 10), gRailUsage(12, 10)}), ElementsAre(60'000, 24'000, 0));
  for (const int attribute :
       {kRegionAxisInterdiction, kRegionSovietInterdiction, kRegionAxisRecon, kRegionSovietRecon}) {
    ApplyEventAttribute(attribute, kRegion, Set, 95);
    ApplyEventAttribute(attribute, kRegion, Add, 10);
  }
  // 95 + 10 is held at 99. Attributes of both sides were applied, yet each array is filled for one
  // side and stays 0 for the other.
  EXPECT_THAT(gHexes(10, 10).interdiction.items, ElementsAre(0, 99));
  EXPECT_THAT(gHexes(10, 10).recon.items, ElementsAre(99, 0));
}

TEST_F(Events, PartisansThriveInForestsAwayFromTheFront) {
  gTheaterBoxes.clear();  // without a garrison box their strength is halved
  AddRegion({10, 10}, {40, 10}, kSideAxis, kTerrainForest);
  AddRail({10, 10}, {40, 10}, kSideAxis);
  AddLand({41, 10}, {41, 10}, kSideSoviet);
  AddDivision(kSideSoviet, {41, 10});
  for (int x = 10; x <= 41; ++x) gSupplyTrace(x, 10) = 1;
  ApplyEventAttribute(kRegionPartisans, kRegion, Add, 4);

  // A set, because which hexes are hit does not matter, just that some are spared and the others
  // share one load.
  std::set<int> loads;
  for (const Hex hex : HexesOfRegion(kRegionId)) loads.insert(gRailUsage[hex]);
  EXPECT_THAT(loads, ElementsAre(0, 6000));
  for (int week = 0; week < 50; ++week) ApplyEventAttribute(kRegionPartisans, kRegion, Add, 100);
  // Fifty rounds make a hit on each eligible hex all but certain. The Soviet division stands at x
  // 41, so x 37, four hexes away, is eligible and x 38, three away, is too near the front.
  EXPECT_EQ(gHexes(37, 10).interdiction[kSideSoviet], 100);
  EXPECT_EQ(gHexes(38, 10).interdiction[kSideSoviet], 0);
}

TEST_F(Events, ASurrenderedNationLosesItsForcesAndItsEmptyLand) {
  AddLand({10, 10}, {14, 10}, kSideAxis);
  for (int x = 10; x <= 14; ++x) gHexes(x, 10).nation = kNationItaly;
  AddDivision(kSideAxis, {10, 10});
  const UnitId onMap = AddDivision(kSideAxis, {12, 10});
  const UnitId inBox = AddDivisionToBox(kBoxAfrika);
  const UnitId base = AddAirBase(AddCity("Foggia", {10, 10}, kSideAxis));
  const AirGroupId group = AddAirGroupToBox(kBoxAfrika, AddAircraft("MC.202"));
  // The division at {10, 10} is left out and does not become Italian, so it stays and keeps its
  // hex for the Axis.
  gUnits[onMap].nat = gUnits[inBox].nat = gUnits[base].nat = gAirGroups[group].nat = kNationItaly;
  const AirGroupId guest = AddAirGroupToBox(kBoxAfrika, AddAircraft("Bf 109"));
  // The guest is created in a box and then put on the map at the Italian base, to see where it
  // goes when that base is lost.
  gAirGroups[guest].theaterBox = kBoxMap;
  gAirGroups[guest].base = static_cast<std::int16_t>(base);

  constexpr int kItaly = PackHexCode(kNationItaly, kObjectNation);
  // The value is 0, yet the nation surrenders: applying the attribute is enough.
  ApplyEventAttribute(kNationSurrendered, kItaly, Set, 0);
  EXPECT_TRUE(GetObjectAttributeFlag(kItaly, kNationSurrendered));
  EXPECT_EQ(HexController({10, 10}), kSideAxis);
  EXPECT_EQ(HexController({14, 10}), kSideSoviet);
  for (const UnitId unit : {onMap, inBox, base}) EXPECT_EQ(gUnits[unit].delay, 999);
  EXPECT_EQ(gUnits[inBox].theaterBox, kBoxMap);
  // The base is delayed like the other Italian units but passes to Germany.
  EXPECT_EQ(gUnits[base].nat, kNationGermany);
  EXPECT_EQ(gAirGroups[group].delay, 999);
  EXPECT_EQ(gAirGroups[guest].theaterBox, kBoxAxisReserve);
}

TEST_F(Events, BombersHitEnemyFactoriesInRangeUntilTheyAreHalfRuined) {
  const ElementId tank = AddElement("Pz IV", kMediumTankClass);
  const CityId source = AddCity("Poltava", {10, 10}, kSideSoviet);
  const CityId near = AddCity("Essen", {15, 10}, kSideAxis);
  const CityId far = AddCity("Kassel", {16, 10}, kSideAxis);
  for (const CityId city : {source, near, far}) AddFactorySlot(city, tank, 5);
  RebuildCityFactories(near);

  // Radius 5, three raids, ground factories, 30 damage each, packed as in PackStratBombValue.
  // Essen is exactly 5 hexes from Poltava and in range; Kassel, at 6, is not.
  constexpr int kOrder = 5 << 24 | 3 << 16 | kFactoryGround << 8 | 30;
  ApplyEventAttribute(kBombFactories, PackHexCode(source, kObjectStratBombFrom), Add, kOrder);
  EXPECT_THAT(Logged(LogCategory::Debug),
              ElementsAre(u"Strategic bombing event. Poltava factory GROUND - Air Defense Failure (#1)",
                          u"Strategic bombing event. Essen factory GROUND damage 0 -> 30",
                          u"Strategic bombing event. Essen factory GROUND damage 30 -> 60"));
  // Three raids are ordered but two hits land, 0 to 30 and 30 to 60, after which Essen is spared.
  EXPECT_EQ(gFactories[FindFactory(near, 0)].damage, 60);
}

TEST(BuiltEvents, TheSovietReservesAreCalledUpOnTheSecondTurn) {
  const StartedScenario game(kSmolenskScenario);
  ASSERT_GE(gGameEvents.size(), 3);
  EXPECT_EQ(gGameEvents[1].title, u"The reserves are called up");
  EXPECT_TRUE(std::ranges::none_of(gGameEvents, IsEventUnreadForSide));
  // The phase is right but it is still the first turn, so nothing may happen.
  RunGameEvents(EventCheckPhase::SovietLogisticsStart);
  EXPECT_EQ(gGameEvents[1].evTurnHappend, 0);

  AdvanceGameDate();
  RunGameEvents(EventCheckPhase::AxisLogisticsStart);
  // The event waits for the Soviet phase, which comes once the Axis turn has ended; by then the
  // Soviets are the side that finds it unread.
  EndTurnAtOnce();
  EXPECT_EQ(gGameEvents[1].evTurnHappend, 2);
  EXPECT_TRUE(IsEventUnreadForSide(gGameEvents[1]));
  EXPECT_EQ(gGameEvents[2].evTurnHappend, 0);  // Smolensk has not fallen
}

TEST(BuiltEvents, EveryEventOfTheCampaignCanHappen) {
  const StartedScenario game(kCampaignScenario);
  // A late date and turn, with the conditions removed, leave no start date or interval to wait
  // for. An event that still does not happen has bad data.
  gGame.year = 1945;
  gGame.turn = 200;
  for (gameEvent_s& event : gGameEvents) event.conditions.clear();
  RunGameEvents(EventCheckPhase::AxisLogisticsStart);
  RunGameEvents(EventCheckPhase::SovietLogisticsStart);

  ASSERT_GT(gGameEvents.size(), 10);
  // Starts at 1, as slot 0 holds no real event.
  for (const int event : IdRange(1, gGameEvents.size())) EXPECT_EQ(gGameEvents[event].evTurnHappend, 200) << event;
  EXPECT_FALSE(gTheaterBoxes[kBoxAfrika].active);
  for (const UnitId unit : UnitIds()) {
    if (gGame.nationSurrendered[gUnits[unit].nat]) {
      EXPECT_FALSE(IsUnitOnMap(unit)) << unit;
    }
  }
  for (const airGroup_s& group : gAirGroups) {
    if (gGame.nationSurrendered[group.nat]) {
      EXPECT_EQ(group.airDivIndex, 0) << group.name.view();
    } else if (group.base > 0 && group.delay < 1 && group.theaterBox < 1) {
      EXPECT_TRUE(IsUnitOnMap(group.base)) << group.name.view();
    }
  }
}

TEST(BuiltEvents, AnEventFromTheCsvFileFiresOnceInItsPhaseAndStaysSpentInASave) {
  StartedScenario game(kSmolenskScenario);
  gameEvent_s& event = gGameEvents.emplace_back();
  event.title = u"A \"gift\"";
  event.evYear = event.evYearExpire = 1941;
  event.evMonth = event.evDay = event.evDayExpire = 1;
  event.evMonthExpire = 12;
  event.checkPhase = EventCheckPhase::AxisLogisticsStart;
  event.evActive = true;
  // Still true on later turns, so it cannot be what prevents a second run; the spent state has to.
  event.conditions = {{.objectCode = PackHexCode(0, kObjectScenario),
                       .attribute = kScenarioTurn,
                       .op = ConditionOperator::AtLeast,
                       .value = 2}};
  event.actionSets[0].actions = {
      {.objectCode = PackHexCode(0, kObjectScenario), .attribute = kScenarioAxisVp, .op = Add, .value = 70}};
  const auto written = gGameEvents;
  // One answer for the writing and one for the reading.
  game.frontend.answers = {true, true};
  WriteGameEventsCsv();
  gGameEvents.clear();
  ReadGameEventsCsv();
  ASSERT_TRUE(gGameEvents == written);

  // Looks the totals up at each call, so no pointer is held across the load.
  const auto points = [] { return SideVpTotals(kSideAxis)->events; };
  // The first call ends the Axis half of turn 1, the second the Soviet half, which brings the Axis
  // phase of turn 2.
  EndTurnAtOnce();
  EXPECT_EQ(points(), 0);
  EndTurnAtOnce();
  EXPECT_EQ(points(), 70);

  const std::string path = game.folder.path() + "/dat/save/events.sav";
  ASSERT_TRUE(SaveGameCommand(/*quick=*/false, path));
  ASSERT_TRUE(DispatchLoadGame(path, /*openMap=*/false));
  // Another Axis phase on a later turn, after the load: the event must keep turn 2 and add no
  // second 70 points.
  AdvanceGameDate();
  RunGameEvents(EventCheckPhase::AxisLogisticsStart);
  EXPECT_EQ(gGameEvents.back().evTurnHappend, 2);
  EXPECT_EQ(points(), 70);
}

}  // namespace
}  // namespace qv
