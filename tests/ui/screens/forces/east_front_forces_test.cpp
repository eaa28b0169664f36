/*
 * Checks which players see the east front forces window and the figures it shows. The fixture puts
 * one German division in the east front box and sets the front line; the test then reopens the
 * panel for each pairing of side and editor mode and reads the texts that follow a label.
 */
#include "ui/screens/forces/east_front_forces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/state/run_flags.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/screens/forces/theater_box_screen.h"

namespace qv {
namespace {

class EastFrontForcesScreen : public GameTest {
 protected:
  EastFrontForcesScreen() {
    RegisterPanel(kWindowEastFrontForces, BuildEastFrontForcesWindow);
    gGame.frontLine = 60;
    const UnitId division = AddDivision(kSideAxis, {});
    gUnits[division].nat = kNationGermany;
    // The delay value is what places the division in the box, so the window counts it as 1 held.
    gUnits[division].delay = kDelayEastFront;
  }
  // The flag is global and the last case turns it on, so it must be cleared before another test
  // runs.
  ~EastFrontForcesScreen() override { gEditorActive = false; }

  // The figures that follow the label on the screen: what the box holds and what the front needs.
  static std::vector<std::string> RowOf(const std::string& label) {
    const std::vector<std::string> texts = PanelTexts(kWindowEastFrontForces);
    const auto row = std::ranges::find(texts, label);
    // A label and its two figures take three entries. A missing label gives a distance of 0, so
    // this also guards the reads of row[1] and row[2] and yields an empty row that fails the
    // comparison.
    if (texts.end() - row < 3) return {};
    return {row[1], row[2]};
  }

  HeadlessGui gui;
};

// The front of column 60 needs 40 divisions; the one division in the box needs an air base.
TEST_F(EastFrontForcesScreen, ShowsTheBoxAgainstWhatTheFrontNeedsAndOffersTheTestInTheEditor) {
  // The Axis player sees the window without the editor; the Soviet player sees it only with the
  // editor on. The test button follows the editor flag alone.
  const struct {
    Side side;
    bool editor;
    bool shown;
  } cases[] = {{kSideAxis, false, true}, {kSideSoviet, false, false}, {kSideSoviet, true, true}};
  for (const auto& c : cases) {
    gGame.side = c.side;
    gEditorActive = c.editor;
    OpenPanel(kWindowEastFrontForces);
    EXPECT_EQ(PanelShows(kWindowEastFrontForces, u"EAST FRONT FORCES"), c.shown) << c.side << c.editor;
    EXPECT_EQ(PanelShows(kWindowEastFrontForces, u"Test Combat"), c.editor) << c.side << c.editor;
    if (c.shown) {
      EXPECT_EQ(RowOf("Divisions"), (std::vector<std::string>{"1", "40"}));
      EXPECT_EQ(RowOf("Air Bases"), (std::vector<std::string>{"0", "1"}));
    }
    // Closing here makes the next case open the panel afresh under its own side and flag.
    ClosePanel(kWindowEastFrontForces);
  }
}

}  // namespace
}  // namespace qv
