#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>

#include "engine/text/format.h"
#include "game/air/air_group_queries.h"
#include "game/air/airborne_drops.h"
#include "game/air/airlift/cargo.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/missions.h"
#include "game/air/no_fly.h"
#include "game/air/performance.h"
#include "game/air/planes.h"
#include "game/air/transport.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/pilot.h"
#include "game/data/stat_counters.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/freight_ledger.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// Axis bombers at a field five hexes from the front, and a Soviet division across it.
class AirWarTest : public AogTest {
 protected:
  AirWarTest() {
    gGame.side = kSideAxis;
    gGame.turn = 1;
    const DeviceId bomb = AddDevice("SC 250", kDeviceGpBomb);
    gDevices[bomb].blast = 50;
    gDevices[bomb].antiSoft = 100;
    gAircraft[bomber].wpn[0] = static_cast<std::int16_t>(bomb);
    gAircraft[bomber].wpnNum[0] = 4;
    army = AddAirArmy("Luftflotte 2", {20, 20});
    field = AddAirfield("Field", {58, 20});
    bombers = AddGroupTo(army, "KG 53", bomber, field);
    GrowGroup(bombers, 12);
    division = AddDivision(kSideSoviet, kTarget);
    RebuildHexStacks();
    // A commander who passes every check sends every mission; the tests of the checks lower his ratings.
    commander = AddLeader("Kesselring", kNationGermany, Div(army).hq, /*rating=*/99);
  }

  // The fixture's groups have four planes; these take more.
  static void GrowGroup(AirGroupId id, int planes) {
    airGroup_s& group = gAirGroups[id];
    for (int added = 4; added < planes; ++added) {
      const PlaneId plane = InitPlaneRecord(group.airType, kPlaneReady, id);
      ASSERT_GT(plane, 0);
    }
    group.ready = group.total = static_cast<std::uint8_t>(planes);
    UpdatePlaneCount();
  }

  DirectiveId Directive(AirDirectiveType type, Hex target, AirGroupId group) const {
    const DirectiveId id = AddDirective(army, type);
    gAirTask[id].target = gAirTask[id].areaCentre = target;
    gAirTask[id].stagingHex = GetUnitHex(field);
    gAirTask[id].stagingBase = field;
    AssignGroupToAirDirective(id, group, /*refresh=*/false);
    return id;
  }

  static int Total(const Array<std::int32_t, kAirDaysPerTurn>& days) {
    return std::accumulate(days.begin(), days.end(), 0);
  }

  static constexpr Hex kTarget{63, 20};
  AirDivId army = 0;
  UnitId field = 0;
  AirGroupId bombers = 0;
  UnitId division = 0;
  LeaderId commander = 0;
};

TEST_F(AirWarTest, AGroundAttackFliesOnItsScheduledDaysAndInterdictsTheHex) {
  const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);
  gAirTask[id].schedule = 0b101;  // the first and the third day

  RunAirExecution(kSideAxis);

  const airTask_s& directive = gAirTask[id];
  EXPECT_GT(directive.sorties[0], 0);
  EXPECT_EQ(directive.sorties[1], 0);
  EXPECT_GT(directive.sorties[2], 0);
  EXPECT_EQ(Total(directive.sorties), directive.sorties[0] + directive.sorties[2]);
  EXPECT_GT(gHexes[kTarget].interdiction[kSideAxis], 0);
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_TRUE(gAirExecutionDone);
  const std::vector<std::u16string> log = TakeLog(LogCategory::AirExecution);
  EXPECT_TRUE(
      std::ranges::any_of(log, [](const std::u16string& line) { return line.find(u"GND ATTACK") != line.npos; }));
  // The map shows the flight from the base to the target, once for the two days.
  EXPECT_EQ(std::ranges::count_if(
                HexPairLines(),
                [&](const HexPairLine& line) { return line.from == GetUnitHex(field) && line.to == kTarget; }),
            1);
}

// What a directive asks of the weather and of its aircraft decides whether and with how many it flies.
TEST_F(AirWarTest, AGroundAttackKeepsToItsWeatherAndItsAircraftLimits) {
  struct Case {
    const char* name;
    int weather, flyWeather, requested, minimum;
    int sortiesOnTheFirstDay;  // -1: some
  } const cases[] = {
      {"clear, any weather", kWeatherClear, 0, 0, 0, -1},
      {"heavy rain, any weather", kWeatherHeavyRain, 0, 0, 0, -1},
      {"heavy rain, better than poor", kWeatherHeavyRain, 1, 0, 0, 0},
      {"rain, better than fair", kWeatherRain, 2, 0, 0, 0},
      {"cold, better than fair", kWeatherCold, 2, 0, 0, -1},
      {"cold, excellent only", kWeatherCold, 4, 0, 0, 0},
      {"clear, excellent only", kWeatherClear, 4, 0, 0, -1},
      {"five of twelve asked for", kWeatherClear, 0, 5, 0, 5},
      {"all twelve, the minimum", kWeatherClear, 0, 0, 12, 12},
      {"thirteen, one above the twelve", kWeatherClear, 0, 0, 13, 0},
      {"at least twenty", kWeatherClear, 0, 0, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);
    gAirTask[id].schedule = 0b1;
    gAirTask[id].flyWeather = static_cast<std::uint8_t>(c.flyWeather);
    gAirTask[id].requestedStrike = static_cast<std::int16_t>(c.requested);
    gAirTask[id].minimumStrike = static_cast<std::int16_t>(c.minimum);
    gHexes[kTarget].weather = static_cast<std::uint8_t>(c.weather);

    RunAirExecution(kSideAxis);

    if (c.sortiesOnTheFirstDay < 0) {
      EXPECT_GT(gAirTask[id].sorties[0], 0);
    } else {
      EXPECT_EQ(gAirTask[id].sorties[0], c.sortiesOnTheFirstDay);
    }
    gAirTask[id].inactive = 1;
    gAirGroups[bombers].traveled = 0;
  }
}

