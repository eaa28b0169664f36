/*
 * Checks the tool that moves an AOG to other bases by pointing at the map. DrawMoveTool turns the
 * pointer's place into a box of hexes and keeps the bases found there in the AOG's transferPlan. A
 * right click handled by gAirCounterLayer then plans the move from what the last draw kept, so
 * PointAt and a draw come before the click.
 */
#include "ui/air/transfer_plan_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/input_state.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/state/map_layers.h"
#include "support/aog_fixture.h"
#include "support/headless_window.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

class MoveTool : public AogTest {
 protected:
  MoveTool() {
    gMapGrid.zoom = 4000;
    gShowAirOperationalGroups = true;
    gGame.side = kSideAxis;
    // The group and its base exist by now, as members are constructed before this body, so
    // Recompute can take them in.
    Div(fleet).Recompute();
    SelectAirDiv(fleet);
  }
  ~MoveTool() override {
    gStickyShift = false;
    gInput.rightClickPending = false;
    gAirCounterLayer.counters.clear();
    gShowAirOperationalGroups = false;
    ClearAirDivSelection();
  }

  // Aims at the middle of a hex: its corner counts from the map's origin, and half of HexPixels is
  // added in both directions.
  static void PointAt(Hex hex) {
    const Point corner = HexCorner(hex);
    gInput.pointer = {MapOrigin().x + corner.x + HexPixels() / 2, MapOrigin().y + corner.y + HexPixels() / 2};
  }

  HeadlessWindow window_;
  const UnitId home = AddAirfield("Home", {20, 20});
  const UnitId south = AddAirfield("South", {21, 30});
  const UnitId southWest = AddAirfield("South West", {20, 31});
  const UnitId enemyField = AddAirfield("Enemy", {19, 30}, kSideSoviet);
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirGroupId group = AddGroupTo(fleet, "I./KG 1", bomber, home);
};

TEST_F(MoveTool, WithShiftTheBoxFollowsThePointerAndARightClickPlansTheMoveToTheBasesFound) {
  gStickyShift = true;
  ASSERT_TRUE(MoveModeActive());

  // The AOG's box, a hex around its one base, moved so that its middle lies under the pointer.
  PointAt({20, 30});
  DrawMoveTool(Div(fleet));
  EXPECT_EQ(Div(fleet).transferPlan.targetBases, (std::vector<UnitId>{southWest, south}))
      << "column by column, and never the enemy's base";
  // The box around {20, 30} reaches over columns 19 to 21 and rows 29 to 31, but the rectangle
  // kept is drawn in to the two bases found.
  EXPECT_EQ(Div(fleet).transferPlan.targetRect, (HexBox{20, 30, 21, 31}));

  // No base lies here, and the ones found before must not linger.
  PointAt({40, 35});
  DrawMoveTool(Div(fleet));
  EXPECT_TRUE(Div(fleet).transferPlan.targetBases.empty());

  PointAt({20, 30});
  DrawMoveTool(Div(fleet));
  gInput.rightClickPending = true;
  EXPECT_TRUE(gAirCounterLayer.HandleCounterClick());
  // Which of the two bases the group gets is left open.
  const UnitId destination = gAirGroups[group].transferTo;
  EXPECT_TRUE(destination == south || destination == southWest);
  EXPECT_TRUE(Div(fleet).transferPlan.active);
  EXPECT_FALSE(MoveModeActive()) << "a planned move is carried out or cancelled before the next";
}

TEST_F(MoveTool, ADragThatHasNotLeftItsStartFindsNothing) {
  PointAt({20, 30});
  // A pointer still at the drag's origin means that the drag has not begun. A search here would
  // find two bases, so the single one set below shows whether it ran.
  gInput.dragOrigin = gInput.pointer;
  gInput.leftHeld = true;
  Div(fleet).transferPlan.targetBases = {south};
  DrawMoveTool(Div(fleet));
  EXPECT_EQ(Div(fleet).transferPlan.targetBases, std::vector<UnitId>{south}) << "the last frame's bases stay";
  // The destructor does not reset these two, so the test does.
  gInput.leftHeld = false;
  gInput.dragOrigin = {};
}

}  // namespace
}  // namespace qv
