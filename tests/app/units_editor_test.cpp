#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/text/parse.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/events/tags.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "support/contrast.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/editor/units/units_editor.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class UnitsEditor : public testing::Test {
 protected:
  UnitsEditor() { StartEditorOn(app, u"Drive on Smolensk", u"Units"); }
  ~UnitsEditor() override {
    gEditorActive = false;
    gUnitsEditor = {};
    gEditorPicks = {};
    gMapPickMode = false;
  }

  static UnitId FirstUnit(bool (*fits)(UnitId)) {
    for (UnitId id : UnitIds()) {
      if (gUnits[id].type > 0 && gUnits[id].renameUnit < 1 && fits(id)) return id;
    }
    return 0;
  }

  static void Show(UnitId unit) {
    EXPECT_TRUE(ClickText(kWindowEditorUnits, Format(u"%5.5d)", unit)));
    EXPECT_EQ(gSelectedUnit, unit);
  }

  void ClickHex(Hex hex) {
    CenterMapOnHex(hex);
    const Point corner = HexCounterPos(hex);
    const Point origin = MapOrigin();
    ScriptClick({origin.x + corner.x + HexPixels() / 2, origin.y + corner.y + HexPixels() / 2});
    app.RunScript();
  }

  HeadlessApp app;
};

TEST_F(UnitsEditor, ShowsTheUnitAndBuildingItClearsWhatItsKindCannotHave) {
  const UnitId hq = FirstUnit([](UnitId id) { return IsHqLevel(gUnits[id].hq); });
  ASSERT_GT(hq, 0);
  gUnits[hq].comPrep = 40;
  gUnits[hq].theaterBox = 0;
  gUnits[hq].thBoxLock = 1;
  Show(hq);
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, Format(u"Unit: %d", hq)));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, UnitEditorLabel(hq)));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"Command Number:") == (gUnits[hq].hq == 2 || gUnits[hq].hq == 3));
  EXPECT_FALSE(PanelShows(kWindowEditorUnits, u"Combat Prep:"));
  EXPECT_EQ(gUnits[hq].comPrep, 0);
  EXPECT_EQ(gUnits[hq].thBoxLock, 0);
}

// A unit off the map is listed dimmed, yet legible on the editor's dark panels, Axis and Soviet.
TEST_F(UnitsEditor, AnOffMapUnitsRowIsDimmedButLegible) {
  const ElementHit row = FindByText(kWindowEditorUnits, u"00000)");
  ASSERT_TRUE(row.list);
  const Color color = row.list->Elements()[row.index].parts.front().color;
  EXPECT_NE(color, kWhite);
  for (const Color panel : kDarkPanels) EXPECT_GE(ContrastRatio(color, panel), 4.5) << std::hex << color;
}

TEST_F(UnitsEditor, PromptsStoreTheirValuesWithTheirClamps) {
  const UnitId unit = FirstUnit([](UnitId id) { return gUnits[id].hq == 0 && gUnits[id].x > 0; });
  ASSERT_GT(unit, 0);
  Show(unit);
  const struct {
    int id;
    const char16_t* typed;
    int morale;
  } morales[] = {{89, u"9", 10}, {89, u"100", 10}, {89, u"55", 55}};
  for (const auto& c : morales) {
    ScriptAnswers({c.typed});
    ASSERT_TRUE(ClickId(kWindowEditorUnits, c.id));
    EXPECT_EQ(gUnits[unit].morale, c.morale) << c.morale;
  }
  ScriptAnswers({u"11"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 69));
  EXPECT_EQ(gUnits[unit].detect, 10);
  EXPECT_EQ(gUnits[unit].hidden, 0);
  ScriptAnswers({u"0"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 69));
  EXPECT_EQ(gUnits[unit].hidden, 1);

  // A delay takes the unit off the map, and no delay forgets its arrival hex.
  ScriptAnswers({u"3"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 33));
  EXPECT_EQ(gUnits[unit].delay, 3);
  EXPECT_EQ(gUnits[unit].x, 0);
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"Arrival:"));
}

