/*
 * Plays scripted pointer, wheel and key input into a headless app and checks what the map does
 * with it: zooming and scrolling, selecting and moving stacks, attacks, air directives, naval
 * landings, map editing, and the questions asked on ending a turn or leaving. The fixture builds a
 * small two-sided world and opens the map on it; a test then places units, plays input and reads
 * the resulting globals and panel texts. Input is queued first and played by app.RunScript() or by
 * a question that waits for a reply, so answers are queued ahead of the command that asks.
 */
#include "ui/map/map_window.h"
#include "engine/scoped_value.h"

#include <gmock/gmock.h>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/stat_counters.h"
#include "game/data/toe.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "support/forces_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/detail_area.h"
#include "ui/map/end_turn.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/input/battle_hover.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_centering.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_scroll.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/key_actions.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs
using testing::ElementsAre;
using testing::HasSubstr;

// Both hexes lie in row 150, so a test can walk from one to the other by x alone; kEnemy.x - 1 =
// 155 is the last Axis column.
constexpr Hex kHome{150, 150};
constexpr Hex kEnemy{156, 150};
// From the smallest hexes to the largest. The ring test lists its expected counts in this order.
constexpr int kZooms[] = {kZoomFarthest, kZoomFar, kZoomMedium, kZoomNear, kZoomNearest};

// Axis land around kHome, and Soviet land from kEnemy eastwards; no art.
class MapWindow : public ForcesTest {
 protected:
  MapWindow() {
    app.Start();
    gPreferences.showMoveAnimation = gPreferences.combatMessageLevel = gPreferences.messageDelay = 0;
    AddCostTables();
    AddNations();
    AddLand({140, 140}, {kEnemy.x - 1, 160}, kSideAxis);
    AddLand({kEnemy.x, 140}, {170, 160}, kSideSoviet);
    gGame.mapMode = MapMode::Move;
    // With the air phase behind it, the game accepts ground moves at once; tests about the air
    // phase set this back to false themselves.
    gGame.airPhaseDone = true;
    ReturnToMap(kWindowMainMenu);
    SetMapZoom(kZoomNear);
    CenterMapOnHex(kHome);
  }
  // The map state and the editor's brush are globals that outlive the fixture, so they are cleared
  // here or the next test would inherit them. The body runs while app still exists.
  ~MapWindow() override {
    ForgetMapState();
    gMapEdit = {};
  }

  // HexCentre counts from the top of the map area, while scripted input counts from the top of the
  // window, hence the offset in y alone. The point holds for the zoom and scroll at the time of
  // the call; once the view moves, it must be worked out again.
  static Point At(Hex hex) { return {HexCentre(hex).x, HexCentre(hex).y + kMapTopOffset}; }
  // A selected stack holds the units of the hex, and its flags, looked up by each unit's index,
  // tell which of them are marked. A stack with a count of 2 can therefore give a single id here.
  static std::vector<UnitId> MarkedUnits() {
    std::vector<UnitId> marked;
    for (const UnitId id : gGame.selectedStack.Ids()) {
      if (gGame.selectedStack.flags[gGame.selectedStack.IndexOf(id)]) marked.push_back(id);
    }
    return marked;
  }
  // In the order of the hex's chain.
  static std::vector<UnitId> AddStack(int size, Hex hex = kHome) {
    // New divisions go to the front: creating A, B and C in turn gives {C, B, A}, so units[0] is
    // the one made last.
    std::vector<UnitId> units;
    while (std::ssize(units) < size) units.insert(units.begin(), AddInfantryDivision(kSideAxis, hex));
    // The hexes learn of new units only here. A test that adds an enemy before calling AddStack
    // has it covered by this call; one that adds units afterwards has to rebuild again.
    RebuildHexStacks();
    return units;
  }

  // Plays the whole queue, not just this click: a Shift press queued beforehand takes effect
  // first, and a release queued after the previous click is played before this one.
  void Click(Point point, Button button = Button::Left) {
    ScriptClick(point, button);
    app.RunScript();
  }
  void ClickHex(Hex hex) { Click(At(hex)); }
  void RightClickHex(Hex hex) { Click(At(hex), Button::Right); }
  // Both points are worked out before any of the events are played, so they refer to the view as
  // it is before the drag. With from equal to to, this is a press and a release on the same hex.
  void Drag(Hex from, Hex to) {
    ScriptButtonDown(At(from));
    ScriptPointerMove(At(to));
    ScriptButtonUp(At(to));
    app.RunScript();
  }
  // The question's text is in `asked` once it has been answered.
  void Answer(bool yes) {
    // Call this before the command that asks, since the question holds up the test until it has a
    // reply. The action comes ahead of the key because the message window is gone once the key has
    // been played. Two calls in a row answer two questions in turn.
    ScriptAction([this] { asked = testing::PrintToString(PanelTexts(kWindowMessage)); });
    ScriptText(yes ? u"y" : u"n");
  }