// The game stands at 22 June 1941.
TEST_F(AirWarTest, ADirectiveFliesFromItsStartDateToItsEndDate) {
  gGame.year = 1941;
  gGame.month = 6;
  gGame.day = 22;
  struct Case {
    const char* name;
    airTaskDate_s start, end;
    bool flies;
  } const cases[] = {
      {"no dates", {}, {}, true},
      {"started the day before", {1941, 6, 21}, {}, true},
      {"starts today", {1941, 6, 22}, {}, true},
      {"starts tomorrow", {1941, 6, 23}, {}, false},
      {"ends today", {}, {1941, 6, 22}, true},
      {"ends next month", {}, {1941, 7, 1}, true},
      {"ended yesterday", {}, {1941, 6, 21}, false},
      {"ended last year", {}, {1940, 12, 31}, false},
  };
  for (const Case& c : cases) {
    const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);
    gAirTask[id].startDate = c.start;
    gAirTask[id].endDate = c.end;

    RunAirExecution(kSideAxis);

    EXPECT_EQ(Total(gAirTask[id].sorties) > 0, c.flies) << c.name;
    gAirTask[id].inactive = 1;
    gAirGroups[bombers].traveled = 0;
  }
}

TEST_F(AirWarTest, ADirectiveThatIsOffOrOfTheOtherSideDoesNotFly) {
  const DirectiveId off = Directive(kDirectiveGroundAttack, kTarget, bombers);
  gAirTask[off].inactive = 1;
  RunAirExecution(kSideAxis);
  EXPECT_EQ(Total(gAirTask[off].sorties), 0);

  gAirTask[off].inactive = 0;
  RunAirExecution(kSideSoviet);
  EXPECT_EQ(Total(gAirTask[off].sorties), 0);
}

TEST_F(AirWarTest, AnAirExecutionDropsTheAirExecutionLinesOfTheLastOne) {
  AddGameEvent(LogCategory::AirExecution, u"Last turn's mission");
  AddGameEvent(LogCategory::Freight, u"Freight line");
  RunAirExecution(kSideAxis);
  const std::vector<std::u16string> air = TakeLog(LogCategory::AirExecution);
  EXPECT_FALSE(air.empty());
  EXPECT_EQ(std::ranges::count(air, u"Last turn's mission"), 0);
  EXPECT_EQ(TakeLog(LogCategory::Freight), std::vector<std::u16string>{u"Freight line"});
}

TEST_F(AirWarTest, InterceptorsShootDownBombersAndEveryLossIsBooked) {
  const AirDivId soviet = AddAirArmy("1st Air Army", {80, 20}, kSideSoviet);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const AirGroupId fighters = AddGroupTo(soviet, "12 IAP", yak, AddAirfield("Soviet Field", {66, 20}, kSideSoviet));
  GrowGroup(fighters, 30);
  RebuildAirGroupPlanes(bombers, /*inPlay=*/false);
  RebuildAirGroupPlanes(fighters, /*inPlay=*/false);
  const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);

  RunAirExecution(kSideAxis);

  const airTask_s& directive = gAirTask[id];
  EXPECT_GT(Total(directive.losses), 0) << "thirty fighters against twelve bombers for a week";
  // What the directive counts as lost is among what the loss tables booked for the turn, wear included.
  EXPECT_GE(gGame.aircraftLosses.turn[kSideAxis][bomber], Total(directive.losses));
  EXPECT_GE(gGame.aircraftLosses.turn[kSideSoviet][yak], Total(directive.enemyLosses));
  // The groups are recounted from their planes.
  const airGroup_s& group = gAirGroups[bombers];
  EXPECT_LE(group.ready + group.damaged + group.reserve, 12 - Total(directive.losses));
  // A kill in the air is one of the group's and its pilot's air-to-air kills, which their screens show.
  const airGroup_s& interceptors = gAirGroups[fighters];
  EXPECT_GT(interceptors.kills, 0);
  EXPECT_EQ(interceptors.aKills, interceptors.kills);
  int pilotKills = 0;
  for (const pilot_s& pilot : gPilots) {
    if (pilot.group == fighters) pilotKills += pilot.aKills;
  }
  EXPECT_GT(pilotKills, 0);
  // So is every pilot who went down with his aircraft.
  const auto killed = [](Side side) {
    return std::ranges::count_if(gPilots,
                                 [side](const pilot_s& p) { return p.player == side && p.status == kPilotKilled; });
  };
  EXPECT_GT(killed(kSideAxis), 0);
  for (Side side : {kSideAxis, kSideSoviet}) {
    EXPECT_EQ(gGame.airCampaignLosses[side].pilotsKilled[0], killed(side));
    EXPECT_EQ(GetStatCounter(StatKind::PilotsKilled, side), killed(side));
  }
}

