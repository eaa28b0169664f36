#include <gtest/gtest.h>

#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class MapPopups : public testing::Test {
 protected:
  MapPopups() { app.StartScenario(kSmolenskScenario); }
  ~MapPopups() override {
    ResetMapInfoLayers();
    gMapPopupOpen = false;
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

}  // namespace
}  // namespace qv
