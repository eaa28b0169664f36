// The directive panel and the directive's view on the map, in the running game.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
#include "ui/air/directives/assignment_panel.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/end_turn.h"
#include "ui/map/input/map_press.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// Starts each test in the Smolensk scenario with KG 2 selected and a ground support directive open
// for its HQ, the one that gSelectedAirDirective names. The state lives in globals, so the
// destructor has to undo it for the next test.
class AirDirectivePanel : public testing::Test {
 protected:
  AirDirectivePanel() {
    app.StartScenario(kSmolenskScenario);
    gShowAirOperationalGroups = true;
    // The type change below works for the AOG that is current, so the selection comes first.
    SelectAirDiv(gAirDivs.FindByName(u"KG 2"));
    ChangeAirDirectiveType(kDirectiveGroundSupport);
    app.Tick();
  }
  ~AirDirectivePanel() override {
    // The destructor's body runs before the member app is destroyed, so this cleanup still has a
    // running game. Choosing no type drops a draft that the test left open, and needs the
    // selection that the next line clears.
    ChangeAirDirectiveType(kDirectiveNone);
    ClearAirDivSelection();
    gShowAirOperationalGroups = false;
    gAdListSwitches = {};
  }

  HeadlessApp app;
};

// Follows the panel from an empty assignment list to one with a corps in it, then switches the
// list from AOGs to single air groups.
TEST_F(AirDirectivePanel, ChoosingATypeOpensADirectiveOfTheAogsHqAndListsItsForces) {
  const AirDivId corps = gAirDivs.FindByName(u"II Fliegerkorps");
  ASSERT_GT(gSelectedAirDirective, 0);
  ASSERT_GT(corps, 0);
  EXPECT_EQ(gAirTask[gSelectedAirDirective].airHq, gAirDivs.divs[gAirDivs.FindByName(u"KG 2")].GetHq());
  EXPECT_TRUE(PanelShows(kWindowMap, u"available air operational groups"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"II Fliegerkorps"));
  EXPECT_FALSE(PanelShows(kWindowMap, u"assigned AOGs"));

  // Each assign button's id is a common base plus the AOG's id, so the button of one corps can be
  // clicked without searching for its text.
  ASSERT_TRUE(ClickId(kWindowMap, kAdAogAssignButtons + corps));
  app.Tick();
  EXPECT_TRUE(IsAirDivAssignedToDirective(corps, gSelectedAirDirective));
  EXPECT_TRUE(PanelShows(kWindowMap, u"assigned AOGs"));
  EXPECT_TRUE(FindByTooltip(kWindowMap, u"Clear AOG assignment"));
  // Both tooltips speak of clearing the assignment; the absence of this one shows that the panel
  // takes the corps as a valid choice.
  EXPECT_FALSE(FindByTooltip(kWindowMap, u"Bad Assignment. Clear AOG assignment"));

  ASSERT_TRUE(ClickText(kWindowMap, u"Show Air Groups"));
  app.Tick();
  EXPECT_TRUE(
      FindByTooltip(kWindowMap, u"Assign air group to air directive~This will clear all current AOG assignemnts!"));
}

