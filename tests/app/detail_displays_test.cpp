#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/window.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/element_list.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/orders/hq_choices.h"
#include "game/orders/leader_appointment.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/air/aog_view_state.h"
#include "ui/image_ids.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/displays/air_group_tabs.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

UnitId FirstAxisUnit(int kind) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == kSideAxis && gUnits[id].hq == kind && gUnits[id].x > 0 && !UnitIsAirHq(id)) return id;
  }
  return 0;
}

// The first Axis air group with an aircraft model that passes the test; 0 when none does.
template <class Test>
AirGroupId FirstAxisAirGroup(Test passes) {
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player == kSideAxis && gAirGroups[id].airType > 0 && passes(id)) return id;
  }
  return 0;
}

// The pixels of the top bar around its admin points, which stay on view while a display hides the bar.
std::vector<Color> AdminPointsOnView() {
  std::vector<Color> pixels;
  for (int y = 0; y < 40; ++y) {
    for (int x = ScreenWidth() - 220; x < ScreenWidth() - 150; ++x) pixels.push_back(ScreenPixel(x, y));
  }
  return pixels;
}

void Show(bool& mode, UnitId unit = 0) {
  ClearDetailModes();
  gSelectedUnit = unit;
  mode = true;
  RefreshMap();
}

TEST(DetailDisplaysTest, PickersChangeTheCommandAndRecordsShow) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  gGame.adminPoints[kSideAxis] = 100;

  const UnitId division = FirstAxisUnit(kHqNone);
  const int formerHq = gUnits[division].hhq;
  Show(gPickHqMode, division);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Select this HQ."));
  EXPECT_NE(gUnits[division].hhq, formerHq);
  EXPECT_FALSE(gPickHqMode);

  const UnitId corps = FirstAxisUnit(kHqCorps);
  gSelectedLeader = gUnits[corps].leader;
  Show(gLeaderDetailMode, corps);
  ASSERT_TRUE(ClickText(kWindowMap, u"Dismissal Cost:"));
  const LeaderId best = ListLeaderChoices(corps).at(0);
  const int cost = CostOfAppointing(best, corps).Total();
  const std::vector<Color> pointsShown = AdminPointsOnView();
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Select this leader"));
  EXPECT_EQ(gUnits[corps].leader, best);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 100 - cost);
  EXPECT_NE(AdminPointsOnView(), pointsShown) << "the top bar still shows the admin points before the change";

  Show(gUnitToeDisplayMode, division);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Show Ground Element Mapping"));

  gSelectedGroundElement = gUnits[division].sqd[0].u;
  Show(gGroundElementDetailMode);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Pool (GE):"));

  gSelectedAirGroup = 1;
  Show(gAirUnitDetailMode);
  ASSERT_TRUE(ClickText(kWindowMap, u"Pilots"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"Trained Pilot Crews:"));
  SelectAirDetailTab(AirDetailTab::Aircraft);
  ClearDetailModes();
}

// The fold button of a lower AOG's heading stands taller than its name: at the edges of the sheet's list of groups
// the heading shows both or neither, at every scroll offset.
TEST(DetailDisplaysTest, AHeadingAtTheEdgeOfAnAogsGroupsKeepsItsFoldButton) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  for (const int button : {kGroupOpenImage, kGroupClosedImage}) MakeSolidImage(button, 20, 20, kWhite);
  const ScopedValue groupsTab(gAirDivPanelTab, std::uint8_t{0});
  const AirDivId wing = gAirDivs.FindByName(u"KG 2");
  ASSERT_GT(wing, 0);
  AirDivId army = wing;
  while (gAirDivs.divs[army].parent > 0) army = gAirDivs.divs[army].parent;
  gShowAirOperationalGroups = true;
  SelectAirDiv(army);
  ClearDetailModes();
  FocusAirDiv(army);
  gAirUnitDetailMode = true;
  RefreshMap();

  // By its fold button: the side panel lists the same AOG by name.
  const ElementHit heading = FindElementByKey(kWindowMap, 400'000 + wing);
  ASSERT_TRUE(heading.list);
  ASSERT_TRUE(heading.list->ShowsBar(kScrollVertical));
  const SplitRows rows = CountRowsSplitFromTheirButtons(*heading.list);
  EXPECT_GT(rows.pairs, 2);
  EXPECT_EQ(rows.split, 0);

  ClearDetailModes();
  ClearAirDivSelection();
  gShowAirOperationalGroups = false;
}

