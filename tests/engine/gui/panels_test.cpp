/*
 * Checks when panels are built, where their windows are placed and in which order windows are
 * drawn, on a headless screen of 1920 by 1080. Panel tests register or open a panel with a builder
 * and read back its texts and geometry. Drawing tests use ShowPlain windows, which note each draw
 * in drawn_, and TakeDrawn, which hands over the notes and empties them so that the next check
 * sees later draws only.
 */
#include "engine/gui/panels.h"

#include <gmock/gmock.h>

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "platform/headless.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Panels : public testing::Test {
 protected:
  // A plain window that notes its key and mode whenever it is drawn.
  void ShowPlain(int key, int layer, const Rect& rect, int style = 0) {
    CreateGuiWindow(
        key, [this, key](int, int mode) { drawn_.emplace_back(key, mode); }, nullptr, nullptr, layer);
    SetWindowPosition(key, rect.left, rect.top);
    SetWindowSize(key, rect.Width(), rect.Height());
    SetWindowStyle(key, style);
    ShowWindowByKey(key);
  }
  std::vector<std::pair<int, int>> TakeDrawn() { return std::exchange(drawn_, {}); }

  HeadlessGui gui_{1920, 1080};
  std::vector<std::pair<int, int>> drawn_;
};

TEST_F(Panels, AreBuiltOnOpeningAndOnInvalidationOnly) {
  int builds = 0;
  RegisterPanel(
      'a', [&] { AddText(0, 0, u"Build %d", ++builds); }, 0, 10, 20, 300, 200);
  OpenPanel('a');
  // Opening an open panel again without a builder changes the shown value to 250 but does not
  // build: the text stays at "Build 1".
  OpenPanel('a', nullptr, 250);
  EXPECT_THAT(PanelTexts('a'), ElementsAre("Build 1"));
  EXPECT_EQ(GetWindowShown(FindWindowIndex('a')), 250);
  EXPECT_EQ(FindPanel('a')->Bounds(), (Rect{10, 20, 310, 220}));

  ClosePanel('a');
  // Invalidating the closed panel brings the count to 2, yet it neither opens the window nor
  // leaves texts to be seen.
  InvalidateWindow('a');
  EXPECT_EQ(builds, 2);
  EXPECT_THAT(PanelTexts('a'), IsEmpty());
  EXPECT_FALSE(IsWindowOpen('a'));
  EXPECT_FALSE(IsWindowOpen('?'));
}

TEST_F(Panels, CentredPanelReachesTheBottomAndSurvivesBeingCentredAgain) {
  EngGuiInfo_s* panel = RegisterPanel('a', [] { AddText(0, 0, u"Hello"); });
  panel->centeredWidth = 800;
  panel->centeredHeight = 600;
  OpenPanelCentered('a');
  OpenPanelCentered('a');
  // Left is (1920 - 800) / 2 = 560 and top (1080 - 600) / 2 = 240; the height is then stretched to
  // 1080 - 240 = 840. Centring again must start from 600, as 840 would move the top to 120.
  EXPECT_EQ(GetWindowGeometry(panel->window), Rect::FromSize(560, 240, 800, 840));
  EXPECT_THAT(PanelTexts('a'), ElementsAre("Hello"));
}

TEST_F(Panels, RecordsStayPutWhileTheTableGrows) {
  // Callers keep the returned pointer, so 199 further registrations must not move the record.
  const EngGuiInfo_s* first = RegisterPanel(1000, nullptr);
  for (int key = 1001; key < 1200; ++key) ASSERT_NE(RegisterPanel(key, nullptr), nullptr);
  EXPECT_EQ(FindPanel(1000), first);
  EXPECT_EQ(first->layer, 100);
}

TEST_F(Panels, BuildGoesOnInItsOwnPanelAfterInvalidatingAnother) {
  OpenPanel('b', [] { AddText(0, 0, u"other"); });
  OpenPanel(
      'a',
      [] {
        // Rebuilding 'b' in the middle of this builder switches the element list being filled; it
        // has to be switched back, or "own" would land in 'b'.
        InvalidateWindow('b');
        AddText(5, 5, u"own");
      },
      0, 100, 100, 200, 200);
  EXPECT_THAT(PanelTexts('b'), ElementsAre("other"));
  EXPECT_EQ(FindPanel('a')->elements->Elements().at(0).position, (Point{5, 5}));
}