// A slot's prompt does not hold the list behind it: a click there while it is open makes another unit current, and the
// answer still goes into the unit whose slot was clicked.
TEST_F(UnitsEditor, ASlotPromptStoresIntoTheUnitWhoseSlotWasClicked) {
  const struct {
    int id;
    const char16_t* typed;
    int (*field)(const elementSlot_s&);
  } cases[] = {{30000, u"44", [](const elementSlot_s& slot) { return int{slot.exp}; }},
               {20000, u"7", [](const elementSlot_s& slot) { return int{slot.num}; }}};
  constexpr UnitId kClicked = 18;
  constexpr UnitId kOther = 19;
  for (const auto& c : cases) {
    Show(kClicked);
    const int otherBefore = c.field(gUnits[kOther].sqd[0]);
    const ElementHit otherRow = FindByText(kWindowEditorUnits, Format(u"%5.5d)", kOther));
    ASSERT_TRUE(otherRow);
    ScriptClick({otherRow.x, otherRow.y});
    ScriptAnswers({c.typed});
    ASSERT_TRUE(ClickId(kWindowEditorUnits, c.id));
    app.RunScript();
    EXPECT_EQ(gSelectedUnit, kOther) << c.id;
    EXPECT_EQ(c.field(gUnits[kClicked].sqd[0]), ParseInteger(c.typed)) << c.id;
    EXPECT_EQ(c.field(gUnits[kOther].sqd[0]), otherBefore) << c.id;
  }
}

TEST_F(UnitsEditor, AUnitIsPlacedByTheNextClickOnTheMap) {
  const UnitId unit = FirstUnit([](UnitId id) { return gUnits[id].hq == 0 && gUnits[id].x > 0; });
  ASSERT_GT(unit, 0);
  Show(unit);
  const Hex target{gUnits[unit].x + 2, gUnits[unit].y + 1};
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 32));
  ASSERT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_TRUE(gMapPickMode);
  ClickHex(target);
  EXPECT_FALSE(gMapPickMode);
  EXPECT_EQ(gUnits[unit].hex(), target);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorUnits));

  // The arrival hex of a unit that is still to come is picked the same way.
  ScriptAnswers({u"2"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 33));
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 70100));
  EXPECT_EQ(gEditorPicks.arrivingUnit, unit);
  ClickHex(target);
  EXPECT_EQ(gEditorPicks.arrivingUnit, 0);
  EXPECT_EQ(gSelectedUnit, unit);
  EXPECT_EQ(Hex(gUnits[unit].ax, gUnits[unit].ay), target);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorUnits));

  // A display over the map opens the units editor on its unit, and the map makes way.
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"GO TO THE MAP"));
  ASSERT_TRUE(IsWindowOpen(kWindowMap));
  OpenUnitEditorRecord(unit - 1);
  EXPECT_EQ(gSelectedUnit, unit - 1);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorUnits));
  EXPECT_FALSE(IsWindowOpen(kWindowMap));
  EXPECT_FALSE(IsWindowOpen(kWindowTopBar));
}

TEST_F(UnitsEditor, CutAndPasteMovesAUnitToAnEmptySlotAndItsUnitsFollow) {
  const UnitId hq = FirstUnit([](UnitId id) { return IsHqLevel(gUnits[id].hq) && gUnits[id].hhq > 0; });
  ASSERT_GT(hq, 0);
  const UnitId empty = kUnitSlots - 2;
  ASSERT_EQ(gUnits[empty].type, 0);
  const UnitId below = FirstUnit([](UnitId id) { return gUnits[id].hhq > 0 && IsHqLevel(gUnits[gUnits[id].hhq].hq); });
  const UnitId itsHq = gUnits[below].hhq;
  Show(itsHq);
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"CUT"));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, Format(u"CUT - (%d)", itsHq)));
  Show(empty);
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"PASTE"));
  EXPECT_EQ(gUnits[below].hhq, empty);
  EXPECT_EQ(gUnits[itsHq].type, 0);
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"CUT"));
}

TEST_F(UnitsEditor, TheTemplatePickerWritesTheUnitsTemplate) {
  const UnitId unit = FirstUnit([](UnitId id) { return gUnits[id].hq == 0; });
  Show(unit);
  const ToeId before = gUnits[unit].type;
  ToeId other = 1;
  while (other == before || gObList[other].name.view().empty()) ++other;
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 31));
  ASSERT_TRUE(IsWindowOpen(kWindowPickToe));
  // A row names the template by its suffix alone.
  EXPECT_TRUE(PanelShows(kWindowPickToe, Format(u"----  %s", gObList[other].suffix)));
  EXPECT_FALSE(PanelShows(kWindowPickToe, Format(u"---- %s", gObList[other].name)));
  ASSERT_TRUE(ClickId(kWindowPickToe, 100 + other));
  EXPECT_EQ(gUnits[unit].type, other);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorUnits));
}