TEST(DetailDisplaysTest, AnAogsSheetAndItsSidePanelBothShowTheirGroupsInTheirOwnScrollAreas) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const AirDivId wing = gAirDivs.FindByName(u"KG 2");
  ASSERT_GT(wing, 0);
  const AirGroupId group = gAirDivs.divs[wing].groups.at(0);
  gShowAirOperationalGroups = true;
  SelectAirDiv(wing);
  ClearDetailModes();
  FocusAirDiv(wing);
  gAirUnitDetailMode = true;
  RefreshMap();

  const ElementHit sheetRow = FindByText(kWindowMap, Format(u"(%d)", AirGroupAircraftCount(group)));
  const ElementHit panelRow = FindByTooltip(kWindowMap, u"Radius(hex)");
  ASSERT_TRUE(sheetRow.list && panelRow.list);
  EXPECT_TRUE(sheetRow.list->ScrollArea().Contains({sheetRow.x, sheetRow.y}));
  EXPECT_TRUE(panelRow.list->ScrollArea().Contains({panelRow.x, panelRow.y})) << "clipped by the sheet's scroll area";

  ClearDetailModes();
  ClearAirDivSelection();
  gShowAirOperationalGroups = false;
}

// Hiding the AOGs steps back from the current one; the sheet that is open keeps its AOG and its contents.
TEST(DetailDisplaysTest, HidingTheAogsLeavesAnOpenAogSheetFilled) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const AirDivId wing = gAirDivs.FindByName(u"KG 2");
  ASSERT_GT(wing, 0);
  gShowAirOperationalGroups = true;
  SelectAirDiv(wing);
  ClearDetailModes();
  gSelectedAirGroup = 0;
  FocusAirDiv(wing);
  gAirUnitDetailMode = true;
  RefreshMap();
  ASSERT_TRUE(PanelShows(kWindowMap, u"Show Air Bases"));

  ToggleAirOperationalGroups();
  RefreshMap();
  EXPECT_FALSE(gShowAirOperationalGroups);
  EXPECT_EQ(CurrentAirDiv(), 0);
  EXPECT_EQ(FocusedAirDiv(), wing);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Show Air Bases")) << "the sheet is left as an empty frame";

  ClearDetailModes();
  ClearAirDivSelection();
}

TEST(DetailDisplaysTest, PickersLeaveSideAndLeaderRecordsAlone) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);

  const UnitId division = FirstAxisUnit(kHqNone);
  gHexControl[GetUnitHex(division)].controller = kSideSoviet;
  Show(gPickHqMode, division);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Pick New HQ for"));
  EXPECT_EQ(gUnits[division].player, kSideAxis);

  // An HQ without a leader keeps its place in the picker, and the blank leader record stays blank.
  const UnitId corps = FirstAxisUnit(kHqCorps);
  const UnitId other = FirstAxisUnit(kHqArmy);
  gLeaders[gUnits[corps].leader].unit = 0;
  gUnits[corps].leader = 0;
  gLeaders[0].unit = static_cast<std::int16_t>(other);
  gSelectedLeader = 0;
  Show(gPickLeaderMode, corps);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Pick New Leader for"));
  EXPECT_EQ(gSelectedUnit, corps);
  EXPECT_EQ(gLeaders[0].unit, other);
  gLeaders[0].unit = 0;
  ClearDetailModes();
}

// The displays are laid out for 1,024 pixels and centred, but keep clear of the turn summary beside them.
TEST(DetailDisplaysTest, TheLeaderPickerKeepsClearOfTheTurnSummary) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const UnitId corps = FirstAxisUnit(kHqCorps);
  gSelectedLeader = gUnits[corps].leader;
  const auto abortRight = [] {
    const ElementHit abort = FindByTooltip(kWindowMap, u"Abort Leader Selection.");
    EXPECT_TRUE(abort);
    return abort ? abort.list->Elements()[abort.index].bounds.right : 0;
  };

  Show(gPickLeaderMode, corps);
  EXPECT_EQ(gDetailOffsetX, (ScreenWidth() - 1024) / 2);
  const int centredAbortRight = abortRight();

  gTurnSummaryShown = true;
  Show(gPickLeaderMode, corps);
  ASSERT_TRUE(PanelShows(kWindowMap, u"TURN SUMMARY"));
  const int summaryFrameLeft = ScreenWidth() - kWideSidePanelWidth - 10;
  EXPECT_LT(gDetailOffsetX + 760 + 10, summaryFrameLeft);
  EXPECT_GE(gDetailOffsetX + 760 + 10, summaryFrameLeft - 10);
  EXPECT_EQ(abortRight(), centredAbortRight - ((ScreenWidth() - 1024) / 2 - gDetailOffsetX));
  EXPECT_LT(abortRight(), summaryFrameLeft);
  gTurnSummaryShown = false;
  ClearDetailModes();
}

