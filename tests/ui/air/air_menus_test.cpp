/*
 * Checks the popup menus and hover texts for air bases, AOGs and air groups. A menu function fills
 * a list of rows for one subject, and a row carries its text and an action. The rows depend on
 * shared state: the selected AOG, the open base and the groups marked there, which the tests that
 * need them set in that order before reading or clicking a menu. Actions change the game records
 * and may also use up the marks, move the selection or close the popup.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/tooltips.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "support/aog_fixture.h"
#include "support/headless_window.h"
#include "ui/air/air_hover_texts.h"
#include "ui/air/air_menus.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

using ::testing::Contains;
using ::testing::Not;

MATCHER_P(HasSubstr, part, "") { return std::u16string_view(arg).find(part) != std::u16string_view::npos; }

class AirMenus : public AogTest {
 protected:
  AirMenus() {
    gGame.side = kSideAxis;
    // Stocks equal to needs put both bases at 100 percent, so no shortage row or text appears
    // unless a test lowers a value.
    for (UnitId base : {west, east}) {
      unit_s& field = gUnits[base];
      field.fNeed = field.aNeed = field.sNeed = 100;
      field.fuel = field.ammo = field.sup = 100;
    }
  }
  ~AirMenus() override {
    ClearAirDivSelection();
    gEditedAirDirectiveType = gEditedAirDirectiveHq = 0;
  }

  // Takes the menu function as a parameter, so one helper serves bases, AOGs and groups.
  // Separators are left out, which makes front() and the indexes refer to the other rows only.
  template <class Build, class Subject>
  static std::vector<std::u16string> Texts(Build build, Subject subject) {
    std::vector<popupRow_s> rows;
    PopupMenu menu(rows);
    build(menu, subject);
    std::vector<std::u16string> texts;
    for (const popupRow_s& row : rows) {
      if (row.kind != popupRow_s::Kind::Separator) texts.push_back(row.text);
    }
    return texts;
  }

  template <class Build, class Subject>
  static void Click(Build build, Subject subject, std::u16string_view text) {
    std::vector<popupRow_s> rows;
    PopupMenu menu(rows);
    build(menu, subject);
    // Compares the full text and takes the first match, so a label that carries a count has to be
    // given with it. The ASSERT ends only this helper, not the calling test.
    const auto row = std::ranges::find(rows, text, &popupRow_s::text);
    ASSERT_NE(row, rows.end()) << "no row of that text";
    row->action();
  }

  HeadlessWindow window_;
  const UnitId west = AddAirfield("West", {20, 20});
  const UnitId east = AddAirfield("East", {30, 24});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel, fleet);
  const AirGroupId first = AddGroupTo(wing, "I./KG 1", bomber, west);
  const AirGroupId second = AddGroupTo(wing, "II./KG 1", bomber, west);
};

TEST_F(AirMenus, TheOpenBaseOffersToSelectItsGroupsAndAnotherBaseToTakeTheSelectedOnes) {
  SelectAirDiv(fleet);
  SetOpenBase(west);
  EXPECT_THAT(Texts(AirBaseMenu, west), Contains(u"Select All Air Groups"));
  EXPECT_THAT(Texts(AirBaseMenu, east), Not(Contains(u"Transfer Selected (1)"))) << "nothing is marked yet";

  // The transfer row belongs to the target: it is offered at East for groups marked at West, and
  // not at West itself.
  MarkAirGroup(west, second);
  EXPECT_THAT(Texts(AirBaseMenu, east), Contains(u"Transfer Selected (1)"));
  EXPECT_THAT(Texts(AirBaseMenu, west), Not(Contains(u"Transfer Selected (1)")));
  EXPECT_THAT(Texts(AirBaseMenu, east), Not(Contains(u"Select All Air Groups")));
}

TEST_F(AirMenus, OnlyLowFuelAmmoOrSupplyOffersToResupplyTheBase) {
  EXPECT_THAT(Texts(AirBaseMenu, west), Not(Contains(u"Resupply Air Base")));
  gUnits[west].ammo = 80;
  EXPECT_THAT(Texts(AirBaseMenu, west), Contains(u"Resupply Air Base"));
}

TEST_F(AirMenus, TheArmyLevelMenuHasNoReassignmentAndTheCurrentStanceIsMarked) {
  const std::vector<std::u16string> army = Texts(AirDivCommandMenu, fleet);
  EXPECT_EQ(army.front(), u"Luftflotte 1");
  EXPECT_THAT(army, Not(Contains(u"Reassign AOG to")));
  EXPECT_THAT(army, Contains(u"Stance: Flexible"));
  EXPECT_THAT(army, Contains(u"x"));
  EXPECT_THAT(Texts(AirDivCommandMenu, wing), Not(Contains(u"Reassign AOG to"))) << "its own parent is no candidate";
  // Until now the wing's one possible superior was the fleet it already serves. The corps is a
  // real alternative, so the heading and its name appear.
  const AirDivId corps = AddAirDiv(u"VIII Fliegerkorps", kAirDivCorpsLevel, fleet);
  const std::vector<std::u16string> low = Texts(AirDivCommandMenu, wing);
  EXPECT_THAT(low, Contains(u"Reassign AOG to"));
  EXPECT_THAT(low, Contains(Div(corps).name));
}

TEST_F(AirMenus, AReassignmentSelectsTheDirectiveScreensAirHqAogOnlyWhileThatScreenIsInUse) {
  const AirDivId corps = AddAirDiv(u"VIII Fliegerkorps", kAirDivCorpsLevel, fleet);
  AddGroupTo(corps, "StG 2", bomber, east);  // so that it stays under the fleet when the wing leaves it again
  const Hex base = GetUnitHex(west);
  // In the last case the screen is in use, but West is an airfield without an AOG, so there is
  // nothing to switch to and the wing stays selected.
  const struct {
    const char* screen;
    AirDirectiveType type;
    UnitId hq;
    AirDivId selected;
  } cases[] = {
      {"not in use", kDirectiveNone, Div(fleet).hq, wing},
      {"in use for an air HQ", kDirectiveGroundAttack, Div(fleet).hq, fleet},
      {"in use for a unit that commands no AOG", kDirectiveGroundAttack, west, wing},
  };
  for (const auto& c : cases) {
    gEditedAirDirectiveType = c.type;
    gEditedAirDirectiveHq = c.hq;
    ClearAirDivSelection();
    SelectAirDiv(wing);
    // Moves the view far from the base, so that seeing it afterwards can only be the work of the
    // menu action.
    CenterMapOnHex({80, 40});
    ASSERT_FALSE(GetVisibleHexRect().Contains(base));
    Click(AirDivCommandMenu, wing, Div(corps).name);
    EXPECT_EQ(Div(wing).parent, corps) << c.screen;
    EXPECT_EQ(CurrentAirDiv(), c.selected) << c.screen;
    EXPECT_EQ(SelectionPathLength(), 1) << c.screen;
    EXPECT_EQ(GetVisibleHexRect().Contains(base), c.selected == fleet)
        << c.screen << ": the HQ's AOG is brought into view";
    // The next case needs the corps in the menu again, and an AOG's present parent is not offered.
    Div(wing).SetParent(fleet);
  }
}

TEST_F(AirMenus, AGroupMenuListsTheMarkedGroupsOfTheOpenBaseWithTheClickedOne) {
  SelectAirDiv(fleet);
  SetOpenBase(west);
  MarkAirGroup(west, first);
  const std::vector<std::u16string> texts = Texts(AirGroupBaseMenu, second);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_THAT(texts[0], HasSubstr(u"I./KG 1    4 x "));
  EXPECT_THAT(texts[0], HasSubstr(u"       ( KG 1 ) "));
  EXPECT_THAT(texts[1], HasSubstr(u"II./KG 1"));
  EXPECT_THAT(texts, Not(Contains(u"Cancel air group(s) re-base")));
}

TEST_F(AirMenus, AGroupMenuActionUsesUpTheMarksOfTheOpenBase) {
  SelectAirDiv(fleet);
  SetOpenBase(west);
  // The cancel row depends on a pending transfer; without one, as in the test before, it is not
  // offered.
  gAirGroups[second].transferTo = static_cast<std::int16_t>(east);
  MarkAirGroup(west, second);
  Click(AirGroupBaseMenu, second, u"Cancel air group(s) re-base");
  EXPECT_EQ(gAirGroups[second].transferTo, 0);
  EXPECT_THAT(Texts(AirBaseMenu, east), Not(Contains(u"Transfer Selected (1)")));
}

TEST_F(AirMenus, ReassigningGroupsClosesTheirMenu) {
  SelectAirDiv(fleet);
  SetOpenBase(west);
  const AirDivId other = AddAirDiv(u"KG 3", kLowLevel, fleet);
  // Set by hand, because Click runs the row's action without opening a menu on the map.
  gMapPopupOpen = true;
  Click(AirGroupBaseMenu, first, Div(other).name + u" (0)");
  EXPECT_EQ(gAirGroups[first].airDivIndex, other);
  EXPECT_FALSE(gMapPopupOpen);
}

TEST_F(AirMenus, TheAogTextCountsOneLevelDownAndNamesASingleAttachedAog) {
  AirDivHoverText(fleet);
  // The fleet has no group of its own: the 2 come from the wing one level down, which is also the
  // one attached AOG.
  EXPECT_THAT(gHoverText, HasSubstr(u"~ air groups: 2"));
  EXPECT_THAT(gHoverText, HasSubstr(u"~ AOG attached: 1"));
  AirDivHoverText(wing);
  EXPECT_THAT(gHoverText, Not(HasSubstr(u"attached")));
}

TEST_F(AirMenus, AWellStockedBaseTextHasOnlyItsCapacityBlock) {
  AirBaseHoverText(west);
  EXPECT_THAT(gHoverText, Not(HasSubstr(u"<pic=")));
  EXPECT_THAT(gHoverText, HasSubstr(u"~ Capacity: 200"));
  // 60 of a need of 100 gives the 60% in the warning line.
  gUnits[west].fuel = 60;
  AirBaseHoverText(west);
  EXPECT_THAT(gHoverText, HasSubstr(u"Fuel - Very Low    60% "));
}

}  // namespace
}  // namespace qv