// Gives the directive a target and expects a single view on the map for it, with a labelled
// counter, then opens the doctrine window from the HQ's row.
TEST_F(AirDirectivePanel, TheDirectiveShowsOnTheMapOnceItHasItsTargetAndTheHqRowOpensTheDoctrine) {
  const DirectiveId directive = gSelectedAirDirective;
  ASSERT_GT(directive, 0);
  const UnitId army = gAirDivs.divs[gAirDivs.FindByName(u"KG 2")].GetHq();
  UnitId ground = 0;
  for (UnitId id : UnitIds()) {
    // Wants a corps HQ of the ground forces; an air HQ can have the same HQ level and is ruled out
    // separately.
    if (gUnits[id].player == kSideAxis && gUnits[id].hq == kHqCorps && gUnits[id].x > 0 && !UnitIsAirHq(id)) {
      ground = id;
      break;
    }
  }
  ASSERT_GT(ground, 0);
  // The target is set by a direct call, not by a click on the map, so the test itself refreshes
  // the map before the tick.
  ChangeGroundSupportDirective(directive, GetUnitHex(ground));
  RefreshMap();
  app.Tick();
  // Stops the test on any other count, since the lines below index the first view.
  ASSERT_EQ(AirTaskViews().size(), 1u) << "the directive being edited, alone";
  EXPECT_EQ(AirTaskViews()[0].directive, directive);
  EXPECT_EQ(gAirTask[directive].areaCentre, GetUnitHex(ground));
  ASSERT_TRUE(AirTaskViews()[0].counter);
  // Compares the first 11 characters, the length of the expected words, so whatever follows them
  // in the label is free to vary.
  EXPECT_EQ(AirTaskViews()[0].counter->label.substr(0, 11), u"GND SUPPORT");

  // The HQ's row has the id 680000 plus the unit's: unit 1234 would be 681234.
  ASSERT_TRUE(ClickId(kWindowMap, 680'000 + army));
  app.Tick();
  EXPECT_TRUE(IsWindowOpen(kWindowAirDoctrine));
}

// Puts one corps on two directives of the same HQ, so that there is a share to divide, and answers
// the prompt first with Escape and then with a number.
TEST_F(AirDirectivePanel, ACancelledShareKeepsTheOneStated) {
  const AirDivId corps = gAirDivs.FindByName(u"II Fliegerkorps");
  const DirectiveId here = gSelectedAirDirective;
  const DirectiveId other = AddAirDirective();
  InitAirDirectiveForHq(other, gAirTask[here].airHq, kDirectiveBombCity);
  AssignAirDivToDirective(here, corps);
  AssignAirDivToDirective(other, corps);
  SetAirDivParticipation(here, corps, 40);

  // Scripted input is queued before the call that asks for it, because the prompt takes its answer
  // within that call. Escape must leave the 40 set above.
  platform::ScriptKey(platform::Key::Escape);
  PromptAirDivParticipation(here, corps);
  EXPECT_EQ(AirDivParticipation(here, corps).stated, 40);

  platform::ScriptText(u"25");
  platform::ScriptKey(platform::Key::Return);
  PromptAirDivParticipation(here, corps);
  EXPECT_EQ(AirDivParticipation(here, corps).stated, 25);
  // No share was stated for the other directive, so it gets what the first one leaves: 100 - 25 =
  // 75.
  EXPECT_EQ(AirDivParticipation(other, corps).effective, 75);
}

// A ground HQ of the Axis on the map, to be supported.
UnitId AxisCorpsHq() {
  // Takes the first match in the order of the ids and answers 0 when there is none, which the
  // callers assert against before using its hex.
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == kSideAxis && gUnits[id].hq == kHqCorps && gUnits[id].x > 0 && !UnitIsAirHq(id)) return id;
  }
  return 0;
}

// Tries to confirm once without a target and once with it, then opens a second directive and drops
// it again. The count goes from 2 to 1, and the one left must be the confirmed one.
TEST_F(AirDirectivePanel, AConfirmedDirectiveOutlivesItsSelectionAndADraftDoesNot) {
  const DirectiveId directive = gSelectedAirDirective;
  ASSERT_GT(directive, 0);
  const UnitId army = gAirTask[directive].airHq;
  ASSERT_TRUE(ClickText(kWindowMap, u"CONFIRM DIRECTIVE"));
  app.Tick();
  EXPECT_EQ(gAirTask[directive].confirmed, 0) << "without a target it would fly nowhere";

  const UnitId corps = AxisCorpsHq();
  ASSERT_GT(corps, 0);
  ChangeGroundSupportDirective(directive, GetUnitHex(corps));
  RefreshMap();
  app.Tick();
  // The battle's weather and the aircraft asked for hold ground support too.
  EXPECT_TRUE(PanelShows(kWindowMap, u"Fly weather : " + FlyWeatherText(gAirTask[directive], -1)));
  EXPECT_TRUE(PanelShows(kWindowMap, u"Min escort"));
  ASSERT_TRUE(ClickText(kWindowMap, u"CONFIRM DIRECTIVE"));
  app.Tick();
  EXPECT_TRUE(PanelShows(kWindowMap, u"CONFIRMED"));

  // A second directive of the type stays a draft.
  ASSERT_TRUE(ClickText(kWindowMap, u"NEW"));
  app.Tick();
  EXPECT_NE(gSelectedAirDirective, directive);
  EXPECT_EQ(CountHqAirDirectives(army, kDirectiveGroundSupport), 2);

  // Acts on the selected directive, by now the draft. The confirmed one has to keep both its
  // supported HQ and its flag.
  ChangeAirDirectiveType(kDirectiveNone);
  EXPECT_EQ(CountHqAirDirectives(army, kDirectiveGroundSupport), 1);
  EXPECT_EQ(gAirTask[directive].SupportedHq(), corps);
  EXPECT_EQ(gAirTask[directive].confirmed, 1);
}