  HeadlessApp app;
  // Not cleared between questions: after two of them it holds the text of the later one.
  std::string asked;
};

TEST_F(MapWindow, EveryHexIsFoundUnderItsOwnMiddleAtEveryZoom) {
  for (const int zoom : kZooms) {
    SetMapZoom(zoom);
    CenterMapOnHex(kHome);
    EXPECT_NEAR(At(kHome).x, ScreenWidth() / 2, 1) << zoom;
    // The map fills the window below kMapTopOffset, so its middle is halfway between that offset
    // and the bottom: an offset of 100 in a window 900 high would give 500. One pixel is allowed
    // for rounding.
    EXPECT_NEAR(At(kHome).y, (ScreenHeight() + kMapTopOffset) / 2, 1) << zoom;
    for (const Hex hex : {kHome, Hex{145, 147}, Hex{158, 153}, Hex{143, 154}}) {
      EXPECT_EQ(ScreenToHex(At(hex)), hex) << zoom;
      EXPECT_TRUE(GetVisibleHexRect().Contains(hex));
    }
  }
  // Points far outside the map give the hex at its nearest corner instead of an invalid one, so a
  // caller can use the result as an index.
  EXPECT_EQ(ScreenToHex({-99999, -99999}), (Hex{1, 0}));
  EXPECT_EQ(ScreenToHex({99999, 99999}), (Hex{378, 354}));
}

// A seam showed where the hexes that reach past the window's top or left edge lay a pixel out of line.
TEST_F(MapWindow, HexesAcrossTheWindowsCornerLieAHexApartAtEveryZoom) {
  for (const int zoom : kZooms) {
    SetMapZoom(zoom);
    // Thirteen units into kHome, so that the window's corner cuts through a hex instead of falling
    // on a border between hexes.
    gMapGrid.scrollX = kHome.x * kMapUnitsPerHex + 13;
    gMapGrid.scrollY = kHome.y * kMapUnitsPerHex + 13;
    // Runs diagonally from hex (148, 146) to (152, 154), across the window's corner. Hexes before
    // the corner have negative positions, where scaling that rounds towards zero instead of down
    // would make one distance a pixel too short or too long.
    for (int step = -2; step <= 2; ++step) {
      const Hex hex{kHome.x + step, kHome.y + 2 * step};
      EXPECT_EQ(HexCorner({hex.x + 1, hex.y}).x - HexCorner(hex).x, HexPixels()) << zoom << " " << step;
      EXPECT_EQ(HexCorner({hex.x, hex.y + 1}).y - HexCorner(hex).y, HexPixels()) << zoom << " " << step;
    }
  }
}

TEST_F(MapWindow, TheWheelStepsThroughTheFiveZoomsAroundTheHexUnderThePointer) {
  constexpr Hex kPlace{146, 147};
  std::vector<int> pixels;
  for (const int notches : {1, 1, -1, -1, -1, -1, -1, 1, 1}) {
    // At(kPlace) is worked out anew for every notch, because the step before it changed the zoom
    // and may have moved the view.
    ScriptWheel(At(kPlace), notches);
    app.RunScript();
    pixels.push_back(HexPixels());
  }
  // Starting from 50 pixels, the first notch gives 60 and the second has no further zoom to go to.
  // Four notches back give 50, 40, 20 and 10, the fifth stays at 10, and the last two climb to 20
  // and 40.
  EXPECT_THAT(pixels, ElementsAre(60, 60, 50, 40, 20, 10, 10, 20, 40));
  EXPECT_EQ(gMapCentreHex, kPlace);

  AddStack(1, kPlace);
  ClickHex(kPlace);
  // The click has selected a unit, so the side panel now covers this point near the right edge.
  // The size has to stay at the 40 pixels that the notches above ended with.
  ScriptWheel({ScreenWidth() - 50, 400}, 1);
  app.RunScript();
  EXPECT_EQ(HexPixels(), 40) << "the side panel keeps the wheel";
}

TEST_F(MapWindow, TheSelectedHexsRingNarrowsWithTheHexes) {
  constexpr Color kRing = 0xFF325A5A;
  // Set directly instead of by a click, so no unit or panel is needed for the ring to be drawn.
  gSelectedHex = kHome;
  std::vector<int> ringPixels;
  for (const int zoom : kZooms) {
    SetMapZoom(zoom);
    CenterMapOnHex(kHome);
    RedrawAllWindows();
    // The marker's position counts from the map's origin, while pixels are counted on the screen,
    // so the two are added. The strip below is one pixel high and a hex wide, at half the hex's
    // height: 6 hits at 60 pixels mean a ring 3 pixels thick on each side.
    const Point corner{MapOrigin().x + HexMarkerPos(kHome).x, MapOrigin().y + HexMarkerPos(kHome).y};
    ringPixels.push_back(
        CountScreenPixels(Rect::FromSize(corner.x, corner.y + HexPixels() / 2, HexPixels(), 1), kRing));
  }
  // Across the middle, one ring width on either side, for hexes of 10, 20, 40, 50 and 60 pixels.
  EXPECT_THAT(ringPixels, ElementsAre(2, 4, 4, 6, 6));
}