// A week of raids on one hex, met by fighters, and a second directive over the same hex with its own bombers.
TEST_F(AirWarTest, MissionsBackOverTheirTargetAddToTheRecordOfTheFirstOne) {
  const AirDivId soviet = AddAirArmy("1st Air Army", {80, 20}, kSideSoviet);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const AirGroupId fighters = AddGroupTo(soviet, "12 IAP", yak, AddAirfield("Soviet Field", {66, 20}, kSideSoviet));
  GrowGroup(fighters, 30);
  const AirGroupId others = AddGroupTo(army, "KG 54", bomber, field);
  for (AirGroupId group : {bombers, others, fighters}) RebuildAirGroupPlanes(group, /*inPlay=*/false);
  const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);
  const DirectiveId second = Directive(kDirectiveGroundAttack, kTarget, others);

  RunAirExecution(kSideAxis);

  const airTask_s& directive = gAirTask[id];
  ASSERT_GE(std::ranges::count_if(directive.sorties, [](int sorties) { return sorties > 0; }), 2);
  ASSERT_EQ(CountDirectiveBattles(id), 1);
  EXPECT_EQ(CountDirectiveBattles(second), 1);
  const auto record = std::ranges::find_if(
      gBattles, [id](const battleRecord_s& battle) { return !battle.IsFree() && battle.airDirective == id; });
  ASSERT_NE(record, gBattles.end());
  EXPECT_EQ(record->result, kBattleGroundBombed);
  EXPECT_EQ(Hex(record->x, record->y), kTarget);
  // The record holds the sorties and losses of every day's mission, as the directive counts them.
  EXPECT_EQ(record->bombers[kSideAxis], Total(directive.sorties));
  EXPECT_EQ(record->bombersLost[kSideAxis].total, Total(directive.losses));
  EXPECT_EQ(record->fightersLost[kSideSoviet].total, Total(directive.enemyLosses));
  EXPECT_GT(Total(directive.losses) + Total(directive.enemyLosses), 0) << "the fighters rose to meet them";
  EXPECT_EQ(record->bombMissions[kSideAxis], std::ranges::count_if(directive.sorties, [](int s) { return s > 0; }));
  // The battle detail lists the group once, with all its aircraft.
  const battleStats_s& stats = gBattleStats[record - gBattles.begin()];
  const auto& rows = stats.airSorties[kSideAxis];
  ASSERT_LE(stats.airSortieCount, std::ssize(rows));
  std::vector<battleAirSortie_s> listed;
  std::copy_if(rows.begin(), rows.begin() + stats.airSortieCount, std::back_inserter(listed),
               [](const battleAirSortie_s& row) { return row.airGroup != 0; });
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].airGroup, bombers);
  EXPECT_EQ(listed[0].number, Total(directive.sorties));
  EXPECT_EQ(listed[0].losses, Total(directive.losses));
}

TEST_F(AirWarTest, ReconRaisesTheDetectionOfTheEnemyInTheHex) {
  const AircraftId recon = AddAircraft("Fw 189", kAircraftRecon);
  const AirGroupId scouts = AddGroupTo(army, "Aufkl. 11", recon, field);
  gUnits[division].detect = 0;
  const DirectiveId id = Directive(kDirectiveRecon, kTarget, scouts);

  RunAirExecution(kSideAxis);

  EXPECT_GT(gUnits[division].detect, 0);
  EXPECT_GT(gHexes[kTarget].recon[kSideAxis], 0);
  // Its record counts the aircraft among the recon and utility aircraft, as the battle's summary shows them.
  const auto record = std::ranges::find(gBattles, kBattleObserved, &battleRecord_s::result);
  ASSERT_NE(record, gBattles.end());
  EXPECT_EQ(record->utilityAircraft[kSideAxis], Total(gAirTask[id].sorties));
  EXPECT_EQ(record->bombers[kSideAxis], 0);
}

// The reasons that the directive screen shows of a group, as a mission group and as an escort, without the empty
// bytes at the end.
std::vector<int> Reasons(const Array<std::uint8_t, 5>& bytes) {
  std::vector<int> reasons(bytes.begin(), bytes.end());
  while (!reasons.empty() && reasons.back() == 0) reasons.pop_back();
  return reasons;
}
std::vector<int> MissionReasons(AirGroupId group) { return Reasons(gAirGroups[group].noFlyMission); }
std::vector<int> EscortReasons(AirGroupId group) { return Reasons(gAirGroups[group].noFlyEscort); }

// Each group has a directive of its own; those that cannot fly it keep why, by the role they were asked for: a group
// that cannot fly a mission that takes escorts is asked to escort it as well.
TEST_F(AirWarTest, GroupsThatCannotFlyTheirDirectiveKeepTheReasonsInTheOrderMet) {
  const AircraftId heavyFighter = AddAircraft("Bf 110", kAircraftFighterBomber);
  const UnitId farField = AddAirfield("Far Field", {40, 20});
  using Setting = void (*)(airGroup_s&);
  const Setting asIs = [](airGroup_s&) {};
  const Setting noReady = [](airGroup_s& g) { g.ready = 0; };
  const Setting tiredAndResting = [](airGroup_s& g) {
    g.traveled = INT32_MAX;
    g.restPct = 50;
  };
  const Setting resting = [](airGroup_s& g) { g.restPct = 10; };
  const Setting training = [](airGroup_s& g) { g.trainPct = 20; };
  const Setting nightOnly = [](airGroup_s& g) { g.nightFly = 1; };
  const Setting navalOnly = [](airGroup_s& g) { g.navalOnly = 1; };
  const Setting setToBomb = [](airGroup_s& g) { g.mission = kAirMissionBomber; };
  constexpr int kRange = kNoFlyOutOfRange, kType = kNoFlyIncompatibleType;
  struct Case {
    const char* name;
    AirDirectiveType type;
    AircraftId model;
    UnitId base;
    Setting set;
    std::vector<int> mission, escort;
  } const cases[] = {
      // clang-format off
      {"fit bombers fly",       kDirectiveGroundAttack, bomber,       field,    asIs,            {},                     {}},
      {"no ready aircraft",     kDirectiveGroundAttack, bomber,       field,    noReady,         {kNoFlyNoReadyAircraft}, {}},
      {"beyond their radius",   kDirectiveGroundAttack, bomber,       farField, asIs,            {kRange},               {kRange, kType}},
      {"no miles, resting",     kDirectiveGroundAttack, bomber,       field,    tiredAndResting, {kNoFlyNoMileage, kNoFlyResting},
                                                                                                 {kNoFlyNoMileage, kNoFlyResting, kType}},
      {"in training",           kDirectiveGroundAttack, bomber,       field,    training,        {kNoFlyTraining},       {kNoFlyTraining, kType}},
      {"night fliers by day",   kDirectiveGroundAttack, bomber,       field,    nightOnly,       {kNoFlyDayNight},       {kNoFlyDayNight, kType}},
      {"naval only fighters",   kDirectiveGroundAttack, fighter,      field,    navalOnly,       {kNoFlyNavalOnly, kType}, {kNoFlyNavalOnly}},
      {"resting fighters",      kDirectiveGroundAttack, fighter,      field,    resting,         {kNoFlyResting, kType}, {kNoFlyResting}},
      {"recon takes no escort", kDirectiveRecon,        fighter,      field,    asIs,            {kType},                {}},
      {"bombing FBs, fighting", kDirectiveSuperiority,  heavyFighter, field,    setToBomb,       {kNoFlyFighterBomberSetting}, {}},
      {"bombing FBs, on recon", kDirectiveRecon,        heavyFighter, field,    setToBomb,       {kType},                {}},
      // clang-format on
  };
  std::vector<AirGroupId> groups;
  for (const Case& c : cases) {
    const AirGroupId group = AddGroupTo(army, c.name, c.model, c.base);
    c.set(gAirGroups[group]);
    gAirGroups[group].noFlyEscort[0] = kNoFlyLowFuel;  // the last execution's
    Directive(c.type, kTarget, group);
    groups.push_back(group);
  }

  RunAirExecution(kSideAxis);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(MissionReasons(groups[i]), cases[i].mission);
    EXPECT_EQ(EscortReasons(groups[i]), cases[i].escort);
  }
  EXPECT_GT(Total(gAirTask[gAirGroups[groups[0]].airTask].sorties), 0);
}