TEST_F(Panels, FullScreenPanelFollowsAResizeBetweenTheTwoCallbacks) {
  // The width of 0 makes the panel as wide as the screen, while the height of 135 stays fixed.
  const EngGuiInfo_s* panel = RegisterPanel('a', nullptr, 0, 0, 0, 0, 135);
  std::vector<int> widths;
  SetBeforeRelayoutCallback([&] { widths.push_back(panel->width); });
  SetAfterRelayoutCallback([&] { widths.push_back(panel->width); });
  platform::ScriptResize({1400, 900});
  RunInputScript();
  EXPECT_THAT(widths, ElementsAre(1920, 1400));
  EXPECT_EQ(GetWindowGeometry(panel->window), (Rect{0, 0, 1400, 135}));
}

// A resize keeps the old picture at the corner only until the windows are laid out again: a screen closed before it,
// which no window draws again, must not stay on view there, misplaced.
TEST_F(Panels, ResizeLeavesOnViewOnlyWhatTheWindowsDrawAgain) {
  constexpr Color kLeftBehind = 0xFF20A040;
  constexpr Rect kOpenWindow{600, 400, 700, 500};
  CreateGuiWindow(
      'a', [&](int, int) { FillRect(kOpenWindow, kWhite); }, nullptr, nullptr, 100);
  SetWindowPosition('a', kOpenWindow.left, kOpenWindow.top);
  SetWindowSize('a', kOpenWindow.Width(), kOpenWindow.Height());
  ShowWindowByKey('a');
  // One size is smaller than the screen before it and the other larger in both directions.
  for (const Size size : {Size{1400, 900}, Size{2560, 1440}}) {
    const Rect screen = ScreenRect();
    // Painted straight onto the screen, so no window will draw it again. The check after it makes
    // sure that the colour was there to be removed.
    FillRect({0, 0, 400, 300}, kLeftBehind, &screen);
    ASSERT_EQ(ScreenPixel(200, 150), kLeftBehind);
    platform::ScriptResize(size);
    RunInputScript();
    EXPECT_EQ(ScreenPixel(200, 150), kBlack) << size.width;
    EXPECT_EQ(ScreenPixel(650, 450), kWhite) << size.width;
  }
}

TEST_F(Panels, WindowsAreDrawnByLayerWithTheLowerSlotInFront) {
  ShowPlain(1, 200, {0, 0, 10, 10});
  ShowPlain(2, 200, {0, 0, 10, 10});
  ShowPlain(3, 100, {0, 0, 10, 10});
  RedrawAllWindows();
  // Drawing goes from back to front: layer 100 first, then layer 200 with key 1 last, since it was
  // created before key 2.
  EXPECT_THAT(TakeDrawn(), ElementsAre(Pair(3, 1), Pair(2, 1), Pair(1, 1)));

  ShowPlain(4, 150, ScreenRect(), kWindowOpaque);
  RedrawAllWindows();
  // The opaque window covers the whole screen, so key 3 on the layer below it is skipped.
  EXPECT_THAT(TakeDrawn(), ElementsAre(Pair(4, 1), Pair(2, 0), Pair(1, 0)));
  // One pixel to the right uncovers the screen's first column, where key 3 shows again, so all
  // four are drawn.
  SetWindowPosition(4, 1, 0);
  RedrawAllWindows();
  EXPECT_EQ(TakeDrawn().size(), 4U);
}

TEST_F(Panels, RedrawingOneWindowLeavesNoneInFrontPaintedOver) {
  ShowPlain(1, 100, {0, 0, 500, 500});
  ShowPlain(2, 200, {0, 0, 50, 50});
  ShowPlain(3, 300, {400, 400, 450, 450});
  ShowPlain(4, 300, {600, 600, 650, 650});
  RedrawAllWindows();
  TakeDrawn();
  RedrawWindowByKey(7, true, 2);
  // Window 1 lies behind window 2 and is drawn again with it, which paints over window 3, so that
  // one must follow although it does not touch window 2. Window 4 overlaps none of them and is
  // left alone.
  EXPECT_THAT(TakeDrawn(), ElementsAre(Pair(1, 0), Pair(2, 7), Pair(3, 0)));
}

}  // namespace
}  // namespace qv
