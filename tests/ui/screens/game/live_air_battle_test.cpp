#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/missions.h"
#include "game/air/planes.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_sections.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pilot.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"
#include "game/window_keys.h"
#include "support/aog_fixture.h"
#include "support/gui_driver.h"
#include "support/scripted_frontend.h"
#include "ui/air/execution_window.h"
#include "ui/screens/game/combat_screen.h"

namespace qv {
namespace {

// Hands the battle's calls to the real combat screen and notes, after each, which record was current and whether
// the screen stood open on it.
class CombatScreenWatch : public ScriptedFrontend {
 public:
  struct Call {
    bool opening = false;
    int battle = 0;
    bool open = false;
    int interceptors = 0;  // the defending side's fighters in the record, as the screen had it
    int menLost = 0;       // and the defending side's men lost
  };
  std::vector<Call> calls;
  std::function<void()> afterOpen = [] {};
  std::function<void()> beforeHold = [] {};

  void OpenCombatScreen() override {
    qv::OpenCombatScreen();
    afterOpen();
    Note(true);
  }
  // As the game's window does, each mission's line is shown at once in the window that follows the phase.
  void ShowPhaseProgress(std::u16string_view text, int percent) override { AnnouncePhaseStep(text, percent); }
  void InvalidateWindow(WindowKey key, bool rebuild) override { qv::InvalidateWindow(key, rebuild); }
  void HoldCombatScreen() override {
    beforeHold();
    Note(false);
    qv::HoldCombatScreen();
    calls.back().open = IsOnScreen();
  }

 private:
  static bool IsOnScreen() { return qv::IsWindowOpen(kWindowCombat); }
  void Note(bool opening) {
    const bool recorded = gCurrentBattle > 0;
    calls.push_back({opening, gCurrentBattle, IsOnScreen(), recorded ? CurrentBattle().fighters[kSideSoviet] : 0,
                     recorded ? CurrentBattle().menLost[kSideSoviet] : 0});
  }
};

// The player's Axis bombers attack a Soviet division that thirty Soviet fighters guard, on one day of the week.
class LiveAirBattle : public AogTest {
 protected:
  LiveAirBattle() {
    RegisterPanel(kWindowCombat, BuildCombatWindow);
    gGame.side = kSideAxis;
    gGame.turn = 1;
    gGame.options[kSideAxis].computerRun = 0;
    army = AddAirArmy("Luftflotte 2", {20, 20});
    AddLeader("Kesselring", kNationGermany, Div(army).hq, /*rating=*/99);  // who sends every mission
    const UnitId field = AddAirfield("Field", {58, 20});
    bombers = AddGroupTo(army, "KG 53", bomber, field);
    sovietArmy = AddAirArmy("1st Air Army", {80, 20}, kSideSoviet);
    const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
    sovietField = AddAirfield("Soviet Field", {66, 20}, kSideSoviet);
    fighters = AddGroupTo(sovietArmy, "12 IAP", yak, sovietField);
    Grow(bombers, 12);
    Grow(fighters, 30);
    division = AddDivision(kSideSoviet, kTarget);
    RebuildHexStacks();
    directive = AddDirective(army, kDirectiveGroundAttack);
    airTask_s& task = gAirTask[directive];
    task.target = task.areaCentre = kTarget;
    task.stagingHex = GetUnitHex(field);
    task.stagingBase = field;
    task.schedule = 1;  // the first day only
    AssignGroupToAirDirective(directive, bombers, /*refresh=*/false);
    gPreferences.combatCloseDelay = 0;
    gPreferences.forceCombatDisplay = 0;
    gPreferences.airExecutionDetail = kHighestAirDetail;
  }

  static void Grow(AirGroupId id, int planes) {
    airGroup_s& group = gAirGroups[id];
    for (int added = 4; added < planes; ++added) ASSERT_GT(InitPlaneRecord(group.airType, kPlaneReady, id), 0);
    group.ready = group.total = static_cast<std::uint8_t>(planes);
    UpdatePlaneCount();
  }