// Bad weather and a minimum that is not met keep the whole mission at home: its strike and its escorts.
TEST_F(AirWarTest, AMissionThatStaysHomeTellsItsGroupsWhyUntilTheNextExecution) {
  const AirGroupId fighters = AddGroupTo(army, "JG 52", fighter, field);
  const DirectiveId id = Directive(kDirectiveGroundAttack, kTarget, bombers);
  AssignGroupToAirDirective(id, fighters, /*refresh=*/false);
  airTask_s& directive = gAirTask[id];

  directive.flyWeather = 4;
  gHexes[kTarget].weather = kWeatherRain;
  RunAirExecution(kSideAxis);
  EXPECT_EQ(Total(directive.sorties), 0);
  EXPECT_EQ(MissionReasons(bombers), (std::vector<int>{kNoFlyBadWeather}));
  EXPECT_EQ(EscortReasons(bombers), std::vector<int>{}) << "asked only to fly the mission";
  EXPECT_EQ(MissionReasons(fighters), (std::vector<int>{kNoFlyBadWeather, kNoFlyIncompatibleType}));
  EXPECT_EQ(EscortReasons(fighters), (std::vector<int>{kNoFlyBadWeather}));

  // The Soviet execution leaves the Axis groups' reasons alone.
  RunAirExecution(kSideSoviet);
  EXPECT_EQ(MissionReasons(bombers), (std::vector<int>{kNoFlyBadWeather}));

  // Fair weather, but the strike falls short of its minimum: the escorts took off, and are called back with it.
  directive.flyWeather = 0;
  directive.minimumStrike = 20;
  RunAirExecution(kSideAxis);
  EXPECT_EQ(Total(directive.sorties), 0);
  EXPECT_EQ(MissionReasons(bombers), (std::vector<int>{kNoFlyTooFewAircraft}));
  EXPECT_EQ(EscortReasons(bombers), std::vector<int>{});
  EXPECT_EQ(MissionReasons(fighters), std::vector<int>{});
  EXPECT_EQ(EscortReasons(fighters), (std::vector<int>{kNoFlyTooFewAircraft}));

  directive.minimumStrike = 0;
  RunAirExecution(kSideAxis);
  EXPECT_GT(Total(directive.sorties), 0);
  for (AirGroupId group : {bombers, fighters}) {
    EXPECT_EQ(MissionReasons(group), std::vector<int>{});
    EXPECT_EQ(EscortReasons(group), std::vector<int>{});
  }
}

