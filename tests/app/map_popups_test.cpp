#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/input/map_hover.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/toolbar_button.h"
#include "ui/screens/shell/key_actions.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/state/detail_modes.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class MapPopups : public testing::Test {
 protected:
  MapPopups() { app.StartScenario(kSmolenskScenario); }
  ~MapPopups() override {
    ResetMapInfoLayers();
    gMapPopupOpen = gEditorActive = false;
  }

  static Hex FindEmptyRailHex() {
    for (int x = gGame.mapLimits.west + 3; x < gGame.mapLimits.east; ++x) {
      for (int y = gGame.mapLimits.north + 3; y < gGame.mapLimits.south; ++y) {
        if (CanEstablishDepotAt({x, y}) && HexCityId({x, y}) == 0 && HexFirstUnit({x, y}) == 0) return {x, y};
      }
    }
    return {};
  }

  void RightClick(Hex hex) {
    CenterMapOnHex(hex);
    const Point corner = HexCounterPos(hex);
    const Point origin = MapOrigin();
    ScriptClick({origin.x + corner.x + HexPixels() / 3, origin.y + corner.y + HexPixels() / 3}, Button::Right);
    app.RunScript();
  }

  // Null when the popup has no such row.
  static const popupRow_s* Row(std::u16string_view text) {
    for (const popupRow_s& row : gMapPopup.rows()) {
      if (row.text == text) return &row;
    }
    return nullptr;
  }

  static Point At(std::u16string_view text) {
    const Rect rect = Row(text) != nullptr ? Row(text)->hitRect : Rect{};
    EXPECT_FALSE(rect.IsEmpty());
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
  }

  void Hover(std::u16string_view text) {
    ScriptPointerMove(At(text));
    app.RunScript();
  }

  HeadlessApp app;
};

TEST_F(MapPopups, TheContextMenuEstablishesADepotAndSwitchesLayers) {
  const Hex hex = FindEmptyRailHex();
  const int adminPoints = gGame.adminPoints[gGame.side];
  RightClick(hex);
  ASSERT_TRUE(gMapPopupOpen);

  Hover(u"Map Info    ");
  ScriptClick(At(u"Fort Levels  {f}"));
  app.RunScript();
  EXPECT_TRUE(gShowFortLevels);
  ASSERT_TRUE(gMapPopupOpen);
  EXPECT_EQ(Row(u"Fort Levels  {f}")[1].text, u"x");

  ScriptClick(At(u"Establish New Depot"));
  ScriptAction([hex] { EXPECT_TRUE(PanelShows(kWindowMessage, Format(u"Create new depot in %d, %d", hex.x, hex.y))); });
  ScriptText(u"y");
  app.RunScript();
  EXPECT_FALSE(gMapPopupOpen);
  EXPECT_EQ(gCities[HexCityId(hex)].name, "Depot #1");
  EXPECT_EQ(gGame.adminPoints[gGame.side], adminPoints - 1);

  RightClick(hex);
  EXPECT_EQ(Row(u"Establish New Depot"), nullptr);
  Hover(u"Railyard Depot");
  ScriptClick(At(u"Priority 1"));
  app.RunScript();
  EXPECT_EQ(gCities[HexCityId(hex)].priority, 1);

  // In the corner the menu is pushed back, and its submenu opens to the left.
  gMapPopup.OpenAtRect(Rect::FromSize(ScreenWidth() - 30, ScreenHeight() - 30, 0, 0), PopupKind::MapHex, 0);
  app.Tick();
  EXPECT_EQ(gMapPopup.frame().right, ScreenWidth() - 21);
  EXPECT_EQ(gMapPopup.frame().bottom, ScreenHeight() - 21);
  Hover(u"Info Screens");
  EXPECT_EQ(Row(u"Losses")->hitRect.right, gMapPopup.frame().left);
}

// The window keeps beneath a question whatever was drawn before it, so the menu must be gone from the picture first.
TEST_F(MapPopups, ARowsQuestionStandsOnTheMapWithoutTheMenu) {
  const Hex hex = FindEmptyRailHex();
  RightClick(hex);
  ASSERT_TRUE(gMapPopupOpen);
  app.Tick();
  // A patch at the menu's foot, below the question's box.
  const Rect menu = gMapPopup.frame();
  const Rect patch = Rect::FromSize(menu.left + 4, menu.bottom - 14, 10, 10);
  const auto patchColours = [patch] {
    std::vector<Color> colours;
    for (int y = patch.top; y < patch.bottom; ++y) {
      for (int x = patch.left; x < patch.right; ++x) colours.push_back(ScreenPixel(x, y));
    }
    return colours;
  };
  const std::vector<Color> withMenu = patchColours();

  ScriptClick(At(u"Establish New Depot"));
  ScriptAction([&] {
    ASSERT_TRUE(IsWindowOpen(kWindowMessage));
    const EngGuiInfo_s& box = *FindPanel(kWindowMessage);
    EXPECT_TRUE(patch.top >= box.y + box.height || patch.right <= box.x || patch.left >= box.x + box.width);
    EXPECT_TRUE(patchColours() != withMenu) << "the menu is still drawn under the question";
  });
  ScriptText(u"n");
  app.RunScript();
  EXPECT_EQ(HexCityId(hex), 0);
}

