/*
 * Exercises the factory panel at two levels: the filter and counting functions called directly on
 * hand-made factories, and the built list driven through a headless window. The factories, the
 * cities and the panel's filters are global state, so the fixture sets them up before each test
 * and clears them afterwards. The two scrolling tests step through every offset, because a row can
 * only be torn from its button or flag at the list's edges.
 */
#include "ui/info/factory_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

// Gives each test the Axis as the playing side, one city per side and the panel's starting
// filters.
class FactoryPanelFilters : public GameTest {
 protected:
  FactoryPanelFilters() {
    ResetFactoryPanel();
    gGame.side = kSideAxis;
    axisCity = AddCity("Kassel", {10, 10}, kSideAxis);
    sovietCity = AddCity("Tula", {20, 20}, kSideSoviet);
    // Without the reserved room, a later Add could move the elements and leave references from
    // earlier calls dangling.
    gFactories.reserve(kMostFactories);  // the tests hold references to the factories they add
  }
  // The factories and the filters outlive the fixture, so both are put back for the next test.
  ~FactoryPanelFilters() override {
    gFactories.clear();
    ResetFactoryPanel();
  }

  // Returns a reference into gFactories so that a test can set further fields. It stays valid only
  // while the vector does not grow past its reserved room.
  static factory_s& Add(CityId city, FactoryKind kind, Side owner, std::vector<factoryChange_s> changes = {}) {
    factory_s& factory = gFactories.emplace_back();
    factory.city = city;
    factory.kind = kind;
    factory.ownerSide = owner;
    factory.size = 5;
    factory.changes = std::move(changes);
    return factory;
  }

  static factoryChange_s Change(FactoryChangeKind kind, bool done = false) {
    factoryChange_s change;
    change.kind = kind;
    change.done = done;
    return change;
  }

  // The number of factories for which references from Add may be kept; a test that adds more must
  // not hold on to them.
  static constexpr std::size_t kMostFactories = 16;
  CityId axisCity = 0;
  CityId sovietCity = 0;
};

TEST_F(FactoryPanelFilters, ShowTheSidesOwnFactoriesOfTheKindsThatAGameStartsWith) {
  const factory_s& ground = Add(axisCity, kFactoryGround, kSideAxis);
  const factory_s& manpower = Add(axisCity, kFactoryManpower, kSideAxis);
  const factory_s& enemy = Add(sovietCity, kFactoryGround, kSideSoviet);
  EXPECT_TRUE(MatchesFactoryFilters(ground));
  // The manpower factory belongs to the right side, so it is its kind alone that the starting
  // filters leave out.
  EXPECT_FALSE(MatchesFactoryFilters(manpower));
  EXPECT_FALSE(MatchesFactoryFilters(enemy));
}

TEST_F(FactoryPanelFilters, InTheEditorTheCitysOwnerCountsToo) {
  // The city is Axis and the factory Soviet, so the two owners give different answers. In play the
  // factory's own owner decides; in the editor the match with the city is enough.
  factory_s& captured = Add(axisCity, kFactoryGround, kSideSoviet);
  EXPECT_FALSE(MatchesFactoryFilters(captured));
  // Holds the editor flag for the rest of this test only and restores it on leaving the scope.
  const ScopedValue<bool> editor{gEditorActive, true};
  EXPECT_TRUE(MatchesFactoryFilters(captured));
}

// The second argument picks what is counted: 0 moves, 1 type changes, 2 size changes, 3 factories
// that have no change or a done one.
TEST_F(FactoryPanelFilters, CountChangesByKindAndFactoriesWithNoneOrADoneOne) {
  Add(axisCity, kFactoryGround, kSideAxis);
  Add(axisCity, kFactoryGround, kSideAxis, {Change(FactoryChangeKind::Move, true)});
  Add(axisCity, kFactoryGround, kSideAxis,
      {Change(FactoryChangeKind::Move), Change(FactoryChangeKind::Size), Change(FactoryChangeKind::Size)});
  Add(sovietCity, kFactoryGround, kSideSoviet, {Change(FactoryChangeKind::Type)});
  // The done move of the second factory is not counted, which leaves the third factory's move.
  EXPECT_EQ(CountFactoryChanges(kSideAxis, 0), 1);
  EXPECT_EQ(CountFactoryChanges(kSideAxis, 1), 0);
  // Changes are counted, not factories: both size changes belong to the same factory.
  EXPECT_EQ(CountFactoryChanges(kSideAxis, 2), 2);
  // The first factory has no change and the second only a done one; the third still has changes to
  // come.
  EXPECT_EQ(CountFactoryChanges(kSideAxis, 3), 2);
  EXPECT_EQ(CountFactoryChanges(kSideSoviet, 1), 1);
}

TEST_F(FactoryPanelFilters, TheListTotalsItsGroupsAndShowsTheChangesToCome) {
  HeadlessGui gui;
  constexpr int kPanel = 'Z';
  RegisterPanel(kPanel, [](int) { BuildFactoryPanel(); });
  SetDate(1941, 6, 22);
  const ElementId tank = AddElement("Pz III", kMediumTankClass);
  gGroundElements[tank].year = 1939;
  gGroundElements[tank].month = 1;
  factoryChange_s move = Change(FactoryChangeKind::Move);
  // 13 July is 21 days after 22 June, three turns of a week each, hence "in 3 turns" below.
  move.year = 1941;
  move.month = 7;
  move.day = 13;
  move.targetCity = AddCity("Ulm", {12, 12}, kSideAxis);
  // Keeps the default size 5 and no delay, so it counts as active even though a move is due.
  Add(axisCity, kFactoryGround, kSideAxis, {move}).product = tank;
  factory_s& waiting = Add(axisCity, kFactoryGround, kSideAxis);
  waiting.product = tank;
  waiting.size = 3;
  // The delay moves this factory's size 3 into the bracketed total.
  waiting.delay = 2;

  OpenPanel(kPanel);
  EXPECT_TRUE(PanelShows(kPanel, u"5 (3)")) << testing::PrintToString(PanelTexts(kPanel));  // active, then waiting
  EXPECT_TRUE(PanelShows(kPanel, u"MOVE TO to Ulm (in 3 turns)"));
  ClosePanel(kPanel);
}