  static constexpr Hex kTarget{63, 20};
  const HeadlessGui gui;
  const ScopedValue<Preferences> preferences{gPreferences};
  CombatScreenWatch watch;
  UnitId division = 0;
  AirDivId army = 0;
  AirGroupId bombers = 0;
  AirDivId sovietArmy = 0;
  UnitId sovietField = 0;
  AirGroupId fighters = 0;
  DirectiveId directive = 0;
};

TEST_F(LiveAirBattle, ARaisedMessageLevelShowsTheInterceptedMissionFromItsRecordAndClosesAfter) {
  gPreferences.combatMessageLevel = 2;
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U) << "one mission, opened and held";
  const CombatScreenWatch::Call& opened = watch.calls[0];
  const CombatScreenWatch::Call& held = watch.calls[1];
  EXPECT_TRUE(opened.opening);
  EXPECT_GT(opened.battle, 0);
  EXPECT_TRUE(opened.open);
  EXPECT_GT(opened.interceptors, 0) << "the record shows who met the mission from the start";
  EXPECT_FALSE(held.opening);
  EXPECT_EQ(held.battle, opened.battle);
  EXPECT_FALSE(held.open);
  EXPECT_EQ(gBattles[opened.battle].x, kTarget.x);
  EXPECT_EQ(gBattles[opened.battle].y, kTarget.y);
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
}

// Each mission of the phase is an action of its own: the next one opens its record, and the loss display's last
// action, on emptied tables, while the turn's tables keep what the first cost.
TEST_F(LiveAirBattle, EachMissionBeginsTheLastActionAnew) {
  gPreferences.combatMessageLevel = 2;
  gAirTask[directive].schedule = 0b11;  // the first two days
  const ElementId lost = gUnits[division].sqd[0].u;
  ASSERT_GT(gGroundElements[lost].men, 0);
  const AircraftId il2 = AddAircraft("Il-2", kAircraftTacticalBomber, kNationSovietUnion);
  int lostInFirst = 0;
  // Whatever its bombs did, the first strike also cost the division five of its elements, damaged two more, and
  // cost the Soviet side three Il-2 that none of these missions fly.
  watch.beforeHold = [&] {
    if (lostInFirst > 0) return;
    for (int i = 0; i < 5; ++i) CountElementInLossTables(lost, kSideSoviet);
    gGame.damagedElementLedger[kSideSoviet][lost] += 2;
    for (int i = 0; i < 3; ++i) CountAircraftLoss(il2, kSideSoviet);
    lostInFirst = gGame.elementLosses.lastAction[kSideSoviet][lost];
  };
  struct Tables {
    int lost = 0, damaged = 0, il2 = 0;
  };
  std::vector<Tables> atOpen;
  watch.afterOpen = [&] {
    atOpen.push_back({gGame.elementLosses.lastAction[kSideSoviet][lost], gGame.damagedElementLedger[kSideSoviet][lost],
                      gGame.aircraftLosses.lastAction[kSideSoviet][il2]});
  };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 4U) << "two missions, each opened and held";
  ASSERT_EQ(atOpen.size(), 2U);
  const CombatScreenWatch::Call& second = watch.calls[2];
  ASSERT_TRUE(second.opening);
  EXPECT_TRUE(second.open);
  EXPECT_NE(second.battle, watch.calls[0].battle);
  EXPECT_EQ(second.menLost, 0);
  EXPECT_EQ(atOpen[1].lost, 0) << "the tables of the last action were emptied as the second mission began";
  EXPECT_EQ(atOpen[1].damaged, 0);
  EXPECT_EQ(atOpen[1].il2, 0);
  EXPECT_GE(gBattles[watch.calls[0].battle].menLost[kSideSoviet], 5 * gGroundElements[lost].men)
      << "the first record keeps what its own strike cost";
  EXPECT_EQ(gGame.aircraftLosses.lastAction[kSideSoviet][il2], 0) << "the last action is the second mission";
  EXPECT_EQ(gGame.aircraftLosses.turn[kSideSoviet][il2], 3);
  EXPECT_EQ(gGame.elementLosses.turn[kSideSoviet][lost] - lostInFirst,
            gGame.elementLosses.lastAction[kSideSoviet][lost])
      << "what the turn lost after the first mission is the second's";
}

// A mission that no combat screen follows keeps in its record what it cost, as a battle's record does when it closes.
TEST_F(LiveAirBattle, AnUnwatchedMissionsRecordKeepsItsLosses) {
  gPreferences.combatMessageLevel = 1;
  const ElementId lost = gUnits[division].sqd[0].u;
  ASSERT_GT(gGroundElements[lost].men, 0);
  // Whatever its bombs do, the strike also costs the division five of its elements.
  watch.afterOpen = [&] {
    for (int i = 0; i < 5; ++i) CountElementInLossTables(lost, kSideSoviet);
  };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U) << "the mission is offered to the combat screen, which stays shut";
  EXPECT_FALSE(watch.calls[0].open);
  ASSERT_GT(watch.calls[0].battle, 0);
  EXPECT_GE(gBattles[watch.calls[0].battle].menLost[kSideSoviet], 5 * gGroundElements[lost].men);
}

