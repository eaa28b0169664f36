#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/text/parse.h"
#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/nation.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/units/units_editor.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

// A record screen's prompt leaves the screen behind it live: DELETE, INSERT or CLEAR clicked while it is open shifts or
// empties the records, and another record can be picked from the list. The answer must land only in the record whose
// field was clicked, wherever INSERT or DELETE moved it, and nowhere when that record itself was deleted or cleared.
TEST(EditorPrompts, StoreOnlyIntoTheRecordAskedAboutAfterTheListShifts) {
  struct Screen {
    const char* name;
    const char16_t* tab;
    WindowKey window;
    void (*select)(int);
    // The asked field's element id on the screen; or, where the field is found by its text, how it is clicked.
    int field;
    int (*value)(int);
    bool (*askByText)(int record) = nullptr;
    // A record's row in the list beside, to pick it there: its number, or on a list whose numbers are not buttons, its
    // name.
    std::u16string (*row)(int record) = [](int record) { return Format(u"%4.4d)", record); };
    bool AskField(int record) const { return askByText ? askByText(record) : ClickId(window, field); }
  };
  const Screen units{"units",
                     u"Units",
                     kWindowEditorUnits,
                     [](int id) { gSelectedUnit = id; },
                     89,
                     [](int id) { return int{gUnits[id].morale}; },
                     nullptr,
                     [](int id) { return Format(u"%5.5d)", id); }};
  const Screen airGroups{"air groups",
                         u"Air Groups",
                         kWindowEditorAirGroups,
                         [](int id) { gEditAirGroup = id; },
                         31,
                         [](int id) { return int{gAirGroups[id].morale}; }};
  const Screen leaders{"leaders",
                       u"Leaders",
                       kWindowEditorLeaders,
                       [](int id) { gEditLeader = id; },
                       48,
                       [](int id) { return int{gLeaders[id].pol}; }};
  const Screen aircraft{"aircraft",
                        u"Aircraft",
                        kWindowEditorAircraft,
                        [](int id) { gEditAircraft = id; },
                        33,
                        [](int id) { return int{gAircraft[id].armor}; }};
  const Screen airProfiles{"air profiles",
                           u"Aircraft",
                           kWindowEditorAircraft,
                           [](int id) {
                             gEquipmentEditor.editAirProfiles = true;
                             gEquipmentEditor.airProfile = id;
                           },
                           2011,
                           [](int id) { return int{gAirTypes[id].toeSize[0][1]}; }};
  const Screen devices{"devices",
                       u"Device",
                       kWindowEditorDevices,
                       [](int id) { gEditDevice = id; },
                       34,
                       [](int id) { return int{gDevices[id].rg}; },
                       nullptr,
                       [](int id) { return Format(u"---- %.25s", gDevices[id].name); }};
  const Screen groundElements{"ground elements",
                              u"Ground Elem",
                              kWindowEditorGroundElements,
                              [](int id) { gEditGroundElement = id; },
                              38,
                              [](int id) { return int{gGroundElements[id].year}; }};
  const Screen locations{"locations",
                         u"Locations",
                         kWindowEditorLocations,
                         [](int id) { gSelectedCity = id; },
                         70013,
                         [](int id) { return int{gCities[id].pop}; }};
  const Screen nations{"nations",
                       u"Nat/Weather",
                       kWindowEditorNations,
                       [](int id) { gEditNation = id; },
                       0,
                       [](int id) { return int{gNations[id].roadSystem}; },
                       [](int id) {
                         static constexpr const char16_t* kRoads[] = {u"Poor (0)", u"Average (1)", u"Good (2)"};
                         return ClickText(kWindowEditorNations, kRoads[gNations[id].roadSystem]);
                       }};
  const Screen templates{"TOE templates",
                         u"TOE(OB)",
                         kWindowEditorToe,
                         [](int id) { gToeDisplayOb = id; },
                         70018,
                         [](int id) { return int{gObList[id].lastYear}; }};
  // Pick: the next record picked from the list beside the prompt. InsertBefore and DeleteBefore: the record before it
  // picked, then INSERT or DELETE. DeleteBesideTwin: DELETE while the next record is a copy of it.
  enum class Beside { Nothing, Delete, Insert, Clear, Pick, InsertBefore, DeleteBefore, DeleteBesideTwin };
  static constexpr const char* kBesideNames[] = {"nothing beside",   "DELETE beside",         "INSERT beside",
                                                 "CLEAR beside",     "another picked beside", "INSERT above it",
                                                 "DELETE before it", "DELETE beside its twin"};
  const struct {
    const Screen& screen;
    int record;
    Beside beside;
    const char16_t* typed;
  } cases[] = {
      {units, 23, Beside::Nothing, u"55"},
      {units, 23, Beside::Delete, u"55"},
      {units, 22, Beside::Insert, u"77"},
      {units, 23, Beside::InsertBefore, u"55"},
      {units, 23, Beside::DeleteBefore, u"55"},
      {units, 23, Beside::DeleteBesideTwin, u"55"},
      {airGroups, 34, Beside::Nothing, u"44"},
      {airGroups, 34, Beside::Delete, u"44"},
      {airGroups, 34, Beside::Insert, u"44"},
      {airGroups, 34, Beside::DeleteBefore, u"44"},
      {leaders, 34, Beside::Nothing, u"9"},
      {leaders, 34, Beside::Delete, u"9"},
      {leaders, 34, Beside::Insert, u"9"},
      {aircraft, 20, Beside::Nothing, u"77"},
      {aircraft, 20, Beside::Delete, u"77"},
      {airProfiles, 3, Beside::Clear, u"77"},
      {devices, 20, Beside::Delete, u"77"},
      {devices, 1, Beside::Insert, u"77"},
      {devices, 2, Beside::InsertBefore, u"77"},
      {devices, 2, Beside::DeleteBefore, u"77"},
      {devices, 2, Beside::DeleteBesideTwin, u"77"},
      {groundElements, 20, Beside::Nothing, u"1934"},
      {groundElements, 20, Beside::Delete, u"1934"},
      {locations, 20, Beside::Clear, u"4321"},
      {nations, 1, Beside::Nothing, u"2"},
      {nations, 1, Beside::Pick, u"2"},
      {templates, 20, Beside::Insert, u"1939"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.name << ", " << kBesideNames[static_cast<int>(c.beside)]);
    HeadlessApp app;
    StartEditorOn(app, u"Drive on Smolensk", c.screen.tab);
    if (c.screen.window == kWindowEditorNations) gNations[c.record].roadSystem = gNations[c.record + 1].roadSystem = 0;
    if (c.beside == Beside::DeleteBesideTwin) {
      if (c.screen.window == kWindowEditorUnits) CopyUnit(c.record + 1, c.record);
      if (c.screen.window == kWindowEditorDevices) gDevices[c.record + 1] = gDevices[c.record];
    }
    c.screen.select(c.record);
    InvalidateWindow(c.screen.window);
    app.RunScript();
    const int typed = ParseInteger(c.typed);
    const int asked = c.screen.value(c.record);
    const int next = c.screen.value(c.record + 1);
    const int before = c.screen.value(c.record - 1);
    ASSERT_NE(asked, typed);
    ASSERT_NE(next, typed);
    if (c.beside == Beside::InsertBefore || c.beside == Beside::DeleteBefore) {
      ASSERT_NE(before, typed);
    }

    const auto click = [&](const std::u16string& text) {
      const ElementHit button = FindByText(c.screen.window, text);
      ASSERT_TRUE(button) << "no " << ToUtf8(text);
      ScriptClick({button.x, button.y});
    };
    switch (c.beside) {
      case Beside::Nothing: break;
      case Beside::Delete:
      case Beside::DeleteBesideTwin: click(u"DELETE"); break;
      case Beside::Insert: click(u"INSERT"); break;
      case Beside::Clear: click(u"CLEAR"); break;
      case Beside::Pick: click(c.screen.row(c.record + 1)); break;
      case Beside::InsertBefore:
        click(c.screen.row(c.record - 1));
        click(u"INSERT");
        break;
      case Beside::DeleteBefore:
        click(c.screen.row(c.record - 1));
        click(u"DELETE");
        break;
    }
    ASSERT_FALSE(HasFatalFailure());
    ScriptAnswers({c.typed});
    ASSERT_TRUE(c.screen.AskField(c.record));
    app.RunScript();

    switch (c.beside) {
      case Beside::Nothing: EXPECT_EQ(c.screen.value(c.record), typed); break;
      case Beside::Delete: EXPECT_EQ(c.screen.value(c.record), next) << "the record moved up into the place"; break;
      case Beside::Insert:
        EXPECT_NE(c.screen.value(c.record), typed) << "the new blank record";
        EXPECT_EQ(c.screen.value(c.record + 1), typed) << "the asked record, moved down";
        break;
      case Beside::InsertBefore:
        EXPECT_NE(c.screen.value(c.record - 1), typed) << "the new blank record";
        EXPECT_EQ(c.screen.value(c.record), before) << "the record before, moved down";
        EXPECT_EQ(c.screen.value(c.record + 1), typed) << "the asked record, moved down";
        break;
      case Beside::DeleteBefore:
        EXPECT_EQ(c.screen.value(c.record - 1), typed) << "the asked record, moved up";
        EXPECT_EQ(c.screen.value(c.record), next);
        break;
      case Beside::DeleteBesideTwin:
        EXPECT_EQ(c.screen.value(c.record), asked) << "its twin, moved up into the place";
        EXPECT_EQ(c.screen.value(c.record - 1), before);
        break;
      case Beside::Clear: EXPECT_NE(c.screen.value(c.record), typed) << "the cleared record"; break;
      case Beside::Pick:
        EXPECT_EQ(c.screen.value(c.record), typed);
        EXPECT_EQ(c.screen.value(c.record + 1), next) << "the record picked meanwhile";
        break;
    }
    gEditorActive = false;
    gUnitsEditor = {};
    gEquipmentEditor = {};
    gSelectedUnit = gEditAirGroup = gEditLeader = gEditAircraft = gEditDevice = gEditGroundElement = 0;
    gSelectedCity = gEditNation = gToeDisplayOb = 0;
  }
}

