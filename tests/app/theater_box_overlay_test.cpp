#include "ui/info/theater_box_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "engine/scoped_value.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/object_code.h"
#include "game/state/map_layers.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/theater_box_buttons.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

TEST(TheaterBoxOverlay, ButtonShowsTheBoxWhoseCountersOpenTheTransferMenu) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  const auto click = [&](Point point, platform::Button button) {
    platform::ScriptPointerMove(point);
    platform::ScriptClick(point, button);
    app.RunScript();
    RedrawAllWindows();
  };
  EXPECT_EQ(FindTheaterBoxList(kBoxWesternEurope), nullptr);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Show Western Europe"));
  const TheaterBoxList* status = FindTheaterBoxList(kBoxWesternEurope);
  ASSERT_NE(status, nullptr);

  const Point corner{status->rect.left, status->rect.top};
  const int size = HexPixels();
  click({corner.x + 6 * size, corner.y - size * 2 / 3}, platform::Button::Left);  // the ground tab
  EXPECT_EQ(FindTheaterBoxUnderMouse(), kBoxWesternEurope);
  EXPECT_NE(FindTheaterBoxList(kBoxWesternEurope), status);

  click({corner.x + size, corner.y + size}, platform::Button::Right);
  const TheaterBoxItem* counter = TheaterBoxItemUnderMouse(kBoxWesternEurope);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(HexCodeHigh(counter->objectCode), kObjectUnit);
  EXPECT_TRUE(IsUnitInTheaterBox(HexCodeLow(counter->objectCode)));
  EXPECT_TRUE(gMapPopupOpen);

  gMapPopupOpen = gTheaterBoxView = false;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

// The wheel brings other rows under a pointer that stays still: the hover text and the equipment strip tell of the
// row now under it, as a move there would, not of the one that was under it before.
TEST(TheaterBoxOverlay, AWheelScrollDescribesTheRowItBringsUnderThePointer) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Show Western Europe"));
  const TheaterBoxList* status = FindTheaterBoxList(kBoxWesternEurope);
  ASSERT_NE(status, nullptr);
  const int size = HexPixels();
  const Point groundTab{status->rect.left + 6 * size, status->rect.top - size * 2 / 3};
  platform::ScriptPointerMove(groundTab);
  platform::ScriptClick(groundTab);
  app.RunScript();
  const TheaterBoxList* ground = FindTheaterBoxList(kBoxWesternEurope);
  ASSERT_NE(ground, nullptr);
  ASSERT_GT(ground->contentHeight, ground->rect.Height()) << "the list must scroll";

  const Point pointer{ground->rect.left + size, ground->rect.top + size * 5 / 2};
  const auto unitUnderPointer = [] {
    const TheaterBoxItem* item = TheaterBoxItemUnderMouse(kBoxWesternEurope);
    return item != nullptr && HexCodeHigh(item->objectCode) == kObjectUnit ? item->objectCode : 0;
  };
  platform::ScriptPointerMove(pointer);
  app.RunScript();
  const int before = unitUnderPointer();
  ASSERT_NE(before, 0);
  const std::u16string textBefore = gHoverText;
  ASSERT_FALSE(textBefore.empty());

  platform::ScriptWheel(pointer, -1);
  app.RunScript();
  const int after = unitUnderPointer();
  ASSERT_NE(after, 0);
  ASSERT_NE(after, before) << "the scroll must bring another unit under the pointer";
  const std::u16string textAfterScroll = gHoverText;
  const HoverPictures picturesAfterScroll = gHoverPictures;

  // A move away and back describes the unit under the pointer afresh.
  platform::ScriptPointerMove({pointer.x + 1, pointer.y});
  platform::ScriptPointerMove(pointer);
  app.RunScript();
  EXPECT_EQ(unitUnderPointer(), after);
  EXPECT_NE(textAfterScroll, textBefore);
  EXPECT_EQ(textAfterScroll, gHoverText);
  EXPECT_EQ(picturesAfterScroll.count, gHoverPictures.count);
  EXPECT_TRUE(std::ranges::equal(picturesAfterScroll.ground, gHoverPictures.ground));

  gTheaterBoxView = false;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

// Ctrl+T takes the boxes off the map under a pointer that stays still: the text and the equipment strip of the row it
// rested on go with them, even where the hex now under the pointer, a neutral one, counts no pictures of its own.
TEST(TheaterBoxOverlay, TurningTheViewOffForgetsWhatTheBoxUnderThePointerShowed) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  // The Soviet reserve lies over neutral hexes beyond the front.
  gGame.side = kSideSoviet;
  ToggleTheaterBoxes();  // ctrl-t
  app.Tick();
  const TheaterBoxList* status = FindTheaterBoxList(kBoxSovietReserve);
  ASSERT_NE(status, nullptr);
  const int size = HexPixels();
  const Point groundTab{status->rect.left + 6 * size, status->rect.top - size * 2 / 3};
  platform::ScriptPointerMove(groundTab);
  platform::ScriptClick(groundTab);
  app.RunScript();
  const TheaterBoxList* ground = FindTheaterBoxList(kBoxSovietReserve);
  ASSERT_NE(ground, nullptr);
  const Point pointer{ground->rect.left + size, ground->rect.top + size * 5 / 2};
  platform::ScriptPointerMove(pointer);
  app.RunScript();
  ASSERT_TRUE(gHoverText.starts_with(u" Theater Box - ")) << "the pointer must rest on the box";
  ASSERT_GT(gHoverPictures.count, 0) << "the row under the pointer must show its equipment";

  ToggleTheaterBoxes();  // ctrl-t
  app.Tick();
  ASSERT_FALSE(gTheaterBoxView);
  EXPECT_EQ(FindTheaterBoxUnderMouse(), 0);
  EXPECT_EQ(gHoverText.find(u"Theater Box"), std::u16string::npos);
  EXPECT_EQ(gHoverPictures.count, 0);

  gGame.side = kSideAxis;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

