#include <gtest/gtest.h>

#include <string>

#include "engine/gui/panels.h"
#include "engine/text/parse.h"
#include "game/data/air_group.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/units/units_editor.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

// A record screen's number prompt leaves the list beside it live: DELETE or INSERT clicked while it is open shifts the
// records along, and the answer must not land in whichever record then stands in the clicked one's place.
TEST(EditorPrompts, StoreOnlyIntoTheRecordAskedAboutAfterTheListShifts) {
  struct Screen {
    const char* name;
    const char16_t* tab;
    WindowKey window;
    int fieldButton;
    void (*select)(int);
    int (*value)(int);
  };
  const Screen units{"units",
                     u"Units",
                     kWindowEditorUnits,
                     89,
                     [](int id) { gSelectedUnit = id; },
                     [](int id) { return int{gUnits[id].morale}; }};
  const Screen airGroups{"air groups",
                         u"Air Groups",
                         kWindowEditorAirGroups,
                         31,
                         [](int id) { gEditAirGroup = id; },
                         [](int id) { return int{gAirGroups[id].morale}; }};
  const Screen leaders{"leaders",
                       u"Leaders",
                       kWindowEditorLeaders,
                       48,
                       [](int id) { gEditLeader = id; },
                       [](int id) { return int{gLeaders[id].pol}; }};
  enum class Beside { Nothing, Delete, Insert };
  static constexpr const char* kBesideNames[] = {"nothing beside", "DELETE beside", "INSERT beside"};
  const struct {
    const Screen& screen;
    int record;
    Beside beside;
    const char16_t* typed;
  } cases[] = {
      {units, 23, Beside::Nothing, u"55"},    {units, 23, Beside::Delete, u"55"},
      {units, 22, Beside::Insert, u"77"},     {airGroups, 34, Beside::Nothing, u"44"},
      {airGroups, 34, Beside::Delete, u"44"}, {airGroups, 34, Beside::Insert, u"44"},
      {leaders, 34, Beside::Nothing, u"9"},   {leaders, 34, Beside::Delete, u"9"},
      {leaders, 34, Beside::Insert, u"9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.name << ", " << kBesideNames[static_cast<int>(c.beside)]);
    HeadlessApp app;
    StartEditorOn(app, u"Drive on Smolensk", c.screen.tab);
    c.screen.select(c.record);
    InvalidateWindow(c.screen.window);
    app.RunScript();
    const int typed = ParseInteger(c.typed);
    const int asked = c.screen.value(c.record);
    const int next = c.screen.value(c.record + 1);
    ASSERT_NE(asked, typed);
    ASSERT_NE(next, typed);

    if (c.beside != Beside::Nothing) {
      const ElementHit button = FindByText(c.screen.window, c.beside == Beside::Delete ? u"DELETE" : u"INSERT");
      ASSERT_TRUE(button);
      ScriptClick({button.x, button.y});
    }
    ScriptAnswers({c.typed});
    ASSERT_TRUE(ClickId(c.screen.window, c.screen.fieldButton));
    app.RunScript();

    switch (c.beside) {
      case Beside::Nothing: EXPECT_EQ(c.screen.value(c.record), typed); break;
      case Beside::Delete: EXPECT_EQ(c.screen.value(c.record), next) << "the record moved up into the place"; break;
      case Beside::Insert:
        EXPECT_NE(c.screen.value(c.record), typed) << "the new blank record";
        EXPECT_EQ(c.screen.value(c.record + 1), asked) << "the asked record, moved down";
        break;
    }
    gEditorActive = false;
    gUnitsEditor = {};
    gSelectedUnit = gEditAirGroup = gEditLeader = 0;
  }
}

}  // namespace
}  // namespace qv