// The aircraft-on-the-ground rows of the running battle's record, by model.
std::map<AircraftId, BattleItemAircraftOnGround> ParkedRows() {
  std::map<AircraftId, BattleItemAircraftOnGround> rows;
  for (const BattleSection& section : CurrentBattle().sections) {
    for (const BattleItem& row : section.items) {
      if (const auto* parked = std::get_if<BattleItemAircraftOnGround>(&row.detail)) rows[parked->model] = *parked;
    }
  }
  return rows;
}

// Fifty-two bombers raid the field where the Yaks and sixty Il-2 are based. The record has a row for each model there
// before the bombs fall, and counts in them the aircraft that the bombs destroy on the ground.
TEST_F(LiveAirBattle, AGroundAttackOnAnAirfieldShowsTheParkedAircraftFromTheStart) {
  gPreferences.combatMessageLevel = 2;
  const AircraftId il2 = AddAircraft("Il-2", kAircraftTacticalBomber, kNationSovietUnion);
  Grow(AddGroupTo(sovietArmy, "7 ShAP", il2, sovietField), 60);
  const AirGroupId more = AddGroupTo(army, "KG 54", gAirGroups[bombers].airType, gAirGroups[bombers].base);
  Grow(more, 40);
  AssignGroupToAirDirective(directive, more, /*refresh=*/false);
  airTask_s& task = gAirTask[directive];
  task.target = task.areaCentre = GetUnitHex(sovietField);
  task.groundTargetWeights[1] = 9;  // the airfield row, above all that the units serve
  const int lostOnGroundBefore = gGame.airCampaignLosses[kSideSoviet].onGround;
  std::map<AircraftId, BattleItemAircraftOnGround> atOpen, atHold;
  watch.afterOpen = [&] { atOpen = ParkedRows(); };
  watch.beforeHold = [&] { atHold = ParkedRows(); };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U);
  EXPECT_EQ(gBattles[watch.calls[0].battle].result, kBattleAirfieldBombed);
  ASSERT_EQ(atOpen.size(), 2U) << "a row for each model based at the field";
  EXPECT_TRUE(atOpen.contains(gAirGroups[fighters].airType)) << "the interceptors, less those shot down";
  EXPECT_EQ(atOpen[il2].count, 60);
  EXPECT_EQ(atOpen[il2].destroyed, 0);
  const int lostOnGround = gGame.airCampaignLosses[kSideSoviet].onGround - lostOnGroundBefore;
  EXPECT_GT(lostOnGround, 0) << "the raid found its targets";
  int destroyed = 0;
  for (const auto& [model, row] : atHold) destroyed += row.destroyed;
  EXPECT_EQ(destroyed, lostOnGround);
  EXPECT_EQ(gGame.battleDefenders.count, 0) << "the groups are listed only while the screen opens";
}

// The same field, but the attack goes for the units there: the defenders stay a list of units, which the map reads.
TEST_F(LiveAirBattle, AGroundAttackOnTheUnitsAtAnAirfieldListsNoAirGroups) {
  gPreferences.combatMessageLevel = 2;
  airTask_s& task = gAirTask[directive];
  task.target = task.areaCentre = GetUnitHex(sovietField);
  int listedAtOpen = -1;
  watch.afterOpen = [&] { listedAtOpen = gGame.battleDefenders.count; };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U);
  EXPECT_NE(gBattles[watch.calls[0].battle].result, kBattleAirfieldBombed);
  EXPECT_EQ(listedAtOpen, 0);
}

// What the record lists for one side in the strip: its air HQ, the aircraft under it by model, and its flak.
struct SideRows {
  UnitId airHq = 0;
  std::map<AircraftId, int> aircraft;
  std::map<ElementId, int> flak;
};

SideRows RowsOfSide(Side side) {
  SideRows rows;
  for (const BattleSection& section : CurrentBattle().sections) {
    if (section.side != side) continue;
    for (const BattleItem& row : section.items) {
      if (std::holds_alternative<BattleItemAirHQ>(row.detail)) {
        rows.airHq = row.GetId();
        for (const BattleItem& child : row.children) {
          if (const auto* air = std::get_if<BattleItemAirUnit>(&child.detail)) rows.aircraft[air->model] += air->count;
        }
      } else if (const auto* flak = std::get_if<BattleItemFlak>(&row.detail)) {
        rows.flak[flak->element] += flak->count;
      }
    }
  }
  return rows;
}