// A box that runs past the foot of the map has no frame there to keep its rows off: they go down to the window's
// edge. One whose foot is in view keeps them inside its frame.
TEST(TheaterBoxOverlay, ABoxRunningPastTheFootOfTheMapListsItsRowsDownToTheWindowsEdge) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Show Western Europe"));
  const thBox_s::Area& area = gTheaterBoxes[kBoxWesternEurope].mapRect;
  const Rect map = MapClipRect();
  const auto frameBottom = [&] { return HexCorner({area.x1, area.y1}).y + MapOrigin().y; };
  // Scroll the map so that the box's foot lies first well below the window's and then well inside it.
  for (const int past : {100, -100}) {
    gMapGrid.scrollY += (frameBottom() - (map.bottom + past)) * kMapUnitsPerHex / HexPixels();
    RedrawAllWindows();
    const TheaterBoxList* list = FindTheaterBoxList(kBoxWesternEurope);
    ASSERT_NE(list, nullptr) << past;
    ASSERT_GT(frameBottom(), map.bottom + past - HexPixels()) << past;
    ASSERT_LT(frameBottom(), map.bottom + past + HexPixels()) << past;
    if (past > 0) {
      EXPECT_EQ(list->rect.bottom, map.bottom);
    } else {
      EXPECT_LT(list->rect.bottom, frameBottom());
    }
  }
  gTheaterBoxView = false;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

// The arrival hex row asks for a hex: were the press still pending, the question's box would pass it back to the row.
TEST(TheaterBoxOverlay, AnItemActsOnAPressThatIsAlreadyTaken) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Show Axis Reserve Details"));
  RedrawAllWindows();
  const TheaterBoxList* status = FindTheaterBoxList(kBoxAxisReserve);
  ASSERT_NE(status, nullptr);

  TheaterBoxItem* arrival = nullptr;
  for (int y = status->rect.top + 1; y < status->rect.bottom && arrival == nullptr; y += 2) {
    for (int x = status->rect.left + 1; x < status->rect.right && arrival == nullptr; x += 4) {
      gInput.pointer = {x, y};
      const TheaterBoxItem* item = TheaterBoxItemUnderMouse(kBoxAxisReserve);
      if (item != nullptr && item->hoverText == u"Set MAP arrival hex for the ground units.") {
        arrival = const_cast<TheaterBoxItem*>(item);  // NOLINT(cppcoreguidelines-pro-type-const-cast): the page's row
      }
    }
  }
  ASSERT_NE(arrival, nullptr);
  std::optional<bool> pressPending;
  arrival->click = [&] { pressPending = gInput.leftClickPending || gInput.click.x >= 0; };
  platform::ScriptClick(gInput.pointer);
  app.RunScript();
  EXPECT_EQ(pressPending, false);

  gTheaterBoxView = false;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

// A box cut by the window's right edge keeps its intensity bars at its own right edge, out of view, and not over its
// title at the window's edge; one wholly in view shows them.
TEST(TheaterBoxOverlay, ABoxRunningPastTheRightOfTheMapDrawsNoIntensityBarOverItsTitle) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Show Western Europe"));
  thBox_s& box = gTheaterBoxes[kBoxWesternEurope];
  const ScopedValue ground(box.groundIntensity, 5);
  const ScopedValue air(box.airIntensity, 5);
  constexpr Color kBarColor = 0xFFEF3F10;  // "V.HIGH"
  const Rect map = MapClipRect();
  const auto frameLeft = [&] { return HexCorner({box.mapRect.x0, box.mapRect.y0}).x + MapOrigin().x; };
  const auto frameRight = [&] { return HexCorner({box.mapRect.x1, box.mapRect.y1}).x + MapOrigin().x; };
  const auto barPixelsInHeader = [&] {
    const int top = std::max(HexCorner({box.mapRect.x0, box.mapRect.y0}).y + MapOrigin().y, map.top);
    int count = 0;
    for (int y = top; y < top + 2 * std::max(HexPixels(), 16); ++y) {
      for (int x = std::max(frameLeft(), map.left); x < std::min(frameRight(), map.right); ++x)
        count += ScreenPixel(x, y) == kBarColor ? 1 : 0;
    }
    return count;
  };
  // First the whole box in view, then only its left end with the title, the rest past the window's right edge.
  for (const int shown : {frameRight() - frameLeft() + 40, 200}) {
    gMapGrid.scrollX += (frameLeft() - (map.right - shown)) * kMapUnitsPerHex / HexPixels();
    RedrawAllWindows();
    ASSERT_NE(FindTheaterBoxList(kBoxWesternEurope), nullptr) << shown;
    ASSERT_NEAR(frameLeft(), map.right - shown, HexPixels()) << shown;
    ASSERT_GE(frameLeft(), map.left) << shown;
    if (frameRight() < map.right) {
      EXPECT_GT(barPixelsInHeader(), 0) << shown;
    } else {
      EXPECT_EQ(barPixelsInHeader(), 0) << shown;
    }
  }
  ASSERT_GT(frameRight(), map.right) << "the box must run past the window's edge at the end";
  gTheaterBoxView = false;
  gSelectedTheaterBoxButton = gTheaterBoxReturnZoom = 0;
}

}  // namespace
}  // namespace qv