// A prompt that stores one answer before it asks the next has changed its record itself: the later answers are still
// its own record's, and are stored too.
TEST(EditorPrompts, APromptStoresEachAnswerInTurnIntoItsOwnRecord) {
  {
    SCOPED_TRACE("a ground element's last and scrap years");
    HeadlessApp app;
    StartEditorOn(app, u"Drive on Smolensk", u"Ground Elem");
    gEditGroundElement = 20;
    InvalidateWindow(kWindowEditorGroundElements);
    app.RunScript();
    const ground_s& element = gGroundElements[20];
    ASSERT_NE(element.last, 1943);
    ASSERT_NE(element.scrapAfterYear, 1944);

    ScriptAnswers({u"1943", u"1944"});
    ASSERT_TRUE(ClickId(kWindowEditorGroundElements, 40));
    app.RunScript();
    EXPECT_EQ(element.last, 1943);
    EXPECT_EQ(element.scrapAfterYear, 1944) << "the second answer, asked after the first was stored";
    gEditorActive = false;
    gEquipmentEditor = {};
    gEditGroundElement = 0;
  }
  {
    SCOPED_TRACE("a rifle corps' three divisions");
    HeadlessApp app;
    StartEditorOn(app, u"Drive on Smolensk", u"Units");
    constexpr UnitId kCorps = 30;
    gUnits[kCorps].name = "1st Rifle Corps";
    gUnits[kCorps].divn = {};
    gSelectedUnit = kCorps;
    InvalidateWindow(kWindowEditorUnits);
    app.RunScript();

    ScriptAnswers({u"11", u"12", u"13"});
    ASSERT_TRUE(ClickId(kWindowEditorUnits, 80000 + kCorps));
    app.RunScript();
    EXPECT_EQ(gUnits[kCorps].divn[0], 11);
    EXPECT_EQ(gUnits[kCorps].divn[1], 12);
    EXPECT_EQ(gUnits[kCorps].divn[2], 13);
    gEditorActive = false;
    gUnitsEditor = {};
    gSelectedUnit = 0;
  }
}