// The twelve bombers go for the division, which has eight flak guns, and the Yaks rise to meet them. Each column of
// the strip names its side's air HQ over the aircraft that flew, the Soviet one lists the guns that fired, and the
// screen rebuilt after the bombs have fallen still shows them all. The mission's tables go with it.
TEST_F(LiveAirBattle, TheStripListsTheAircraftOfBothSidesAndTheFlakOverTheTarget) {
  gPreferences.combatMessageLevel = 2;
  const ElementId flak = AddElement("37mm Flak", kFieldGunClass, kNationSovietUnion, AddDevice("37mm AA", kDeviceFlak));
  gUnits[division].sqd[1] = {.u = static_cast<std::int16_t>(flak), .num = 8};
  std::map<Side, SideRows> atOpen, rebuilt;
  std::map<Side, int> fightersInFigures;
  watch.afterOpen = [&] {
    for (Side side : kPlayingSides) atOpen[side] = RowsOfSide(side);
    fightersInFigures[kSideSoviet] = CurrentBattle().fighters[kSideSoviet];
  };
  watch.beforeHold = [&] {
    BuildBattleSections();
    for (Side side : kPlayingSides) rebuilt[side] = RowsOfSide(side);
  };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U);
  EXPECT_EQ(atOpen[kSideAxis].airHq, Div(army).hq) << "the directive's own air HQ";
  EXPECT_EQ(atOpen[kSideAxis].aircraft, (std::map<AircraftId, int>{{bomber, 12}}));
  EXPECT_TRUE(atOpen[kSideAxis].flak.empty());
  EXPECT_EQ(atOpen[kSideSoviet].airHq, Div(sovietArmy).hq) << "the defender's highest air HQ";
  const AircraftId yak = gAirGroups[fighters].airType;
  ASSERT_GT(fightersInFigures[kSideSoviet], 0) << "the Yaks met the mission";
  EXPECT_EQ(atOpen[kSideSoviet].aircraft, (std::map<AircraftId, int>{{yak, fightersInFigures[kSideSoviet]}}));
  EXPECT_EQ(atOpen[kSideSoviet].flak, (std::map<ElementId, int>{{flak, 8}}));
  for (Side side : kPlayingSides) {
    EXPECT_EQ(rebuilt[side].airHq, atOpen[side].airHq);
    EXPECT_EQ(rebuilt[side].aircraft, atOpen[side].aircraft);
    EXPECT_EQ(rebuilt[side].flak, atOpen[side].flak);
  }
  EXPECT_EQ(gBattleAirHq, (std::array<UnitId, 4>{}));
  EXPECT_EQ(gBattleAircraftCounts[kSideSoviet][yak], 0);
  EXPECT_EQ(gBattleFlakCounts[kSideSoviet][flak], 0);
}

// On the second day the strip lists the second mission's bombers and the guns that fired at it, not those of both.
TEST_F(LiveAirBattle, EachDaysStripListsOnlyThatMissionsAircraftAndFlak) {
  gPreferences.combatMessageLevel = 2;
  gAirTask[directive].schedule = 0b11;  // the first two days
  const ElementId flak = AddElement("37mm Flak", kFieldGunClass, kNationSovietUnion, AddDevice("37mm AA", kDeviceFlak));
  gUnits[division].sqd[1] = {.u = static_cast<std::int16_t>(flak), .num = 8};
  std::vector<SideRows> axisAtOpen, sovietAtOpen;
  std::vector<int> bombersInFigures;
  watch.afterOpen = [&] {
    axisAtOpen.push_back(RowsOfSide(kSideAxis));
    sovietAtOpen.push_back(RowsOfSide(kSideSoviet));
    bombersInFigures.push_back(CurrentBattle().bombers[kSideAxis]);
  };
  RunAirExecution(kSideAxis);

  ASSERT_EQ(axisAtOpen.size(), 2U) << "a mission on each day";
  for (std::size_t day = 0; day < 2; ++day) {
    ASSERT_GT(bombersInFigures[day], 0) << "day " << day;
    EXPECT_EQ(axisAtOpen[day].aircraft, (std::map<AircraftId, int>{{bomber, bombersInFigures[day]}})) << "day " << day;
    EXPECT_EQ(sovietAtOpen[day].flak, (std::map<ElementId, int>{{flak, 8}})) << "day " << day;
  }
}