TEST_F(UnitsEditor, ARenameEntryShowsItsOwnViewAndItsBaseUnitsRenames) {
  const UnitId base = FirstUnit([](UnitId id) { return gUnits[id].hq == 0; });
  const UnitId entry = kUnitSlots - 3;
  CopyUnit(entry, base);
  gUnits[entry].renameUnit = base;
  gUnits[entry].delay = 4;
  gUnits[entry].motorized = 2;
  gUnits[entry].renameCondition = 3;
  Show(entry);
  for (const std::u16string_view text : {u"BASE UNIT", u"RENAMES TO", u"On Turn:", u"DEPLETED (3)"}) {
    EXPECT_TRUE(PanelShows(kWindowEditorUnits, text));
  }
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, Format(u"Rename Unit: %d", base)));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, Format(u"[%4.4d]", entry)));
  EXPECT_FALSE(PanelShows(kWindowEditorUnits, u"Delay:"));
  EXPECT_FALSE(PanelShows(kWindowEditorUnits, u"GROUND ELEMENT"));

  // The condition cycles round, and the entry's turn bounds how long it is valid.
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"DEPLETED (3)"));
  EXPECT_EQ(gUnits[entry].renameCondition, 0);
  ScriptAnswers({u"4"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 70507));
  EXPECT_EQ(gUnits[entry].renameValid, 0);
  ScriptAnswers({u"9"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 70507));
  EXPECT_EQ(gUnits[entry].renameValid, 9);

  // The base unit offers the way to its entry.
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 24));
  EXPECT_EQ(gSelectedUnit, base);
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"NAME CHANGE"));
  EXPECT_EQ(gSelectedUnit, entry);
}

TEST_F(UnitsEditor, AnHqListsItsUnitsAPageAtATime) {
  const auto crowded = [](UnitId id) {
    int under = 0;
    for (UnitId unit : UnitIds()) under += gUnits[unit].hhq == id && gUnits[unit].delay <= gUnits[id].delay;
    return gUnits[id].hq > 0 && under > 21;
  };
  const UnitId hq = FirstUnit(crowded);
  ASSERT_GT(hq, 0);
  Show(hq);
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"DOWN"));
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"DOWN"));
  EXPECT_EQ(gUnitsEditor.attachedPage, 1);
  // PREV UNIT keeps the page, a unit chosen from the list starts again at the first.
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"PREV UNIT"));
  EXPECT_EQ(gUnitsEditor.attachedPage, 1);
  Show(hq);
  EXPECT_EQ(gUnitsEditor.attachedPage, 0);
}

// The HQ picker's location rows follow the unit rows; each is numbered by its location, not by its row's value.
TEST_F(UnitsEditor, TheHqPickersLocationRowsShowTheirLocationNumbers) {
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"HHQ:"));
  ASSERT_TRUE(PanelShows(kWindowPickHqUnit, u"PICK HQ UNIT"));
  const std::vector<std::string> texts = PanelTexts(kWindowPickHqUnit);
  int checked = 0;
  for (CityId city : CityIds()) {
    const std::string name = ToUtf8(Format(u"%s", gCities[city].name));
    if (name.empty()) continue;
    // The location's row is the last row with its name: a unit may share it.
    const auto row = std::find(texts.rbegin(), texts.rend(), name);
    ASSERT_NE(row, texts.rend()) << name;
    EXPECT_EQ(*std::next(row), ToUtf8(Format(u"%4.4d)", city))) << name;
    if (++checked == 3) break;
  }
  EXPECT_EQ(checked, 3);
}