// The withdrawal turn is checked against the unit's own schedule: against the unit asked about where a DELETE before it
// moved it, not against the unit that took its place.
TEST(EditorPrompts, AWithdrawalTurnIsCheckedAgainstTheUnitWhereItMoved) {
  HeadlessApp app;
  StartEditorOn(app, u"Drive on Smolensk", u"Units");
  constexpr UnitId kAsked = 23;
  gUnits[kAsked].withTurn = {};
  gUnits[kAsked].withDest = {};
  // The next unit's second withdrawal comes before the turn typed, which it would refuse for its first.
  gUnits[kAsked + 1].withTurn = {};
  gUnits[kAsked + 1].withTurn[0] = 2;
  gUnits[kAsked + 1].withTurn[1] = 4;
  gSelectedUnit = kAsked;
  InvalidateWindow(kWindowEditorUnits);
  app.RunScript();

  const ElementHit before = FindByText(kWindowEditorUnits, Format(u"%5.5d)", kAsked - 1));
  const ElementHit del = FindByText(kWindowEditorUnits, u"DELETE");
  ASSERT_TRUE(before && del);
  ScriptClick({before.x, before.y});
  ScriptClick({del.x, del.y});
  ScriptAnswers({u"5", Format(u"%d", kDestinationDisband)});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 140000));
  app.RunScript();
  const unit_s& moved = gUnits[kAsked - 1];
  ASSERT_EQ(moved.withTurn[0], 5);
  EXPECT_EQ(moved.withDest[0], kDestinationDisband);
  EXPECT_EQ(gUnits[kAsked].withTurn[0], 2) << "the unit that moved into the place";

  // A turn of 0 clears the entry: both its turn and its destination.
  ScriptAnswers({u"0"});
  ASSERT_TRUE(ClickId(kWindowEditorUnits, 140000));
  app.RunScript();
  EXPECT_EQ(moved.withTurn[0], 0);
  EXPECT_EQ(moved.withDest[0], 0);
  gEditorActive = false;
  gUnitsEditor = {};
  gSelectedUnit = 0;
}