TEST_F(MapWindow, TheViewMovesByStepsAndByTheJumpMapButNotForActionInSight) {
  // The result tells whether the view moved. A step of nothing does not move it; a huge step stops
  // at the left edge and counts as a move, after which a further step to the left has nowhere to
  // go.
  EXPECT_FALSE(ScrollMapStep(0, 0));
  EXPECT_TRUE(ScrollMapStep(-99999, 0));
  EXPECT_FALSE(ScrollMapStep(-10, 0));

  gPreferences.showJumpMap = 1;
  // The view stands at the map's left edge at this point, so the new centre can come only from the
  // click on the jump map.
  Click({100, ScreenHeight() - 50});
  EXPECT_EQ(gMapCentreHex, (Hex{190, 264}));

  gGame.computerTurnActive = true;
  ShowHexOnMap(kHome);
  // The first call brought kHome into view. This hex is two columns and one row away and already
  // in sight, so the view must stay; centring on it again would leave (152, 151) as the centre.
  ShowHexOnMap({152, 151});
  EXPECT_EQ(gMapCentreHex, kHome);
}

TEST_F(MapWindow, AnArrowKeyCoversTheSameGroundAtEveryZoom) {
  // Four tenths of a step, twice over, of the 50-unit cell.
  gPreferences.scrollStep = 4;
  for (const int zoom : kZooms) {
    SetMapZoom(zoom);
    CenterMapOnHex(kHome);
    // Scroll positions are kept in map units, not in pixels. That is why the same difference is
    // expected for hexes of 10 pixels and of 60.
    const Point before{gMapGrid.scrollX, gMapGrid.scrollY};
    ScrollMapByKey(1, 0);
    ScrollMapByKey(0, -1);
    EXPECT_EQ(gMapGrid.scrollX - before.x, 40) << zoom;
    EXPECT_EQ(gMapGrid.scrollY - before.y, -40) << zoom;
  }
}

TEST_F(MapWindow, CentresOnTheUnitNearestToTheMiddleOfItsSide) {
  // The three average (147.3, 150), and the point midway between the outermost is (147.5, 150). By
  // either measure the unit at (147, 150) is the nearest.
  for (const Hex hex : {Hex{141, 141}, Hex{147, 150}, Hex{154, 159}}) AddStack(1, hex);
  // An enemy in the far corner of the land, which must have no say in where the middle lies.
  AddInfantryDivision(kSideSoviet, {170, 160});
  CenterMapOnOwnForces();
  EXPECT_EQ(gMapCentreHex, (Hex{147, 150}));
}

TEST_F(MapWindow, ClicksTakeTurnsAtMarkingTheUnitsOfAStack) {
  const std::vector<UnitId> three = AddStack(3);
  const std::vector<UnitId> two = AddStack(2, {147, 150});
  // One click marks one unit, going down the stack; the fourth click passes the end of three units
  // and starts again at the first.
  for (const int marked : {0, 1, 2, 0, 1}) {
    ClickHex(kHome);
    EXPECT_THAT(MarkedUnits(), ElementsAre(three[marked]));
  }
  for (const int marked : {0, 1, 0}) {
    ClickHex({147, 150});
    EXPECT_THAT(MarkedUnits(), ElementsAre(two[marked]));
  }
  // Back on the first hex, the mark falls on its second unit, the same one that the last click
  // there had marked, and not on the top of the stack.
  ClickHex(kHome);
  EXPECT_THAT(MarkedUnits(), ElementsAre(three[1]));

  // A double click marks the whole stack at once, and the click on an empty hex afterwards drops
  // the selection.
  ScriptDoubleClick(At(kHome));
  app.RunScript();
  EXPECT_EQ(MarkedUnits(), three);
  ClickHex({145, 145});
  EXPECT_EQ(gGame.selectedStack.count, 0);
}