// The fold button of a kind stands taller than the name and totals beside it: at the list's edges the three are shown
// or left out together, at every scroll offset.
TEST_F(FactoryPanelFilters, AKindsHeaderAtTheListsEdgeKeepsItsFoldButton) {
  HeadlessGui gui;
  constexpr int kPanel = 'Z';
  RegisterPanel(kPanel, [](int) { BuildFactoryPanel(); });
  // The headless window needs images of a real height here, since it is the buttons' 20 pixels
  // that make them reach past the text beside them.
  for (const int button : {kGroupOpenImage, kGroupClosedImage}) MakeSolidImage(button, 20, 20, kWhite);
  SetDate(1941, 6, 22);
  const ElementId tank = AddElement("Pz III", kMediumTankClass);
  gGroundElements[tank].year = 1939;
  // Forty rows make the list overflow. That is more than the reserved room, but each reference
  // from Add is used up within its own statement.
  for (int i = 0; i < 40; ++i) Add(axisCity, kFactoryGround, kSideAxis).product = tank;
  for (int kind = kFactoryHeavyIndustry; kind <= kFactorySyntheticFuel; ++kind) {
    Add(axisCity, static_cast<FactoryKind>(kind), kSideAxis);
  }

  OpenPanel(kPanel);
  EngGui& list = *FindPanel(kPanel)->elements;
  list.Draw();
  // Without a scroll bar there would be no edge to cross, and the count of split rows would be
  // zero for the wrong reason.
  ASSERT_TRUE(list.ShowsBar(kScrollVertical));
  const SplitRows rows = CountRowsSplitFromTheirButtons(list);
  // The exact number of pairs shows that the helper found every header before its split count is
  // relied on.
  EXPECT_EQ(rows.pairs, 2 * 8);  // a name and totals for each kind
  EXPECT_EQ(rows.split, 0);
  ClosePanel(kPanel);
}

// A product's flag reaches two rows down, past the name beside it: at the list's edges no flag is drawn without its
// name, at every scroll offset.
TEST_F(FactoryPanelFilters, AProductsFlagAtTheListsEdgeGoesWithItsName) {
  HeadlessGui gui;
  constexpr int kPanel = 'Z';
  RegisterPanel(kPanel, [](int) { BuildFactoryPanel(); });
  constexpr NationId kGermany = 1;
  // 36 pixels high, so that the flag reaches below the name beside it.
  MakeSolidImage(NationChipImage(kGermany), 18, 36, kWhite);
  SetDate(1941, 6, 22);
  for (int i = 0; i < 12; ++i) {
    // A separate product for each factory gives twelve product rows, and so twelve flags to
    // follow.
    const ElementId tank = AddElement("Pz " + std::to_string(i), kMediumTankClass);
    gGroundElements[tank].year = 1939;
    factory_s& factory = Add(axisCity, kFactoryGround, kSideAxis);
    factory.product = tank;
    factory.nation = kGermany;
  }

  OpenPanel(kPanel);
  EngGui& list = *FindPanel(kPanel)->elements;
  list.Draw();
  ASSERT_TRUE(list.ShowsBar(kScrollVertical));
  const std::vector<EngGuiElement>& elements = list.Elements();
  std::vector<std::size_t> flags;  // each product's name is built right after its flag
  // Stops one short of the end because the name is read at index i + 1.
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    const EngGuiElement& element = elements[i];
    // A flag is told from other elements by its make-up: it scrolls, cannot be clicked and
    // consists of images alone. The check for empty parts is needed because all_of is true for an
    // empty range.
    const bool picture =
        !element.IsFixed() && !element.callback && !element.parts.empty() &&
        std::ranges::all_of(element.parts, [](const EngGuiPart& part) { return part.type == EngGuiPart::Type::Image; });
    if (picture) flags.push_back(i);
  }
  ASSERT_EQ(flags.size(), 12U);
  int alone = 0;
  int nameAlone = 0;
  // The last offset is the content length less the visible length, included so that the very foot
  // of the list is tested too.
  for (int offset = 0; offset <= list.vertical.content - list.VisibleLength(kScrollVertical); ++offset) {
    list.ScrollTo(kScrollVertical, offset);
    for (const std::size_t flag : flags) {
      const bool flagOut = IsElementLeftOut(list, elements[flag]);
      const bool nameOut = IsElementLeftOut(list, elements[flag + 1]);
      // Counts the forbidden case, a flag drawn while its name is left out; the next line counts
      // the permitted opposite.
      alone += !flagOut && nameOut;
      nameAlone += flagOut && !nameOut;
    }
  }
  EXPECT_EQ(alone, 0);
  EXPECT_GT(nameAlone, 0);  // at the foot the name stays while the flag below it would be cut
  ClosePanel(kPanel);
}

}  // namespace
}  // namespace qv