// A factory's name is typed while the list of locations stays live beside the prompt: picking another location there
// must not take the name away from the factory whose row was clicked.
TEST(EditorPrompts, AFactoryNameGoesToTheClickedLocationsFactoryWhenAnotherIsPicked) {
  HeadlessApp app;
  StartEditorOn(app, u"Drive on Smolensk", u"Locations");
  constexpr CityId kAsked = 2;
  constexpr CityId kPicked = 1;
  const int asked = FindFactory(kAsked, 0);
  const int picked = FindFactory(kPicked, 0);
  ASSERT_GE(asked, 0);
  ASSERT_GE(picked, 0);
  gFactories[asked].name.clear();
  gFactories[picked].name.clear();
  gSelectedCity = kAsked;
  InvalidateWindow(kWindowEditorLocations);
  app.RunScript();

  const ElementHit pick = FindByText(kWindowEditorLocations, Format(u"%4.4d)", kPicked));
  ASSERT_TRUE(pick);
  ScriptClick({pick.x, pick.y});
  ScriptAnswers({u"Spree Works"});
  ASSERT_TRUE(ClickText(kWindowEditorLocations, u"<..>"));
  app.RunScript();
  EXPECT_EQ(gSelectedCity, kPicked) << "the location picked beside the prompt";
  EXPECT_EQ(gFactories[asked].name, u"Spree Works");
  EXPECT_EQ(gFactories[picked].name, u"") << "the factory of the location picked meanwhile";
  gEditorActive = false;
  gSelectedCity = 0;
}

// A planned change's number is typed while the factory's changes stay live beside the prompt, where "[x]" removes a
// change and moves the later ones down. The answer follows the change asked about, and goes nowhere once that change
// itself is removed, though one just like it moves into its place.
TEST(EditorPrompts, AFactoryChangeAnswerFollowsItsChangeWhenAnotherIsRemoved) {
  constexpr CityId kCity = 2;
  constexpr int kAskedDelay = 231;
  // The first change of each case falls on the 9th, to find its row by its date.
  const auto change = [](int delay, int day) {
    factoryChange_s entry;
    entry.newDelay = delay;
    entry.year = 1943;
    entry.month = 3;
    entry.day = day;
    return entry;
  };
  const struct {
    const char* name;
    std::vector<factoryChange_s> changes;
    // The delays after the first change is removed and the answer 77 comes.
    std::vector<int> delays;
  } cases[] = {
      {"a change before it removed", {change(11, 9), change(kAskedDelay, 10), change(12, 10)}, {77, 12}},
      {"itself removed beside its twin",
       {change(kAskedDelay, 9), change(kAskedDelay, 9), change(12, 10)},
       {kAskedDelay, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app;
    StartEditorOn(app, u"Drive on Smolensk", u"Locations");
    const int factory = FindFactory(kCity, 0);
    ASSERT_GE(factory, 0);
    gFactories[factory].changes = c.changes;
    gSelectedCity = kCity;
    InvalidateWindow(kWindowEditorLocations);
    app.RunScript();

    // The "[x]" that removes the first change: the button just before its date.
    const ElementHit date = FindByText(kWindowEditorLocations, u"9 Mar 43");
    ASSERT_TRUE(date);
    const Rect remove = date.list->ScreenBounds(*date.list->ElementAt(date.index - 1));
    ScriptClick({(remove.left + remove.right) / 2, (remove.top + remove.bottom) / 2});
    ScriptAnswers({u"77"});
    ASSERT_TRUE(ClickText(kWindowEditorLocations, Format(u"%d", kAskedDelay)));
    app.RunScript();
    std::vector<int> delays;
    for (const factoryChange_s& entry : gFactories[factory].changes) delays.push_back(entry.newDelay);
    EXPECT_EQ(delays, c.delays);
    gEditorActive = false;
    gSelectedCity = 0;
  }
}

}  // namespace
}  // namespace qv