TEST_F(MapWindow, ARightClickMovesTheMarkedUnitWhichStaysSelected) {
  constexpr Hex kGoal{147, 150};
  // The goal is already occupied, so the test shows that the mark follows the unit that moved and
  // does not fall on whichever unit was there first.
  const std::vector<UnitId> waiting = AddStack(2, kGoal);
  const std::vector<UnitId> stack = AddStack(2);
  ClickHex(kHome);
  ScriptKeyDown(Key::Shift);
  RightClickHex({148, 148});
  // Only queued here; it is played just before the next right click, which therefore counts as one
  // without Shift.
  ScriptKeyUp(Key::Shift);
  EXPECT_EQ(gUnits[stack[0]].hex(), kHome) << "no move with Shift";

  RightClickHex(kGoal);
  EXPECT_EQ(gUnits[stack[0]].hex(), kGoal);
  EXPECT_EQ(gUnits[stack[1]].hex(), kHome);
  EXPECT_EQ(gSelectedHex, kGoal);
  EXPECT_THAT(MarkedUnits(), ElementsAre(stack[0]));
  // The next click on the goal goes on to the next unit of the enlarged stack, the first of those
  // that were waiting.
  ClickHex(kGoal);
  EXPECT_THAT(MarkedUnits(), ElementsAre(waiting[0]));

  UndoLastMove();
  EXPECT_EQ(gUnits[stack[0]].hex(), kHome);
}

TEST_F(MapWindow, ShiftAddsAnotherHexAndSuchASelectionDoesNotMove) {
  const UnitId first = AddStack(1)[0];
  const UnitId second = AddStack(1, {151, 150})[0];
  ClickHex(kHome);
  ScriptKeyDown(Key::Shift);
  // Moving the pointer over a hex with Shift held is enough to add its stack; no click is played
  // there.
  ScriptPointerMove(At({151, 150}));
  ScriptKeyUp(Key::Shift);
  app.RunScript();
  EXPECT_THAT(MarkedUnits(), ElementsAre(first, second));

  // With units of two hexes selected, the right click gives no order: it drops the selection and
  // centres the view on the clicked hex.
  RightClickHex({148, 150});
  EXPECT_EQ(gUnits[first].hex(), kHome);
  EXPECT_EQ(gGame.selectedStack.count, 0);
  EXPECT_EQ(gMapCentreHex, (Hex{148, 150}));
}

TEST_F(MapWindow, TheSidePanelOpensAUnitAndARightClickBacksOut) {
  // A strip of equipment pictures would be the first thing that the right click closes.
  const ScopedValue noStrip(gPreferences.showElementIcons, 0);
  const std::vector<UnitId> stack = AddStack(2);
  ClickHex(kHome);
  // This point lies in the row of the second unit, so stack[1] opens although the click on the map
  // marked stack[0]. The position depends on the panel's layout and has to change along with it.
  Click({ScreenWidth() - 12, 345}, Button::Right);
  EXPECT_EQ(gSelectedUnit, stack[1]);
  EXPECT_FALSE(IsWindowOpen(kWindowTopBar));

  // The open unit takes this right click: it closes, the top bar returns, and both units are still
  // selected.
  Click({30, 400}, Button::Right);
  EXPECT_EQ(CurrentDetailDisplay(), DetailDisplay::None);
  EXPECT_TRUE(IsWindowOpen(kWindowTopBar));
  EXPECT_EQ(gGame.selectedStack.count, 2);
}

TEST_F(MapWindow, CancellingLeavesOneDisplayAtATime) {
  const CityId city = AddCity("Minsk", kHome, kSideAxis);
  // No city is selected here. It is reached through the regiment, whose location is the city, once
  // the regiment's own display has been closed.
  gSelectedUnit = AddArtilleryRegiment(kSideAxis, LocationOfCity(city));
  // With both modes on, the unit's TOE display lies on top. The first cancel takes that away, so
  // the ground element is the first display to be recorded.
  gGroundElementDetailMode = gUnitToeDisplayMode = true;
  std::vector<DetailDisplay> shown;
  for (int step = 0; step < 4; ++step) {
    CancelSelectionStep();
    shown.push_back(CurrentDetailDisplay());
  }
  EXPECT_THAT(shown,
              ElementsAre(DetailDisplay::GroundElement, DetailDisplay::Unit, DetailDisplay::City, DetailDisplay::None));

  gSelectedCity = 0;
  // A location that stands for a city can end up in gSelectedUnit; the refresh must turn it into a
  // selected city instead of treating it as a unit.
  gSelectedUnit = LocationOfCity(city);
  RefreshMap();
  EXPECT_EQ(CurrentDetailDisplay(), DetailDisplay::City);
  EXPECT_EQ(gSelectedCity, city);
}

TEST_F(MapWindow, AnAirBaseListsTheGroupsThatHaveArrived) {
  const UnitId base = AddAirBase(AddCity("Lida", kHome, kSideAxis));
  const AircraftId model = AddAircraft("Bf 109F-2");
  AddAirGroup("I./JG 53", model, base, 30);
  // A delay above zero means that the group is still on its way, so the base must not list it yet.
  gAirGroups[AddAirGroup("II./JG 53", model, base)].delay = 2;
  RebuildHexStacks();
  ClickHex(kHome);
  EXPECT_TRUE(PanelShows(kWindowMap, u"30x Bf 109F-2"));
  EXPECT_FALSE(PanelShows(kWindowMap, u"II./JG 53"));
}