// The status line of the unit detail starts below the large counter, not on its foot, and the frozen turns stand
// beside it.
TEST(DetailDisplaysTest, TheStatusLineStandsBelowTheLargeCounter) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  ClearDetailModes();
  gSelectedUnit = FirstAxisUnit(kHqArmy);
  RefreshMap();
  const ElementHit button = FindByText(kWindowMap, u"SET ASSAULT");
  ASSERT_TRUE(button.list);
  const EngGuiElement& assault = button.list->Elements()[button.index];
  // The counter is the highest element that starts three pixels right of the button.
  int counterBottom = -1;
  int counterTop = 1'000'000;
  for (const EngGuiElement& element : button.list->Elements()) {
    if (element.position.x == assault.position.x + 3 && element.position.y < counterTop) {
      counterTop = element.position.y;
      counterBottom = element.bounds.bottom;
    }
  }
  ASSERT_EQ(counterBottom - counterTop, 76);
  EXPECT_GE(assault.bounds.top, counterBottom);
  const int counterRight = assault.position.x + 3 + 76;

  // A frozen unit's count of turns stands beside the counter.
  gUnits[gSelectedUnit].frozen = 3;
  RefreshMap();
  const ElementHit frozen = FindByText(kWindowMap, u"Frozen for 3 turns");
  ASSERT_TRUE(frozen.list);
  EXPECT_GE(frozen.list->Elements()[frozen.index].position.x, counterRight);
  ClearDetailModes();
}

// The texts of the picker row whose HQ button comes first, from left to right after the button.
std::vector<std::u16string> FirstPickerRowFigures() {
  const ElementHit button = FindByTooltip(kWindowMap, u"Select this HQ.");
  std::vector<std::u16string> figures;
  if (!button) return figures;
  const EngGuiElement& name = button.list->Elements()[button.index];
  std::vector<const EngGuiElement*> row;
  for (const EngGuiElement& element : button.list->Elements()) {
    if (element.position.y == name.position.y && element.position.x > name.position.x) row.push_back(&element);
  }
  std::ranges::sort(row, {}, [](const EngGuiElement* element) { return element->position.x; });
  for (const EngGuiElement* element : row) figures.emplace_back(element->Text());
  return figures;
}

// The air HQ picker counts, for each HQ, every air group it commands and their aircraft, and every air base attached
// to it, also one that is still on its way.
TEST(DetailDisplaysTest, AirHqPickerCountsAllTheGroupsBasesAndAircraftOfAnHq) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const AirGroupId picking = FirstAxisAirGroup(
      [](AirGroupId id) { return !IsTransportGroup(id) && IsAirGroupPresent(id) && GetAirGroupHq(id) > 0; });
  ASSERT_GT(picking, 0);
  // The first row is that of the nearest army-level air HQ or, without one, corps-level.
  std::vector<HqChoice> choices = ListAirHqChoices(picking, kHqArmy, /*airHqs=*/true);
  if (choices.empty()) choices = ListAirHqChoices(picking, kHqCorps, /*airHqs=*/true);
  ASSERT_FALSE(choices.empty());
  const UnitId hq = choices[0].hq;
  const AirGroupId joining = FirstAxisAirGroup([=](AirGroupId id) { return id != picking && GetAirGroupHq(id) != hq; });
  UnitId arriving = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hq == kHqAirBase && gUnits[id].player == kSideAxis && gUnits[id].hhq != hq) arriving = id;
  }
  ASSERT_GT(joining, 0);
  ASSERT_GT(arriving, 0);

  const auto showPicker = [picking] {
    ClearDetailModes();
    gSelectedAirGroup = picking;
    gAirUnitDetailMode = true;
    gPickHqMode = true;
    RefreshMap();
  };
  showPicker();
  const std::vector<std::u16string> before = FirstPickerRowFigures();
  ASSERT_EQ(before.size(), 3u);

  SetAirGroupHq(joining, hq);
  ASSERT_EQ(GetAirGroupHq(joining), hq);
  airGroup_s& group = gAirGroups[joining];
  group.ready = 10;
  group.reserve = 2;
  group.damaged = 3;
  SetUnitHq(arriving, hq);
  gUnits[arriving].delay = 3;
  showPicker();
  const std::vector<std::u16string> after = FirstPickerRowFigures();
  ASSERT_EQ(after.size(), 3u);
  const auto figure = [](const std::u16string& text) { return std::stoi(ToUtf8(text)); };
  EXPECT_EQ(figure(after[0]), figure(before[0]) + 1) << "groups";
  EXPECT_EQ(figure(after[1]), figure(before[1]) + 1) << "bases";
  EXPECT_EQ(figure(after[2]), figure(before[2]) + 15) << "aircraft";
  ClearDetailModes();
}