// Ends the turn twice with a confirmed directive and an open draft: a no must change nothing, a
// yes must run the air phase and remove the draft alone.
TEST_F(AirDirectivePanel, ExecutingFromTheScreenDropsTheDraftLeftOpenAndFliesTheConfirmedDirective) {
  // Holds the option at 0 until the test ends, when ScopedValue puts the old value back.
  const ScopedValue noAssist(gGame.SharedOptions().autoAirAssist, 0);
  const DirectiveId confirmed = gSelectedAirDirective;
  ASSERT_GT(confirmed, 0);
  const UnitId army = gAirTask[confirmed].airHq;
  const UnitId corps = AxisCorpsHq();
  ASSERT_GT(corps, 0);
  ChangeGroundSupportDirective(confirmed, GetUnitHex(corps));
  ConfirmAirDirective(confirmed);
  ASSERT_TRUE(ClickText(kWindowMap, u"NEW"));
  app.Tick();
  const DirectiveId draft = gSelectedAirDirective;
  ASSERT_NE(draft, confirmed);
  ASSERT_EQ(gAirTask[draft].SupportedHq(), 0) << "a blank draft, never given a target";

  // Answered no, the screen stays as it was.
  platform::ScriptText(u"n");
  RunEndTurnSteps();
  EXPECT_FALSE(gGame.airPhaseDone);
  EXPECT_EQ(gSelectedAirDirective, draft);
  EXPECT_EQ(CountHqAirDirectives(army, kDirectiveGroundSupport), 2);

  // The same steps with the other answer. Besides the draft, the selection and the edited HQ have
  // to be gone, both back at 0.
  platform::ScriptText(u"y");
  RunEndTurnSteps();
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(CountHqAirDirectives(army, kDirectiveGroundSupport), 1) << "the draft is no directive of the next turn";
  EXPECT_EQ(gAirTask[confirmed].SupportedHq(), corps);
  EXPECT_EQ(gAirTask[confirmed].confirmed, 1);
  EXPECT_EQ(gSelectedAirDirective, 0);
  EXPECT_EQ(gEditedAirDirectiveHq, 0);
}

// An air HQ of the side on the map other than the one given.
UnitId OtherAirHq(Side side, UnitId besides) {
  for (UnitId id : UnitIds()) {
    // Needs no HQ level, unlike the search for a corps: any air HQ of the side on the map will do.
    if (gUnits[id].player == side && gUnits[id].x > 0 && UnitIsAirHq(id) && id != besides) return id;
  }
  return 0;
}

// Sets up four directives of two other HQs, one on each side, beside the draft of the HQ being
// edited. Executing may remove that draft but none of the four, not even the unconfirmed ones.
TEST_F(AirDirectivePanel, ExecutingFromTheScreenLeavesTheDirectivesOfEveryOtherHqAlone) {
  const ScopedValue noAssist(gGame.SharedOptions().autoAirAssist, 0);
  const UnitId edited = gEditedAirDirectiveHq;
  ASSERT_GT(edited, 0);
  const UnitId neighbour = OtherAirHq(kSideAxis, edited);
  // 0 names no unit, so no Soviet HQ is ruled out.
  const UnitId enemy = OtherAirHq(kSideSoviet, 0);
  ASSERT_GT(neighbour, 0);
  ASSERT_GT(enemy, 0);
  const Hex target = GetUnitHex(enemy);
  // Of each of the other HQs, one confirmed directive and one the player never confirmed.
  for (const UnitId hq : {neighbour, enemy}) {
    for (const std::uint8_t confirmed : {0, 1}) {
      const DirectiveId id = AddAirDirective();
      InitAirDirectiveForHq(id, hq, kDirectiveGroundAttack);
      ChangeGroundSupportDirective(id, target);
      // Written straight into the task, since the loop needs both states and the flag is the one
      // thing in which the two directives of an HQ differ.
      gAirTask[id].confirmed = confirmed;
    }
  }
  ASSERT_GT(gSelectedAirDirective, 0) << "the draft of the HQ edited, still open";

  platform::ScriptText(u"y");
  RunEndTurnSteps();
  ASSERT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(CountHqAirDirectives(edited, kDirectiveNone), 0);
  EXPECT_EQ(CountHqAirDirectives(neighbour, kDirectiveGroundAttack), 2);
  EXPECT_EQ(CountHqAirDirectives(enemy, kDirectiveGroundAttack), 2);
}