// The pickers that other record screens open write into those screens' records.
TEST_F(UnitsEditor, PickersWriteTheRecordOfTheScreenThatOpenedThem) {
  const UnitId first = FirstUnit([](UnitId id) { return gUnits[id].leader > 0; });
  UnitId second = first + 1;
  while (second < kUnitSlots && gUnits[second].leader < 1) ++second;
  ASSERT_GT(first, 0);
  ASSERT_LT(second, kUnitSlots);
  const LeaderId leader = gUnits[second].leader;
  const LeaderId displaced = gUnits[first].leader;
  gEditLeader = leader;
  OpenPanel(kWindowPickUnit);
  ASSERT_TRUE(ClickId(kWindowPickUnit, 100 + first));
  EXPECT_EQ(gUnits[first].leader, leader);
  EXPECT_EQ(gLeaders[leader].unit, first);
  EXPECT_EQ(gUnits[second].leader, 0);
  EXPECT_EQ(gLeaders[displaced].unit, 0);

  // An air group takes its side from its new nation, nation 0 included.
  const struct {
    NationId nation;
    Side side;
  } nations[] = {{kNationSovietUnion, kSideSoviet}, {kNationGermany, kSideAxis}, {0, kSideAxis}};
  for (const auto& c : nations) {
    gReturnScreen = kWindowEditorAirGroups;
    gEditAirGroup = 1;
    OpenPanel(kWindowPickNation);
    ASSERT_TRUE(ClickId(kWindowPickNation, 100 + c.nation));
    EXPECT_EQ(gAirGroups[1].nat, c.nation);
    EXPECT_EQ(gAirGroups[1].player, c.side) << c.nation;
  }
  gEditLeader = 0;
  gEditAirGroup = 0;
}

// Every picker's title, the lowered ones too, ends above the frame round the list.
TEST_F(UnitsEditor, PickerTitlesStandAboveTheFrameRoundTheList) {
  const struct {
    WindowKey picker;
    WindowKey opener;
    std::u16string_view title;
  } pickers[] = {
      {kWindowPickHqUnit, kWindowEditorUnits, u"PICK HQ UNIT"},
      // These set their titles lower than the others.
      {kWindowPickNation, kWindowEditorUnits, u"PICK NATIONALITY"},
      {kWindowPickWeaponFacing, kWindowEditorUnits, u"PICK WEAPON FACING"},
      {kWindowPickLeader, kWindowEditorUnits, u"PICK LEADER"},
      {kWindowPickAirGroup, kWindowEditorAirGroups, u"PICK AIR GROUP TO RENAME"},
      {kWindowPickFactoryCity, kWindowEditorLocations, u"PICK CITY TO MOVE FACTORIES TO:"},
  };
  for (const auto& c : pickers) {
    SCOPED_TRACE(ToUtf8(c.title));
    gReturnScreen = c.opener;
    OpenPanel(c.picker);
    const std::vector<EngGuiElement>& elements = FindPanel(c.picker)->elements->Elements();
    const auto title = std::ranges::find_if(elements, [&c](const EngGuiElement& e) { return e.Text() == c.title; });
    ASSERT_NE(title, elements.end());
    // The frame lies 10 pixels outside the list's rectangle.
    EXPECT_LE(title->bounds.bottom, kPickerListFrameTop - 10);
    ClosePanel(c.picker);
  }
  gReturnScreen = kWindowEditorUnits;
}

// The tag button opens the tag picker in place of the list; a pick closes it, and the list comes back to the unit.
TEST_F(UnitsEditor, TheTagPickerTagsTheUnitAndTheListComesBackToIt) {
  const UnitId unit = FirstUnit([](UnitId id) { return id > 200 && gUnits[id].unitTagID == 0; });
  ASSERT_GT(unit, 0);
  Show(unit);
  const auto listOffset = [] { return FindPanel(kWindowEditorUnits)->elements->vertical.offset; };
  FindPanel(kWindowEditorUnits)->elements->vertical.offset = 0;

  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"< no tag >"));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"PICK TAG"));
  EXPECT_FALSE(PanelShows(kWindowEditorUnits, u"PICK UNIT"));
  ScriptAnswers({u"Second Panzer Group"});
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"< ADD NEW TAG >"));
  const int tag = gUnits[unit].unitTagID;
  ASSERT_GT(tag, 0);
  EXPECT_EQ(gEventTags[tag].name, u"Second Panzer Group");
  EXPECT_TRUE(gEventTags[tag].members.contains(unit));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"PICK UNIT"));
  // The unit's row comes to lie ten rows below the top of the list.
  EXPECT_EQ(listOffset(), (unit - 10) * (TextHeight(FONT_EDITOR) + 1));

  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"Second Panzer Group"));
  ASSERT_TRUE(ClickText(kWindowEditorUnits, u"< CLEAR TAG >"));
  EXPECT_EQ(gUnits[unit].unitTagID, 0);
  EXPECT_FALSE(gEventTags[tag].members.contains(unit));
  EXPECT_TRUE(PanelShows(kWindowEditorUnits, u"< no tag >"));
}

}  // namespace
}  // namespace qv