// Two days' raids on the field where sixty Il-2 are based, each shown: the second raid's record joins the first one's
// once the screen has closed, with its aircraft under the air HQ and what it destroyed on the ground in the rows.
TEST_F(LiveAirBattle, ASecondRaidOnTheFieldJoinsTheRecordOfTheFirst) {
  gPreferences.combatMessageLevel = 2;
  const AircraftId il2 = AddAircraft("Il-2", kAircraftTacticalBomber, kNationSovietUnion);
  Grow(AddGroupTo(sovietArmy, "7 ShAP", il2, sovietField), 60);
  const AirGroupId more = AddGroupTo(army, "KG 54", bomber, gAirGroups[bombers].base);
  Grow(more, 40);
  AssignGroupToAirDirective(directive, more, /*refresh=*/false);
  airTask_s& task = gAirTask[directive];
  task.schedule = 0b11;  // the first two days
  task.target = task.areaCentre = GetUnitHex(sovietField);
  task.groundTargetWeights[1] = 9;  // the airfield row, above all that the units serve
  const int lostOnGroundBefore = gGame.airCampaignLosses[kSideSoviet].onGround;
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 4U) << "two missions, each on screen";
  const int first = watch.calls[0].battle;
  EXPECT_TRUE(gBattles[watch.calls[2].battle].IsFree()) << "the second raid's record is cleared";
  EXPECT_EQ(CountDirectiveBattles(directive), 1);
  const ScopedValue shown(gCurrentBattle, first);
  EXPECT_EQ(RowsOfSide(kSideAxis).aircraft, (std::map<AircraftId, int>{{bomber, gBattles[first].bombers[kSideAxis]}}));
  EXPECT_EQ(gBattles[first].bombers[kSideAxis], std::accumulate(task.sorties.begin(), task.sorties.end(), 0));
  int destroyed = 0;
  for (const auto& [model, row] : ParkedRows()) destroyed += row.destroyed;
  EXPECT_GT(destroyed, 0);
  EXPECT_EQ(destroyed, gGame.airCampaignLosses[kSideSoviet].onGround - lostOnGroundBefore);
}

// The player's message level and air execution detail, neither of which shows the battle.
struct ShutScreen {
  int messageLevel;
  int detail;
};

class LiveAirBattleShut : public LiveAirBattle, public testing::WithParamInterface<ShutScreen> {};

TEST_P(LiveAirBattleShut, TheMissionIsOfferedButTheScreenStaysShut) {
  gPreferences.combatMessageLevel = GetParam().messageLevel;
  gPreferences.airExecutionDetail = GetParam().detail;
  RunAirExecution(kSideAxis);

  ASSERT_EQ(watch.calls.size(), 2U);
  EXPECT_GT(watch.calls[0].battle, 0);
  EXPECT_FALSE(watch.calls[0].open);
  EXPECT_FALSE(watch.calls[1].open);
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
}

INSTANTIATE_TEST_SUITE_P(DefaultLevelAndNoDetail, LiveAirBattleShut,
                         testing::Values(ShutScreen{1, kHighestAirDetail}, ShutScreen{3, 0}));

// The week's second mission is on screen: the viewer under it counts the first among the missions flown, as it
// counts its battle.
TEST_F(LiveAirBattle, TheViewerCountsTheMissionsFlownBeforeTheOneOnScreen) {
  gPreferences.combatMessageLevel = 2;
  gAirTask[directive].schedule = 3;  // the first two days
  RegisterPanel(kWindowAirExecution, BuildAirExecutionWindow);
  OpenPanel(kWindowAirExecution);
  std::vector<std::pair<std::string, std::string>> shown;  // missions flown, battles
  watch.afterOpen = [&] {
    RedrawAllWindows();
    const std::vector<std::string> texts = PanelTexts(kWindowAirExecution);
    const auto after = [&](const std::string& label) {
      const auto found = std::ranges::find(texts, label);
      return found == texts.end() || found + 1 == texts.end() ? std::string() : *(found + 1);
    };
    shown.emplace_back(after("Missions flown"), after("Battles"));
  };
  RunAirExecution(kSideAxis);
  ClosePanel(kWindowAirExecution);

  ASSERT_EQ(shown.size(), 2U) << "two missions, each on screen";
  EXPECT_EQ(shown[1], (std::pair<std::string, std::string>{"1 / 2", "1"}));
}

}  // namespace
}  // namespace qv