// Escape leaves the directive confirmed; a type key with another AOG current is about that AOG's HQ alone.
TEST_F(AirDirectivePanel, ATypeKeyAfterEscapeLeavesTheDirectiveLeftAlone) {
  const DirectiveId confirmed = gSelectedAirDirective;
  ASSERT_GT(confirmed, 0);
  const UnitId army = gAirTask[confirmed].airHq;
  const UnitId corps = AxisCorpsHq();
  ASSERT_GT(corps, 0);
  ChangeGroundSupportDirective(confirmed, GetUnitHex(corps));
  ConfirmAirDirective(confirmed);
  ASSERT_EQ(gAirTask[confirmed].confirmed, 1);

  // Goes in as a pending key for the next tick to handle, unlike the scripted keys that answer
  // prompts.
  gInput.pendingKey = kKeyEscape;
  app.Tick();
  AirDivId other = 0;
  // Looks for an Axis AOG under a different HQ, since one under the same HQ could not show whose
  // directive the command touched. Ids start at 1, and the loop ends as soon as one is found.
  for (AirDivId id = 1; id < gAirDivs.Count() && other == 0; ++id) {
    const UnitId hq = gAirDivs.divs[id].GetHq();
    if (gAirDivs.divs[id].player == kSideAxis && hq > 0 && hq != army) other = id;
  }
  ASSERT_GT(other, 0);
  SelectAirDiv(other);
  platform::ScriptText(u"y");
  ChangeAirDirectiveType(kDirectiveBombCity);
  app.Tick();

  // Type, HQ, target and flag are checked one by one, as a command that reached the old directive
  // could alter any of them.
  EXPECT_EQ(gAirTask[confirmed].type, kDirectiveGroundSupport);
  EXPECT_EQ(gAirTask[confirmed].airHq, army);
  EXPECT_EQ(gAirTask[confirmed].SupportedHq(), corps);
  EXPECT_EQ(gAirTask[confirmed].confirmed, 1);
  ASSERT_GT(gSelectedAirDirective, 0);
  EXPECT_NE(gSelectedAirDirective, confirmed);
  EXPECT_EQ(gAirTask[gSelectedAirDirective].airHq, gAirDivs.divs[other].GetHq());
  EXPECT_EQ(gAirTask[gSelectedAirDirective].type, kDirectiveBombCity);
}

TEST_F(AirDirectivePanel, TheSettingsChangeTheDirectiveShown) {
  // Going through no type drops the ground support draft, so the ground attack directive is a new
  // one with settings of its own.
  ChangeAirDirectiveType(kDirectiveNone);
  ChangeAirDirectiveType(kDirectiveGroundAttack);
  app.Tick();
  const DirectiveId directive = gSelectedAirDirective;
  ASSERT_GT(directive, 0);
  // A reference, so the expectations below see what the clicks changed; the schedule and weather
  // are copied beforehand to compare with.
  const airTask_s& task = gAirTask[directive];
  // No day set is every day.
  const int days = task.schedule != 0 ? task.schedule : 0x7f;
  const int weather = task.flyWeather;
  ASSERT_TRUE(ClickText(kWindowMap, u"Active"));
  ASSERT_TRUE(ClickText(kWindowMap, u"Show Flights"));
  ASSERT_TRUE(ClickText(kWindowMap, u"2"));
  ASSERT_TRUE(ClickText(kWindowMap, u"Fly weather : " + FlyWeatherText(task, -1)));
  EXPECT_EQ(task.inactive, 1);
  EXPECT_EQ(task.showFlights, 1);
  // The button labelled 2 flips bit 1. From every day, 0x7f, that leaves 0x7d.
  EXPECT_EQ(task.schedule, days ^ 0b10);
  // The setting steps through five values and wraps, so 4 is followed by 0.
  EXPECT_EQ(task.flyWeather, (weather + 1) % 5);

  // Queued before the click, which opens the prompt for the number.
  platform::ScriptText(u"30");
  platform::ScriptKey(platform::Key::Return);
  ASSERT_TRUE(ClickText(kWindowMap, u"Auto")) << "the strike aircraft, the first of the numbers";
  EXPECT_EQ(task.requestedStrike, 30);
}

