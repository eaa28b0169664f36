/*
 * Exercises the air counters on the map: which ones are collected for a zoom and a selected AOG,
 * how clicks select and mark, how touching counters are moved apart, and the arithmetic of layout,
 * range circles and strength bars. The tests share globals such as gMapGrid, gInput and
 * gAirCounterLayer with the code. CollectMapCounters fills the layer's list, SeparateCounters then
 * shifts the rectangles, and HandleCounterClick reads the pointer and the pending click. A click
 * must therefore be aimed at rectangles taken after the last step that moved them.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/gfx/input_state.h"
#include "engine/hex_grid.h"
#include "game/air/air_group.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/state/map_layers.h"
#include "support/aog_fixture.h"
#include "support/headless_window.h"
#include "ui/air/aog/aog_setting_menus.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

// Sets up an Axis army AOG with a low-level wing under it, a Soviet army and a corps-level AOG
// that never gets a group. Adding groups is left to the tests, since having one decides whether an
// AOG is shown.
class AirCounters : public AogTest {
 protected:
  AirCounters() {
    gMapGrid.zoom = 4000;
    gShowAirOperationalGroups = true;
    gGame.side = kSideAxis;
  }
  ~AirCounters() override {
    gAirCounterLayer.counters.clear();
    gShowAirOperationalGroups = false;
    ClearAirDivSelection();
  }

  static std::vector<AirDivId> CountedAirDivs() {
    std::vector<AirDivId> shown;
    for (const auto& counter : gAirCounterLayer.counters) {
      if (const auto* aog = dynamic_cast<const AirDivCounter*>(counter.get())) shown.push_back(aog->div);
    }
    return shown;
  }

  // Appends a counter without going through CollectMapCounters, so that SeparateCounters gets
  // exact rectangles. Each is an AirGroupCounter whatever its role; overwriting kind makes it
  // count as a base or army counter.
  static void Place(int kind, Rect rect) {
    auto counter = std::make_unique<AirGroupCounter>(rect, kWhite, u"", kWhite, 0, 0);
    counter->kind = kind;
    gAirCounterLayer.counters.push_back(std::move(counter));
  }

  HeadlessWindow window_;
  const UnitId west = AddAirfield("West", {20, 20});
  const UnitId east = AddAirfield("East", {30, 24});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"JG 54", kLowLevel, fleet);
  const AirDivId enemy = AddAirArmy("VVS Northwest", {70, 20}, kSideSoviet);
  const AirDivId empty = AddAirDiv(u"KG 77", kAirDivCorpsLevel);
};

// At 2000 each AOG left out fails one condition: the wing is low-level, enemy is Soviet and empty
// has no groups. At 4000 the wing's level no longer bars it.
TEST_F(AirCounters, FarOutOnlyArmyAndCorpsLevelAogsOfTheSideInPlayThatHaveGroupsAreShown) {
  AddGroupTo(fleet, "Fleet", bomber, west);
  AddGroupTo(wing, "Wing", fighter, east);
  AddGroupTo(enemy, "Enemy", fighter, AddAirfield("Red", {72, 20}, kSideSoviet));
  gMapGrid.zoom = 2000;
  gAirCounterLayer.CollectMapCounters();
  EXPECT_EQ(CountedAirDivs(), std::vector<AirDivId>{fleet});

  gMapGrid.zoom = 4000;
  gAirCounterLayer.CollectMapCounters();
  EXPECT_EQ(CountedAirDivs(), (std::vector<AirDivId>{fleet, wing}));
}

TEST_F(AirCounters, TheCurrentAogShowsItsSubtreeAndItsBasesAndNothingElse) {
  AddGroupTo(fleet, "Fleet", bomber, west);
  AddGroupTo(wing, "Wing", fighter, east);
  AddGroupTo(AddAirArmy("Luftflotte 2", {40, 30}), "Other", fighter, AddAirfield("South", {40, 31}));
  SelectAirDiv(fleet);
  gAirCounterLayer.CollectMapCounters();
  EXPECT_EQ(CountedAirDivs(), (std::vector<AirDivId>{fleet, wing}));
  std::vector<UnitId> bases;
  for (const auto& counter : gAirCounterLayer.counters) {
    if (const auto* base = dynamic_cast<const AirBaseCounter*>(counter.get())) bases.push_back(base->base);
  }
  EXPECT_THAT(bases, testing::UnorderedElementsAre(west, east));
}

TEST_F(AirCounters, ASelectClickOnAnAogCounterSelectsItAndASecondClearsIt) {
  AddGroupTo(fleet, "Fleet", bomber, west);
  const auto clickCounterOf = [](AirDivId div) {
    gAirCounterLayer.CollectMapCounters();
    for (const auto& counter : gAirCounterLayer.counters) {
      const auto* aog = dynamic_cast<const AirDivCounter*>(counter.get());
      if (!aog || aog->div != div) continue;
      gInput.pointer = {aog->rect.left + 2, aog->rect.top + 2};
      gInput.leftClickPending = true;
      const bool taken = gAirCounterLayer.HandleCounterClick();
      gInput.leftClickPending = false;
      return taken;
    }
    return false;
  };
  ASSERT_TRUE(clickCounterOf(fleet));
  EXPECT_EQ(CurrentAirDiv(), fleet);
  ASSERT_TRUE(clickCounterOf(fleet));
  EXPECT_EQ(CurrentAirDiv(), 0);
}

// Clicks, with the given kind, the first counter of type T for which `is` holds; false when there is none.
template <class T, class Test>
bool ClickCounter(bool& kind, Test is) {
  // Separation moves the rectangles, so it has to run before the pointer is placed on one of them.
  gAirCounterLayer.CollectMapCounters();
  gAirCounterLayer.SeparateCounters();
  for (const auto& counter : gAirCounterLayer.counters) {
    const auto* found = dynamic_cast<const T*>(counter.get());
    if (!found || !is(*found)) continue;
    gInput.pointer = {found->rect.left + 2, found->rect.top + 2};
    // kind refers to one of gInput's pending flags and is set for this one call only. The
    // handler's own result is dropped: true means that a counter was found and clicked, not that
    // the click was taken.
    kind = true;
    gAirCounterLayer.HandleCounterClick();
    kind = false;
    return true;
  }
  return false;
}

TEST_F(AirCounters, MarksStayWithTheirBaseAndAShiftMenuClickPlansTheMarkedGroupsOnly) {
  const AirGroupId marked = AddGroupTo(fleet, "Marked", fighter, west);
  AddGroupTo(fleet, "Unmarked", fighter, west);
  AddGroupTo(wing, "Wing", fighter, east);
  const UnitId north = AddAirfield("North", {26, 14});
  SelectAirDiv(fleet);
  const auto base = [](UnitId id) { return [id](const AirBaseCounter& counter) { return counter.base == id; }; };
  ASSERT_TRUE(ClickCounter<AirBaseCounter>(gInput.leftClickPending, base(west)));
  ASSERT_TRUE(ClickCounter<AirGroupCounter>(gInput.leftClickPending,
                                            [&](const AirGroupCounter& counter) { return counter.group == marked; }));
  ASSERT_TRUE(ClickCounter<AirBaseCounter>(gInput.leftClickPending, base(east)));
  ASSERT_EQ(OpenAirBase(), east);
  ASSERT_TRUE(ClickCounter<AirBaseCounter>(gInput.leftClickPending, base(west)));
  EXPECT_EQ(MarkedAirGroups(west), std::vector<AirGroupId>{marked}) << "kept while another base was open";

  const Point corner = HexCorner({26, 14});
  // The hex corner is relative to the map origin; half a hex further each way puts the pointer
  // well inside the hex, which the assertion below confirms.
  gInput.pointer = {MapOrigin().x + corner.x + HexPixels() / 2, MapOrigin().y + corner.y + HexPixels() / 2};
  ASSERT_EQ(GetHexUnderCursor(), (Hex{26, 14}));
  gStickyShift = true;
  DrawMoveTool(Div(fleet));  // the frame before the click finds the bases around the pointer
  gInput.rightClickPending = true;
  EXPECT_TRUE(gAirCounterLayer.HandleCounterClick());
  gInput.rightClickPending = false;
  gStickyShift = false;
  const std::vector<transferDest_s>& planned = Div(fleet).transferPlan.destinations;
  ASSERT_EQ(planned.size(), 1U);
  EXPECT_EQ(planned[0].base, north);
  EXPECT_EQ(planned[0].groups, std::vector<AirGroupId>{marked});
}

TEST_F(AirCounters, CountersUnderTheOpenBaseEndAsAColumnWithTheBaseOnTop) {
  Place(kOpenBaseCounter, {100, 100, 200, 120});
  // The three share one rectangle that starts 3 below the base's bottom edge, so the base is
  // touched only once they are stacked: a counter moved up to 101 reaches into the base's 100 to
  // 120.
  for (int i = 0; i < 3; ++i) Place(kGroupCounter, {100, 123, 180, 143});
  gAirCounterLayer.SeparateCounters();
  std::vector<int> tops;
  for (const auto& counter : gAirCounterLayer.counters) tops.push_back(counter->rect.top);
  // The lowest counter keeps its top of 123, and each further one in the list sits 20 + 2 higher:
  // 101, 79, 57.
  EXPECT_EQ(tops, (std::vector<int>{123, 101, 79, 57})) << "each 20 high, 2 apart";
}

TEST_F(AirCounters, OnlyCountersThatTouchAreMovedAndThoseAboveZoom8000KeepWiderGaps) {
  Place(kGroupCounter, {0, 50, 50, 60});
  Place(kBaseCounter, {60, 50, 100, 60});
  gAirCounterLayer.SeparateCounters();
  EXPECT_EQ(gAirCounterLayer.counters[1]->rect.top, 50);

  gAirCounterLayer.counters.clear();
  gMapGrid.zoom = 10000;
  Place(kGroupCounter, {0, 50, 50, 60});
  Place(kArmyAirDivCounter, {50, 60, 100, 70});  // edges touching overlap
  gAirCounterLayer.SeparateCounters();
  // The gap is 4 here against 2 at zoom 4000: the bottom goes to 50 - 4 = 46, and the height of 10
  // puts the top at 36.
  EXPECT_EQ(gAirCounterLayer.counters[1]->rect, (Rect{50, 36, 100, 46}));
}

TEST_F(AirCounters, TheCurrentAogHugsItsBoxOnItsSidesEdgeAndOthersAreCentred) {
  const Rect box{100, 100, 300, 200};
  // A size of 50 by 12 comes out as 64 by 16. The Axis counter starts at the box's left edge, 100;
  // the Soviet one ends at the right edge, so it starts at 300 - 64 = 236.
  EXPECT_EQ(LayoutCounter(Div(fleet), box, true, 50, 12), (Rect{100, 100, 164, 116}));
  EXPECT_EQ(LayoutCounter(Div(enemy), box, true, 50, 12), (Rect{236, 100, 300, 116}));
  EXPECT_EQ(LayoutCounter(Div(fleet), box, false, 50, 12), (Rect{167, 140, 231, 156}));
  gMapGrid.zoom = 8000;
  EXPECT_EQ(LayoutCounter(Div(fleet), box, true, 50, 12), (Rect{100, 100, 350, 178})) << "expanded";
  EXPECT_EQ(LayoutCounter(Div(wing), box, true, 50, 12), (Rect{100, 100, 164, 116})) << "not till 12000";
}

// The figures fit (100 - percent) / 15 in whole numbers, held between 0 and 4: 86 gives 14 / 15 =
// 0, 85 gives 1 and 55 gives 3. Zero percent would give 6 and is held at 4.
TEST_F(AirCounters, ConditionBandsStepEveryFifteenPercent) {
  struct Case {
    int percent;
    int band;
  };
  for (const Case c : {Case{100, 0}, {120, 0}, {86, 0}, {85, 1}, {55, 3}, {40, 4}, {0, 4}}) {
    EXPECT_EQ(PercentToBand(c.percent), c.band) << c.percent;
  }
}

TEST_F(AirCounters, CirclesGroupABasesGroupsByReachAndModel) {
  for (const AircraftId model : {fighter, bomber}) {
    // Both models get the same range, so the different circles below come from the kind of
    // aircraft: 119 / 40 is cut to 2 and 119 / 30 to 3.
    gAircraft[model].range = 119;  // miles
    gAircraft[model].cruSpeed = 0;
  }
  const AirGroupId hunter = AddGroupTo(fleet, "Hunter", fighter, west);
  const AirGroupId raider = AddGroupTo(fleet, "Raider", bomber, west);
  const AirGroupId escort = AddGroupTo(wing, "Escort", fighter, west);
  AddGroupTo(wing, "Elsewhere", fighter, east);
  EXPECT_EQ(AirGroupCircleRange(hunter), 2) << "a fighter's range over 40";
  EXPECT_EQ(AirGroupCircleRange(raider), 3) << "others over 30";

  // The key is reach and model, in ascending order. Escort belongs to the wing but flies from West
  // with Hunter's key, so they share a circle and their ready aircraft add up to 4 + 4 = 8.
  // Elsewhere flies from East and is left out.
  const auto grouped = GroupRangeCircles(Div(fleet), west);
  ASSERT_EQ(grouped.size(), 2U);
  EXPECT_EQ(grouped.begin()->first, std::make_pair(2, fighter));
  EXPECT_EQ(grouped.begin()->second.groups, (std::vector<AirGroupId>{hunter, escort}));
  EXPECT_EQ(grouped.begin()->second.ready, 8);
  EXPECT_EQ(grouped.rbegin()->second.groups, std::vector<AirGroupId>{raider});
}

TEST_F(AirCounters, StrengthBarShowsReadyDamagedAndMissingAircraftAndLeavesTheFlyingOnesEmpty) {
  const AirGroupId group = AddGroupTo(fleet, "Group", fighter, west);
  airGroup_s& record = gAirGroups[group];
  record.ready = 8;
  record.damaged = 2;
  record.reserve = 0;
  record.flying = 1;
  ASSERT_GE(GetAirGroupToeSize(group), 11);
  const int toe = GetAirGroupToeSize(group);
  const int width = 12 * toe;  // a toe-th of it for each aircraft
  std::vector<std::pair<int, int>> bands;
  for (const StrengthSegment& band : StrengthBarSegments(group, 0, width)) bands.emplace_back(band.left, band.right);
  // At 12 pixels an aircraft, ready ends at 8 * 12 = 96 and damaged at 96 + 24 = 120. The missing
  // ones run on to 12 * (toe - 1), which leaves the last 12 pixels blank for the one in the air.
  EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 96}, {96, 120}, {120, 120 + 12 * (toe - 11)}}));
}

TEST_F(AirCounters, SettingListsMarkTheCurrentStanceAndOfferToClearAPort) {
  const std::vector<dropDownButtonItem> stances = AirDivStanceItems(fleet, kStanceRetreat);
  ASSERT_EQ(stances.size(), 4U);
  EXPECT_EQ(stances[2].label, u"Retreat");
  EXPECT_TRUE(stances[2].selected);
  EXPECT_FALSE(stances[0].selected);
  // The row's own value is handed to its action. The list was made for the fleet, yet the check is
  // on the wing below it.
  stances[3].action(stances[3].value);
  EXPECT_EQ(Div(wing).stance, kStanceAdvance) << "written over the subtree";

  EXPECT_TRUE(AirDivNavalPortItems(fleet, 0).empty() ||
              AirDivNavalPortItems(fleet, 0)[0].label != u"Clear Naval Ops City");
  EXPECT_EQ(AirDivNavalPortItems(fleet, 5).front().label, u"Clear Naval Ops City");
}

}  // namespace
}  // namespace qv
