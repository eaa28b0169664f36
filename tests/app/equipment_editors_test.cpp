/*
 * Edits devices, aircraft, air profiles and ground elements through their editor windows, on a
 * scenario the fixture has already loaded. A test opens a tab from the editor's main window, picks
 * a record from the list, changes fields with scripted answers, and then compares the global
 * record tables with what was typed and with the panel texts. List rows, in the editors and the
 * pickers alike, have the id 100 plus the record number. Pickers open as windows of their own and
 * lead back to the editor after a choice.
 */
#include <gtest/gtest.h>

#include "engine/gfx/images.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/image_ids.h"
#include "ui/screens/files/file_commands.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class EquipmentEditors : public testing::Test {
 protected:
  EquipmentEditors() {
    LinkBuiltGameFolder(app.folder());
    app.Start();
    CreateBlankTexture(16, 16, ExitImage(kSideAxis));
    CreateBlankTexture(16, 16, ExitImage(kSideSoviet));
    EXPECT_TRUE(ClickText(kWindowMainMenu, u"Editor"));
    EXPECT_TRUE(ClickText(kWindowEditorMain, u"LOAD SCENARIO"));
    gChosenSaveName = u"Drive on Smolensk";
    LoadSelectedFile();
  }
  // Filter, view and unit choices are global, so a test that changed them would alter what the
  // next one sees.
  ~EquipmentEditors() override {
    gEditorActive = false;
    gEquipmentEditor = {};
    gEditorMetricUnits = false;
  }

  // The first model with a name and a nation, shown in the aircraft editor.
  static int ShowFirstAircraft() {
    // The search looks at nat alone and has no upper bound, so the loaded scenario must hold an
    // aircraft with a nat of at least 1.
    int id = 1;
    while (gAircraft[id].nat < 1) ++id;
    EXPECT_TRUE(ClickId(kWindowEditorAircraft, 100 + id));
    EXPECT_EQ(gEditAircraft, id);
    return id;
  }

  HeadlessApp app;
};

TEST_F(EquipmentEditors, DevicesAreEditedCopiedInsertedAndDeleted) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Device"));
  ASSERT_TRUE(ClickId(kWindowEditorDevices, 100 + 3));
  // A full copy, since the steps below overwrite the record and compare against its old values.
  const device_s third = gDevices[3];
  EXPECT_TRUE(PanelShows(kWindowEditorDevices, Format(u"%s", third.name)));

  // "Range:" edits the real range; the old one is only shown by the type picker.
  ScriptAnswers({u"1234"});
  ASSERT_TRUE(ClickId(kWindowEditorDevices, 34));
  EXPECT_EQ(gDevices[3].rg, 1234);
  EXPECT_EQ(gDevices[3].range, third.range);
  ASSERT_TRUE(ClickId(kWindowEditorDevices, 30));
  ASSERT_TRUE(IsWindowOpen(kWindowPickDeviceType));
  EXPECT_TRUE(PanelShows(kWindowPickDeviceType, Format(u"Range Old:  %d", third.range)));
  ASSERT_TRUE(ClickId(kWindowPickDeviceType, 100 + 15));
  EXPECT_EQ(gDevices[3].type, 15);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorDevices));

  // COPY takes ids 1 to 2,047 only.
  ScriptAnswers({u"2048"});
  ASSERT_TRUE(ClickText(kWindowEditorDevices, u"COPY"));
  EXPECT_EQ(gDevices[3].name.view(), third.name.view());
  // Record 4 is copied over the current record 3, so from here on both carry the same name.
  ScriptAnswers({u"4"});
  ASSERT_TRUE(ClickText(kWindowEditorDevices, u"COPY"));
  EXPECT_EQ(gDevices[3].name.view(), gDevices[4].name.view());

  const device_s fourth = gDevices[4];
  // INSERT opens an empty record at 3 and moves the following ones up by one, so the old 4 is
  // found at 5. DELETE takes the empty record out and moves them down again.
  ASSERT_TRUE(ClickText(kWindowEditorDevices, u"INSERT"));
  EXPECT_TRUE(gDevices[3].name.empty());
  EXPECT_EQ(gDevices[5].name.view(), fourth.name.view());
  ASSERT_TRUE(ClickText(kWindowEditorDevices, u"DELETE"));
  EXPECT_EQ(gDevices[4].name.view(), fourth.name.view());

  // With the last record in use nothing moves, and the current record is kept.
  gDevices[kDeviceSlots - 1].name = "Last";
  ASSERT_TRUE(ClickText(kWindowEditorDevices, u"INSERT"));
  // Record 3 got the name of the fourth through the COPY above, and an insert would have emptied
  // it.
  EXPECT_EQ(gDevices[3].name.view(), fourth.name.view());
  EXPECT_EQ(gDevices[kDeviceSlots - 1].name.view(), "Last");
}