// The enemy unit on the map nearest to a hex.
Hex NearestSovietUnit(Hex from) {
  Hex nearest;
  int best = std::numeric_limits<int>::max();
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != kSideSoviet || !IsUnitOnMap(id) || gUnits[id].hq == kHqAirBase) continue;
    // The strict comparison keeps the first unit found when two are equally near. If no unit
    // qualifies, the default hex is answered.
    if (const int steps = MapHexSteps(from, GetUnitHex(id)); steps < best) {
      best = steps;
      nearest = GetUnitHex(id);
    }
  }
  return nearest;
}

// The Axis air base on the map farthest from a hex.
Hex FarthestAxisAirBase(Hex from) {
  Hex farthest;
  // Below any distance, so that a base on the hex itself, at 0 steps, still counts.
  int best = -1;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != kSideAxis || gUnits[id].hq != kHqAirBase || !IsUnitOnMap(id)) continue;
    if (const int steps = MapHexSteps(from, GetUnitHex(id)); steps > best) {
      best = steps;
      farthest = GetUnitHex(id);
    }
  }
  return farthest;
}

// Has to match the panel's wording exactly: 12 and 4 give "In reach : 12 / 4 escorts".
std::u16string ReachLine(int strike, int escorts) { return Format(u"In reach : %d / %d escorts", strike, escorts); }

// Records how many aircraft reach the target from the staging base first chosen, moves staging to
// the farthest Axis air base and back, and expects the panel's line to follow each time.
TEST_F(AirDirectivePanel, PickingAStagingBaseCountsAgainTheAircraftThatReachTheTarget) {
  ChangeAirDirectiveType(kDirectiveNone);
  ChangeAirDirectiveType(kDirectiveGroundAttack);
  app.Tick();
  const DirectiveId directive = gSelectedAirDirective;
  ASSERT_GT(directive, 0);
  airTask_s& task = gAirTask[directive];
  const std::vector<AirGroupId> groups = ListDirectiveAirGroups(directive);
  ASSERT_FALSE(groups.empty());
  const Hex home = GetUnitHex(gAirGroups[groups.front()].base);
  // Setting the target also chooses a staging base, so the hex read next is already filled in. An
  // enemy near the first group's own base keeps the target within reach.
  ChangeGroundSupportDirective(directive, NearestSovietUnit(home));
  const Hex nearBase = task.stagingHex;
  const int strike = AirTaskMapView::BuildByIndex(directive).missionAircraft;
  const int escorts = AirTaskMapView::BuildByIndex(directive).escortAircraft;
  // With no strike aircraft in reach here, the line for the far base would read the same and the
  // comparison would show nothing.
  ASSERT_GT(strike, 0) << "the base that the directive chose lies within reach of its bombers";
  RefreshMap();
  app.Tick();
  ASSERT_TRUE(PanelShows(kWindowMap, ReachLine(strike, escorts)));

  // From the far end of the front nothing gets there, and back at the first base everything does again.
  const Hex farBase = FarthestAxisAirBase(task.target);
  // The far base comes first, so the second round also shows that the count recovers.
  for (const auto& [base, reach] : {std::pair{farBase, ReachLine(0, 0)}, {nearBase, ReachLine(strike, escorts)}}) {
    ASSERT_TRUE(ClickText(kWindowMap, u"SET STAGING BASE"));
    // The button has put the panel into picking a base; the map click is then handed straight to
    // the handler, with no need for a screen position.
    ASSERT_TRUE(AirDirectiveRouteClick({.hex = base, .left = true}));
    app.Tick();
    EXPECT_EQ(task.stagingHex, base);
    EXPECT_TRUE(PanelShows(kWindowMap, reach)) << "staging at " << base.x << "," << base.y;
  }
}

}  // namespace
}  // namespace qv
