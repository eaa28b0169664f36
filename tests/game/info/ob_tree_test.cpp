/*
 * Checks the order of battle tree, which RefreshObTree builds for one side from units, air groups
 * and theater boxes. The rows are sorted into four sections, and totals of men and aircraft are
 * passed up from the rows to their section. Which rows are open is kept by row id outside the tree
 * and must be set before the refresh, since children are listed only under open HQs. The category
 * switches are separate and are asked for row by row.
 */
#include "game/info/ob_tree.h"

#include <gmock/gmock.h>

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The values are indices into ObTree().sections, so their order must match the order in which the
// tree keeps its sections.
enum Section { kMap, kAirBases, kTransfer, kBoxes };

class ObTreeTest : public TheaterTest {
 protected:
  // Open rows and category switches belong to the tree, not to the units a test creates, so both
  // are put into a known state first.
  ObTreeTest() {
    SetAllObItemsExpanded(false);
    for (obCategory_s& category : ObTree().categories) category.shown = true;
    gGame.side = kSideAxis;
    AddLand({5, 5}, {25, 25}, kSideAxis);
  }
  ~ObTreeTest() override { SetAllObItemsExpanded(false); }

  static const ObItem& SectionOf(Section section) { return ObTree().sections[section]; }

  static std::vector<int> ValuesOf(const ObItem& item) {
    std::vector<int> values;
    for (const ObItem& child : item.children) values.push_back(child.value);
    return values;
  }

  // There is only a toggle for a single row, so an already open row has to be left alone or it
  // would close.
  static void Open(int id) {
    if (!IsObItemExpanded(id)) ToggleObItemExpanded(id);
  }
};

// The corps and both divisions are on the map too, but they must not turn up as rows of their own
// beside the closed high command.
TEST_F(ObTreeTest, AClosedHqClaimsItsWholeFormation) {
  const UnitId top = AddHq("OKH", kSideAxis, {10, 10}, kHqHighCommand);
  const UnitId corps = AddHq("XX Corps", kSideAxis, {11, 10}, kHqCorps, top);
  AddDivision(kSideAxis, {12, 10}, corps);
  AddDivision(kSideAxis, {12, 11}, top);

  RefreshObTree(kSideAxis);

  ASSERT_THAT(ValuesOf(SectionOf(kMap)), ElementsAre(top));
  EXPECT_THAT(SectionOf(kMap).children[0].children, IsEmpty());
}

TEST_F(ObTreeTest, AnOpenHqListsItsCombatUnitsAndThenItsLowerHqs) {
  const UnitId top = AddHq("OKH", kSideAxis, {10, 10}, kHqHighCommand);
  const UnitId corps = AddHq("XX Corps", kSideAxis, {11, 10}, kHqCorps, top);
  const UnitId underCorps = AddDivision(kSideAxis, {12, 10}, corps);
  const UnitId underTop = AddDivision(kSideAxis, {12, 11}, top);
  // A row id is the base number of the section plus the unit id. The corps has to be opened as
  // well, or its division would stay hidden.
  Open(kObMapUnitsId + top);
  Open(kObMapUnitsId + corps);

  RefreshObTree(kSideAxis);

  ASSERT_THAT(ValuesOf(SectionOf(kMap)), ElementsAre(top));
  const ObItem& okh = SectionOf(kMap).children[0];
  // By size class, the larger number first: here the division before the corps.
  EXPECT_THAT(ValuesOf(okh), ElementsAre(underTop, corps));
  EXPECT_EQ(okh.children[1].level, 1);
  EXPECT_THAT(ValuesOf(okh.children[1]), ElementsAre(underCorps));
  EXPECT_EQ(okh.ground[0], 2 * 1000 + 2 * 3000);  // HQs of 100 support squads, divisions of 300 rifle squads
  // The total of a row takes in the HQ itself and everything below it, 8000 men here. As this is
  // the only row, the section shows the same figure.
  EXPECT_EQ(SectionOf(kMap).ground[0], okh.ground[0]);
}

// Of these units the map section shows none: one is an air base, one is on its way, one is in a
// box, one has renameUnit set and one is Soviet.
TEST_F(ObTreeTest, EachSectionTakesWhatItShows) {
  const CityId city = AddCity("Minsk", {20, 20}, kSideAxis);
  const UnitId base = AddAirBase(city);
  gUnits[base].x = 20;
  gUnits[base].y = 20;
  const UnitId leaving = AddDivision(kSideAxis, {});
  // A delay together with a source box makes the unit a transfer. The box is entered here as its
  // number plus one.
  gUnits[leaving].delay = 2;
  gUnits[leaving].transferFromBox = kBoxAfrika + 1;
  const UnitId boxed = AddDivisionToBox(kBoxAfrika);
  const UnitId renamed = AddDivision(kSideAxis, {13, 13});
  gUnits[renamed].renameUnit = boxed;
  AddDivision(kSideSoviet, {14, 14});
  gTheaterBoxes[kBoxGarrison].active = false;

  RefreshObTree(kSideAxis);

  EXPECT_THAT(SectionOf(kMap).children, IsEmpty());
  EXPECT_THAT(SectionOf(kAirBases).children, ElementsAre(Field(&ObItem::id, kObAirBasesId + base)));
  EXPECT_THAT(SectionOf(kTransfer).children, ElementsAre(Field(&ObItem::id, kObTransferId + leaving)));
  // Every active Axis box, the empty ones too.
  const ObItem& boxes = SectionOf(kBoxes);
  EXPECT_EQ(boxes.children.size(), size_t{kBoxGarrison - 1});
  for (const ObItem& box : boxes.children) EXPECT_NE(box.value, kBoxGarrison);
  const auto afrika = std::ranges::find(boxes.children, kObTheaterBoxesId + kBoxAfrika, &ObItem::id);
  ASSERT_NE(afrika, boxes.children.end());
  // The id of a row inside a box is built from the id of the box row plus the unit id, so a unit's
  // row id changes with its box.
  EXPECT_THAT(afrika->children, ElementsAre(Field(&ObItem::id, kObTheaterBoxesId + kBoxAfrika + boxed)));
  EXPECT_EQ(boxes.ground[0], 3000);
}