TEST_F(MapWindow, AnAirBaseThatCannotMoveStaysSelectedAfterARightClick) {
  // It has no hex of its own: its city holds it.
  const UnitId base = AddAirBase(AddCity("Lida", kHome, kSideAxis));
  RebuildHexStacks();
  ClickHex(kHome);
  ASSERT_THAT(MarkedUnits(), ElementsAre(base));
  RightClickHex({147, 150});
  EXPECT_THAT(MarkedUnits(), ElementsAre(base));
  EXPECT_EQ(gSelectedHex, kHome);
  // The shade of a move being carried out, which hides every other, is gone with the order.
  EXPECT_EQ(gOverlayKind, OverlayKind::None);
}

TEST_F(MapWindow, AnAirBasesBoxCountsItsReadyPlanesAndAllItsPlanes) {
  const UnitId base = AddAirBase(AddCity("Lida", kHome, kSideAxis));
  const AircraftId model = AddAircraft("Bf 109F-2");
  airGroup_s& fighters = gAirGroups[AddAirGroup("I./JG 53", model, base, 30)];
  fighters.damaged = 4;
  fighters.reserve = 2;
  // The damaged planes are spread over two groups, 4 and 3, so the total comes out right only if
  // every arrived group is added up.
  gAirGroups[AddAirGroup("II./JG 53", model, base, 12)].damaged = 3;
  gAirGroups[AddAirGroup("III./JG 53", model, base)].delay = 2;
  RebuildHexStacks();
  ClickHex(kHome);
  // Ready: 30 + 12; all: 42 ready, 7 damaged and 2 in reserve. The group still on its way counts in neither.
  EXPECT_TRUE(PanelShows(kWindowMap, u"rdy 42 / tot 51")) << testing::PrintToString(PanelTexts(kWindowMap));
}

TEST_F(MapWindow, SkippingTheAirPhaseByKeyStillOpensTheTurnsActions) {
  gGame.airPhaseDone = false;
  gGame.mapMode = MapMode::Move;
  AddStatCounter(StatKind::MenDisabled, 0, 70, kSideAxis);  // left over in the tallies of the move phase
  // Read while the mode is still Move, the one in which the counter was added. After the switch to
  // air planning the current slot could be a different one.
  const int slot = CurrentStatSlot();
  gGame.mapMode = MapMode::AirPlanning;
  Answer(true);
  EnterMoveModeSkippingAirPhase();
  EXPECT_THAT(asked, HasSubstr("Do you want to skip AIR EXECUTION?"));
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(gGame.mapMode, MapMode::Move);
  EXPECT_EQ(GetStatCounter(StatKind::MenDisabled, kSideAxis, slot), 0);  // the turn's tallies start anew
}

TEST_F(MapWindow, EndTurnAsksForTheAirPhaseAndThenForTheTurn) {
  gGame.airPhaseDone = false;
  gGame.mapMode = MapMode::AirPlanning;
  // Agreeing carries out the air phase but does not end the turn; that takes a second command.
  Answer(true);
  EndTurnCommand();
  EXPECT_THAT(asked, HasSubstr("Execute Air Directives?"));
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(gGame.gameState, GameState::Play);

  AddStack(1);
  ClickHex(kHome);
  gPreferences.showDepotWarning = 1;
  // Five points are enough to bring up the depot warning, and four, further down, are not.
  // Refusing the warning keeps both the turn and the selection.
  gGame.adminPoints[kSideAxis] = 5;
  Answer(false);
  EndTurnCommand();
  EXPECT_THAT(asked, HasSubstr("End Turn Without AI Depot Management ?"));
  EXPECT_EQ(gGame.gameState, GameState::Play);
  EXPECT_EQ(gGame.selectedStack.count, 1);

  gGame.adminPoints[kSideAxis] = 4;
  Answer(true);
  EndTurnCommand();
  EXPECT_THAT(asked, HasSubstr("End Your Turn ?"));
  EXPECT_EQ(gGame.gameState, GameState::EndRequested);
  EXPECT_EQ(gGame.selectedStack.count, 0);
}

TEST_F(MapWindow, LeavingNeedsAYes) {
  // The refusal comes first, because agreeing closes the map that the first check needs.
  Answer(false);
  ConfirmExitScenario();
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
  Answer(true);
  ConfirmExitScenario();
  EXPECT_THAT(asked, HasSubstr("Exit the Scenario ?"));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
  EXPECT_FALSE(IsWindowOpen(kWindowMap) || IsWindowOpen(kWindowTopBar));
  EXPECT_EQ(gReturnScreen, kWindowMainMenu);
}