TEST_F(EquipmentEditors, TheDevicePickerWritesTheSlotOfTheSetItWasOpenedFrom) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Aircraft"));
  const int id = ShowFirstAircraft();
  const int16_t builtIn = gAircraft[id].wpn[0];
  // DEV of slot 0 of the second load-out.
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 10000 + 200));
  ASSERT_TRUE(IsWindowOpen(kWindowPickDevice));
  ASSERT_TRUE(ClickId(kWindowPickDevice, 100 + 7));
  // The picker has to remember which set opened it: the second load-out takes 7 while the
  // aircraft's own slot 0 keeps its device.
  EXPECT_EQ(gAircraft[id].ws[1].wpn[0], 7);
  EXPECT_EQ(gAircraft[id].wpn[0], builtIn);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorAircraft));
  // Without the offset the id means slot 0 of the aircraft's own weapons.
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 10000));
  ASSERT_TRUE(ClickId(kWindowPickDevice, 100 + 9));
  EXPECT_EQ(gAircraft[id].wpn[0], 9);
}

TEST_F(EquipmentEditors, AircraftPerformanceIsAskedInTheChosenUnits) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Aircraft"));
  const int id = ShowFirstAircraft();
  // A known ceiling: the 20000 typed next is held to it.
  gAircraft[id].maxAlt = 15000;
  ScriptAnswers({u"20000"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 87));
  EXPECT_EQ(gAircraft[id].maxSpeedAlt, 15000);

  // The button names the units in force, so clicking "IMPERIAL UNITS" switches to metric.
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"IMPERIAL UNITS"));
  EXPECT_TRUE(gEditorMetricUnits);
  // Speeds are stored in miles per hour whatever is shown: 600 km/h is about 372.8 and is stored
  // as 372, which converts back to 598.
  ScriptAnswers({u"600"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 27));
  EXPECT_EQ(gAircraft[id].maxSpeed, 372);
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, u"598 kmh"));

  // Speeds at sea level above the maximum become the maximum; the range follows the cruise speed at once.
  ScriptAnswers({u"900"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 88));
  EXPECT_EQ(gAircraft[id].zeroAltSpeed, 372);
  // Back to miles, so that the 300 below is not converted. 300 mph over an endurance of 120
  // minutes gives the 600 expected as the least range.
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"METRIC UNITS"));
  gAircraft[id].endurance = 120;
  ScriptAnswers({u"300"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 28));
  EXPECT_GE(gAircraft[id].range, 600);
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, Format(u"%d mi", gAircraft[id].range)));
}

TEST_F(EquipmentEditors, ALoadOutIsShownAloneAndCalculated) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Aircraft"));
  const int id = ShowFirstAircraft();
  // A reference into the live record, so the checks below see what the editor writes. The set is
  // emptied first, which leaves the drop tank as the only thing to calculate from.
  weaponSet_s& set = gAircraft[id].ws[0];
  set = {};
  // The search has no bound and relies on the data holding a drop tank.
  int tank = 1;
  while (gDevices[tank].type != kDeviceDropTank) ++tank;
  set.wpn[0] = static_cast<int16_t>(tank);
  set.wpnNum[0] = 1;
  set.wpnFace[0] = 12;
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"WPN SET #1"));
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, u"*** WPN SET #1 ***"));
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"CALCULATE"));
  EXPECT_GT(set.sortieFuelMod, 0);
  EXPECT_LT(set.mvrMod, 0);
  // Asked as year then month, but shown as month/year.
  ScriptAnswers({u"1944", u"2"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 101400));
  EXPECT_EQ(set.lastYear, 1944);
  EXPECT_EQ(set.lastMonth, 2);
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, u"2/1944"));
}