// A quick hand moves the pointer onto a row and clicks in the same tick. The move alone must not close the menu, even
// while the air layers, which take presses of their own, are shown.
TEST_F(MapPopups, AClickThatArrivesWithItsMoveIsTakenByTheRow) {
  const ScopedValue display(gAdTargetDisplay, AdTargetDisplay::All);
  const Hex hex = FindEmptyRailHex();
  RightClick(hex);
  ASSERT_TRUE(gMapPopupOpen);
  bool asked = false;
  const Point row = At(u"Establish New Depot");
  ScriptPointerMove(row);
  ScriptEvent({.kind = Event::Kind::ButtonDown, .position = row, .button = Button::Left}, 0);
  ScriptEvent({.kind = Event::Kind::ButtonUp, .position = row, .button = Button::Left}, 0);
  ScriptAction([&] { asked = IsWindowOpen(kWindowMessage); });
  ScriptText(u"n");
  app.RunScript();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(gMapPopupOpen);
  EXPECT_EQ(HexCityId(hex), 0);
}

// Its rows light up and its submenus open as it is drawn, so a move of the pointer must bring a draw.
TEST_F(MapPopups, AnOpenPopupIsRedrawnWhenThePointerMoves) {
  RightClick(FindEmptyRailHex());
  ASSERT_TRUE(gMapPopupOpen);
  app.Tick();
  gRedrawPending = false;
  HoverOverMap(gInput.pointer);
  EXPECT_FALSE(gRedrawPending);
  gInput.pointer.x += 5;
  HoverOverMap(gInput.pointer);
  EXPECT_TRUE(gRedrawPending);
}

// While a notice, a question or a save's progress is up, the map under it describes no hex: the description would
// come back beside the picture of the one that the window keeps beneath it.
TEST_F(MapPopups, NoHexIsDescribedWhileAMessageIsUp) {
  const Hex hex = FindEmptyRailHex();
  CenterMapOnHex(hex);
  const Point corner = HexCounterPos(hex);
  const Point origin = MapOrigin();
  const Point pointer{origin.x + corner.x + HexPixels() / 2, origin.y + corner.y + HexPixels() / 2};
  HoverOverMap(pointer);
  ASSERT_FALSE(gHoverText.empty());
  for (const WindowKey key : {kWindowTimedMessage, kWindowProgress, kWindowMessage}) {
    if (key == kWindowTimedMessage) {
      ShowWindowByKey(key);
    } else {
      OpenPanel(key);
    }
    gHoverText.clear();
    HoverOverMap(pointer);
    EXPECT_TRUE(gHoverText.empty()) << key;
    if (key == kWindowTimedMessage) {
      SetWindowShown(key, 0);
    } else {
      ClosePanel(key);
    }
    HoverOverMap(pointer);
    EXPECT_FALSE(gHoverText.empty()) << key;
  }
}

// The window for forming units lies over the map: the description of the hex that the pointer rested on as it opened
// must not stay drawn on top of the window until the pointer moves.
TEST_F(MapPopups, OpeningTheWindowForFormingUnitsDropsTheHexDescription) {
  const Hex hex = FindEmptyRailHex();
  CenterMapOnHex(hex);
  const Point corner = HexCounterPos(hex);
  const Point origin = MapOrigin();
  ScriptPointerMove({origin.x + corner.x + HexPixels() / 2, origin.y + corner.y + HexPixels() / 2});
  app.RunScript();
  ASSERT_FALSE(gHoverText.empty());

  const ScopedValue side(gGame.side, kSideSoviet);
  ToggleFormUnitsMode();
  app.Tick();
  EXPECT_TRUE(gUnitBuildMode);
  EXPECT_TRUE(gHoverText.empty());
  ToggleFormUnitsMode();
}