TEST_F(MapWindow, LeavingTheEditorsMapReturnsToTheEditorScreenItCameFrom) {
  gEditorActive = true;
  gEditorScreenKind = EditorScreen::Main;
  gReturnScreen = kWindowMap;  // as a picker opened from the map leaves it
  // No answer is queued, as leaving the editor's map asks nothing. The way back follows
  // gEditorScreenKind; following gReturnScreen would lead straight back to the map.
  ConfirmExitScenario();
  EXPECT_TRUE(IsWindowOpen(kWindowEditorMain));
  EXPECT_FALSE(IsWindowOpen(kWindowMap));
  EXPECT_EQ(gReturnScreen, kWindowEditorMain);
}

TEST_F(MapWindow, BattleSitesSumUpTheirFirstGroundBattle) {
  ResetBattleList(5);
  for (const int id : {1, 2, 3, 4}) {
    gBattles[id].x = kHome.x;
    gBattles[id].y = kHome.y;
    gBattles[id].attackerSide = kSideSoviet;
  }
  // Battle 1 was only a bombing, so it is listed after the ground battles 3 and 4. Battle 2 is
  // concealed and drops out under the Axis fog of war set below, which leaves the three that the
  // text counts.
  gBattles[1].result = kBattleGroundBombed;
  gBattles[2].concealed = 1;
  // Indexed by side: the Axis at 1 has 900 men and loses 40, the Soviets at 2 have 12000 and lose
  // 700.
  gBattles[3].men = {0, 900, 12000, 0};
  gBattles[3].menLost = {0, 40, 700, 0};
  gBattles[3].fortLevelLost = 1;
  gGame.options[kSideAxis].fogOfWar = 1;
  gGame.battleSiteFilter[kSideAxis].fill(true);
  EXPECT_THAT(ListHexBattles(kHome), ElementsAre(3, 4, 1));

  gGame.mapMode = MapMode::ShowBattles;
  ScriptPointerMove(At(kHome));
  app.RunScript();
  const std::string text = ToUtf8(gHoverText);
  EXPECT_THAT(text, HasSubstr("Battle  1  of  3 ~ ~ Soviet Forces Attacking:  ~ men  12000,"));
  EXPECT_THAT(text, HasSubstr("Axis Losses:  ~ men  40,"));
  EXPECT_THAT(text, HasSubstr("Fort level reduced by 1"));
}

TEST_F(MapWindow, TheEditorPaintsRowsOrRectanglesFromTheSelectedHex) {
  gEditorActive = true;
  gMapEdit = {.active = true, .mode = MapEditMode::Road, .road = 3};
  // Counts hexes with a road system of 2, which is what the brush value 3 writes.
  const auto painted = [] { return std::ranges::count(gHexes, 2, &hexData_s::roadSystem); };
  // Each right click paints from the selected hex and then becomes the selected hex. From (145,
  // 145) to (146, 147) is neither a row nor a column, so nothing is painted. From there to (149,
  // 147) is a row of 4.
  RightClickHex({145, 145});
  RightClickHex({146, 147});
  EXPECT_EQ(painted(), 0);
  RightClickHex({149, 147});
  EXPECT_EQ(painted(), 4);
  gMapEdit.square = true;
  // The rectangle from (149, 147) to (150, 149) has 2 x 3 = 6 hexes. One of them was painted
  // already, so the count goes from 4 to 9.
  RightClickHex({150, 149});
  EXPECT_EQ(painted(), 9);

  // Replacing the whole struct also turns the square mode off, so the click below paints the row
  // from (150, 149) back to (148, 149). City and rail there change sides, while the sea hex in the
  // middle does not.
  gMapEdit = {.active = true, .mode = MapEditMode::Control, .control = kSideSoviet};
  const CityId city = AddCity("Lida", {148, 149}, kSideAxis);
  AddRail({147, 149}, {150, 149}, kSideAxis);
  AddSea({149, 149}, {149, 149});
  RightClickHex({148, 149});
  EXPECT_EQ(gCities[city].player, kSideSoviet);
  EXPECT_EQ(gHexes(148, 149).rail[kSideAxis], 0);
  EXPECT_NE(gHexes(148, 149).rail[kSideSoviet], 0);
  EXPECT_NE(gHexControl(149, 149).controller, kSideSoviet);
}

TEST_F(MapWindow, TheEditorDragsAUnitToAnotherHex) {
  gEditorActive = true;
  const UnitId unit = AddStack(1)[0];
  // Without a change of hex the drag counts as a click and marks the unit; the next drag carries
  // it off and ends with nothing selected.
  Drag(kHome, kHome);
  EXPECT_THAT(MarkedUnits(), ElementsAre(unit));
  Drag(kHome, {146, 148});
  EXPECT_EQ(gUnits[unit].hex(), (Hex{146, 148}));
  EXPECT_EQ(gGame.selectedStack.count, 0);
}