TEST_F(EquipmentEditors, TheProfileFieldPicksAProfileAndTheViewEditsIt) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Aircraft"));
  const int id = ShowFirstAircraft();
  // Profiles are picked in the window that also serves ground element types; only its title tells
  // which list it holds.
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 1402));
  ASSERT_TRUE(IsWindowOpen(kWindowPickGroundElementType));
  EXPECT_TRUE(PanelShows(kWindowPickGroundElementType, u"PICK AIRCRAFT PROFILE"));
  ASSERT_TRUE(ClickId(kWindowPickGroundElementType, 100 + 3));
  EXPECT_EQ(gAircraft[id].airProfile, 3);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorAircraft));

  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"EDIT AIR PROFILES"));
  // In the profile view the same rows stand for profiles, so this picks profile 500 and not an
  // aircraft.
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 100 + 500));
  ScriptAnswers({u"24"});
  ASSERT_TRUE(ClickId(kWindowEditorAircraft, 2011));
  EXPECT_EQ(gAirTypes[500].toeSize[0][1], 24);
  ScriptAnswers({u"1943", u"4"});
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"<Set Date>"));
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, u"Apr 1943"));
  // CLEAR also wipes the date that was just set, so the year goes back to 0.
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"CLEAR"));
  EXPECT_EQ(gAirTypes[500].toeYear[1], 0);
  ASSERT_TRUE(ClickText(kWindowEditorAircraft, u"EDIT AIRCRAFT"));
  EXPECT_TRUE(PanelShows(kWindowEditorAircraft, u"EDIT WEAPON SETS"));
}

TEST_F(EquipmentEditors, GroundElementsAreFilteredByClassAndCopied) {
  ASSERT_TRUE(ClickText(kWindowEditorMain, u"Ground Elem"));
  ASSERT_TRUE(ClickId(kWindowEditorGroundElements, 100 + 1));
  EXPECT_EQ(gEditGroundElement, 1);
  const int type = gGroundElements[1].type;
  ASSERT_TRUE(ClickText(kWindowEditorGroundElements, u"EDIT GROUND TYPES"));
  ASSERT_TRUE(ClickId(kWindowEditorGroundElements, 100 + type));
  EXPECT_TRUE(
      PanelShows(kWindowEditorGroundElements, Format(u"Ground Elements of '%s' type", gGroundTypes[type].name)));
  ASSERT_TRUE(ClickText(kWindowEditorGroundElements, u"SET AS FILTER"));
  EXPECT_EQ(gEquipmentEditor.groundTypeFilter, type);
  EXPECT_FALSE(gEquipmentEditor.editGroundTypes);
  // Checked both ways: elements of the type must be listed and others must not. Rows print the id
  // with four digits, as in "0001)", and an id of 0 from FindByText means that no such text was
  // found.
  for (int id = 1; id < 40; ++id) {
    const bool listed = FindByText(kWindowEditorGroundElements, Format(u"%4.4d)", id)).id != 0;
    EXPECT_EQ(listed, gGroundElements[id].type == type) << id;
  }

  // COPY picks the element to copy over the current one, which keeps no upgrade.
  const int target = 4000;
  ASSERT_TRUE(ClickText(kWindowEditorGroundElements, u"GT Filter:"));
  // The target is made current directly, without clicking its row.
  gEditGroundElement = target;
  ASSERT_TRUE(ClickText(kWindowEditorGroundElements, u"COPY"));
  ASSERT_TRUE(IsWindowOpen(kWindowPickGroundElement));
  ASSERT_TRUE(ClickId(kWindowPickGroundElement, 100 + 1));
  EXPECT_EQ(gGroundElements[target].name.view(), gGroundElements[1].name.view());
  EXPECT_EQ(gGroundElements[target].upgrade, 0);
  EXPECT_EQ(gEditGroundElement, target);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorGroundElements));

  // With both answers 0 the element has no last date, and its scrap year becomes 1945.
  ScriptAnswers({u"0", u"0"});
  ASSERT_TRUE(ClickId(kWindowEditorGroundElements, 40));
  EXPECT_EQ(gGroundElements[target].last, 0);
  EXPECT_EQ(gGroundElements[target].scrapAfterYear, 1945);
}

}  // namespace
}  // namespace qv
