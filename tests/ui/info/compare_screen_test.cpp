#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/info/info_screens.h"

namespace qv {
namespace {

class CompareScreen : public GameTest {
 protected:
  CompareScreen() { RegisterPanel(kWindowElementCompare, BuildCompareScreen); }
  ~CompareScreen() override { ClosePanel(kWindowElementCompare); }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowElementCompare, text); }

  HeadlessGui gui;
};

TEST_F(CompareScreen, AnUpgradeNameMovesBothSidesAlongTheChain) {
  const ElementId first = AddElement("Pz III", kMediumTankClass);
  const ElementId second = AddElement("Pz IV", kMediumTankClass);
  const ElementId last = AddElement("Pz V", kMediumTankClass);
  AddElement("Rifle Squad");
  gGroundElements[first].upgrade = static_cast<int16_t>(second);
  gGroundElements[second].upgrade = static_cast<int16_t>(last);
  gGroundElements[last].upgrade = static_cast<int16_t>(last);

  OpenElementCompare(first);
  EXPECT_TRUE(Shows(u"Select Ground Element"));
  EXPECT_FALSE(Shows(u"Rifle Squad"));  // another class
  ASSERT_TRUE(ClickText(kWindowElementCompare, u"Pz V"));
  EXPECT_FALSE(Shows(u"Select Ground Element"));

  // The right item's upgrade name puts that item on the left and its own upgrade on the right.
  gGroundElements[first].upgrade = 0;
  OpenElementCompare(first, second);
  ASSERT_TRUE(ClickText(kWindowElementCompare, u"Pz V"));
  const std::vector<std::string> texts = PanelTexts(kWindowElementCompare);
  EXPECT_EQ(std::ranges::count(texts, "Pz V"), 2);  // the upgrade on the left, the model on the right
  EXPECT_EQ(std::ranges::count(texts, "-"), 1);     // which is its own upgrade
}

TEST_F(CompareScreen, ThePickListOffersAircraftOfTheSameTypeButNoAirframes) {
  const DeviceId bomb = AddDevice("SC 250");
  const AircraftId fighter = AddAircraft("Bf 109");
  AddAircraft("Bf 110");
  AddAircraft("Ju 87", kAircraftTacticalBomber);
  AddAircraft("Me 321", kAircraftAirframe);
  gAircraft[fighter].ws[0].wpn[0] = static_cast<int16_t>(bomb);
  gAircraft[fighter].ws[0].wpnNum[0] = 1;

  OpenAircraftCompare(fighter, 0);
  EXPECT_TRUE(Shows(u"Bf 110"));
  EXPECT_FALSE(Shows(u"Ju 87"));
  EXPECT_FALSE(Shows(u"Me 321"));
  EXPECT_TRUE(Shows(u"-"));  // no end date
  // The left model's load-outs wait for a second model.
  EXPECT_FALSE(Shows(u"load out"));
  ASSERT_TRUE(ClickText(kWindowElementCompare, u"Bf 110"));
  EXPECT_TRUE(Shows(u"load out"));
  EXPECT_TRUE(Shows(u"SC 250"));
}

}  // namespace
}  // namespace qv
