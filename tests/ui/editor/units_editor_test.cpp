#include "ui/editor/units/unit_actions.h"

#include <gtest/gtest.h>

#include "engine/dialogs/input_box.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "platform/desktop.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class UnitsEditorInserts : public GameTest {
 protected:
  UnitsEditorInserts() {
    AddLand({40, 40}, {60, 60}, kSideAxis);
    corps = AddHq("XXXIX Corps", kSideAxis, {50, 50});
    MakeSolidImage(1, 10, 10, kWhite);
    gPromptBox.SetDialogWindow('$');
    gPromptBox.Place({100, 100, 500, 150}, Rect{100, 120, 400, 150});
    gPromptBox.cancelButton = {1, {320, 10}};
    gPromptBox.okButton = {1, {350, 10}};
  }
  ~UnitsEditorInserts() override { gPromptBox.cancelButton = gPromptBox.okButton = {}; }

  // Types the answer to the editor's question.
  static void Answer(std::u16string_view typed) {
    platform::ScriptText(typed);
    platform::ScriptKey(platform::Key::Return);
  }

  HeadlessGui gui;
  UnitId corps = 0;
};

TEST_F(UnitsEditorInserts, ManySlotsStopAtTheLastSlotOfTheTable) {
  gSelectedUnit = kUnitSlots - 4;
  gUnits[gSelectedUnit].name = "Near the end";
  gUnits[gSelectedUnit].type = gUnits[corps].type;
  Answer(u"99999999999");
  InsertUnitSlots();
  // However many are asked, three fit before the last slot; the unit then sits in it.
  EXPECT_EQ(gUnits[kUnitSlots - 1].name.view(), "Near the end");
  EXPECT_EQ(gUnits[kUnitSlots - 4].type, 0);
  EXPECT_EQ(gUnits[corps].name.view(), "XXXIX Corps");
}

TEST_F(UnitsEditorInserts, NoCountInsertsNothing) {
  gSelectedUnit = corps;
  for (const std::u16string_view answer : {u"0", u"-3"}) {
    Answer(answer);
    InsertUnitSlots();
    EXPECT_EQ(gUnits[corps].name.view(), "XXXIX Corps");
  }
}

// An air base not yet given a city opens the city picker at the city it is named for; one with a city, at that city.
TEST_F(UnitsEditorInserts, CityPickerOpensAtTheAirBaseCity) {
  AddCity("Vitebsk", {45, 45}, kSideAxis);
  const CityId orsha = AddCity("Orsha East", {46, 45}, kSideAxis);
  const CityId minsk = AddCity("Minsk", {47, 45}, kSideAxis);
  gSelectedUnit = AddHq("Orsha", kSideAxis, {46, 45}, kHqAirBase);
  OpenCityAttachPicker();
  EXPECT_EQ(gSelectedCity, orsha);
  gUnits[gSelectedUnit].atCity = minsk;
  OpenCityAttachPicker();
  EXPECT_EQ(gSelectedCity, minsk);
}

}  // namespace
}  // namespace qv
