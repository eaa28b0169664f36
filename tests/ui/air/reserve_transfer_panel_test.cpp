/*
 * Checks the panel that brings air groups from the reserve theater box to an AOG.
 * BringAirGroupsFromReserve starts the mode for a base and an AOG, ShowReserveAirTransferPanel
 * then adds its elements to a list that the fixture owns, and Click runs an element's callback
 * directly. A callback changes the state but not the texts already built, so the panel is built
 * again before they are read.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "game/air/aog/reserve_transfer.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "support/aog_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/air/air_panels.h"
#include "ui/image_ids.h"
#include "ui/map/displays/open_display.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

using ::testing::Contains;
using ::testing::Not;

class ReservePanel : public AogTest {
 protected:
  ReservePanel() {
    gGame.side = kSideAxis;
    // The table needs its slots before one can be marked active, and the group counts as reserve
    // only through its theaterBox.
    gTheaterBoxes.resize(kBoxSlots);
    gTheaterBoxes[kBoxAxisReserve].active = true;
    gAirGroups[reserve].theaterBox = kBoxAxisReserve;
    list_.Reset(0, {0, 0, 1280, 768});
    for (const bool ticked : {false, true}) MakeSolidImage(CheckImage(kSideAxis, ticked), 20, 20, kWhite);
  }
  ~ReservePanel() override {
    // The mode and the ticks are globals, so both are cleared for the next test.
    gReserveAirTransferMode = false;
    gReserveTransfer.Reset();
  }

  // Builds the panel as the map window does, and answers its texts.
  std::vector<std::u16string> Build() {
    // Drops the elements of the build before, whose texts would otherwise mix with the new ones.
    list_.ClearElements();
    // The panel adds to whichever list is current, so list_ has to be in scope while it is built.
    const ScopedElementList scope(list_);
    ShowReserveAirTransferPanel();
    std::vector<std::u16string> texts;
    for (const EngGuiElement& element : list_.Elements()) texts.emplace_back(element.Text());
    return texts;
  }

  // Returns as soon as the callback has run, so the loop does not go on over a list that the
  // callback may have changed. An id that is not found fails the test without stopping it.
  void Click(int id) {
    for (const EngGuiElement& element : list_.Elements()) {
      if (element.id == id) return element.callback(id);
    }
    ADD_FAILURE() << "no element " << id;
  }

  HeadlessWindow window_;
  EngGui list_;
  const UnitId field = AddAirfield("Field", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirGroupId reserve = AddAirGroup("II./KG 3", bomber, 0, 30);
};

TEST_F(ReservePanel, AReserveGroupIsListedAndItsRowBoxTicksItForTransfer) {
  BringAirGroupsFromReserve(field, fleet);
  std::vector<std::u16string> texts = Build();
  EXPECT_THAT(texts, Contains(u"Transfer Air Groups from Reserve Theater Box"));
  EXPECT_THAT(texts, Contains(u"II./KG 3"));
  EXPECT_THAT(texts, Not(Contains(u"TRANSFER (1)"))) << "an army-level AOG gets nothing ticked";

  // A row's box has the id 10'000 plus that of its group.
  Click(10'000 + reserve);
  texts = Build();
  EXPECT_THAT(texts, Contains(u"TRANSFER (1)"));
  EXPECT_THAT(texts, Contains(u"Clear Selection"));

  // This id belongs to the button that clears the ticks.
  Click(10'000'000);
  EXPECT_THAT(Build(), Not(Contains(u"TRANSFER (1)")));
}

// A row's box stands out above and below the texts beside it: at the edges of a long list the row shows both or
// neither, at every scroll offset.
TEST_F(ReservePanel, ARowAtTheListsEdgeKeepsItsBox) {
  for (const bool ticked : {false, true}) MakeSolidImage(CheckImage(kSideAxis, ticked), 18, 18, kWhite);
  // With the fixture's own group this makes 61 rows, more than the list's 768 pixels can hold,
  // hence the scroll bar asserted below.
  for (int i = 0; i < 60; ++i)
    gAirGroups[AddAirGroup("KG " + std::to_string(i), bomber, 0, 30)].theaterBox = kBoxAxisReserve;
  BringAirGroupsFromReserve(field, fleet);
  Build();
  list_.Draw();
  ASSERT_TRUE(list_.ShowsBar(kScrollVertical));
  const SplitRows rows = CountRowsSplitFromTheirButtons(list_);
  EXPECT_GT(rows.pairs, 60);
  EXPECT_EQ(rows.split, 0);
}

TEST_F(ReservePanel, WithoutABaseToLandAtThePanelClosesAtOnce) {
  BringAirGroupsFromReserve(0, fleet);  // the AOG has no base on the map to start from
  ASSERT_TRUE(gReserveAirTransferMode);
  Build();
  // Starting the mode succeeded. It is the build that finds no base and ends it again, along with
  // the AOG chosen.
  EXPECT_FALSE(gReserveAirTransferMode);
  EXPECT_EQ(gReserveTransferAog, 0);
  EXPECT_TRUE(gReserveTransfer.dirty);
}

}  // namespace
}  // namespace qv