TEST_F(MapWindow, ADirectiveIsEditedByClicksAndDrags) {
  const UnitId base = AddAirBase(AddCity("Lida", {142, 150}, kSideAxis));
  const UnitId otherBase = AddAirBase(AddCity("Grodno", {143, 147}, kSideAxis));
  gGame.mapMode = MapMode::AirPlanning;
  gEditedAirDirectiveHq = AddHq("Air Corps", kSideAxis, {141, 141});
  gEditedAirDirectiveType = kDirectiveRecon;
  gSelectedAirDirective = AddAirDirective();
  airTask_s& directive = gAirTask[gSelectedAirDirective];
  directive.airHq = gEditedAirDirectiveHq;
  directive.type = kDirectiveRecon;
  directive.stagingBase = base;
  directive.stagingHex = {142, 150};
  directive.target = directive.areaCentre = {152, 150};
  directive.ComputePath();
  // Looks the waypoint up afresh at every call, so it follows the changes that the clicks make to
  // the path.
  const auto waypoint = [&](int index) { return directive.path[directive.waypoints[index]].hex; };

  // Waypoint 1 on the way out and waypoint 9 on the way back share a hex. The first click
  // therefore picks up both, and the second puts both down at (144, 153).
  ASSERT_EQ(waypoint(1), waypoint(9));
  ClickHex(waypoint(1));
  ClickHex({144, 153});
  EXPECT_EQ(waypoint(1), (Hex{144, 153}));
  EXPECT_EQ(waypoint(9), (Hex{144, 153}));

  // A drag that begins on the staging base looks for another base where it ends, whereas one that
  // begins on the target moves the target to any hex.
  Drag({142, 150}, {143, 147});
  EXPECT_EQ(directive.stagingBase, otherBase);
  Drag({152, 150}, {151, 152});
  EXPECT_EQ(directive.target, (Hex{151, 152}));
}

TEST_F(MapWindow, ARightClickOnAnEnemyAttacksHastilyOrWithShiftDeliberately) {
  for (const AttackKind kind : {AttackKind::Hasty, AttackKind::Deliberate}) {
    // Each attack has its own row, six apart, so the units of the first fight stay out of the
    // second.
    const int row = kind == AttackKind::Hasty ? 146 : 152;
    const Hex from{kEnemy.x - 1, row};
    const UnitId attacker = AddStack(1, from)[0];
    AddInfantryDivision(kSideSoviet, {kEnemy.x, row});
    RebuildHexStacks();
    ClickHex(from);
    if (kind == AttackKind::Deliberate) ScriptKeyDown(Key::Shift);
    RightClickHex({kEnemy.x, row});
    if (kind == AttackKind::Deliberate) ScriptKeyUp(Key::Shift);
    // Plays the release of Shift, which was queued after the click had run; otherwise the key
    // would still be down when the pass ends.
    app.RunScript();
    // The last record is the free one that waits for the next battle.
    ASSERT_GT(gBattleCount, 2);
    // With a count of 3, for example, record 2 is the free one and record 1 the battle just
    // fought.
    EXPECT_EQ(gBattles[gBattleCount - 2].y, row);
    EXPECT_EQ(gBattles[gBattleCount - 2].attackKind, static_cast<int>(kind));
    EXPECT_EQ(gSelectedHex, from);
    EXPECT_THAT(MarkedUnits(), ElementsAre(attacker));
  }
}

TEST_F(MapWindow, TheShadedRangeIsThatOfTheSelectionWithoutAPointerMove) {
  constexpr Hex kFront{kEnemy.x - 1, kEnemy.y};
  const auto range = [] {
    std::vector<int> budgets;
    for (const int x : IdRange(kHome.x, kEnemy.x)) budgets.push_back(gSearchGrid.Budget({x, kHome.y}));
    return budgets;
  };
  const auto expectRangeUpToDate = [&] {
    EXPECT_EQ(gOverlayKind, OverlayKind::PlannedPath);
    EXPECT_EQ(gGame.movePathCount, 0);
    // Taken before the pointer moves. If the range lagged behind the selection, the move below
    // would bring it up to date and the two lists would differ.
    const std::vector<int> shown = range();
    EXPECT_GT(shown.back(), 0);
    ScriptPointerMove(At({kHome.x, kHome.y + 1}));
    app.RunScript();
    EXPECT_EQ(shown, range());
  };
  AddInfantryDivision(kSideSoviet, kEnemy);
  AddStack(1);
  AddStack(1, kFront);
  ClickHex(kHome);
  // The second click replaces the selection, so the range has to be that of the unit at the front
  // and no longer that of the one at kHome.
  ClickHex(kFront);
  expectRangeUpToDate();
  // Attacking uses up movement, so the range shown before the battle is out of date and has to be
  // worked out again, still without the pointer moving.
  RightClickHex(kEnemy);
  ASSERT_GT(gBattleCount, 2);
  expectRangeUpToDate();
}