// An air HQ's row in the ground picker counts the air bases under it that stand on the map and have arrived; a slot
// past the arrived units does not count, whatever its record says.
TEST(DetailDisplaysTest, GroundHqPickerCountsOnlyArrivedAirBasesOfAnAirHq) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  UnitId base = 0;
  for (UnitId id : UnitIds()) {
    if (!base && gUnits[id].player == kSideAxis && gUnits[id].hq == kHqAirBase && IsUnitOnMap(id)) base = id;
  }
  ASSERT_GT(base, 0);
  const std::vector<HqChoice> choices = ListHqChoices(base);
  ASSERT_FALSE(choices.empty());
  const UnitId hq = choices[0].hq;
  ASSERT_TRUE(UnitIsAirHq(hq));
  const auto basesShown = [base] {
    Show(gPickHqMode, base);
    const std::vector<std::u16string> figures = FirstPickerRowFigures();
    return figures.empty() ? std::u16string() : figures[0];
  };
  const std::u16string before = basesShown();
  ASSERT_EQ(before.rfind(u"avu: ", 0), 0u) << ToUtf8(before);
  const int shown = std::stoi(ToUtf8(before.substr(5)));

  // A base record in the first slot past the arrived units, under the HQ, on the map and with no delay.
  const UnitId beyond = gUnitCount;
  ASSERT_EQ(gUnits[beyond].type, 0);
  const int toe = gUnits[base].type;
  CopyUnit(beyond, base);
  gUnits[beyond].type = 0;
  gUnits[beyond].delay = 0;
  const Hex at = GetUnitHex(base);
  gUnits[beyond].x = at.x;
  gUnits[beyond].y = at.y;
  SetUnitHq(beyond, hq);
  ASSERT_TRUE(IsUnitOnMap(beyond));
  EXPECT_EQ(basesShown(), Format(u"avu: %d", shown));

  gUnits[beyond].type = toe;
  gUnitCount = beyond + 1;
  EXPECT_EQ(basesShown(), Format(u"avu: %d", shown + 1)) << "once it has arrived";
  ClearUnit(beyond);
  gUnitCount = beyond;
  ClearDetailModes();
}

// A fighter-bomber on the map flies as a fighter unless it is set to bomb; a star marks a mission it was not trained
// for.
TEST(DetailDisplaysTest, FighterBomberMissionIsNamedAndStarredAgainstItsTraining) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  gSelectedAirGroup = 1;
  airGroup_s& group = gAirGroups[gSelectedAirGroup];
  gAircraft[group.airType].type = kAircraftFighterBomber;
  group.theaterBox = 0;
  struct Case {
    int mission, trainedAs;
    const char* shown;
    int missionAfter;
  };
  const Case cases[] = {{5, kTrainedAsFighter, "Fighter", kAirMissionFighter},
                        {kAirMissionBomber, kTrainedAsFighter, "Bomber*", kAirMissionBomber},
                        {kAirMissionFighter, kTrainedAsBomber, "Fighter*", kAirMissionFighter},
                        {kAirMissionBomber, kTrainedAsBomber, "Bomber", kAirMissionBomber}};
  for (const Case& c : cases) {
    group.mission = static_cast<decltype(group.mission)>(c.mission);
    group.trainedAs = static_cast<decltype(group.trainedAs)>(c.trainedAs);
    Show(gAirUnitDetailMode);
    EXPECT_THAT(PanelTexts(kWindowMap), testing::Contains(c.shown)) << c.mission << " " << c.trainedAs;
    EXPECT_EQ(group.mission, c.missionAfter);
  }
  ClearDetailModes();
}

