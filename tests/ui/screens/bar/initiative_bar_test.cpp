/*
 * Draws the initiative bar into a panel of its own, collects the boxes that it leaves in the
 * element list, and compares their rectangles and colours for either side holding the initiative.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/turn/victory/victory_conditions.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/screens/bar/turn_summary.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

struct Bar {
  Rect rect;
  Color color;
  // The matchers below compare bars with this operator.
  friend bool operator==(const Bar&, const Bar&) = default;
};

class InitiativeBarTest : public GameTest {
 protected:
  // The bars of the box, as a new panel at (0, 0) holds them.
  static std::vector<Bar> Bars(int key) {
    EngGui& list = *OpenPanel(
                        key,
                        [] {
                          DrawInitiativeBar({0, 0, 350, 200});
                        },
                        0, 0, 0, 400, 300)
                        ->elements;
    std::vector<Bar> bars;
    for (const EngGuiElement& element : list.Elements()) {
      for (const EngGuiPart& part : element.parts) {
        if (part.type != EngGuiPart::Type::Box) continue;
        EXPECT_EQ(part.paint, &DrawBarBox);
        // A part's bounds are relative to its element, so the element's position is added to get
        // panel coordinates.
        bars.push_back({PartBounds(part).Moved(element.position.x, element.position.y), part.color});
      }
    }
    return bars;
  }

  InitiativeBarTest() {
    gGame.victoryConditionType = VictoryConditionType::Campaign;
    gVictoryConditions.suddenVictoryLevels = {{.player = kSideAxis, .vp = 630, .date = {1950, 1, 1}},
                                              {.player = kSideSoviet, .vp = 300, .date = {1950, 1, 1}}};
  }

  HeadlessGui gui;
};

// The Axis's sudden victory at 630 points lies 210 pixels from the left end; the Soviets' at 300, 100 from the right.
constexpr Rect kWholeBar{10, 94, 340, 114};

TEST_F(InitiativeBarTest, AxisBarsAreBarArtBoxesMeasuredFromTheLeft) {
  gVictoryConditions.initiativePlayer = kSideAxis;
  // Other boxes may be present; these two must be among them.
  EXPECT_THAT(Bars('a'), testing::IsSupersetOf({Bar{kWholeBar, kWhite}, Bar{{220, 94, 340, 114}, 0xFF44FF44}}));
}

TEST_F(InitiativeBarTest, SovietBarsAreMeasuredFromTheRight) {
  gVictoryConditions.initiativePlayer = kSideSoviet;
  EXPECT_THAT(Bars('a'), testing::IsSupersetOf({Bar{kWholeBar, kWhite}, Bar{{10, 94, 240, 114}, 0xFF44FF44}}));
}

}  // namespace
}  // namespace qv