// The words that say the task force is under way are a figure of the box, in its font, not a caption of its buttons.
TEST_F(MapWindow, ATaskForceAtSeaSaysSoInTheFiguresFont) {
  constexpr int kFiguresFontId = 2;
  // Gives the figures a font of their own, so that words drawn in a different one can be told
  // apart by the font they carry.
  SetFontId(AddGlyphFont(12, 0, "DejaVu Sans"), kFiguresFontId);
  const ScopedValue figures(FONT_HEADER, kFiguresFontId);
  AddSea({kHome.x, 140}, {kHome.x, 160});
  const UnitId taskForce = AddUnit("Task Force", AddToe("", kNationGermany, {}, kToeTypeNaval, kToeClassHq), kHome);
  gUnits[taskForce].hq = kHqNavalTaskForce;
  RebuildHexStacks();
  ClickHex(kHome);

  const ElementHit atSea = FindByText(kWindowMap, u"AT SEA");
  ASSERT_NE(atSea.list, nullptr);
  const EngGuiElement& element = *atSea.list->ElementAt(atSea.index);
  // Stops the test here if there are no parts, since front() must not be called on an empty list.
  ASSERT_FALSE(element.parts.empty());
  EXPECT_EQ(element.parts.front().font, SelectFont(kFiguresFontId, false));
}

// The whole order by mouse: the task force's target button, the pick of the beach with a right click, and the
// assault button, which waits for the air phase and for the task force's preparation.
TEST_F(MapWindow, ATaskForceIsSentToABeachFromItsOwnButtons) {
  constexpr Hex kBeach{kEnemy.x, kHome.y};
  AddResourceElements();
  // Water fills columns 151 to 155, between the port at kHome and the beach in column 156.
  AddSea({kHome.x + 1, 140}, {kEnemy.x - 1, 160});
  const CityId port = AddCity("Pillau", kHome, kSideAxis);
  gCities[port].portValue = 1000;
  gCities[port].portPoints = 500'000;
  for (ShipKind kind : kShipKinds) ReturnShips(kind, kSideAxis, kSeaZoneBaltic, 50);
  const UnitId division = AddStack(1)[0];
  const UnitId taskForce = AddUnit("Task Force", AddToe("", kNationGermany, {}, kToeTypeNaval, kToeClassHq), kHome);
  gUnits[taskForce].hq = kHqNavalTaskForce;
  for (const UnitId id : {division, taskForce}) gUnits[id].curStrat = kFullStrategicMove;
  RebuildHexStacks();
  ClickHex(kHome);

  Answer(true);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Set target for amphibious landing."));
  EXPECT_THAT(asked, HasSubstr("Set New Amphibious Target?"));
  RightClickHex(kBeach);
  // The pick applies to the division in the port as well as to the task force; both must carry the
  // same target.
  for (const UnitId id : {division, taskForce}) EXPECT_EQ((Hex{gUnits[id].atx, gUnits[id].aty}), kBeach);
  EXPECT_TRUE(PanelShows(kWindowMap, Format(u"%d,%d", kBeach.x, kBeach.y)));

  gUnits[taskForce].amphibPrep = gUnits[division].amphibPrep = 50;
  gGame.airPhaseDone = false;
  // The values above were written directly, so the panel shows them only after a refresh.
  RefreshMap();
  EXPECT_TRUE(PanelShows(kWindowMap, u"APrep"));
  EXPECT_FALSE(PanelShows(kWindowMap, u"INVADE")) << "not before the air phase";
  gGame.airPhaseDone = true;
  // One short of the 50 that is enough further down, which pins the limit exactly.
  gUnits[taskForce].amphibPrep = 49;
  RefreshMap();
  EXPECT_FALSE(PanelShows(kWindowMap, u"INVADE")) << "not with too little preparation";

  gUnits[taskForce].amphibPrep = 50;
  RefreshMap();
  // Two questions follow one click, so both replies have to be waiting before it.
  Answer(true);
  Answer(true);  // the beach is the enemy's
  ASSERT_TRUE(ClickText(kWindowMap, u"INVADE"));
  EXPECT_EQ(gUnits[division].loaded, kLoadedSea);
  EXPECT_NE(gUnits[taskForce].hex(), kHome);
  // The target is filed under the task force's own number, not under its unit id.
  EXPECT_EQ(gAmphibTargets[TaskForceNumber(taskForce)].beach(), kBeach);
  RefreshMap();
  EXPECT_TRUE(PanelShows(kWindowMap, u"AT SEA"));
}

}  // namespace
}  // namespace qv