// The bombs that each load-out of the test carries, told apart by their number. The third is the heaviest.
constexpr std::int16_t kBombsCarried[kWeaponSets] = {41, 42, 49, 44, 45};

// How many texts of the panel begin with each load-out's number of bombs.
std::vector<int> LoadoutRowsShown(int key) {
  std::vector<int> rows;
  const std::vector<std::string> texts = PanelTexts(key);
  for (const std::int16_t bombs : kBombsCarried) {
    const std::string count = std::to_string(bombs) + "x";
    rows.push_back(static_cast<int>(std::ranges::count_if(texts, [&](const std::string& text) {
      return text.starts_with(count) && (text.size() == count.size() || text[count.size()] == ' ');
    })));
  }
  return rows;
}

// Whatever a file holds in the load-out byte, the group's Aircraft tab and its performance page show one and the same
// load-out: 1 to 5 name one, 0 the heaviest for a bomber, and none is shown past the model's five or below 0.
TEST(DetailDisplaysTest, EveryLoadOutByteShowsTheSameLoadOutOnBothScreens) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const AirGroupId bomber = FirstAxisAirGroup([](AirGroupId id) { return ChooseLoadout(id) == kGoalMaxLoad; });
  DeviceId bomb = 0;
  for (DeviceId id : DeviceIds()) {
    if (gDevices[id].type == kDeviceGpBomb) {
      bomb = id;
      break;
    }
  }
  ASSERT_GT(bomber, 0);
  ASSERT_GT(bomb, 0);
  gSelectedAirGroup = bomber;
  airGroup_s& group = gAirGroups[gSelectedAirGroup];
  // With its first slot empty a load-out is left out of the performance page's list, which then shows only the
  // selected one.
  for (int index = 0; index < kWeaponSets; ++index) {
    weaponSet_s& loadout = gAircraft[group.airType].ws[index];
    loadout = {.year = 1939, .month = 1, .lastYear = 1945, .lastMonth = 12};
    loadout.wpn[1] = static_cast<std::int16_t>(bomb);
    loadout.wpnNum[1] = kBombsCarried[index];
  }
  // The tab's "NONE" stands alone, and the display may say it elsewhere too.
  const auto nones = [] { return std::ranges::count(PanelTexts(kWindowMap), std::string("NONE")); };
  group.curWS = 1;
  Show(gAirUnitDetailMode);
  const auto otherNones = nones();

  const struct {
    std::uint8_t byte;
    int flown;  // -1 none
  } kCases[] = {{0, 2},    {1, 0},    {3, 2},    {5, 4},    {6, -1},  {100, -1},
                {127, -1}, {128, -1}, {200, -1}, {254, -1}, {255, -1}};
  for (const auto& [byte, flown] : kCases) {
    group.curWS = static_cast<std::int8_t>(byte);
    const int choice = group.curWS;
    std::vector<int> expected(kWeaponSets, 0);
    if (flown >= 0) expected[flown] = 1;

    Show(gAirUnitDetailMode);
    EXPECT_EQ(LoadoutRowsShown(kWindowMap), expected) << "tab, byte " << int(byte);
    EXPECT_EQ(nones() - otherNones, choice < 0 ? 1 : 0) << "tab, byte " << int(byte);
    EXPECT_EQ(PanelShows(kWindowMap, u"AUTO <MAX LOAD>"), choice == 0) << "tab, byte " << int(byte);

    OpenMultiPurposePanel(MultiPurposePage::AircraftPerformance, {300, 150, 770, 748});
    EXPECT_EQ(LoadoutRowsShown(kWindowMultiPurpose), expected) << "page, byte " << int(byte);
    EXPECT_EQ(PanelShows(kWindowMultiPurpose, u"SELECTED LOADOUT - NONE"), choice < 0) << "page, byte " << int(byte);
    EXPECT_EQ(PanelShows(kWindowMultiPurpose, u"SELECTED LOADOUT - AUTO <MAX LOAD>"), choice == 0)
        << "page, byte " << int(byte);
    CloseMultiPurposePanel();
  }
  ClearDetailModes();
}

}  // namespace
}  // namespace qv