// The three figures of air are fighters, bombers and reconnaissance aircraft, in that order.
TEST_F(ObTreeTest, AnAirGroupInABoxCountsByTheRoleOfItsAircraft) {
  const AirGroupId fighters = AddAirGroupToBox(kBoxAfrika, AddAircraft("Bf 109"), 30);
  const AirGroupId stukas = AddAirGroupToBox(kBoxAfrika, AddAircraft("Ju 87", kAircraftFighterBomber), 20);
  gAirGroups[stukas].mission = kAirMissionBomber;
  const AirGroupId bombers = AddAirGroupToBox(kBoxAfrika, AddAircraft("He 111", kAircraftLevelBomber), 10);
  const AirGroupId scouts = AddAirGroupToBox(kBoxAfrika, AddAircraft("Fw 189", kAircraftRecon), 5);
  // Aircraft in a box are not flying; a stale count there is not added.
  gAirGroups[fighters].flying = 4;

  RefreshObTree(kSideAxis);

  const ObItem& boxes = SectionOf(kBoxes);
  const auto afrika = std::ranges::find(boxes.children, kObTheaterBoxesId + kBoxAfrika, &ObItem::id);
  ASSERT_NE(afrika, boxes.children.end());
  ASSERT_THAT(ValuesOf(*afrika), ElementsAre(fighters, stukas, bombers, scouts));
  EXPECT_THAT(afrika->children[0].air, ElementsAre(30, 0, 0));
  // A fighter-bomber flying as a bomber counts in both.
  EXPECT_THAT(afrika->children[1].air, ElementsAre(20, 20, 0));
  EXPECT_THAT(afrika->children[2].air, ElementsAre(0, 10, 0));
  EXPECT_THAT(afrika->children[3].air, ElementsAre(0, 0, 5));
  // The box adds up its rows: 30 + 20 fighters, 20 + 10 bombers and 5 scouts. The 20 Stukas are in
  // both of the first two, so the figures add up to 85 for 65 aircraft.
  EXPECT_THAT(afrika->air, ElementsAre(50, 30, 5));
  EXPECT_THAT(boxes.air, ElementsAre(50, 30, 5));
}

// The rows are made by hand with only a kind and a value, which is enough for the filter to find
// the unit or air group and its category. No refresh is needed.
TEST_F(ObTreeTest, ASwitchedOffCategoryHidesItsRows) {
  const CityId city = AddCity("Minsk", {20, 20}, kSideAxis);
  const UnitId base = AddAirBase(city);
  ObItem baseRow;
  baseRow.kind = ObItemKind::Ground;
  baseRow.value = base;
  ObItem groupRow;
  groupRow.kind = ObItemKind::AirGroup;
  groupRow.value = AddAirGroupToBox(kBoxAfrika, AddAircraft("Bf 109"));
  const auto switchOff = [](std::u16string_view name) {
    // The result of the search is used unchecked, so the name must be spelled exactly as in the
    // category list.
    std::ranges::find(ObTree().categories, name, &obCategory_s::name)->shown = false;
  };

  EXPECT_FALSE(IsObItemFiltered(baseRow));
  switchOff(u"Air Base");
  EXPECT_TRUE(IsObItemFiltered(baseRow));
  EXPECT_FALSE(IsObItemFiltered(groupRow));
  switchOff(u"Air Group");
  EXPECT_TRUE(IsObItemFiltered(groupRow));
}

// Asking about an id is what makes it known. Row 7 was asked about before everything was expanded
// and opens; row 8 was not and stays closed. The order of these calls is therefore part of the
// test.
TEST_F(ObTreeTest, ExpandingAllOpensOnlyTheItemsAskedFor) {
  EXPECT_FALSE(IsObItemExpanded(7));
  SetAllObItemsExpanded(true);
  EXPECT_TRUE(IsObItemExpanded(7));
  EXPECT_FALSE(IsObItemExpanded(8));
  SetAllObItemsExpanded(false);
  EXPECT_FALSE(IsObItemExpanded(7));
}

}  // namespace
}  // namespace qv