// A region number that names no region gives an empty name and, in the editor, nothing to assign.
TEST_F(MapPopups, TheRegionRowOffersItsBoxesOnlyForARealRegion) {
  const Hex hex = FindEmptyRailHex();
  hexData_s& data = gHexes[hex];
  data.nation = kNationNone;
  gEditorActive = true;
  const auto submenus = [hex] {
    std::vector<popupRow_s> rows;
    PopupMenu menu(rows);
    BuildMapContextMenu(menu, hex);
    std::vector<std::u16string> texts;
    for (const popupRow_s& row : rows) {
      if (row.opensSubmenu) texts.push_back(row.text);
    }
    return texts;
  };
  ASSERT_GT(gMapRegions.size(), 1U);
  data.region = 1;
  const std::u16string name = ToWide(gMapRegions[1].name);
  const std::vector<std::u16string> withRegion = submenus();
  EXPECT_NE(std::ranges::find(withRegion, name), withRegion.end());

  for (const int outside : {0, -1, static_cast<int>(gMapRegions.size()), 30000}) {
    data.region = static_cast<std::int16_t>(outside);
    const std::vector<std::u16string> texts = submenus();
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Map Info    ", u"Info Screens"})) << outside;
  }
}

// The Axis buttons once rested in a colour of no opacity at all.
TEST_F(MapPopups, ToolbarButtonsRestInTheirSidesButtonColour) {
  for (const auto& [side, color] : {std::pair{kSideAxis, kAxisButtonColor}, {kSideSoviet, kSovietButtonColor}}) {
    const ScopedValue playing(gGame.side, side);
    const Color rest = ToolbarButtonColors(/*functionKey=*/false)[0];
    EXPECT_EQ(rest, GuiSideColor(color)) << side;
    EXPECT_NE(rest >> 24, 0U) << side;
  }
}

// Keys and the window's edge move the map under a pointer that stays still: the hex box tells of the hex now under
// the pointer, as a move there would, not of the one that was there before the map moved.
TEST_F(MapPopups, AMapScrolledUnderAStillPointerDescribesTheHexNowUnderIt) {
  const Hex hex = FindEmptyRailHex();
  CenterMapOnHex(hex);
  const Point corner = HexCounterPos(hex);
  const Point origin = MapOrigin();
  const Point pointer{origin.x + corner.x + HexPixels() / 2, origin.y + corner.y + HexPixels() / 2};
  ScriptPointerMove(pointer);
  app.RunScript();
  const std::u16string before = gHoverText;
  ASSERT_FALSE(before.empty());

  ScrollMapByKey(1, 0);
  app.Tick();
  const std::u16string afterScroll = gHoverText;
  EXPECT_NE(afterScroll, before);
  ScriptPointerMove({pointer.x + 1, pointer.y});
  ScriptPointerMove(pointer);
  app.RunScript();
  EXPECT_EQ(afterScroll, gHoverText);

  // Centring the map elsewhere, as the jump map and the unit keys do.
  CenterMapOnHex({hex.x + 6, hex.y + 6});
  app.Tick();
  const std::u16string afterCentring = gHoverText;
  EXPECT_NE(afterCentring, afterScroll);
  ScriptPointerMove({pointer.x + 1, pointer.y});
  ScriptPointerMove(pointer);
  app.RunScript();
  EXPECT_EQ(afterCentring, gHoverText);
}

// The wheel zooms round the hex under the pointer and moves the pointer onto that hex's new place: the hex box goes on
// telling of that hex, as a fresh move there would.
TEST_F(MapPopups, AWheelZoomMovesThePointerWithItsHexAndTheHexBoxStaysTrue) {
  const Hex hex = FindEmptyRailHex();
  CenterMapOnHex({hex.x + 4, hex.y + 3});
  const Point corner = HexCounterPos(hex);
  const Point origin = MapOrigin();
  ScriptPointerMove({origin.x + corner.x + HexPixels() / 2, origin.y + corner.y + HexPixels() / 2});
  app.RunScript();
  const std::u16string before = gHoverText;
  ASSERT_FALSE(before.empty());

  for (const int notches : {-1, 1, 1}) {
    const Point pointer = gInput.pointer;
    const int pixels = HexPixels();
    ScriptWheel(pointer, notches);
    app.RunScript();
    ASSERT_NE(HexPixels(), pixels) << notches;
    EXPECT_NE(gInput.pointer, pointer) << notches;
    EXPECT_EQ(ScreenToHex(gInput.pointer), hex) << notches;
    EXPECT_EQ(gHoverText, before) << notches;
    const Point now = gInput.pointer;
    ScriptPointerMove({now.x + 1, now.y});
    ScriptPointerMove(now);
    app.RunScript();
    EXPECT_EQ(gHoverText, before) << notches;
  }
}

}  // namespace
}  // namespace qv