// The reasons belong to the group, and every directive that lists it asks it: those of a role it flew in this
// execution would tell the screen of the directive it flew that it could not. A bomber that flew the ground attack
// of its HQ is not marked unfit for it by the HQ's superiority directive; one that never flew keeps both refusals.
TEST_F(AirWarTest, AGroupKeepsNoReasonsForARoleItFlewInThisExecution) {
  struct Case {
    const char* name;
    int minimumStrike;
    std::vector<int> mission;
  } const cases[] = {
      {"the ground attack flies", 0, {}},
      {"the ground attack falls short", 20, {kNoFlyIncompatibleType, kNoFlyTooFewAircraft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither directive has groups of its own: both draw on the HQ's, the superiority directive first.
    const DirectiveId superiority = Directive(kDirectiveSuperiority, kTarget, /*group=*/0);
    const DirectiveId groundAttack = Directive(kDirectiveGroundAttack, kTarget, /*group=*/0);
    gAirTask[groundAttack].minimumStrike = static_cast<std::int16_t>(c.minimumStrike);

    RunAirExecution(kSideAxis);

    EXPECT_EQ(Total(gAirTask[superiority].sorties), 0);
    EXPECT_EQ(Total(gAirTask[groundAttack].sorties) > 0, c.minimumStrike == 0);
    EXPECT_EQ(MissionReasons(bombers), c.mission);
    EXPECT_EQ(EscortReasons(bombers), std::vector<int>{});
    for (const DirectiveId id : {superiority, groundAttack}) gAirTask[id].inactive = true;  // out of the next case
  }
}

// The directive's air HQ sends each mission only when its leader passes the check of the mission's kind: naval
// patrols his naval rating, the others his air rating. A mission that he keeps at home flies nothing.
TEST_F(AirWarTest, AMissionFliesOnlyWhenItsHqPassesTheLeaderCheck) {
  struct Case {
    const char* name;
    AirDirectiveType type;
    int air, naval;
    bool flies;
  } const cases[] = {
      {"an airman sends the ground attack", kDirectiveGroundAttack, 99, 0, true},
      {"one without air sense keeps it home", kDirectiveGroundAttack, 0, 99, false},
      {"a naval patrol wants a seaman", kDirectiveNavalPatrol, 99, 0, false},
      {"who sends it", kDirectiveNavalPatrol, 0, 99, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gLeaders[commander].air = static_cast<std::uint8_t>(c.air);
    gLeaders[commander].naval = static_cast<std::uint8_t>(c.naval);
    const DirectiveId id = Directive(c.type, kTarget, bombers);

    RunAirExecution(kSideAxis);

    EXPECT_EQ(Total(gAirTask[id].sorties) > 0, c.flies);
    EXPECT_EQ(CountDirectiveBattles(id) > 0, c.flies);
    // The directive screen has no reason to show for a mission that its HQ kept at home.
    EXPECT_EQ(MissionReasons(bombers), std::vector<int>{});
    gAirTask[id].inactive = 1;
    gAirGroups[bombers].traveled = 0;
  }
}

TEST_F(AirWarTest, SettlingHoldsInterdictionOfHexesTheSideDoesNotControl) {
  struct Case {
    Hex hex;
    int before;
    int after;
  };
  AddSea({10, 45}, {20, 48});
  const Case cases[] = {
      {{30, 20}, 150, 150},  // Axis ground keeps what it has
      {{70, 20}, 150, 99},
      {{70, 21}, 50, 50},
      {{12, 46}, 200, 99},  // water
  };
  for (const Case& c : cases) gHexes[c.hex].interdiction[kSideAxis] = static_cast<std::uint8_t>(c.before);
  SettleHexInterdiction(kSideAxis);
  SettleWaterInterdiction(kSideAxis);
  for (const Case& c : cases) {
    EXPECT_EQ(gHexes[c.hex].interdiction[kSideAxis], c.after) << c.hex.x << "," << c.hex.y;
  }
}

class AirTransportTest : public AirWarTest {
 protected:
  AirTransportTest() {
    ju52 = AddAircraft("Ju 52", kAircraftTransport);
    gAircraft[ju52].maxLoad = 5000;
    transports = AddGroupTo(army, "KGzbV 1", ju52, field);
    GrowGroup(transports, 20);
    const ToeId battalion =
        AddToe("Fallschirmjaeger Bn", kNationGermany, {{AddElement("Para Squad"), 3}}, kToeTypeParachute);
    cargo = AddUnit("I/FJR 1", battalion, {57, 20});
    destination = AddAirfield("Forward Field", {50, 22});
    gCities[Depot()].freight = 1000;
    RebuildHexStacks();
  }

  // The city of the transports' field, where freight is picked up.
  CityId Depot() const { return gUnits[field].atCity; }

  void PlanFreight(Hex target) {
    gGame.transportStack = {.x = 58, .y = 20, .target = target};
    gGame.transportStack.Add(transports, true);
  }

  void Plan(Hex target) {
    gGame.transportStack = {.x = 57, .y = 20, .target = target};
    SelectMissionAirGroups(cargo);
  }

  AircraftId ju52 = 0;
  AirGroupId transports = 0;
  UnitId cargo = 0;
  UnitId destination = 0;
};

TEST_F(AirTransportTest, AUnitIsFlownToAFriendlyField) {
  // The battalion with its stores left behind.
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  Plan(GetUnitHex(destination));
  ASSERT_GT(gGame.transportStack.count, 0);

  EXPECT_TRUE(ExecuteAirTransport(GetUnitHex(destination), cargo));

  EXPECT_EQ(GetUnitHex(cargo), GetUnitHex(destination));
  EXPECT_EQ(gUnits[cargo].cur, 0);
}

// The planning panel offers a headquarters that stands at the base on foot, such as a rail repair HQ, as cargo.
TEST_F(AirTransportTest, AHeadquartersIsFlownAsTheUnitsAre) {
  const UnitId hq = AddHq("FBD 3", kSideAxis, {57, 20});
  gUnits[hq].motorized = 0;
  gUnits[hq].cur = 10;
  gUnits[hq].sup = gUnits[hq].ammo = gUnits[hq].fuel = gUnits[hq].truck = 0;
  for (elementSlot_s& slot : gUnits[hq].sqd) slot.num = std::min<std::int16_t>(slot.num, 5);
  RebuildHexStacks();
  ASSERT_TRUE(IsTransportableUnit(hq));
  gGame.transportStack = {.x = 57, .y = 20, .target = GetUnitHex(destination)};
  SelectMissionAirGroups(hq);

  EXPECT_TRUE(ExecuteAirTransport(GetUnitHex(destination), hq));
  EXPECT_FALSE(frontend.Saw(u"Not a valid air transport unit selection"));

  EXPECT_EQ(GetUnitHex(hq), GetUnitHex(destination));
  EXPECT_EQ(gUnits[hq].cur, 0);
}

TEST_F(AirTransportTest, WhatCannotBeFlownIsRefusedWithTheReason) {
  AddSea({10, 45}, {20, 48});
  struct Case {
    const char* name;
    UnitId cargo;
    Hex target;
    bool withGroups;
    std::u16string message;
  };
  const Case cases[] = {
      {"no unit", 0, {50, 22}, true, u"Not a valid air transport unit selection"},
      {"an enemy unit", division, {50, 22}, true, u"Not a valid air transport unit selection"},
      {"an air base", field, {50, 22}, true, u"Not a valid air transport unit selection"},
      {"into the sea", cargo, {12, 46}, true, u"May not transport into this terrain type"},
      {"without transports", cargo, {50, 22}, false, u"Not a valid air transport selection"},
  };
  for (const Case& c : cases) {
    frontend.messages.clear();
    gGame.transportStack = {.x = 57, .y = 20, .target = c.target};
    if (c.withGroups) gGame.transportStack.Add(transports, true);
    EXPECT_FALSE(ExecuteAirTransport(c.target, c.cargo)) << c.name;
    ASSERT_FALSE(frontend.messages.empty()) << c.name;
    EXPECT_EQ(frontend.messages.back(), c.message) << c.name;
  }
}

TEST_F(AirTransportTest, ALiftTooSmallForTheUnitIsRefused) {
  // The battalion with more stores than twenty transports carry in two flights.
  gUnits[cargo].sup = 20 * 5000 * 5;
  ASSERT_GT(UnitLoadCost(cargo, /*withoutFuel=*/true), 2 * 20 * 5000 / kPoundsPerLoad);
  Plan(GetUnitHex(destination));
  EXPECT_FALSE(ExecuteAirTransport(GetUnitHex(destination), cargo));
  EXPECT_EQ(frontend.messages.back(), u"Not enough air-transport capacity to lift unit");
  EXPECT_EQ(GetUnitHex(cargo), Hex(57, 20));
}

// The launch weighs the unit as the planning panel does, which offers it when its load without fuel is within the
// lift, or twice the lift for a unit flown to a friendly hex: what the panel offers is flown, and nothing more.
struct LaunchCase {
  const char* name;
  bool drop;
  int storesInLoads;
  bool flown;
};

class AirTransportLaunchTest : public AirTransportTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(AirTransportLaunchTest, TheLaunchWeighsTheUnitAsThePlanningPanelDoes) {
  constexpr int kLift = 20 * 5000 / kPoundsPerLoad;
  const LaunchCase& c = GetParam();
  gUnits[cargo].ammo = gUnits[cargo].truck = 0;
  gUnits[cargo].fuel = 50 * kPoundsPerLoad;
  gUnits[cargo].sup = c.storesInLoads * kPoundsPerLoad;
  gUnits[cargo].cur = 10;
  ASSERT_GT(UnitLoadCost(cargo), kLift) << "the whole unit outweighs one flight";
  const Hex target = c.drop ? kTarget : GetUnitHex(destination);
  Plan(target);
  ASSERT_EQ(AirTransportPlanCapacity(static_cast<int>(AirRoleClass::Transport), true), kLift);

  EXPECT_EQ(ExecuteAirTransport(target, cargo), c.flown);

  if (c.flown && !c.drop) {
    EXPECT_EQ(GetUnitHex(cargo), target);
  }
  if (!c.flown) {
    EXPECT_EQ(GetUnitHex(cargo), Hex(57, 20));
    ASSERT_FALSE(frontend.messages.empty());
    EXPECT_EQ(frontend.messages.back(), u"Not enough air-transport capacity to lift unit");
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, AirTransportLaunchTest,
                         ::testing::Values(LaunchCase{"ADropWithinOneFlight", true, 300, true},
                                           LaunchCase{"ADropThatNeedsTwoFlights", true, 600, false},
                                           LaunchCase{"AUnitWithinTwoFlights", false, 600, true},
                                           LaunchCase{"AUnitBeyondTwoFlights", false, 900, false}),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

TEST_F(AirTransportTest, FreightFlownInStocksTheAirBase) {
  PlanFreight(GetUnitHex(destination));
  gUnits[destination].airSupplyTons = 0;

  EXPECT_TRUE(ExecuteAirSupply(GetUnitHex(destination)));

  // Twenty aircraft of two and a half tons each, none of them shot down on a quiet flight.
  EXPECT_EQ(gUnits[destination].airSupplyTons, 50);
  // The depot gave up the 200 loads, booked as used.
  EXPECT_EQ(gCities[Depot()].freight, 800);
  const FreightLedgerRow* row = FindOrClaimLedgerRow(Depot());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)[LedgerColumn::Used], 200);
}

// A flight carries no more than its depot has to give, and a string of flights ends when the depot is empty.
struct FreightStockCase {
  const char* name;
  int stock;
  bool repeat;
  int tons;
  int stockAfter;
};

class AirFreightStockTest : public AirTransportTest, public ::testing::WithParamInterface<FreightStockCase> {};

TEST_P(AirFreightStockTest, AFlightCarriesWhatTheDepotHadToGive) {
  const FreightStockCase& c = GetParam();
  gCities[Depot()].freight = c.stock;
  gUnits[destination].airSupplyTons = 0;
  PlanFreight(GetUnitHex(destination));

  EXPECT_TRUE(ExecuteAirSupply(GetUnitHex(destination), c.repeat));

  EXPECT_EQ(gUnits[destination].airSupplyTons, c.tons);
  EXPECT_EQ(gCities[Depot()].freight, c.stockAfter);
}

INSTANTIATE_TEST_SUITE_P(Depots, AirFreightStockTest,
                         ::testing::Values(FreightStockCase{"AFullFlight", 1000, false, 50, 800},
                                           FreightStockCase{"ADepotShortOfOneFlight", 60, false, 15, 0},
                                           FreightStockCase{"FlightsRepeatedUntilTheDepotIsEmpty", 300, true, 75, 0}),
                         [](const ::testing::TestParamInfo<FreightStockCase>& info) { return info.param.name; });

// Yaks over the field meet the freight: what the transports shot down or turned back carried is lost, and the depot
// has given it up all the same.
TEST_F(AirTransportTest, FreightShotDownOnTheWayIsLost) {
  const AirDivId sovietArmy = AddAirArmy("1st Air Army", {80, 20}, kSideSoviet);
  const UnitId sovietField = AddAirfield("Soviet Field", {53, 22}, kSideSoviet);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const DirectiveId cover = AddDirective(sovietArmy, kDirectiveSuperiority);
  gAirTask[cover].areaCentre = GetUnitHex(destination);
  gAirTask[cover].radius = 2;
  for (const char* name : {"12 IAP", "13 IAP", "14 IAP"}) {
    const AirGroupId yaks = AddGroupTo(sovietArmy, name, yak, sovietField);
    GrowGroup(yaks, 30);
    AssignGroupToAirDirective(cover, yaks, /*refresh=*/false);
    AddDirectiveMileage(yaks, cover, 50'000);
  }
  RebuildHexStacks();
  gUnits[destination].airSupplyTons = 0;
  PlanFreight(GetUnitHex(destination));

  ExecuteAirSupply(GetUnitHex(destination));

  ASSERT_LT(gAirGroups[transports].ready, 20) << "the Yaks met the transports";
  EXPECT_EQ(gCities[Depot()].freight, 800);
  EXPECT_LT(gUnits[destination].airSupplyTons, 50);
}

TEST_F(AirTransportTest, AnEmptyDepotFliesNoFreight) {
  gCities[Depot()].freight = 0;
  gUnits[destination].airSupplyTons = 0;
  PlanFreight(GetUnitHex(destination));

  EXPECT_FALSE(ExecuteAirSupply(GetUnitHex(destination), /*repeat=*/true));

  EXPECT_EQ(frontend.messages.back(), u"Not a valid air transport selection");
  EXPECT_EQ(gUnits[destination].airSupplyTons, 0);
  EXPECT_EQ(gAirGroups[transports].ready, 20) << "no transport took off";
}

TEST_F(AirTransportTest, FreightFlownToTroopsInTheFieldBecomesTheirSupplies) {
  const Hex field{52, 30};
  const UnitId troops = AddDivision(kSideAxis, field);
  gUnits[troops].sup = 0;
  PlanFreight(field);

  EXPECT_TRUE(ExecuteAirSupply(field));

  EXPECT_EQ(gUnits[troops].sup, 20 * 5000);
}

// An airlift costs only aircraft: its records show no ground losses, whatever the last battle before it cost.
TEST_F(AirTransportTest, AnAirliftsRecordsShowNoneOfTheLastBattlesLosses) {
  const ElementId lost = gUnits[division].sqd[0].u;
  ASSERT_GT(gGroundElements[lost].men, 0);
  for (int i = 0; i < 5; ++i) CountElementInLossTables(lost, kSideSoviet);
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  Plan(GetUnitHex(destination));
  ASSERT_TRUE(ExecuteAirTransport(GetUnitHex(destination), cargo));
  gGame.transportStack = {.x = 58, .y = 20, .target = GetUnitHex(destination)};
  gGame.transportStack.Add(transports, true);
  ASSERT_TRUE(ExecuteAirSupply(GetUnitHex(destination)));

  int airlifts = 0;
  for (const battleRecord_s& record : gBattles) {
    if (record.result != kBattleAirliftTroops && record.result != kBattleAirliftFreight) continue;
    ++airlifts;
    for (Side side : kPlayingSides) {
      EXPECT_EQ(record.menLost[side], 0) << "airlift " << record.result << ", side " << side;
      EXPECT_EQ(record.gunsLost[side] + record.afvLost[side], 0) << "airlift " << record.result << ", side " << side;
    }
  }
  EXPECT_EQ(airlifts, 2) << "the unit's flight and the freight's each leave a record";
  EXPECT_EQ(gGame.elementLosses.lastAction[kSideSoviet][lost], 5) << "an airlift begins no new action";
}

// A drop ordered from the map lands on the division: the assault is a battle with its own record, and the drop's
// record shows neither what the battle before it cost nor what the assault costs.
TEST_F(AirTransportTest, ADropsRecordShowsNoneOfTheLossesOfTheBattlesAroundIt) {
  const ElementId lost = gUnits[division].sqd[0].u;
  for (int i = 0; i < 5; ++i) CountElementInLossTables(lost, kSideSoviet);
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  gUnits[cargo].jump = 1;
  gUnits[cargo].ptx = kTarget.x;
  gUnits[cargo].pty = kTarget.y;
  gAirGroups[transports].passenger = static_cast<std::int16_t>(cargo);
  ASSERT_TRUE(ExecutePendingDrops());

  const auto drop = std::ranges::find(gBattles, kBattleAirliftTroops, &battleRecord_s::result);
  ASSERT_NE(drop, gBattles.end());
  const auto assault = std::ranges::find_if(gBattles, [](const battleRecord_s& record) {
    return record.x == kTarget.x && record.y == kTarget.y && record.result >= kBattleHeld &&
           record.result <= kBattleRouted;
  });
  ASSERT_NE(assault, gBattles.end()) << "the drop was fought out";
  for (Side side : kPlayingSides) {
    EXPECT_EQ(drop->menLost[side], 0) << "side " << side;
    EXPECT_EQ(drop->gunsLost[side] + drop->afvLost[side], 0) << "side " << side;
  }
  EXPECT_GT(assault->menLost[kSideAxis], 0) << "the paratroopers' losses in the assault are in its own record";
}

// A battalion dropped onto the division cannot take its hex: the battle is fought where it came down, and it is lost
// there, as a unit too small to break out; it does not fly home to its field.
TEST_F(AirTransportTest, ADropThatFailsToTakeItsHexEndsAtTheDropZone) {
  const Hex field = GetUnitHex(cargo);
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  gGame.mapMode = MapMode::AirTransport;
  Plan(kTarget);

  ASSERT_TRUE(ExecuteAirTransport(kTarget, cargo));

  EXPECT_EQ(GetUnitHex(division), kTarget);
  EXPECT_NE(GetUnitHex(cargo), field);
  EXPECT_TRUE(frontend.Saw(u"is destroyed - unable to retreat ("));
}

// Dropped onto a division whose neighbours all hold its army, the battalion has nowhere to break out to: it does not
// stay among the enemy on the hex that it failed to take.
TEST_F(AirTransportTest, ADropHemmedInOnEverySideIsDestroyedWhereItCameDown) {
  for (const Hexside& edge : Hexsides(kTarget)) AddDivision(kSideSoviet, edge.to);
  RebuildHexStacks();
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  gGame.mapMode = MapMode::AirTransport;
  Plan(kTarget);

  ASSERT_TRUE(ExecuteAirTransport(kTarget, cargo));

  EXPECT_EQ(HexController(kTarget), kSideSoviet);
  EXPECT_FALSE(IsUnitOnMap(cargo));
  EXPECT_EQ(ListSideUnitsInHex(kTarget, kSideAxis), 0);
  EXPECT_TRUE(frontend.Saw(Format(u"is destroyed - unable to retreat (%d,%d)", kTarget.x, kTarget.y)));
}

// The player may press keys while the combat screen of the assault is held: the map stays busy for all of it, so
// that no save or undo catches the battalion half-way between its field and the hex it came down on.
TEST_F(AirTransportTest, NoOrderIsTakenWhileTheAssaultOfADropIsShown) {
  struct Watcher : ScriptedFrontend {
    int busyWhileShown = -1;
    void HoldCombatScreen() override { busyWhileShown = gMapActionBusy; }
  } watcher;
  gUnits[cargo].sup = gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].cur = 10;
  gGame.mapMode = MapMode::AirTransport;
  Plan(kTarget);

  ASSERT_TRUE(ExecuteAirTransport(kTarget, cargo));

  EXPECT_GT(watcher.busyWhileShown, 0);
  EXPECT_EQ(gMapActionBusy, 0);
}

// Ninety Yaks and the division's guns break up a drop on it, which turns back before any battle is fought: no combat
// screen lists the flak that fired at it, and the next one must not find it counted.
TEST_F(AirTransportTest, ADropThatTurnsBackLeavesNoFlakCountedForTheNextBattle) {
  const ElementId flak = AddElement("37mm Flak", kFieldGunClass, kNationSovietUnion, AddDevice("37mm AA", kDeviceFlak));
  gUnits[division].sqd[1] = {.u = static_cast<std::int16_t>(flak), .num = 40};
  const AirDivId sovietArmy = AddAirArmy("1st Air Army", {80, 20}, kSideSoviet);
  const UnitId sovietField = AddAirfield("Soviet Field", {66, 20}, kSideSoviet);
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const DirectiveId cover = AddDirective(sovietArmy, kDirectiveSuperiority);
  gAirTask[cover].areaCentre = kTarget;
  gAirTask[cover].radius = 2;
  for (const char* name : {"12 IAP", "13 IAP", "14 IAP"}) {
    const AirGroupId yaks = AddGroupTo(sovietArmy, name, yak, sovietField);
    GrowGroup(yaks, 30);
    AssignGroupToAirDirective(cover, yaks, /*refresh=*/false);
    AddDirectiveMileage(yaks, cover, 50'000);
  }
  RebuildHexStacks();
  // The battalion with so many stores that it takes every transport, and half of them must arrive.
  gUnits[cargo].ammo = gUnits[cargo].fuel = gUnits[cargo].truck = 0;
  gUnits[cargo].sup = 340 * kPoundsPerLoad;
  gUnits[cargo].cur = 10;
  Plan(kTarget);

  EXPECT_FALSE(ExecuteAirTransport(kTarget, cargo));

  ASSERT_NE(std::ranges::find(gBattles, kBattleAirliftTroops, &battleRecord_s::result), gBattles.end()) << "it flew";
  ASSERT_EQ(frontend.messages.back(), u"Not enough air-transport capacity to lift unit") << "and turned back";
  EXPECT_EQ(GetUnitHex(cargo), Hex(57, 20));
  EXPECT_EQ(gBattleFlakCounts[kSideSoviet][flak], 0);
}

TEST_F(AirTransportTest, FreightIsNotFlownToTheEnemy) {
  gGame.transportStack = {.x = 58, .y = 20, .target = kTarget};
  gGame.transportStack.Add(transports, true);
  EXPECT_FALSE(ExecuteAirSupply(kTarget));
  EXPECT_EQ(frontend.messages.back(), u"Not a valid air transport selection");
}

TEST_F(AirTransportTest, ATransferThatWouldPutMoreThanTwentyGroupsAtTheBaseIsRefused) {
  // Eighteen groups stand at the forward field and one more is already bound for it: 19 count there.
  for (int n = 0; n < 18; ++n) AddGroupTo(army, "JG", bomber, destination);
  gAirGroups[AddGroupTo(army, "StG", bomber, field)].transferTo = static_cast<std::int16_t>(destination);
  const AirGroupId second = AddGroupTo(army, "KG 2", bomber, field);
  const auto order = [&](std::initializer_list<AirGroupId> groups) {
    frontend.messages.clear();
    gGame.transportStack = {.x = 58, .y = 20, .target = GetUnitHex(destination)};
    for (AirGroupId group : groups) gGame.transportStack.Add(group, true);
    TransferAirGroups();
  };

  order({bombers, second});
  EXPECT_EQ(frontend.messages.back(), u"Transfer not allowed ~ target base would exceed 20 air groups");
  EXPECT_EQ(gAirGroups[bombers].transferTo, 0);
  EXPECT_EQ(gAirGroups[second].transferTo, 0);

  order({bombers});
  EXPECT_EQ(gAirGroups[bombers].transferTo, destination);
  EXPECT_EQ(frontend.messages.back(), u"1 air groups will transfer");
}

TEST_F(AirTransportTest, ATransferCountsEachGroupAtTheBaseOnceAndOnlyThoseItsCapacityCounts) {
  // 19 count at the forward field: 18 based there and one bound for it; a group still on its way in does not count.
  std::vector<AirGroupId> based;
  for (int n = 0; n < 18; ++n) based.push_back(AddGroupTo(army, "JG", bomber, destination));
  const AirGroupId bound = AddGroupTo(army, "StG", bomber, field);
  gAirGroups[bound].transferTo = static_cast<std::int16_t>(destination);
  gAirGroups[AddGroupTo(army, "KG 3", bomber, destination)].delay = 2;
  const AirGroupId delayed = AddGroupTo(army, "KG 4", bomber, field);
  gAirGroups[delayed].delay = 2;
  const AirGroupId second = AddGroupTo(army, "KG 2", bomber, field);
  struct Case {
    const char* name;
    std::vector<AirGroupId> order;
    bool refused;
  };
  const Case cases[] = {
      {"one more makes 20", {bombers}, false},
      {"two more make 21", {bombers, second}, true},
      {"a group named twice counts once", {bombers, bombers}, false},
      {"a group based there is not counted again", {bombers, based.front()}, false},
      {"a group bound there is not counted again", {bombers, bound}, false},
      {"a group not yet on the map is not counted", {bombers, delayed}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gAirGroups[bombers].transferTo = gAirGroups[second].transferTo = gAirGroups[delayed].transferTo = 0;
    frontend.messages.clear();
    gGame.transportStack = {.x = 58, .y = 20, .target = GetUnitHex(destination)};
    for (AirGroupId group : c.order) gGame.transportStack.Add(group, true);

    TransferAirGroups();

    ASSERT_FALSE(frontend.messages.empty());
    EXPECT_EQ(frontend.messages.back() == u"Transfer not allowed ~ target base would exceed 20 air groups", c.refused);
    EXPECT_EQ(gAirGroups[bombers].transferTo, c.refused ? 0 : destination);
  }
}

}  // namespace
}  // namespace qv
